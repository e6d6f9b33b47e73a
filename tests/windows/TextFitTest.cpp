/*
 * Checks how the page text box fits its text. Text too long for one line at the stored size is
 * drawn just small enough to show whole, wrapping only at break opportunities. At
 * TextFit::SmallestPoints the shrinking stops, and a mark is drawn in the lower right corner
 * instead. Only the shown font changes; the box's font and the stored page stay as they were.
 * Further tests check that marks above and below letters never reach the page number, that typing
 * and deleting shrink and regrow the text, that the wheel scrolls by whole lines, and that a
 * family name cut to 15 characters is shown as the whole family.
 */
#include "InkRows.h"
#include "WindowFixture.h"

#include <QAbstractTextDocumentLayout>
#include <QFontDatabase>
#include <QFontInfo>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <QWheelEvent>

#include "menus/FontDialog.h"
#include "windows/FontFinder.h"
#include "windows/TextFit.h"
#include "fakes/PageFontEdit.h"

namespace {

// Too long for one line at 26 points, yet short enough to fit once shrunk, as the first test
// expects.
const QString Granted = QStringLiteral("to take something for granted");
// The meaning of 享ける in Debian's edict, 691 characters.
const QString Meaning = QStringLiteral(
    "(v1,vt) (1) to receive; to get; (v1,vt) (2) to catch (e.g. a ball); (v1,vt) (3) to be struck "
    "by (wind, waves, sunlight, etc.); (v1,vt) (4) to sustain (damage); to incur (a loss); to suffer "
    "(an injury); to feel (influence); (v1,vt) (5) to undergo (e.g. surgery); to take (a test); to "
    "accept (a challenge); (v1,vt) (6) to be given (e.g. life, talent); (v1,vi) (7) (col) (uk) to "
    "find funny; to find humorous; to be amused (by); (v1,vt) (8) to follow; to succeed; to be "
    "descended from; (v1,vt) (9) to face (south, etc.); (v1,vt) (10) (ling) to be modified by; "
    "(v1,vt) (11) to obtain (a pawned item, etc.) by paying a fee; (v1,vi) (12) (uk) to be "
    "well-received; to become popular; to go down well");

class TextFitTest : public WindowFixture {
protected:
    void SetUp() override
    {
        left.Initialise();
        left.show();
        OpenBook();
        MakePages(4, 1);
    }

    void Show(const QString& text, int points = 26)
    {
        // Page 1 is written with the given text and size, then shown; processing events lets
        // queued work finish before the test measures.
        book.Store.PageText(1) = text.toStdU16String();
        EditPageFont(book.Store, 1, [&](FontSpec& font) { font.Size = static_cast<int16_t>(points); });
        book.Display.ShowPages();
        QCoreApplication::processEvents();
    }

    PageTextBox& box() { return *left.txtMain; }

    // ShownFont is the font actually drawn; font() keeps the stored size, as the first test
    // checks.
    double ShownPoints() { return box().ShownFont().pointSizeF(); }

    // The reach of each line's letters within the viewport, as the box
    // measures the caret's.
    std::vector<std::pair<double, double>> LineInks()
    {
        std::vector<std::pair<double, double>> lines;
        const QTextBlock block = box().document()->firstBlock();
        const QTextLayout* layout = block.layout();
        // Subtracting the scroll value puts the block's top in viewport coordinates, so values
        // below 0 lie above the visible area.
        const double top = box().document()->documentLayout()->blockBoundingRect(block).top()
                           - box().verticalScrollBar()->value();
        const LineInk ink = LineInk::Of(box().ShownFont(), &box());
        for (int i = 0; i < layout->lineCount(); ++i) {
            // Each line's baseline is its top plus its ascent; the ink reaches Above over it and
            // Below under it.
            const double base = top + layout->lineAt(i).y() + layout->lineAt(i).ascent();
            lines.emplace_back(base - ink.Above, base + ink.Below);
        }
        return lines;
    }

