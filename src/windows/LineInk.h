#pragma once

#include <QFont>

class QPaintDevice;

// How far the letters of a font reach above and below their base line, in
// pixels. A line's height says little about it: the Japanese fonts here keep
// much more room above and below their letters than the fonts books were
// made with, whose letters fill their size exactly.
struct LineInk {
    double Above = 0;
    double Below = 0;

    double Height() const { return Above + Below; }

    // The ink of the letters that reach highest and lowest in the text of a
    // book (Latin ascenders and descenders, kana, kanji), with the fallbacks
    // of the font.
    static LineInk Of(const QFont& font, const QPaintDevice* device);

    // The ink of a text's own glyphs in `font` and its fallbacks, marks
    // stacked above and below their letters included (a cedilla, a ring,
    // Thai and Devanagari vowel signs), which letters measured alone miss.
    static LineInk OfText(const QString& text, const QFont& font, const QPaintDevice* device);

    // As far as either reaches.
    LineInk Joined(const LineInk& other) const;

    // The size at which a stand-in for a font that is not installed is drawn:
    // where the stand-in's letters are taller than the box, they are drawn as
    // tall as the named font's would be (which fill the size in points), or
    // as the box where that is taller; else as named.
    static QFont FittedStandIn(const QFont& named, const QPaintDevice* device, double boxHeight);
};
