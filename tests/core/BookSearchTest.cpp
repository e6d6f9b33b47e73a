#include "core/BookSearch.h"

#include <string>

#include "core/BookFixture.h"
#include "core/TextFolding.h"

namespace {

using Direction = SearchDirection;

// A page's text and a word typed into the find box: whether the page holds it.
struct MatchCase {
    const char16_t* page;
    const char16_t* word;
    bool found;
};

const MatchCase matchCases[] = {
    {u"Apple pie", u"APPLE", true},
    {u"APPLE", u"pLe", true},
    {u"ＡＢＣ", u"abc", true},
    {u"abc", u"ＡＢＣ", true},
    {u"ａｂｃ", u"ABC", true},
    {u"ｶﾀｶﾅ", u"カタカナ", true},
    {u"カタカナ", u"ｶﾀｶﾅ", true},
    {u"りんご", u"リンゴ", true},
    {u"リンゴ", u"りんご", true},
    {u"ﾘﾝｺﾞ", u"りんご", true},
    {u"りんご", u"ﾘﾝｺﾞ", true},
    {u"ﾊﾟﾝとﾊﾞﾀｰ", u"パン", true},
    {u"ﾊﾟﾝとﾊﾞﾀｰ", u"ばたー", true},
    {u"ｳﾞｧｲｵﾘﾝ", u"ヴァイオリン", true},
    {u"ゔぁいおりん", u"ヴァイオリン", true},
    {u"か\u3099っこう", u"がっこう", true},
    {u"は\u309Aん", u"ぱん", true},
    {u"漢字とカナ", u"かな", true},
    {u"ABC漢字", u"abc", true},
    {u"Ｗｏｒｄ　ｂｏｏｋ", u"word book", true},
    {u"Café au lait", u"CAFÉ", true},
    {u"ΑΘΗΝΑ", u"αθηνα", true},
    {u"МОСКВА", u"москва", true},
    {u"사랑해요", u"사랑", true},
    {u"smile 😀!", u"😀", true},
    // The ends of each folded range: the small ヵ and ヶ fold like the rest.
    {u"ァ", u"ぁ", true},
    {u"ヴ", u"ゔ", true},
    {u"ヵ", u"ゕ", true},
    {u"ゖ", u"ヶ", true},
    {u"！", u"!", true},
    {u"～", u"~", true},
    {u"｡", u"。", true},
    {u"ﾝ", u"ん", true},
    {u"À", u"à", true},
    {u"Þ", u"þ", true},
    {u"Α", u"α", true},
    {u"Ϋ", u"ϋ", true},
    {u"Ѐ", u"ѐ", true},
    {u"Џ", u"џ", true},
    {u"А", u"а", true},
    {u"Я", u"я", true},
    {u"×", u"÷", false},
    // The voiced marks stay significant.
    {u"か", u"が", false},
    {u"が", u"か", false},
    {u"ｶﾞｯｺｳ", u"かっこう", false},
    {u"ガ", u"カ", false},
    {u"ﾊﾞﾝ", u"ぱん", false},
    {u"ﾊﾟﾝ", u"ばん", false},
    {u"ぱん", u"はん", false},
    // Blanks are letters like any other.
    {u"ab", u"a b", false},
    {u"a b", u"ab", false},
    {u"cafe", u"café", false},
    {u"", u"a", false},
};

class BookSearchTest : public BookFixture {
protected:
    // Ten pages "p1" .. "p10" with りんご on pages 3 and 7.
    BookSearchTest()
    {
        MakePages(10, 5);
        book.Store.PageText(3) = u"青いりんご";
        book.Store.PageText(7) = u"りんご";
    }

    std::optional<FoundText> Search(const char16_t* word, Direction direction = Direction::Forward)
    {
        return book.Search.Search(word, direction);
    }