    // Every line ends where the script allows a break: no word is cut.
    bool WrapsAtWords()
    {
        const QTextLayout* layout = box().document()->firstBlock().layout();
        const QString text = box().toPlainText();
        QTextBoundaryFinder breaks(QTextBoundaryFinder::Line, text);
        // The loop starts at the second line because the first begins at the text's start; each
        // later line must begin where the boundary finder allows a line break.
        for (int i = 1; i < layout->lineCount(); ++i) {
            breaks.setPosition(layout->lineAt(i).textStart());
            if (!breaks.isAtBoundary()) {
                return false;
            }
        }
        return true;
    }
};

// Texts longer than a line at the page's 26 points show whole, smaller;
// nothing stored changes.
TEST_F(TextFitTest, ALongTextIsDrawnJustSmallEnoughToShowWhole)
{
    Show(QStringLiteral("dog"));
    const double oneLine = ShownPoints();
    for (const QString& text : {Granted, QStringLiteral("通り（とおり）"),
                                QStringLiteral("(n) (1) street; road; (2) way; passage")}) {
        SCOPED_TRACE(text.toStdString());
        Show(text);
        EXPECT_LT(ShownPoints(), oneLine);
        EXPECT_GE(ShownPoints(), TextFit::SmallestPoints);
        EXPECT_TRUE(WrapsAtWords());
        const auto lines = LineInks();
        ASSERT_GE(lines.size(), 1u);
        const double height = box().viewport()->height();
        // Half a pixel of slack allows for rounding in fractional positions.
        EXPECT_GE(lines.front().first, -0.5);
        EXPECT_LE(lines.back().second, height + 0.5);
        EXPECT_FALSE(box().MoreBelow());
        // Half a point larger, it would not show whole: no needless shrinking.
        const LineInk ink = LineInk::Of(box().ShownFont(), &box());
        QFont larger = box().ShownFont();
        larger.setPointSizeF(ShownPoints() + 0.5);
        QTextLayout layout(text, larger, &box());
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        layout.beginLayout();
        int count = 0;
        bool tooWide = false;
        double y = 0;
        double lastBase = 0;
        double firstAscent = 0;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // Lines are laid out at the viewport width less 4 pixels; a line whose own width
            // exceeds that means a word could not fit.
            line.setLineWidth(box().viewport()->width() - 4);
            tooWide = tooWide || line.naturalTextWidth() > box().viewport()->width() - 4;
            if (count++ == 0) {
                firstAscent = line.ascent();
            }
            lastBase = y + line.ascent();
            y += line.height();
        }
        layout.endLayout();
        // The ink extents were measured at the shown size, so they are scaled to the larger one:
        // shown at 20 points, the larger size is 20.5 and the scale 1.025.
        const double scale = larger.pointSizeF() / ShownPoints();
        // This spans from the first baseline to the last, plus the scaled ink above the first line
        // and below the last.
        const double span = lastBase - firstAscent + (ink.Above + ink.Below) * scale;
        // The box keeps 2 pixels clear above and below the letters.
        EXPECT_TRUE(tooWide || (count > 1 && span > height - 4)) << ShownPoints();
        // Only the drawing changes.
        EXPECT_EQ(box().font().pointSize(), 26);
        EXPECT_EQ(book.Store.PageFont(1).Size, 26);
        EXPECT_EQ(book.Store.PageText(1), text.toStdU16String());
    }
    // A word that fits is drawn as it always was.
    Show(QStringLiteral("cat"));
    // Exact equality: a text that fits at its own size is not shrunk at all.
    EXPECT_EQ(ShownPoints(), oneLine);
}

TEST_F(TextFitTest, ATextTooLongEvenAtTheSmallestSizeShowsItsFirstLinesAndTheMark)
{
    for (const int points : {26, 12, 6}) {
        SCOPED_TRACE(points);
        Show(Meaning, points);
        // A page size below TextFit::SmallestPoints is drawn at that size, never enlarged; larger
        // sizes stop at SmallestPoints.
        EXPECT_DOUBLE_EQ(ShownPoints(), std::min<double>(TextFit::SmallestPoints, points));
        EXPECT_TRUE(box().MoreBelow());
        const auto lines = LineInks();
        // At least three lines, the first two whole inside the viewport, so the overflow lies
        // below.
        ASSERT_GE(lines.size(), 3u);
        EXPECT_GE(lines[0].first, -0.5);
        EXPECT_LE(lines[1].second, box().viewport()->height() + 0.5);
        EXPECT_EQ(book.Store.PageFont(1).Size, points);
    }
    // The mark is drawn: ink in the box's lower right corner, none without it.
    const auto cornerInk = [this] {
        // A zero-width caret keeps the cursor from adding dark pixels to the grab.
        box().setCursorWidth(0);
        const QImage picture = box().viewport()->grab().toImage();
        int dark = 0;
        // Counts pixels darker than gray level 96 in the 6 by 4 pixel corner at the lower right.
        for (int y = picture.height() - 4; y < picture.height(); ++y) {
            for (int x = picture.width() - 6; x < picture.width(); ++x) {
                dark += qGray(picture.pixel(x, y)) < 96 ? 1 : 0;
            }
        }
        return dark;
    };
    EXPECT_GT(cornerInk(), 2);
    Show(QStringLiteral("受ける"));
    EXPECT_FALSE(box().MoreBelow());
    EXPECT_EQ(cornerInk(), 0);
}

