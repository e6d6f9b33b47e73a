/*
 * Checks that the cover caption, made from the book file's name without its folder or extension,
 * fits the cover. Each NameCase says whether the name should fit on one line, wrap onto two, or be
 * cut on the second line with an ellipsis. Every line must be no wider than CaptionWidth and not
 * empty. The whole name must still be given as CoverCaption and the whole path as the tool tip,
 * and the ink must lie inside the window's visible height. The suite is parameterised over the
 * names listed at its end.
 */
#include "InkRows.h"
#include "WindowFixture.h"

#include <QFontMetricsF>
#include <QImage>

// Also run on offscreen screens of 144 and 192 dpi.

namespace {

// A single character, so chopping Ellipsis.size() removes only it.
const QString Ellipsis = QStringLiteral("…");

enum class Fit { OneLine, TwoLines, Cut };

struct NameCase {
    const char16_t* name;
    Fit fit;
    const char* label;  // the case's name among the tests
};

// Lets a failing test print the name's text rather than the raw bytes of the case.
void PrintTo(const NameCase& c, std::ostream* out)
{
    *out << QString::fromUtf16(c.name).toStdString();
}

class CoverCaptionAt : public WindowFixture, public ::testing::WithParamInterface<NameCase> {
protected:
    void SetUp() override
    {
        const QString name = QString::fromUtf16(GetParam().name);
        // The file name is set before Initialise, so the cover is built with this name.
        bookFile.SetFileName((QStringLiteral("/books/") + name + QStringLiteral(".txt")).toStdU16String());
        left.Initialise();
        left.show();
        QCoreApplication::processEvents();
    }

    // The rows of the cover's picture, within the window, that hold ink
    // other than its background.
    std::pair<int, int> InkRows() const
    {
        const QImage picture = left.opbSplash->grab().toImage();
        // The picture is in device pixels and may be taller than the window, so only rows within
        // the window count: a window 200 high at a ratio of 2 gives 400 rows, and room below is
        // measured up from row 399.
        const double scale = picture.devicePixelRatio();
        const int visible = static_cast<int>(left.height() * scale);
        // The top-left pixel is taken as the cover's background.
        const QRgb paper = picture.pixel(0, 0);
        const auto [top, bottom] = InkRowSpan(picture, paper);
        return {top, visible - 1 - bottom};
    }
};

TEST_P(CoverCaptionAt, NameWrapsOntoTheSecondLineAndAnOverlongOneEndsInAnEllipsis)
{
    const QString name = QString::fromUtf16(GetParam().name);
    const QStringList lines = left.opbSplash->CaptionLines();
    const QFontMetricsF metrics(left.opbSplash->font(), left.opbSplash);
    for (const QString& line : lines) {
        EXPECT_LE(metrics.horizontalAdvance(line), left.opbSplash->CaptionWidth()) << line.toStdString();
        EXPECT_FALSE(line.isEmpty());
    }
    switch (GetParam().fit) {
    case Fit::OneLine:
        EXPECT_EQ(lines, QStringList{name});
        break;
    case Fit::TwoLines:
        ASSERT_EQ(lines.size(), 2);
        // Spaces are removed before comparing, so a space dropped or kept at the wrap does not
        // count.
        EXPECT_EQ(lines.join(QString()).remove(u' '), QString(name).remove(u' '));
        break;
    case Fit::Cut:
        ASSERT_EQ(lines.size(), 2);
        EXPECT_TRUE(name.startsWith(lines[0]));
        EXPECT_TRUE(lines[1].endsWith(Ellipsis));
        // Apart from spaces, the shown text without its ellipsis must be where the name starts.
        EXPECT_TRUE(QString(name).remove(u' ').startsWith(
            lines.join(QString()).chopped(Ellipsis.size()).remove(u' ')));
        break;
    }
    // The whole name stays for whoever reads the cover out, the whole path
    // in the tool tip.
    EXPECT_EQ(left.CoverCaption(), name.toStdU16String());
    EXPECT_EQ(left.opbSplash->toolTip(), QStringLiteral("/books/") + name + QStringLiteral(".txt"));

    // Drawn whole within the window's part of the cover.
    const auto [roomAbove, roomBelow] = InkRows();
    EXPECT_GT(roomAbove, 0);
    EXPECT_GT(roomBelow, 0);
}

// Each label names its instance among the tests; the last case mixes emoji with Korean to test
// cutting at characters outside the Basic Multilingual Plane.
INSTANTIATE_TEST_SUITE_P(Names, CoverCaptionAt,
                         ::testing::Values(NameCase{u"単語帳", Fit::OneLine, "ShortJapanese"},
                                           NameCase{u"とても長い名前の英", Fit::TwoLines, "JapaneseOnTwoLines"},
                                           NameCase{u"new words", Fit::OneLine, "ShortEnglish"},
                                           NameCase{u"English and Japanese", Fit::TwoLines, "EnglishOnTwoLines"},
                                           NameCase{u"とても長い名前の英単語帳ファイル", Fit::Cut, "LongJapanese"},
                                           NameCase{u"a very long name for an English word book", Fit::Cut, "LongEnglish"},
                                           NameCase{u"😀한국어단어장과일본어단어장😀", Fit::Cut, "EmojiAndKorean"}),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
