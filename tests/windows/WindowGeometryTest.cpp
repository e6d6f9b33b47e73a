/*
 * Checks where the two page windows and their controls stand, both in stored twips and in screen
 * pixels, and how the pair moves when the book opens and closes. Most tests use
 * WindowGeometryTest, whose SetUp only initialises the left window, so each starts with the book
 * closed and the left window at 5000, 5000 twips. Further tests cover the cover: its caption and
 * tool tip taken from the book file, parameterised by CoverCase, a name read from native bytes,
 * its font and colour, and refused settings that must not stop initialisation. The last tests
 * check the cover's first-paint signal and the stacking and focus order of the text boxes.
 */
#include "WindowFixture.h"

#include "platform/NativeName.h"
#include "windows/ColorValue.h"

namespace {

class WindowGeometryTest : public WindowFixture {
protected:
    void SetUp() override { left.Initialise(); }

    // Both the stored twips and the pixels on the screen, which the test
    // screen of 96 dpi gives at 15 twips to the pixel.
    void ExpectPlace(const PageWindow& window, const QWidget* control, TwipRect want, QRect pixels)
    {
        const TwipRect got = window.ControlTwips(control);
        EXPECT_EQ(got.Left, want.Left);
        EXPECT_EQ(got.Top, want.Top);
        EXPECT_EQ(got.Width, want.Width);
        EXPECT_EQ(got.Height, want.Height);
        // A twip rect of 60, 600, 1035, 180 thus becomes 4, 40, 69, 12 pixels.
        EXPECT_EQ(control->geometry(), pixels);
    }

