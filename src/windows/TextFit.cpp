#include "windows/TextFit.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

#include "windows/TextLines.h"

namespace {

// Sizes are tried in steps of half a point: finer steps are not seen.
constexpr double Step = 0.5;

QFont AtPoints(QFont font, double points)
{
    font.setPointSizeF(points);
    return font;
}

}  // namespace

TextFit::Measure TextFit::MeasureAt(const QString& text, const QFont& font, double scale,
                                    const LineInk& ink, const QPaintDevice* device, double width)
{
    // Laid out as the page's document lays it out, but breaking only where
    // the script allows, so that a word cut in two shows as too wide.
    Measure measure;
    double y = 0;
    double firstTop = 0;
    double lastBottom = 0;
    LayOutLines(text, font, device, QTextOption::WordWrap, width, [&](const QTextLine& line) {
        if (line.naturalTextWidth() > width) {
            measure.Narrow = false;
        }
        if (measure.Lines == 0) {
            firstTop = line.ascent() - ink.Above * scale;
        }
        lastBottom = y + line.ascent() + ink.Below * scale;
        y += line.height();
        ++measure.Lines;
        return true;
    });
    measure.InkSpan = lastBottom - firstTop;
    return measure;
}

bool TextFit::Fits(const Measure& measure, double height, bool marks)
{
    // One line of letters shows as it always has, however tall they are;
    // marks that would reach the page number under the box make it fit too.
    return measure.Narrow && ((measure.Lines <= 1 && !marks) || measure.InkSpan <= height);
}

TextFit::Result TextFit::Fitted(const QString& text, const QFont& font, const LineInk& ink,
                                const QPaintDevice* device, double width, double height, bool marks)
{
    // Most pages of a word book hold one short line: its width alone says
    // it fits, without laying it out.
    const bool oneParagraph = !text.contains(QChar(u'\n')) && !text.contains(QChar(QChar::LineSeparator))
                              && !text.contains(QChar(QChar::ParagraphSeparator));
    if (oneParagraph && !marks && QFontMetricsF(font, const_cast<QPaintDevice*>(device)).horizontalAdvance(text) <= width) {
        return {font, true};
    }
    const double own = font.pointSizeF();
    const Measure atOwn = MeasureAt(text, font, 1, ink, device, width);
    if (Fits(atOwn, height, marks) || own <= 0) {
        return {font, true};
    }
    const double smallest = std::min(SmallestPoints, own);
    // The letters' area grows with the square of the size: a first guess
    // from the size's own measure saves most of the tries.
    double guess = own;
    if (atOwn.InkSpan > height && (atOwn.Lines > 1 || marks)) {
        guess = own * std::sqrt(height / atOwn.InkSpan);
    } else if (!atOwn.Narrow) {
        guess = own - Step;
    }
    guess = std::clamp(std::floor(guess / Step) * Step, smallest, own - Step);
    const auto fitsAt = [&](double points) {
        return Fits(MeasureAt(text, AtPoints(font, points), points / own, ink, device, width), height, marks);
    };
    double points = guess;
    if (fitsAt(points)) {
        while (points + Step < own && fitsAt(points + Step)) {
            points += Step;
        }
        return {AtPoints(font, points), true};
    }
    while (points > smallest) {
        points = std::max(smallest, points - Step);
        if (fitsAt(points)) {
            return {AtPoints(font, points), true};
        }
    }
    return {AtPoints(font, smallest), false};
}