// Marks below and above their letters reach further than the letters every
// page is measured by: a cedilla, a ring, Thai and Devanagari vowel signs.
// Whether on one line at the page's own size or fitted smaller, none of
// their ink reaches the rows of the page number under the box.
TEST_F(TextFitTest, NoInkOfTheTextReachesThePageNumber)
{
    struct Case {
        const char* name;
        QString text;
        QFontDatabase::WritingSystem script;
    };
    const Case cases[] = {
        {"cedilla", QStringLiteral("Ç"), QFontDatabase::Latin},
        {"accents", QStringLiteral("ÇÅÉ çağ"), QFontDatabase::Latin},
        {"thai", QStringLiteral("ญู"), QFontDatabase::Thai},
        {"devanagari", QStringLiteral("कि कु"), QFontDatabase::Devanagari},
        {"fitted", QStringLiteral("Ça ça ญู ญู कि कु Ç ç ญู ญู"), QFontDatabase::Thai},
    };
    // The label's top in window coordinates; box().y() plus an ink row is compared against it.
    const int numberTop = left.lblPage->y();
    ASSERT_GT(numberTop, box().y());
    for (const Case& c : cases) {
        // Without a font for the script nothing meaningful is drawn, so the case is reported as
        // failed and skipped instead of passing.
        if (QFontDatabase::families(c.script).isEmpty()) {
            ADD_FAILURE() << "no font for " << c.name << " (scripts/setup installs one)";
            continue;
        }
        for (const int points : {26, 20, 12}) {
            SCOPED_TRACE(std::string(c.name) + " at " + std::to_string(points));
            Show(c.text, points);
            box().setCursorWidth(0);
            const QImage picture = box().grab().toImage();
            // The top right pixel is taken as paper, and every other colour in the grab counts as
            // ink.
            const QRgb paper = picture.pixel(picture.width() - 1, 0);
            const auto [top, bottom] = InkRowSpan(picture, paper);
            ASSERT_GE(bottom, 0) << "nothing drawn";
            EXPECT_LT(box().y() + bottom, numberTop);
        }
    }
}

TEST_F(TextFitTest, TypingShrinksThePhraseAsItGrowsAndDeletingGrowsItBack)
{
    Show(QString());
    const double empty = ShownPoints();
    box().setFocus();
    double last = empty;
    for (const QChar c : Granted) {
        // Key_unknown carrying text makes the box insert the character from the event text, one at
        // a time.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(&box(), &press);
        // The shown size never grows while text is added, and the text never overflows.
        EXPECT_LE(ShownPoints(), last);
        last = ShownPoints();
        EXPECT_FALSE(box().MoreBelow());
    }
    EXPECT_LT(last, empty);
    // One Backspace for each typed character leaves the page empty, and the shown size returns
    // exactly to the empty-text value.
    for (int i = 0; i < Granted.size(); ++i) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
        QCoreApplication::sendEvent(&box(), &press);
    }
    EXPECT_EQ(ShownPoints(), empty);
    // Typing is written through to the stored page.
    EXPECT_EQ(book.Store.PageText(1), u"");
}

