#pragma once

#include <functional>

#include <QTextOption>

class QFont;
class QPaintDevice;
class QString;
class QTextLine;

// Lays a text out in lines of `width`, broken where `wrap` allows, and hands
// each line, its width set, to `line` until it returns false or the text
// ends: as a page's text box or the cover's caption lays its text out.
void LayOutLines(const QString& text, const QFont& font, const QPaintDevice* device, QTextOption::WrapMode wrap,
                 double width, const std::function<bool(const QTextLine&)>& line);
