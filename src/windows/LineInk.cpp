#include "windows/LineInk.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPaintDevice>
#include <QRawFont>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>

namespace {

const QString InkSample = QStringLiteral("bdfhklgjpqyあいぬ漢字");

double PointsToPixels(double points, const QPaintDevice* device)
{
    const double dpi = device != nullptr ? device->logicalDpiY() : 96.0;
    return points * dpi / 72.0;
}

}  // namespace

LineInk LineInk::Of(const QFont& font, const QPaintDevice* device)
{
    // Letter by letter: over a text drawn in several fonts, the bounds come
    // out short. Each letter's own glyph box, found without shaping it as a
    // text: the cover measures these before its first paint.
    const QFontMetricsF metrics(font, device);
    LineInk ink;
    for (const QChar letter : InkSample) {
        const QRectF bounds = metrics.boundingRect(letter);
        ink.Above = std::max(ink.Above, -bounds.top());
        ink.Below = std::max(ink.Below, bounds.bottom());
    }
    return ink;
}

LineInk LineInk::OfText(const QString& text, const QFont& font, const QPaintDevice* device)
{
    // Shaped as one line, so that each mark stands where it is drawn and
    // each letter is in the font that draws it.
    QTextLayout layout(text, font, const_cast<QPaintDevice*>(device));
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (line.isValid()) {
        line.setLineWidth(1e6);
    }
    layout.endLayout();
    LineInk ink;
    if (!line.isValid()) {
        return ink;
    }
    const double baseLine = line.ascent();
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont raw = run.rawFont();
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> places = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < places.size(); ++i) {
            const QRectF bounds = raw.boundingRect(glyphs[i]);
            if (bounds.isEmpty()) {
                continue;
            }
            const double y = places[i].y() - baseLine;
            ink.Above = std::max(ink.Above, -(y + bounds.top()));
            ink.Below = std::max(ink.Below, y + bounds.bottom());
        }
    }
    return ink;
}

LineInk LineInk::Joined(const LineInk& other) const
{
    return {std::max(Above, other.Above), std::max(Below, other.Below)};
}

QFont LineInk::FittedStandIn(const QFont& named, const QPaintDevice* device, double boxHeight)
{
    // The fonts books were made with fill their size from the top of the
    // tallest letter to the bottom of the lowest.
    const double namedInk = PointsToPixels(named.pointSizeF(), device);
    // Measured large, where whole pixels hardly round the letters' reach, so
    // that the size drawn grows with the size named.
    constexpr int referencePixels = 512;
    QFont reference = named;
    reference.setPixelSize(referencePixels);
    const double shownInk = namedInk * Of(reference, nullptr).Height() / referencePixels;
    if (shownInk <= boxHeight || shownInk <= namedInk || namedInk <= 0) {
        return named;
    }
    // No smaller than where its letters fill the box, so that a larger size
    // never draws smaller letters.
    const double fittedInk = std::max(namedInk, boxHeight);
    QFont fitted = named;
    fitted.setPointSizeF(named.pointSizeF() * fittedInk / shownInk);
    return fitted;
}
