#include "InkRows.h"
#include "WindowFixture.h"
#include "fakes/PageFontEdit.h"

#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <cstdlib>

// Also run on offscreen screens of 144 and 192 dpi, which name their density
// in CARDTSUZURI_TEST_DPI.

namespace {

class CaretInViewTest : public WindowFixture {
protected:
    void SetUp() override
    {
        if (const char* dpi = std::getenv("CARDTSUZURI_TEST_DPI")) {
            const QScreen* screen = left.screen();
            ASSERT_DOUBLE_EQ(screen->logicalDotsPerInchY() * screen->devicePixelRatio(), std::atof(dpi));
        }
        left.Initialise();
        left.show();
        OpenBook();
        MakePages(4, 1);
    }

    void SetSize(int points)
    {
        EditPageFont(book.Store, 1, [&](FontSpec& font) { font.Size = static_cast<int16_t>(points); });
        book.Display.ShowPages();
        QCoreApplication::processEvents();
    }

    void Key(int key, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(left.txtMain, &press);
    }

    void Type(const QString& text)
    {
        for (const QChar c : text) {
            Key(Qt::Key_unknown, QString(c));
        }
    }

    int LineCount() const
    {
        return left.txtMain->document()->firstBlock().layout()->lineCount();
    }

    // The caret's letters show whole where the box can hold them; a line
    // taller than the box fills it.
    void ExpectCaretInView(const char* step)
    {
        SCOPED_TRACE(step);
        const QRectF caret = left.txtMain->CaretInk();
        const QRectF view(left.txtMain->viewport()->rect());
        EXPECT_GE(caret.left(), view.left());
        EXPECT_LE(caret.right(), view.right());
        // The box scrolls by whole pixels.
        constexpr double pixel = 0.5;
        if (caret.height() <= view.height()) {
            EXPECT_GE(caret.top(), view.top() - pixel);
            EXPECT_LE(caret.bottom(), view.bottom() + pixel);
        } else {
            EXPECT_LE(caret.top(), view.top() + pixel);
            EXPECT_GE(caret.bottom(), view.bottom() - pixel);
        }
    }

    // The rows of the text box's picture that hold any ink.
    std::pair<int, int> InkRows()
    {
        left.txtMain->setCursorWidth(0);
        const QImage picture = left.txtMain->grab().toImage();
        const QRgb paper = picture.pixel(picture.width() - 1, picture.height() - 1);
        const auto [top, bottom] = InkRowSpan(picture, paper);
        return {top, picture.height() - 1 - bottom};
    }
};

// Sizes from the smallest the windows take to the largest, around the
// default 26 at which one line is about as tall as the box.
class CaretAtSize : public CaretInViewTest, public ::testing::WithParamInterface<int> {};

TEST_P(CaretAtSize, TypingPastTheWrapAndMovingKeepTheCaretsLettersInView)
{
    SetSize(GetParam());
    const QString text = QStringLiteral("thank you ありがとうございます study ～から～まで");
    int typed = 0;
    while (LineCount() < 3 && typed < 40) {
        Type(text);
        ++typed;
    }
    ASSERT_GE(LineCount(), 2);
    ExpectCaretInView("typed past the wrap");
    Key(Qt::Key_Home);
    ExpectCaretInView("Home");
    Key(Qt::Key_Up);
    ExpectCaretInView("Up");
    Key(Qt::Key_End);
    ExpectCaretInView("End");
    Key(Qt::Key_Down);
    ExpectCaretInView("Down");
    QGuiApplication::clipboard()->setText(text + QStringLiteral("\n") + text);
    left.txtMain->paste();
    ExpectCaretInView("paste");

    // A page shown by a turn starts at its first line.
    book.Store.CurrentPage = 2;
    book.Display.ShowPages();
    book.Store.CurrentPage = 1;
    book.Display.ShowPages();
    QCoreApplication::processEvents();
    EXPECT_EQ(left.txtMain->textCursor().position(), 0);
    ExpectCaretInView("turned to");
    EXPECT_FALSE(left.txtMain->verticalScrollBar()->isVisible());
    EXPECT_EQ(book.Store.PageFont(1).Size, GetParam());
}

INSTANTIATE_TEST_SUITE_P(Sizes, CaretAtSize, ::testing::Values(1, 8, 12, 20, 26, 28, 40, 72, 300, 2048),
                         [](const auto& info) { return std::to_string(info.param) + "Points"; });

TEST_F(CaretInViewTest, OneLineAtTheDefaultSizeShowsItsLettersWhole)
{
    for (const QString& text : {QStringLiteral("dog"), QStringLiteral("いぬ"), QStringLiteral("study")}) {
        SCOPED_TRACE(text.toStdString());
        book.Store.PageText(1) = text.toStdU16String();
        book.Display.ShowPages();
        QCoreApplication::processEvents();
        ASSERT_EQ(LineCount(), 1);
        const auto [roomAbove, roomBelow] = InkRows();
        EXPECT_GT(roomAbove, 0);
        EXPECT_GT(roomBelow, 0);
    }
    // The stand-in is drawn smaller; the page keeps its size.
    EXPECT_EQ(left.txtMain->font().pointSize(), 26);
    EXPECT_LE(left.txtMain->ShownFont().pointSizeF(), 26);
}

TEST_F(CaretInViewTest, ALargerSizeNeverDrawsSmallerLetters)
{
    double last = 0;
    for (int points = 1; points <= 60; ++points) {
        SetSize(points);
        const double shown = left.txtMain->ShownFont().pointSizeF();
        EXPECT_GE(shown, last) << points << " pt";
        EXPECT_LE(shown, points);
        last = shown;
    }
}

}  // namespace
