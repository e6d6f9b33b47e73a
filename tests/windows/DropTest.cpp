/*
 * Checks dropping files on a page window. Drop sends a drag enter and then a drop to the text
 * box's viewport, and returns the action granted, or IgnoreAction if the drop was not accepted;
 * the fixture's drops records each file it is asked to open as "clear+open <path>". The left page
 * opens every file dropped, the right page only the first; percent-encoded names keep their bytes;
 * drops without local files do nothing; and a drop made while gate runs another command opens
 * nothing. DropSequence is checked alone: it asks once about unsaved changes and opens only on the
 * answers that allow it.
 */
#include "WindowFixture.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>

#include "platform/NativeName.h"
#include "windows/DropSequence.h"

namespace {

class DropTest : public WindowFixture {
protected:
    void SetUp() override
    {
        left.Initialise();
        left.show();
        OpenBook();
    }

    // Drags the data over the page and drops it; returns the action granted.
    static Qt::DropAction Drop(PageWindow& window, const QMimeData& data)
    {
        // The viewport, not the text box itself, is the widget that receives drag and drop events
        // in a Qt scroll area.
        QWidget* target = window.txtMain->viewport();
        // All three actions are offered; the page is expected to choose copying.
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        QDragEnterEvent enter(QPoint(5, 5), offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &enter);
        QDropEvent drop(QPointF(5, 5), offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &drop);
        QCoreApplication::processEvents();
        return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
    }

    // The caller owns the returned data; the tests hold it in a unique_ptr.
    static QMimeData* Files(int count)
    {
        auto* data = new QMimeData;
        QList<QUrl> urls;
        for (int i = 1; i <= count; ++i) {
            urls.append(QUrl::fromLocalFile(QStringLiteral("/books/単語%1.txt").arg(i)));
        }
        data->setUrls(urls);
        return data;
    }

    static std::vector<std::u16string> Opened(int count)
    {
        std::vector<std::u16string> calls;
        for (int i = 1; i <= count; ++i) {
            // Matches what Files builds, so Opened(n) is the record of opening its first n files
            // in order.
            calls.push_back(u"clear+open /books/単語" + QString::number(i).toStdU16String() + u".txt");
        }
        return calls;
    }
};

TEST_F(DropTest, LeftPageOpensEveryFileAndRightPageTheFirst)
{
    struct Case {
        PageWindow& window;
        int files;
        int opened;
    };
    // The right page opens only the first of three files, while the left page opens all three.
    const Case cases[] = {{left, 1, 1}, {left, 3, 3}, {right, 1, 1}, {right, 3, 1}};
    for (const Case& c : cases) {
        drops.Calls.clear();
        std::unique_ptr<QMimeData> data(Files(c.files));
        EXPECT_EQ(Drop(c.window, *data), Qt::CopyAction);
        EXPECT_EQ(drops.Calls, Opened(c.opened));
    }
    EXPECT_TRUE(messages.Boxes.empty());
}

// A file manager names a file by its bytes: a Shift-JIS name unpacked from a
// Windows archive arrives percent-encoded and must open under those bytes.
TEST_F(DropTest, ADroppedNameKeepsItsBytes)
{
    const struct {
        const char* uri;
        std::string bytes;
    } cases[] = {
        {"file:///books/%92%50%8C%EA.txt", "/books/\x92\x50\x8c\xea.txt"},
        {"file:///books/%E5%8D%98%20%E8%AA%9E.txt", "/books/\xe5\x8d\x98 \xe8\xaa\x9e.txt"},
        {"file:///b%83%4A/100%25.txt", "/b\x83\x4a/100%.txt"},
    };
    for (const auto& c : cases) {
        drops.Calls.clear();
        QMimeData data;
        // The list is set as raw bytes with the CRLF line ending of the text/uri-list format,
        // bypassing any encoding by QUrl.
        data.setData(QStringLiteral("text/uri-list"), QByteArray(c.uri) + "\r\n");
        EXPECT_EQ(Drop(left, data), Qt::CopyAction) << c.uri;
        ASSERT_EQ(drops.Calls.size(), 1u) << c.uri;
        // NativeName turns the recorded name back into bytes; the last case shows decoding happens
        // once, %25 giving a literal '%'.
        EXPECT_EQ(NativeName(drops.Calls[0]), "clear+open " + c.bytes) << c.uri;
    }
}

TEST_F(DropTest, DropsWithoutFileNamesDoNothing)
{
    QMimeData text;
    text.setText(QStringLiteral("a\nb"));
    QMimeData web;
    // A web address is not a local file, so it is ignored just as plain text is.
    web.setUrls({QUrl(QStringLiteral("https://example.org/words.txt"))});
    EXPECT_EQ(Drop(left, text), Qt::IgnoreAction);
    EXPECT_EQ(Drop(right, web), Qt::IgnoreAction);
    EXPECT_TRUE(drops.Calls.empty());
    EXPECT_EQ(book.Store.PageText(1), u"");
    EXPECT_EQ(Shown(left), "");
}

TEST_F(DropTest, NoDropOpensWhileAnotherCommandWaits)
{
    std::unique_ptr<QMimeData> data(Files(1));
    // The drop made while gate runs another command is dropped silently, with no box; the same
    // drop made afterwards opens.
    gate.Run([&] { Drop(left, *data); });
    EXPECT_TRUE(drops.Calls.empty());
    EXPECT_TRUE(messages.Boxes.empty());
    Drop(left, *data);
    EXPECT_EQ(drops.Calls, Opened(1));
}

struct QuestionCase {
    int answer;
    bool saveSucceeds;
    bool opens;
};

class DropQuestionTest : public ::testing::TestWithParam<QuestionCase> {};

TEST_P(DropQuestionTest, UnsavedChangesAreAskedAboutOnce)
{
    const QuestionCase& c = GetParam();
    ChangeFlags flags;
    // Marks the book as edited, so a drop must ask before opening.
    flags.BookEdited = true;
    RecordingMessageBox messages;
    messages.Answers = {c.answer};
    RecordingDropOpener opener;
    opener.SaveSucceeds = c.saveSucceeds;

    DropSequence(flags, messages, opener).OpenFiles({u"/a.txt", u"/b.txt"}, true);

    ASSERT_EQ(messages.Boxes.size(), 1u);
    EXPECT_EQ(messages.Boxes[0].Text, u"ファイルが変更されています。変更を保存しますか？");
    EXPECT_EQ(messages.Boxes[0].Style, MessageBox::YesNoCancel);
    // Expected calls: one save on Yes, plus two opens when the case opens; Yes with a failing save
    // gives 1, No gives 2, Cancel gives 0.
    const size_t saves = c.answer == MessageBox::Yes ? 1 : 0;
    EXPECT_EQ(opener.Calls.size(), saves + (c.opens ? 2 : 0));
}

INSTANTIATE_TEST_SUITE_P(Answers, DropQuestionTest,
                         ::testing::Values(QuestionCase{MessageBox::Yes, true, true},
                                           QuestionCase{MessageBox::Yes, false, false},
                                           QuestionCase{MessageBox::No, true, true},
                                           QuestionCase{MessageBox::Cancel, true, false}),
                         [](const auto& info) {
                             const int answer = info.param.answer;
                             // Instances are named from the answer, for example
                             // "YesAndTheSaveFails".
                             const std::string name = answer == MessageBox::Yes  ? "Yes"
                                                      : answer == MessageBox::No ? "No"
                                                                                 : "Cancel";
                             return name + (info.param.saveSucceeds ? "" : "AndTheSaveFails");
                         });

}  // namespace