    void ExpectWindow(const PageWindow& window, double leftTwips, double topTwips, QPoint pixels)
    {
        EXPECT_EQ(window.Twips().Left, leftTwips);
        EXPECT_EQ(window.Twips().Top, topTwips);
        EXPECT_EQ(window.Twips().Width, 2355);
        EXPECT_EQ(window.Twips().Height, 825);
        // Width and height stay 2355 by 825 whether the book is open or closed; only the position
        // varies.
        EXPECT_EQ(window.geometry(), QRect(pixels, QSize(157, 55)));
    }
};

TEST_F(WindowGeometryTest, ControlsStandMirroredAtTheirTwips)
{
    struct Place {
        const PageWindow& window;
        const QWidget* control;
        TwipRect twips;
        QRect pixels;
    };
    // The right window mirrors the labels across its 2355-twip width: the left lblPage starts 60
    // twips from the left edge with width 1035, so the right one starts at 2355 - 60 - 1035 =
    // 1260; lblMenu likewise goes from 1080 to 60.
    const Place places[] = {
        {left, left.lblBack, {0, 0, 2355, 825}, {0, 0, 157, 55}},
        {right, right.lblBack, {0, 0, 2355, 825}, {0, 0, 157, 55}},
        {left, left.txtMain, {60, 60, 2235, 555}, {4, 4, 149, 37}},
        {right, right.txtMain, {60, 60, 2235, 555}, {4, 4, 149, 37}},
        {left, left.lblPage, {60, 600, 1035, 180}, {4, 40, 69, 12}},
        {right, right.lblPage, {1260, 600, 1035, 180}, {84, 40, 69, 12}},
        {left, left.lblMenu, {1080, 600, 1215, 180}, {72, 40, 81, 12}},
        {right, right.lblMenu, {60, 600, 1215, 180}, {4, 40, 81, 12}},
        {left, left.opbSplash, {0, 0, 2355, 855}, {0, 0, 157, 57}},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.control->metaObject()->className());
        ExpectPlace(place.window, place.control, place.twips, place.pixels);
    }
    EXPECT_EQ(left.lblPage->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(right.lblPage->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_EQ(left.lblPage->toolTip(), QStringLiteral("めくる"));
    EXPECT_EQ(right.lblMenu->toolTip(), QStringLiteral("[Menu]"));
    EXPECT_EQ(left.lblMenu->cursor().shape(), Qt::SizeAllCursor);
}

TEST_F(WindowGeometryTest, OpeningAndClosingMoveThePair)
{
    // 5000 / 15 = 333.3 shows as 333 pixels.
    ExpectWindow(left, 5000, 5000, {333, 333});
    EXPECT_EQ(right.Twips().Top, 5000);
    EXPECT_FALSE(left.IsBookOpen());
    EXPECT_TRUE(right.isHidden());
    EXPECT_FALSE(left.opbSplash->isHidden());

    left.show();
    OpenBook();
    // Opening moves the left window out to the left of the right one, at 5000 - 2355 - 50 = 2595
    // twips, or 173 pixels, leaving a 50-twip gap, while the right window takes the place the
    // closed pair had.
    ExpectWindow(left, 2595, 5000, {173, 333});
    ExpectWindow(right, 5000, 5000, {333, 333});
    EXPECT_TRUE(left.IsBookOpen());
    EXPECT_FALSE(right.isHidden());
    EXPECT_TRUE(left.opbSplash->isHidden());
    EXPECT_FALSE(left.opbSplash->isChecked());
    EXPECT_TRUE(popups.IndexItemsEnabled);

    left.CloseBook();
    ExpectWindow(left, 5000, 5000, {333, 333});
    EXPECT_TRUE(right.isHidden());
    EXPECT_FALSE(left.IsBookOpen());
    EXPECT_FALSE(popups.IndexItemsEnabled);
    EXPECT_EQ(book.Store.CurrentPage, 1);
}

TEST_F(WindowGeometryTest, SizeFitGivesTheRightWindowTheLeftSizes)
{
    // Gives the right window a wrong place, size and text box so SizeFit has something to undo;
    // afterwards it keeps its Left of 7000 but takes the top and every size from the left window.
    right.MoveTwips({7000, 100, 900, 300});
    right.SetControlTwips(right.txtMain, {60, 10, 20, 30});
    left.SizeFit();
    // 7000 / 15 = 466.7 shows as 467, so pixels are rounded to the nearest value rather than cut.
    ExpectWindow(right, 7000, 5000, {467, 333});
    ExpectPlace(right, right.txtMain, {60, 60, 2235, 555}, {4, 4, 149, 37});
}

TEST_F(WindowGeometryTest, PairStaysTogetherBeyondSixteenBits)
{
    // 40000 and -40000 lie outside the range of a 16-bit value, so a coordinate cut to 16 bits
    // would move the pair apart.
    left.MoveTwips(40000, -40000);
    OpenBook();
    EXPECT_EQ(left.Twips().Left, 40000 - 2355 - 50);
    EXPECT_EQ(right.Twips().Left, 40000);
    EXPECT_EQ(right.Twips().Top, -40000);
}

TEST_F(WindowGeometryTest, IndexColorPaintsBothWindowsAndTheCover)
{
    // Colours are stored with red in the low byte: 0x00336699 is shown as red 0x99, green 0x66,
    // blue 0x33.
    EXPECT_EQ(left.BackColor(), 0x00FFC0C0);
    left.ApplyIndexColor(0x00336699);
    EXPECT_EQ(left.palette().color(QPalette::Window), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(right.palette().color(QPalette::Window), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(left.opbSplash->palette().color(QPalette::Button), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(left.BackColor(), 0x00336699);
    // A value with bits above the low 24 is refused with RunError, and the previous colour stays.
    EXPECT_THROW(left.ApplyIndexColor(0x40000000), RunError);
    EXPECT_EQ(left.BackColor(), 0x00336699);
}

struct CoverCase {
    const char16_t* fileName;  // null: a new book
    const char16_t* caption;
    const char16_t* toolTip;
    const char* label;  // the case's name among the tests
};

class CoverTitleTest : public WindowFixture, public ::testing::WithParamInterface<CoverCase> {};

TEST_P(CoverTitleTest, CaptionAndToolTipFollowTheBookFile)
{
    const CoverCase& c = GetParam();
    // Without a file name the book keeps the fixture's name; the case gives the caption expected
    // then.
    if (c.fileName != nullptr) {
        bookFile.SetFileName(c.fileName);
    }
    left.Initialise();
    EXPECT_EQ(left.CoverCaption(), c.caption);
    EXPECT_EQ(left.opbSplash->toolTip().toStdU16String(), c.toolTip);

    // A Save As while open shows at once in the tool tip, in the caption at the next close.
    OpenBook();
    bookFile.SetFileName(u"/books/other.txt");
    left.SetToolTip(bookFile.FileName());
    EXPECT_EQ(left.CoverCaption(), c.caption);
    left.CloseBook();
    // The caption drops only the last extension, as the case with two dots shows, so
    // /books/other.txt gives other.
    EXPECT_EQ(left.CoverCaption(), u"other");
    EXPECT_EQ(left.opbSplash->toolTip(), QStringLiteral("/books/other.txt"));
}

// A name in Shift-JIS bytes (from a Windows archive) is shown as Shift-JIS,
// while the book keeps its bytes.
class CoverNameTest : public WindowFixture {};

TEST_F(CoverNameTest, ReadsANameThatIsNoUtf8AsShiftJis)
{
    // The name is built from native bytes that are not valid UTF-8; the last check shows the same
    // bytes come back unchanged from the file manager.
    bookFile.SetFileName(FromNativeName("/books/\x92\x50\x8c\xea.txt"));
    left.Initialise();
    EXPECT_EQ(left.opbSplash->text(), QStringLiteral("単語"));
    EXPECT_EQ(left.opbSplash->toolTip(), QStringLiteral("/books/単語.txt"));
    EXPECT_EQ(NativeName(bookFile.FileName()), "/books/\x92\x50\x8c\xea.txt");
}

// Each instance is named by its label, so a failure reads as, for example,
// Books/CoverTitleTest.CaptionAndToolTipFollowTheBookFile/Ampersand.
INSTANTIATE_TEST_SUITE_P(
    Books, CoverTitleTest,
    ::testing::Values(CoverCase{nullptr, u"カード綴", u"", "NewBook"},
                      CoverCase{u"/books/単語.帳.txt", u"単語.帳", u"/books/単語.帳.txt", "NameWithTwoDots"},
                      CoverCase{u"/books/A&B.txt", u"A&B", u"/books/A&B.txt", "Ampersand"}),
    [](const auto& info) { return std::string(info.param.label); });

TEST_F(WindowGeometryTest, CoverTakesTheIndexFontAndRefusesAnUnusableOne)
{
    const QFont font = left.opbSplash->font();
    EXPECT_EQ(font.families().value(0), QStringLiteral("Noto Sans CJK JP"));
    EXPECT_EQ(font.pointSize(), 16);
    EXPECT_TRUE(font.bold());
    EXPECT_EQ(left.opbSplash->palette().color(QPalette::ButtonText),
              QPalette().color(QPalette::Active, QPalette::ButtonText));

    left.SetCoverFont(u"Serif", 10.5, false, true, false, false);
    EXPECT_EQ(left.opbSplash->font().pointSizeF(), 10.5);
    // A size of 0 is refused with RunError and leaves the font that was set before.
    EXPECT_THROW(left.SetCoverFont(u"Serif", 0, false, false, false, false), RunError);
    EXPECT_EQ(left.opbSplash->font().pointSizeF(), 10.5);
}

// The settings file gets BackColor back at the end: it must name what the
// cover shows, or the next start shows another colour.
TEST_F(WindowFixture, ARefusedIndexColorLeavesTheColourTheCoverShows)
{
    // 16777216 is one more than 0xFFFFFF, the largest 24-bit colour; after it is refused, the
    // window must still report a nonzero BackColor equal to what the cover paints.
    book.Store.IndexColor = 16777216;
    left.Initialise();
    const QColor shown = left.opbSplash->palette().color(QPalette::Button);
    EXPECT_NE(left.BackColor(), 0);
    EXPECT_EQ(ColorValue::ToQColor(left.BackColor()), shown);
}

TEST_F(WindowFixture, UnusableSettingsDoNotStopTheInitialisation)
{
    // Sizes of 0 and colours outside 24 bits are each unusable, yet Initialise must still place
    // the windows and name the cover.
    book.Store.IndexFont.Size = 0;
    book.Store.DefaultFont.Size = 0;
    book.Store.DefaultColor = -1;
    book.Store.IndexColor = 0x7F000000;
    left.Initialise();
    EXPECT_EQ(left.Twips().Left, 5000);
    EXPECT_EQ(right.Twips().Top, 5000);
    EXPECT_EQ(left.CoverCaption(), u"カード綴");
}

}  // namespace

TEST_F(WindowFixture, TheCoverTellsOnceWhenItsFirstPictureIsDrawn)
{
    int told = 0;
    QObject::connect(&left, &frmLeft::CoverShown, [&] { ++told; });
    left.show();
    // Showing alone does not signal; the signal follows painting, and three repaints still give it
    // only once.
    EXPECT_EQ(told, 0);
    for (int turn = 0; turn < 3; ++turn) {
        left.opbSplash->repaint();
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(told, 1);
}

// The text boxes are made after the windows: each still stands over its
// frame and under the page's number and handle, and is the first to take
// the keyboard, before the cover, as when made with the window.
TEST_F(WindowFixture, ATextBoxMadeLateStandsOverTheFrameAndUnderTheRest)
{
    left.Initialise();
    left.show();
    OpenBook();
    for (PageWindow* window : {static_cast<PageWindow*>(&left), static_cast<PageWindow*>(&right)}) {
        const QObjectList& order = window->children();
        QWidget* const box = window->txtMain;
        // children() lists a widget's children in stacking order, back to front, so a smaller
        // index stands lower.
        EXPECT_LT(order.indexOf(window->lblBack), order.indexOf(box));
        EXPECT_LT(order.indexOf(box), order.indexOf(window->lblPage));
        EXPECT_LT(order.indexOf(box), order.indexOf(window->lblMenu));
        QWidget* first = window->nextInFocusChain();
        while (first != window && first->focusPolicy() == Qt::NoFocus) first = first->nextInFocusChain();
        EXPECT_EQ(first, box);
        EXPECT_TRUE(box->isVisible());
    }
}

// Shown before anything was handed to it, the right page still shows its
// text box, not the bare window behind it.
TEST_F(WindowFixture, TheRightPageShownBeforeItsFirstTextHasItsTextBox)
{
    right.show();
    // Asserting rather than expecting stops the test before the next line dereferences a box that
    // was never made.
    ASSERT_TRUE(right.txtMain.IsMade());
    EXPECT_TRUE(right.txtMain->isVisible());
}
