/*
 * Wraps a text into lines with QTextLayout and hands each line, already set to the given width, to
 * the callback; the callback's false ends the layout early.
 */
#include "windows/TextLines.h"

#include <QFont>
#include <QPaintDevice>
#include <QString>
#include <QTextLayout>

void LayOutLines(const QString& text, const QFont& font, const QPaintDevice* device, QTextOption::WrapMode wrap,
                 double width, const std::function<bool(const QTextLine&)>& line)
{
    QTextLayout layout(text, font, const_cast<QPaintDevice*>(device));
    QTextOption option;
    option.setWrapMode(wrap);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine next = layout.createLine(); next.isValid(); next = layout.createLine()) {
        next.setLineWidth(width);
        if (!line(next)) {
            break;
        }
    }
    // endLayout also runs after an early break, which closes the layout begun above.
    layout.endLayout();
}