// The wheel scrolls by whole lines: the line at the top shows whole, and
// notches down and up come back where they started.
TEST_F(TextFitTest, TheWheelScrollsByWholeLines)
{
    Show(Meaning);
    const int start = box().verticalScrollBar()->value();
    const auto wheel = [this](int delta) {
        const QPointF at(10, 10);
        // A delta of -120 is one notch towards the end of the text; 120 is one notch back.
        QWheelEvent event(at, box().viewport()->mapToGlobal(at), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(box().viewport(), &event);
    };
    std::vector<int> seen{start};
    for (int notch = 0; notch < 3; ++notch) {
        wheel(-120);
        const int now = box().verticalScrollBar()->value();
        EXPECT_GT(now, seen.back());
        seen.push_back(now);
        // The first line reaching into the box shows its letters whole.
        for (const auto& [top, bottom] : LineInks()) {
            // Only the first line whose letters reach below the top edge is checked, and its top
            // must not be cut.
            if (bottom > 0) {
                EXPECT_GE(top, -0.5);
                break;
            }
        }
    }
    // Going back up must land exactly on the positions recorded going down, in reverse order.
    for (int notch = 3; notch > 0; --notch) {
        wheel(120);
        EXPECT_EQ(box().verticalScrollBar()->value(), seen[notch - 1]);
    }
}

// A long family's name arrives cut to 15 characters: it stands for the
// family the user chose, the interface's Japanese one before the others,
// else the shortest.
TEST(FontFinderCutNames, ACutNameStandsForTheJapaneseFamilyThenTheShortest)
{
    // The match ignores case and prefers the JP family among the CJK ones. Otherwise it takes the
    // shortest name starting with the cut, so "Lucida Sans Typ" gives "Lucida Sans Typewriter"
    // over its Bold. No match gives an empty string.
    const QStringList cjk{QStringLiteral("Noto Serif CJK HK"), QStringLiteral("Noto Serif CJK JP"),
                          QStringLiteral("Noto Serif CJK KR"), QStringLiteral("Noto Serif CJK SC")};
    const QStringList plain{QStringLiteral("Lucida Sans Typewriter Bold"), QStringLiteral("Lucida Sans Typewriter"),
                            QStringLiteral("Lucida Sans Unicode")};
    const struct {
        const char* cut;
        const QStringList& families;
        const char* whole;
    } cases[] = {
        {"Noto Serif CJK", cjk, "Noto Serif CJK JP"},
        {"noto serif cjk", cjk, "Noto Serif CJK JP"},
        {"Lucida Sans Typ", plain, "Lucida Sans Typewriter"},
        {"Lucida Sans Uni", plain, "Lucida Sans Unicode"},
        {"Nothing Like It", plain, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FontFinder::FamilyCutTo(QString::fromUtf8(c.cut), c.families), QString::fromUtf8(c.whole)) << c.cut;
    }
}

TEST_F(TextFitTest, ThePageTheCoverAndTheDialogShowTheFamilyChosen)
{
    const FontFinder fonts;
    // The test depends on this family being installed; WholeName must expand the cut name to it.
    if (fonts.WholeName(QStringLiteral("Noto Serif CJK")) != QStringLiteral("Noto Serif CJK JP")) {
        GTEST_SKIP() << "Noto Serif CJK JP is not installed";
    }
    // Names that are whole, and those of Japanese Windows, stay as they are.
    for (const char16_t* name : {u"ＭＳ Ｐゴシック", u"Noto Sans CJK JP", u"DejaVu Sans"}) {
        EXPECT_EQ(fonts.WholeName(QString::fromUtf16(name)), QString::fromUtf16(name));
    }
    // The stored name carries the trailing space of the 15-character form.
    EditPageFont(book.Store, 1, [&](FontSpec& font) { font.Name = u"Noto Serif CJK "; });
    Show(QStringLiteral("直"));
    EXPECT_EQ(QFontInfo(box().ShownFont()).family(), QStringLiteral("Noto Serif CJK JP"));
    left.SetCoverFont(u"Noto Serif CJK ", 12, false, false, false, false);
    EXPECT_EQ(QFontInfo(left.opbSplash->font()).family(), QStringLiteral("Noto Serif CJK JP"));

    FontDialog dialog;
    DialogFont font;
    font.Name = u"Noto Serif CJK ";
    font.Size = 26;
    dialog.SetChoice(font);
    // The dialog gives back the whole family name, not the cut one.
    EXPECT_EQ(dialog.Choice().Name, u"Noto Serif CJK JP");
    const auto* sample = dialog.findChild<QLabel*>(QStringLiteral("sample"));
    ASSERT_NE(sample, nullptr);
    EXPECT_EQ(QFontInfo(sample->font()).family(), QStringLiteral("Noto Serif CJK JP"));
}

}  // namespace
