/*
 * Tests RecoveryKeeper, which keeps one copy of a changed, unsaved book in the state folder,
 * removes it when the book is saved or dropped, and offers it back when that same book is opened
 * again. MakeKeeper builds each keeper over the temporary folder with a clock that reads the
 * fixture's now, so tests move time by changing that field. LeaveCopy writes a copy through a
 * short-lived keeper, and a fresh keeper then plays the next start. A No answer moves the copy to
 * a declined folder that Sweep empties after DeclinedKeptSeconds. RecoveryCopy's parser is checked
 * against cut and foreign bytes.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/Book.h"
#include "fakes/RecordingMessageBox.h"
#include "platform/NativeName.h"
#include "recovery/RecoveryKeeper.h"
#include "recovery/RecoveryQuestion.h"
#include "storage/TempFolder.h"
#include "fakes/PageFontEdit.h"

namespace {

namespace fs = std::filesystem;

// 2026-12-13 21:40 in the test's time zone (TZ is set to UTC below).
constexpr int64_t Evening = 1797198000;

class RecoveryKeeperTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Fixes the zone so that the time shown in the question does not depend on the machine.
        setenv("TZ", "UTC", 1);
        tzset();
        book.Store.SetDefaults();
        book.Store.ClearBook();
        bookName = temp.File("words.txt");
        // The book on disk differs from the typed pages, so tests can see that restoring does not
        // write to it.
        std::ofstream(temp.Path() / "words.txt") << "cat\r\nneko\r\n";
    }

    RecoveryKeeper MakeKeeper(RecordingMessageBox& box, Book& target)
    {
        // Copies go under state in the temporary folder, which Files("state") lists.
        ProgramFolders folders{temp.Folder(), temp.Folder(), false, temp.File("state")};
        // The clock reads the field through this, so changing now also affects keepers already
        // made.
        return RecoveryKeeper(target, box, folders, [this] { return now; });
    }

    RecoveryKeeper MakeKeeper(RecordingMessageBox& box) { return MakeKeeper(box, book); }

    // The copy a session leaves that ended with "dog" typed on page 1 unsaved.
    void LeaveCopy(RecordingMessageBox& box)
    {
        RecoveryKeeper writer = MakeKeeper(box);
        Type(1, u"dog");
        // KeepNow writes the copy at once; the keeper is then destroyed and the copy stays, as
        // after a session that ended.
        writer.KeepNow(bookName);
    }

    void Type(int page, const std::u16string& text)
    {
        book.Store.PageText(page) = text;
        // Without BookEdited set, Keep and KeepNow write no copy.
        book.Flags.BookEdited = true;
    }

    std::vector<fs::path> Files(const std::string& folder) const
    {
        std::vector<fs::path> found;
        // A folder that does not exist gives an empty list rather than an exception.
        std::error_code ignored;
        for (const auto& entry : fs::directory_iterator(temp.Path() / folder, ignored))
            if (entry.is_regular_file()) found.push_back(entry.path());
        return found;
    }

    TempFolder temp;
    RecordingMessageBox messages;
    Book book{messages};
    std::u16string bookName;
    int64_t now = Evening;
};

TEST_F(RecoveryKeeperTest, CopyIsWrittenForTheUserAloneAndReplacedByTheNextChange)
{
    RecordingMessageBox box;
    RecoveryKeeper keeper = MakeKeeper(box);
    keeper.Keep(bookName);
    EXPECT_TRUE(Files("state").empty()) << "no change, no copy";

    Type(1, u"犬 dog 🐕");
    keeper.KeepNow(bookName);
    const std::vector<fs::path> copies = Files("state");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(copies[0].filename().string().find("words.txt"), std::string::npos) << "names its book";
    struct stat facts {};
    ASSERT_EQ(::stat(copies[0].c_str(), &facts), 0);
    // Only the owner may read and write the copy.
    EXPECT_EQ(facts.st_mode & 0777, 0600u);

    Type(2, u"한국어");
    book.Store.SetPageColor(2, 0x00FFCC99);
    keeper.KeepNow(bookName);
    // The second change writes under the same name, so the copy is replaced and not joined by a
    // second one.
    ASSERT_EQ(Files("state").size(), 1u) << "replaced, not added to";
    // The copy is read back through the keeper's own folder. Pages in the parsed copy start at
    // index 0, so Pages[1] is page 2.
    const std::optional<std::string> bytes = keeper.Folder().Read(copies[0].string());
    ASSERT_TRUE(bytes);
    const std::optional<RecoveryCopy> copy = RecoveryCopy::Parse(*bytes);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->BookName, bookName);
    EXPECT_EQ(copy->Pages[0].Text, u"犬 dog 🐕");
    EXPECT_EQ(copy->Pages[1].Text, u"한국어");
    EXPECT_EQ(copy->Pages[1].Color, 0x00FFCC99);
}

TEST_F(RecoveryKeeperTest, SavedOrDroppedChangesRemoveTheCopy)
{
    RecordingMessageBox box;
    RecoveryKeeper keeper = MakeKeeper(box);
    Type(1, u"dog");
    keeper.KeepNow(bookName);
    ASSERT_EQ(Files("state").size(), 1u);
    book.Flags.ClearChangeFlags();  // what a successful save does
    // With no change flags set, KeepNow removes the copy instead of writing one.
    keeper.KeepNow(bookName);
    EXPECT_TRUE(Files("state").empty());

    Type(1, u"dog");
    keeper.KeepNow(bookName);
    ASSERT_EQ(Files("state").size(), 1u);
    keeper.Drop();  // End, New, Open or a drop answered No
    EXPECT_TRUE(Files("state").empty());
}

TEST_F(RecoveryKeeperTest, AnotherBookTakesTheCopysPlace)
{
    RecordingMessageBox box;
    RecoveryKeeper keeper = MakeKeeper(box);
    Type(1, u"dog");
    keeper.KeepNow(bookName);
    // The same changed book under a new name moves the copy: the old name's copy goes and only the
    // new one stays.
    keeper.KeepNow(temp.File("other.txt"));  // a Save As, still changed
    const std::vector<fs::path> copies = Files("state");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_NE(copies[0].filename().string().find("other.txt"), std::string::npos);
}

TEST_F(RecoveryKeeperTest, YesBringsThePagesBackMarkedChangedAndWritesNoBook)
{
    RecordingMessageBox writerBox;
    // A font size and a page count are set before the copy is left, so the test can see that they
    // come back with the text.
    EditPageFont(book.Store, 1, [&](FontSpec& font) { font.Size = 40; });
    book.Store.PageCount = 3;
    LeaveCopy(writerBox);
    Book next{messages};
    next.Store.SetDefaults();
    next.Store.ClearBook();
    next.Store.PageText(1) = u"cat";
    RecordingMessageBox box;
    box.Answers = {MessageBox::Yes};
    RecoveryKeeper keeper = MakeKeeper(box, next);
    ASSERT_TRUE(keeper.Offer(bookName));
    ASSERT_EQ(box.Boxes.size(), 1u);
    EXPECT_EQ(box.Boxes[0].Text, u"「words.txt」には保存されていない変更があります（12月13日 21:40）。復元しますか？");
    EXPECT_EQ(box.Boxes[0].Style, MessageBox::YesNo + MessageBox::Question);
    EXPECT_EQ(next.Store.PageText(1), u"dog");
    EXPECT_EQ(next.Store.PageFont(1).Size, 40);
    EXPECT_EQ(next.Store.PageCount, 3);
    // Restored pages count as changed, so the book still needs saving, and the file on disk is
    // untouched.
    EXPECT_TRUE(next.Flags.Any());
    EXPECT_EQ(temp.Read("words.txt"), "cat\r\nneko\r\n");
    EXPECT_EQ(Files("state").size(), 1u) << "kept until the book is saved";
}

TEST_F(RecoveryKeeperTest, NoMovesTheCopyAsideForAWeek)
{
    RecordingMessageBox box;
    LeaveCopy(box);
    book.Flags.ClearChangeFlags();
    book.Store.PageText(1) = u"cat";
    box.Answers = {MessageBox::No};
    RecoveryKeeper keeper = MakeKeeper(box);
    // No leaves the open book's pages and flags as they are and moves the copy into
    // state/declined, where Offer no longer finds it.
    EXPECT_FALSE(keeper.Offer(bookName));
    EXPECT_EQ(book.Store.PageText(1), u"cat");
    EXPECT_FALSE(book.Flags.Any());
    EXPECT_TRUE(Files("state").empty());
    ASSERT_EQ(Files("state/declined").size(), 1u);
    EXPECT_FALSE(keeper.Offer(bookName)) << "asked once only";
    EXPECT_EQ(box.Boxes.size(), 1u);

    // 60 seconds short of DeclinedKeptSeconds, Sweep keeps the copy; 120 seconds later it is 60
    // seconds past the limit and is removed.
    now += RecoveryFolder::DeclinedKeptSeconds - 60;
    keeper.Sweep();
    EXPECT_EQ(Files("state/declined").size(), 1u) << "still inside the week";
    now += 120;
    keeper.Sweep();
    EXPECT_TRUE(Files("state/declined").empty());
}

TEST_F(RecoveryKeeperTest, CopyIsOfferedForItsOwnBookOnly)
{
    RecordingMessageBox box;
    LeaveCopy(box);
    fs::create_directory(temp.Path() / "elsewhere");
    RecoveryKeeper keeper = MakeKeeper(box);
    // A copy is matched to its book by full path: the same file name in another folder and a
    // similar name get no offer and no question.
    EXPECT_FALSE(keeper.Offer(temp.File("elsewhere/words.txt")));
    EXPECT_FALSE(keeper.Offer(temp.File("word.txt")));
    EXPECT_TRUE(box.Boxes.empty());
}

// Two names may share the place of their copy: the copy there names its own
// book, and another book's opening never brings its pages in.
TEST_F(RecoveryKeeperTest, ACopyAtAnotherBooksPlaceIsNotOffered)
{
    RecordingMessageBox box;
    LeaveCopy(box);
    const fs::path wordsCopy = Files("state").at(0);
    const std::u16string other = temp.File("word.txt");
    {
        RecoveryKeeper writer = MakeKeeper(box);
        writer.KeepNow(other);
    }
    fs::path otherCopy;
    for (const fs::path& copy : Files("state"))
        if (copy != wordsCopy) otherCopy = copy;
    ASSERT_FALSE(otherCopy.empty());
    // Copying the copy of words.txt over that of word.txt leaves, at word.txt's place, a copy that
    // names another book; Offer must compare that name and stay silent.
    fs::copy_file(wordsCopy, otherCopy, fs::copy_options::overwrite_existing);
    RecoveryKeeper keeper = MakeKeeper(box);
    EXPECT_FALSE(keeper.Offer(other));
    EXPECT_TRUE(box.Boxes.empty());
}

TEST_F(RecoveryKeeperTest, QuestionSaysWhenTheFileChangedSinceTheCopy)
{
    RecordingMessageBox box;
    LeaveCopy(box);
    // Appending to the book after the copy makes the file on disk differ from when the copy was
    // kept.
    std::ofstream(temp.Path() / "words.txt", std::ios::app) << "edited elsewhere\r\n";
    box.Answers = {MessageBox::No};
    RecoveryKeeper keeper = MakeKeeper(box);
    keeper.Offer(bookName);
    ASSERT_EQ(box.Boxes.size(), 1u);
    // RecoveryQuestion builds the expected text from the book name, the copy's time and whether
    // the file changed.
    EXPECT_EQ(box.Boxes[0].Text, RecoveryQuestion(bookName, Evening, true));
    EXPECT_NE(box.Boxes[0].Text.find(u"ファイルはその後に変更されています。"), std::u16string::npos);
}

// A signal while the question waits closes it unanswered, which reads as No.
TEST_F(RecoveryKeeperTest, QuestionLeftByAnEndingKeepsTheCopy)
{
    RecordingMessageBox box;
    LeaveCopy(box);
    book.Flags.ClearChangeFlags();
    RecoveryKeeper* ending = nullptr;
    class EndingBox : public RecordingMessageBox {
    public:
        RecoveryKeeper** Keeper = nullptr;
        int Show(const std::u16string& text, int style) override
        {
            (*Keeper)->Stop();
            RecordingMessageBox::Show(text, style);
            return No;
        }
    } endingBox;
    endingBox.Keeper = &ending;
    RecoveryKeeper keeper = MakeKeeper(endingBox);
    ending = &keeper;
    EXPECT_FALSE(keeper.Offer(bookName));
    // Because the keeper was stopped first, the No does not move the copy: it stays in state and
    // nothing goes to declined.
    EXPECT_EQ(Files("state").size(), 1u);
    EXPECT_TRUE(Files("state/declined").empty());
}

TEST(RecoveryCopyTest, CutOrForeignBytesAreNoCopy)
{
    RecordingMessageBox messages;
    Book book{messages};
    book.Store.SetDefaults();
    book.Store.ClearBook();
    book.Store.PageText(1) = u"dog";
    // A whole copy is a Header followed by a Body, and Parse accepts it.
    const std::string whole = RecoveryCopy::Header(u"/b/w.txt", 1, {}) + RecoveryCopy::Body(book.Store);
    ASSERT_TRUE(RecoveryCopy::Parse(whole));
    for (size_t cut : {size_t{0}, size_t{5}, whole.size() / 2, whole.size() - 1})
        EXPECT_FALSE(RecoveryCopy::Parse(whole.substr(0, cut))) << "cut at " << cut;
    EXPECT_FALSE(RecoveryCopy::Parse(whole + "x"));
    EXPECT_FALSE(RecoveryCopy::Parse("cat\r\nneko\r\n"));
}

}  // namespace