    // The page a search found, 0 for none.
    int FoundPage(const char16_t* word, Direction direction = Direction::Forward)
    {
        return Page(Search(word, direction));
    }
    int Again(Direction direction) { return Page(book.Search.SearchAgain(direction)); }
    static int Page(const std::optional<FoundText>& found) { return found ? found->Page : 0; }
};

TEST_F(BookSearchTest, MatchingFoldsCaseWidthAndKanaButKeepsTheVoicedMarks)
{
    for (const MatchCase& c : matchCases) {
        SCOPED_TRACE(testing::Message() << "page " << testing::PrintToString(std::u16string(c.page))
                                        << " word " << testing::PrintToString(std::u16string(c.word)));
        MakePages(10, 2);
        book.Store.PageText(6) = c.page;
        const auto found = Search(c.word);
        EXPECT_EQ(found.has_value(), c.found);
        EXPECT_EQ(book.Store.CurrentPage, c.found ? 6 : 2);
    }
}

// Where the match lies in the page's own text, which the folding may have
// made shorter (ﾘﾝｺﾞ is four units, りんご three).
TEST_F(BookSearchTest, TheMatchIsTheWordsPlaceInThePagesOwnText)
{
    const struct {
        const char16_t* page;
        const char16_t* word;
        Direction direction;
        std::size_t start;
        std::size_t length;
    } cases[] = {
        {u"apple りんご pie", u"リンゴ", Direction::Forward, 6, 3},
        {u"xﾘﾝｺﾞy", u"りんご", Direction::Forward, 1, 4},
        {u"ｶﾞｶﾞ", u"が", Direction::Forward, 0, 2},
        {u"ｶﾞｶﾞ", u"が", Direction::Backward, 2, 2},
        {u"😀 Ｃａｔ", u"cat", Direction::Forward, 3, 3},
    };
    for (const auto& c : cases) {
        MakePages(10, 1);
        book.Store.PageText(4) = c.page;
        const auto found = Search(c.word, c.direction);
        ASSERT_TRUE(found.has_value()) << testing::PrintToString(std::u16string(c.page));
        EXPECT_EQ(found->Page, 4);
        EXPECT_EQ(found->Start, c.start);
        EXPECT_EQ(found->Length, c.length);
    }
}

// Forward starts after the left page and wraps past the last page to page 1;
// backward starts before it and wraps to the last page.
TEST_F(BookSearchTest, ForwardBackwardAndAroundTheBook)
{
    const struct {
        int current;
        Direction direction;
        int found;
    } cases[] = {
        {5, Direction::Forward, 7},  {7, Direction::Forward, 3},  {8, Direction::Forward, 3},
        {2, Direction::Forward, 3},  {5, Direction::Backward, 3}, {3, Direction::Backward, 7},
        {9, Direction::Backward, 7}, {1, Direction::Backward, 7},
    };
    for (const auto& c : cases) {
        book.Store.CurrentPage = static_cast<int16_t>(c.current);
        const auto found = Search(u"リンゴ", c.direction);
        ASSERT_TRUE(found.has_value()) << c.current;
        EXPECT_EQ(found->Page, c.found) << c.current;
        EXPECT_EQ(book.Store.CurrentPage, c.found) << c.current;
    }
}

TEST_F(BookSearchTest, ThePageFoundIsShownAsTheLeftPage)
{
    ASSERT_TRUE(Search(u"リンゴ"));
    EXPECT_EQ(left.Text, u"りんご");
    EXPECT_EQ(left.Caption, u"7/10");
    EXPECT_EQ(right.Text, u"p8");
    EXPECT_EQ(right.Caption, u"8/10");
    EXPECT_EQ(left.PageBack, 7);
}

TEST_F(BookSearchTest, AMatchOnTheRightPageTurnsItToTheLeft)
{
    book.Store.CurrentPage = 6;
    ASSERT_TRUE(Search(u"りんご"));
    EXPECT_EQ(book.Store.CurrentPage, 7);
    EXPECT_EQ(left.Caption, u"7/10");
}

// A book turned by leaves (an odd page on the left) keeps them: an even page
// found stands on the right, beside the word on its left. From an even left
// page the page found turns to the left, as before.
TEST_F(BookSearchTest, AnEvenPageFoundKeepsTheLeafOfABookTurnedByLeaves)
{
    const struct {
        int current;
        int page;
        int left;
    } cases[] = {
        {1, 6, 5}, {5, 6, 5}, {9, 6, 5}, {1, 4, 3}, {3, 9, 9}, {2, 6, 6}, {8, 4, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "left " << c.current << ", found " << c.page);
        MakePages(10, c.current);
        book.Store.PageText(c.page) = u"すし";
        const auto found = Search(u"スシ");
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->Page, c.page);
        EXPECT_EQ(book.Store.CurrentPage, c.left);
        const RecordingPageView& shown = c.page == c.left ? left : right;
        EXPECT_EQ(shown.Text, u"すし");
    }
}

TEST_F(BookSearchTest, SearchingOnFromAnEvenPageOnTheRightGoesPastIt)
{
    MakePages(10, 1);
    book.Store.PageText(6) = u"すし";
    book.Store.PageText(8) = u"すし";
    EXPECT_EQ(FoundPage(u"すし"), 6);
    EXPECT_EQ(book.Store.CurrentPage, 5);
    EXPECT_EQ(Again(Direction::Forward), 8);
    EXPECT_EQ(book.Store.CurrentPage, 7);
    EXPECT_EQ(Again(Direction::Forward), 6);
    EXPECT_EQ(Again(Direction::Backward), 8);
    EXPECT_EQ(book.Store.CurrentPage, 7);
}

// The last page can only stand on the right; searching on must not find it
// again and again.
TEST_F(BookSearchTest, TheLastPageIsFoundOnTheRightAndSearchingGoesOnPastIt)
{
    book.Store.PageText(10) = u"ﾘﾝｺﾞ";
    book.Store.CurrentPage = 8;
    const auto found = Search(u"りんご");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Page, 10);
    EXPECT_EQ(book.Store.CurrentPage, 9);
    EXPECT_EQ(right.Text, u"ﾘﾝｺﾞ");
    EXPECT_EQ(right.Caption, u"10/10");

    const auto next = book.Search.SearchAgain(Direction::Forward);
    ASSERT_TRUE(next.has_value());
    EXPECT_EQ(next->Page, 3);
    EXPECT_EQ(Again(Direction::Forward), 7);
    EXPECT_EQ(Again(Direction::Forward), 10);
    EXPECT_EQ(Again(Direction::Backward), 7);
}

