#pragma once

#include <vector>

#include <QRectF>

#include "windows/LineInk.h"

class QTextEdit;

// A text box scrolled by the ink of its lines rather than by their height:
// at the large page fonts one line is about as tall as the box, and the
// letters of the line that holds the caret must show whole.
class InkScroll {
public:
    // ink: how far the letters of the box's lines reach, as the box draws
    // them now; margin: the room the box keeps around its text.
    InkScroll(QTextEdit& box, const LineInk& ink, double margin) : box_(box), ink_(ink), margin_(margin) {}

    // Where the caret stands, as tall as the letters of its line reach, in
    // the viewport's coordinates.
    QRectF CaretInk() const;
    // Some of the text lies below what the box shows.
    bool MoreBelow() const;
    // Scrolls so that the letters of the caret's line (or the composition's
    // cursor) show whole; a line taller than the box shows its middle.
    // While the caret is on the first screen, the box shows its top.
    void KeepCaretInView();
    // Moves by count lines (up where negative), so that the line at the top
    // shows whole.
    void ScrollLines(int count);

private:
    // The reach of one line's letters, in the document's coordinates.
    struct InkSpan {
        double Top = 0;
        double Bottom = 0;
    };

    std::vector<InkSpan> LineInks() const;
    double RoomAround(double inkHeight) const;

    QTextEdit& box_;
    const LineInk& ink_;
    double margin_;
};
