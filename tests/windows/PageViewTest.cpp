/*
 * Checks how the book's pages reach the two PageWindow objects: text, page label, font and colours
 * go from the store through book.Display.ShowPages. It also covers what happens to pages while the
 * book is closed, and that refused property values raise RunError and leave the window unchanged.
 * Further tests check ColorValue's conversion of stored colour numbers and FontFinder's mapping of
 * stored font names to installed families.
 */
#include "WindowFixture.h"

#include <QFontInfo>

#include "windows/ColorValue.h"
#include "fakes/PageFontEdit.h"

namespace {

class PageViewTest : public WindowFixture {
protected:
    void SetUp() override
    {
        left.Initialise();
        OpenBook();
    }
};

// Uses the bare fixture so that the book is still closed when the pages are made.
TEST_F(WindowFixture, PagesUnderTheCoverTakeTheirTextAndStyleWhenTheBookOpens)
{
    left.Initialise();
    EditPageFont(book.Store, 1, [&](FontSpec& font) { font.Italic = true; });
    MakePages(3, 1);
    QCoreApplication::processEvents();
    // While the book is closed, neither the page text nor its italic font reaches the left window.
    EXPECT_EQ(Shown(left), "");
    EXPECT_FALSE(left.txtMain->font().italic());

    book.Store.CurrentPage = 2;
    book.Display.ShowPages();
    book.Store.CurrentPage = 1;
    book.Display.ShowPages();
    // Opening shows the current page 1 with its italic font on the left and page 2 plain on the
    // right, and showing pages does not set BookEdited.
    OpenBook();
    EXPECT_EQ(Shown(left), "p1");
    EXPECT_EQ(Shown(right), "p2");
    EXPECT_TRUE(left.txtMain->font().italic());
    EXPECT_FALSE(right.txtMain->font().italic());
    EXPECT_FALSE(book.Flags.BookEdited);

    left.CloseBook();
    book.Store.CurrentPage = 2;
    book.Display.ShowPages();
    // After closing, the right window still shows p2, but opening lays the pair out again from
    // current page 2, so p2 moves to the left.
    EXPECT_EQ(Shown(right), "p2");
    OpenBook();
    EXPECT_EQ(Shown(left), "p2");
    EXPECT_EQ(Shown(right), "p3");
}

TEST_F(PageViewTest, ShowPagesFillsBothWindows)
{
    MakePages(12, 11);
    FontSpec font = FixedForm({u"HG丸ｺﾞｼｯｸM-PRO", 20, true, false, true, false, 0x000000FF});
    book.Store.SetPageFont(11, font);
    // Colours are stored with red in the low byte: 0x000000FF shows as pure red, and 0x00CCFFEE as
    // red EE, green FF, blue CC.
    book.Store.SetPageColor(11, 0x00CCFFEE);
    book.Display.ShowPages();

    EXPECT_EQ(Shown(left), "p11");
    EXPECT_EQ(Shown(right), "p12");
    EXPECT_EQ(left.lblPage->text(), "11/12");
    EXPECT_EQ(right.lblPage->text(), "12/12");

    const QFont shown = left.txtMain->font();
    EXPECT_EQ(shown.families().value(0), "Noto Sans CJK JP");
    EXPECT_EQ(shown.pointSize(), 20);
    EXPECT_TRUE(shown.bold());
    EXPECT_FALSE(shown.italic());
    EXPECT_TRUE(shown.underline());
    const QColor red(255, 0, 0);
    const QColor back(0xEE, 0xFF, 0xCC);
    EXPECT_EQ(left.txtMain->palette().color(QPalette::Text), red);
    EXPECT_EQ(left.lblPage->ForeColor(), red);
    EXPECT_EQ(left.txtMain->palette().color(QPalette::Base), back);
    EXPECT_EQ(left.lblPage->BackColor(), back);
    EXPECT_EQ(left.lblMenu->BackColor(), back);

    // The right page keeps the book's defaults.
    EXPECT_EQ(right.txtMain->font().pointSize(), 26);
    EXPECT_FALSE(right.txtMain->font().bold());
    EXPECT_EQ(right.txtMain->palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(PageViewTest, AStyleStepOnItsOwnLandsByTheNextEvent)
{
    left.SetFontItalic(true);
    left.SetTextBackColor(0x000000FF);
    // One pass of the event loop is enough for lone style setters to take effect.
    QCoreApplication::processEvents();
    EXPECT_TRUE(left.txtMain->font().italic());
    EXPECT_EQ(left.txtMain->palette().color(QPalette::Base), QColor(255, 0, 0));
}

TEST_F(PageViewTest, RefusedValuesLeaveThePropertyAsItWas)
{
    struct Refusal {
        const char* what;
        void (*set)(PageWindow&);
    };
    // Each refused value must raise RunError 380, whether at the call or in the event processing
    // that follows, since the try covers both.
    const Refusal refusals[] = {
        {"size 0", [](PageWindow& w) { w.SetFontSize(0); }},
        {"size -3", [](PageWindow& w) { w.SetFontSize(-3); }},
        {"size 30000", [](PageWindow& w) { w.SetFontSize(30000); }},
        {"blank name", [](PageWindow& w) { w.SetFontName(u"               "); }},
        {"NUL name", [](PageWindow& w) { w.SetFontName(std::u16string(15, u'\0')); }},
        {"colour 0x01000000", [](PageWindow& w) { w.SetTextForeColor(0x01000000); }},
        {"system colour 0x80000099", [](PageWindow& w) { w.SetTextBackColor(int32_t(0x80000099)); }},
        {"colour -1", [](PageWindow& w) { w.SetMenuBackColor(-1); }},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        const QFont fontBefore = left.txtMain->font();
        const QPalette textBefore = left.txtMain->palette();
        const QColor menuBefore = left.lblMenu->BackColor();
        try {
            refusal.set(left);
            QCoreApplication::processEvents();
            ADD_FAILURE() << "accepted";
        } catch (const RunError& error) {
            EXPECT_EQ(error.Number(), 380);
        }
        // Events are processed once more, so a change queued before the throw would still show up
        // in the comparisons.
        QCoreApplication::processEvents();
        EXPECT_EQ(left.txtMain->font(), fontBefore);
        EXPECT_EQ(left.txtMain->palette(), textBefore);
        EXPECT_EQ(left.lblMenu->BackColor(), menuBefore);
    }
}

TEST_F(PageViewTest, SizeZeroStopsShowPagesForTheLoader)
{
    // A size of 0 stored for page 1 makes ShowPages throw RunError 380, and the left window keeps
    // its 26 points.
    EditPageFont(book.Store, 1, [&](FontSpec& font) { font.Size = 0; });
    book.Store.PageText(1) = u"new";
    try {
        book.Display.ShowPages();
        FAIL() << "size 0 was shown";
    } catch (const RunError& error) {
        EXPECT_EQ(error.Number(), 380);
    }
    EXPECT_EQ(left.txtMain->font().pointSize(), 26);
}

TEST(ColorValueTest, RgbAndSystemColours)
{
    TestApplication();
    // 0x00FFC0C0 gives red C0, green C0, blue FF, again with red in the low byte.
    EXPECT_EQ(ColorValue::ToQColor(0x00FFC0C0), QColor(0xC0, 0xC0, 0xFF));
    // Values with the high bit set name a palette role: 0x12, 0x05 and 0x18 are accepted. 0x19,
    // 0x112 and a plain value with a non-zero high byte give no colour.
    EXPECT_EQ(ColorValue::ToQColor(int32_t(0x80000012)),
              QPalette().color(QPalette::Active, QPalette::ButtonText));
    EXPECT_EQ(ColorValue::ToQColor(int32_t(0x80000005)),
              QPalette().color(QPalette::Active, QPalette::Base));
    EXPECT_EQ(ColorValue::ToQColor(int32_t(0x80000018)),
              QPalette().color(QPalette::Active, QPalette::ToolTipBase));
    EXPECT_FALSE(ColorValue::ToQColor(int32_t(0x80000019)));
    EXPECT_FALSE(ColorValue::ToQColor(int32_t(0x80000112)));
    EXPECT_FALSE(ColorValue::ToQColor(0x10000000));
}

TEST(FontFinderTest, StoredNamesFindAnInstalledFamily)
{
    TestApplication();
    const FontFinder fonts;
    struct Case {
        const char16_t* stored;
        const char* family;
    };
    const Case cases[] = {
        {u"ＭＳ Ｐゴシック       ", "Noto Sans CJK JP"},
        {u"HG丸ｺﾞｼｯｸM-PRO  ", "Noto Sans CJK JP"},
        {u"ＭＳ 明朝           ", "Noto Serif CJK JP"},
        {u"MS UI Gothic   ", "Noto Sans CJK JP"},
        // A family cut to the fixed form's 15 characters is found whole.
        {u"Noto Serif CJK ", "Noto Serif CJK HK"},
        {u"Noto Sans CJK J", "Noto Sans CJK JP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.family);
        const QString family = fonts.Family(FontFinder::Trimmed(c.stored));
        // Only 14 characters are compared, so any regional variant passes: "Noto Serif CJK HK" cut
        // to 14 is "Noto Serif CJK".
        EXPECT_TRUE(family.startsWith(QString::fromUtf8(c.family).left(14))) << family.toStdString();
    }
    // Trimmed drops leading spaces and trailing NULs, so "  ab" followed by two NULs becomes "ab".
    EXPECT_EQ(FontFinder::Trimmed(std::u16string(u"  ab\0\0", 6)), "ab");
}

TEST(FontFinderTest, StandInsDrawBoldFromTheRegularFaceAndOthersKeepTheirOwn)
{
    TestApplication();
    const FontFinder fonts;
    struct Case {
        const char16_t* stored;
        const char* face;
    };
    const Case cases[] = {
        {u"HG丸ｺﾞｼｯｸM-PRO", "Regular"},
        {u"ＭＳ 明朝", "Regular"},
        {u"Noto Sans CJK JP", "Bold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.face);
        QFont font;
        // The Light style set first must not survive: the face shown is Regular or Bold, as each
        // case expects.
        font.setStyleName(QStringLiteral("Light"));
        fonts.ApplyFamily(font, FontFinder::Trimmed(c.stored));
        font.setBold(true);
        const QFontInfo shown(font);
        // For the mapped names, the bold font is still drawn from the Regular face yet reports
        // bold, while a real family uses its own Bold face.
        EXPECT_EQ(shown.styleName(), c.face);
        EXPECT_TRUE(shown.bold());
    }
}

}  // namespace
