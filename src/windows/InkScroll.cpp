/*
 * Scrolls the text edit `box_` by the ink of its lines rather than their line boxes. A line's ink
 * runs from its baseline less `ink_.Above` to its baseline plus `ink_.Below`. `CaretInk` gives the
 * caret's ink in viewport coordinates, and `LineInks` lists every laid-out line's ink in document
 * coordinates, which are viewport coordinates plus the vertical scroll value. `RoomAround` bounds
 * the margin kept around ink. `KeepCaretInView` and `ScrollLines` set the scroll bars from these.
 */
#include "windows/InkScroll.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

// The caret's middle is moved into block coordinates by adding the scroll and subtracting the
// block's top, then matched to the line holding it. When no layout or line matches, the plain
// cursor rectangle is returned.
QRectF InkScroll::CaretInk() const
{
    const QRectF caret = box_.cursorRect();
    const QTextBlock block = box_.document()->findBlock(box_.textCursor().position());
    const QTextLayout* layout = block.layout();
    if (layout == nullptr) {
        return caret;
    }
    const QRectF blockRect = box_.document()->documentLayout()->blockBoundingRect(block);
    const double scrolled = box_.verticalScrollBar()->value();
    const double middle = caret.center().y() + scrolled - blockRect.top();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        if (middle >= line.y() && middle < line.y() + line.height()) {
            const LineInk& ink = ink_;
            const double baseLine = blockRect.top() + line.y() + line.ascent() - scrolled;
            return {caret.left(), baseLine - ink.Above, caret.width(), ink.Height()};
        }
    }
    return caret;
}

// Blocks without a layout are skipped; the others come in document order, top to bottom.
std::vector<InkScroll::InkSpan> InkScroll::LineInks() const
{
    std::vector<InkSpan> lines;
    const QAbstractTextDocumentLayout* documentLayout = box_.document()->documentLayout();
    for (QTextBlock block = box_.document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout* layout = block.layout();
        if (layout == nullptr) {
            continue;
        }
        const double top = documentLayout->blockBoundingRect(block).top();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            const double baseLine = top + line.y() + line.ascent();
            lines.push_back({baseLine - ink_.Above, baseLine + ink_.Below});
        }
    }
    return lines;
}

// The margin is capped at half the spare height. With a viewport of 100, ink 90 allows at most 5,
// and ink 120 allows 0.
double InkScroll::RoomAround(double inkHeight) const
{
    return std::max(0.0, std::min(margin_, (box_.viewport()->height() - inkHeight) / 2));
}

// The half pixel absorbs the rounding of the integer scroll value.
bool InkScroll::MoreBelow() const
{
    const std::vector<InkSpan> lines = LineInks();
    return !lines.empty()
           && lines.back().Bottom > box_.verticalScrollBar()->value() + box_.viewport()->height() + 0.5;
}

void InkScroll::KeepCaretInView()
{
    const QRectF ink = CaretInk();
    QScrollBar* vertical = box_.verticalScrollBar();
    const double height = box_.viewport()->height();
    const double scrolled = vertical->value();
    const double top = ink.top() + scrolled;
    const double bottom = ink.bottom() + scrolled;
    const std::vector<InkSpan> lines = LineInks();
    double target = scrolled;
    const double textTop = lines.empty() ? top : lines.front().Top;
    const double textBottom = lines.empty() ? bottom : lines.back().Bottom;
    // With textTop 10, textBottom 60, height 100 and a margin of 8, room is 8, min(0, 2) is 0, and
    // max(-32, 0) puts the view at 0.
    if (textBottom - textTop <= height) {
        // The whole text shows, as near the top as its letters allow.
        const double room = RoomAround(textBottom - textTop);
        target = std::max(textBottom + room - height, std::min(0.0, textTop - room));
    } else if (ink.height() > height) {
        // Caret ink taller than the view is centred, as no position shows it whole.
        target = (top + bottom - height) / 2;
    } else {
        const double room = RoomAround(ink.height());
        // The first screen starts at the first line's letters.
        const double first = std::max(0.0, textTop - RoomAround(ink_.Height()));
        // Whenever the caret's ink fits the first screen, the view goes there, even from further
        // down.
        if (bottom + room <= first + height) {
            target = first;
        } else if (top - room < scrolled) {
            target = top - room;
        } else if (bottom + room > scrolled + height) {
            // Down just far enough that the line at the top shows whole.
            const double least = bottom + room - height;
            target = top - room;
            for (const InkSpan& line : lines) {
                if (line.Top - room >= least) {
                    target = std::min(target, line.Top - room);
                }
            }
        }
    }
    // `setValue` clamps the value to the scroll bar's range.
    vertical->setValue(static_cast<int>(std::round(target)));

    // A letter wider than the box stands on a line of its own and reaches
    // past its right edge.
    QScrollBar* horizontal = box_.horizontalScrollBar();
    const double width = box_.viewport()->width();
    // Whole pixels are moved, floored or ceiled, so the ink's edge ends inside the viewport.
    if (ink.left() < 0) {
        horizontal->setValue(horizontal->value() + static_cast<int>(std::floor(ink.left())));
    } else if (ink.right() > width) {
        horizontal->setValue(horizontal->value() + static_cast<int>(std::ceil(ink.right() - width)));
    }
}

// A positive count steps down, a negative one up. Each stop is clamped into [0, last], and at is
// the lowest stop past the current scroll within half a pixel.
void InkScroll::ScrollLines(int count)
{
    const std::vector<InkSpan> lines = LineInks();
    if (lines.empty() || count == 0) {
        return;
    }
    // The places where a line's letters start at the top, down to where the
    // last line's end at the bottom.
    const double height = box_.viewport()->height();
    const double room = RoomAround(ink_.Height());
    const double last = std::max(0.0, lines.back().Bottom + room - height);
    std::vector<double> stops;
    for (const InkSpan& line : lines) {
        stops.push_back(std::clamp(line.Top - room, 0.0, last));
    }
    stops.push_back(last);
    std::sort(stops.begin(), stops.end());
    const double scrolled = box_.verticalScrollBar()->value();
    int at = 0;
    for (int i = 0; i < static_cast<int>(stops.size()); ++i) {
        if (stops[i] <= scrolled + 0.5) {
            at = i;
        }
    }
    // From between two stops, a step up goes to the one just above.
    if (count < 0 && stops[at] < scrolled - 0.5) {
        ++count;
    }
    // Steps past either end stop at the first or last stop.
    at = std::clamp(at + count, 0, static_cast<int>(stops.size()) - 1);
    box_.verticalScrollBar()->setValue(static_cast<int>(std::round(stops[at])));
}

