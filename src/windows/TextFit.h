#pragma once

#include <QFont>
#include <QString>

#include "windows/LineInk.h"

class QPaintDevice;

// The size a page's text is drawn at: its own size when the text shows
// whole there, else just small enough for all of it to show, its lines
// wrapped at word boundaries. Never smaller than a legible size (8 pt, or the
// page's own size where that is smaller); a text too long even then is drawn
// at that size and shows in part.
class TextFit {
public:
    static constexpr double SmallestPoints = 8;

    struct Result {
        QFont Font;
        // Every line shows at once.
        bool Whole = true;
    };

    // width: the room for a line; height: the room for the letters of all
    // lines, from the top of the first line's to the bottom of the last's.
    // ink: how far the letters of `font` reach, at its own size.
    // marks: the text has marks reaching past the letters every page is
    // measured by, so that even one line must fit its ink in the height.
    static Result Fitted(const QString& text, const QFont& font, const LineInk& ink,
                         const QPaintDevice* device, double width, double height, bool marks = false);

private:
    struct Measure {
        int Lines = 0;
        double InkSpan = 0;
        // No word reaches past the line's end.
        bool Narrow = true;
    };
    static Measure MeasureAt(const QString& text, const QFont& font, double scale,
                             const LineInk& ink, const QPaintDevice* device, double width);
    static bool Fits(const Measure& measure, double height, bool marks);
};