TEST_F(BookSearchTest, TheOnlyMatchOnTheLeftPageIsFoundAroundTheBook)
{
    book.Store.PageText(3) = u"p3";
    book.Store.CurrentPage = 7;
    const auto found = Search(u"りんご");
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Page, 7);
    EXPECT_EQ(book.Store.CurrentPage, 7);
}

TEST_F(BookSearchTest, AWordThatIsNowhereLeavesTheBookWhereItWas)
{
    const int shown = left.ShowCount;
    for (const char16_t* word : {u"ばなな", u"りんごジュース", u""}) {
        EXPECT_FALSE(Search(word).has_value());
        EXPECT_FALSE(Search(word, Direction::Backward).has_value());
    }
    EXPECT_EQ(book.Store.CurrentPage, 5);
    EXPECT_EQ(left.ShowCount, shown);
}

TEST_F(BookSearchTest, SearchAgainRepeatsTheLastWordAndNothingBeforeTheFirstSearch)
{
    EXPECT_FALSE(book.Search.SearchAgain(Direction::Forward).has_value());
    EXPECT_EQ(book.Store.CurrentPage, 5);
    ASSERT_TRUE(Search(u"リンゴ"));
    EXPECT_EQ(Again(Direction::Forward), 3);
    EXPECT_EQ(Again(Direction::Backward), 7);
    EXPECT_EQ(book.Search.LastText(), u"リンゴ");
}

// Typing that the page has not yet written back is searched, and kept: the
// page shown afterwards must not lose it.
TEST_F(BookSearchTest, TextTypedButNotYetWrittenBackIsSearchedAndKept)
{
    const ShownTexts typed{u"p5", u"バナナ"};
    const auto found = book.Search.Search(u"ばなな", Direction::Forward, &typed);
    ASSERT_TRUE(found.has_value());
    EXPECT_EQ(found->Page, 6);
    EXPECT_EQ(book.Store.PageText(6), u"バナナ");
    EXPECT_EQ(right.Text, u"バナナ");
    EXPECT_TRUE(book.Flags.BookEdited);

    // Typing that took a word away hides it from the search.
    book.Flags.BookEdited = false;
    const ShownTexts erased{u"p5", u""};
    EXPECT_FALSE(book.Search.Search(u"ばなな", Direction::Forward, &erased).has_value());
    EXPECT_TRUE(book.Flags.BookEdited);

    // Texts that match the book, or no texts at all, are no edit.
    book.Flags.BookEdited = false;
    const ShownTexts same{std::u16string(book.Store.PageText(5)), std::u16string(book.Store.PageText(6))};
    book.Search.Search(u"リンゴ", Direction::Forward, &same);
    const ShownTexts none{};
    book.Search.Search(u"リンゴ", Direction::Forward, &none);
    EXPECT_FALSE(book.Flags.BookEdited);
    EXPECT_EQ(book.Store.PageText(3), u"青いりんご");
}

// Searches after the first follow every change of the book.
TEST_F(BookSearchTest, SearchesFollowTheBookAfterTheFirstSearchFoldedIt)
{
    ASSERT_TRUE(Search(u"リンゴ"));

    // As a page's write-back does; katakana, whose folded form differs.
    book.Store.PageText(7) = u"ブドウ";
    book.Store.CurrentPage = 1;
    EXPECT_EQ(FoundPage(u"リンゴ"), 3);
    EXPECT_EQ(FoundPage(u"ぶどう"), 7);

    book.Store.CurrentPage = 1;
    ASSERT_TRUE(book.Editor.InsertPage(2));  // pages 2.. move up by one
    EXPECT_EQ(FoundPage(u"リンゴ"), 4);
    EXPECT_EQ(FoundPage(u"ブドウ"), 8);

    messages.Answers = {MessageBox::Ok};
    book.Store.CurrentPage = 1;
    book.Editor.DeletePage(4);
    EXPECT_FALSE(Search(u"リンゴ").has_value());
    EXPECT_EQ(FoundPage(u"ブドウ"), 7);

    // Cleared slots grown back into the book by turning hold nothing.
    book.Store.ClearBook();
    book.Store.PageCount = 10;
    EXPECT_FALSE(Search(u"ブドウ").has_value());
}

TEST(TextFolding, FoldMappedKeepsTheSourcePlaceOfEveryUnit)
{
    const TextFolding::Mapped mapped = TextFolding::FoldMapped(u"Aﾊﾟ😀ｶ");
    EXPECT_EQ(mapped.Text, u"aぱ😀か");
    EXPECT_EQ(mapped.Starts, (std::vector<std::size_t>{0, 1, 3, 4, 5, 6}));
}

}  // namespace
