#include "windows/CoverButton.h"

#include <QFontMetricsF>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

#include <algorithm>

#include "windows/LineInk.h"
#include "windows/TextLines.h"

namespace {

// Between the two lines, in parts of the font's size: the lines stand by
// their letters, not by the room the font keeps around them, which for the
// Japanese fonts here would not let two lines fit the cover.
constexpr double LineGap = 0.1;

QString Name(const QString& text)
{
    QString name = text;
    return name.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

}  // namespace

CoverButton::CoverButton(QWidget* parent) : QPushButton(parent)
{
    PressableAccessible::Install();
    setFlat(true);
    setAutoFillBackground(true);
    setFocusPolicy(Qt::StrongFocus);
}

double CoverButton::CaptionWidth() const
{
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, this);
    return std::max(1, width() - 2 * margin);
}

double CoverButton::VisibleHeight() const
{
    // The cover overhangs the window's lower edge.
    const QWidget* window = parentWidget();
    return window != nullptr ? std::min(height(), window->height() - y()) : height();
}

int CoverButton::CaptionLineCount() const
{
    const LineInk ink = LineInk::Of(font(), this);
    const double gap = LineGap * QFontMetricsF(font(), this).height();
    return 2 * ink.Height() + gap <= VisibleHeight() ? 2 : 1;
}

QStringList CoverButton::CaptionLines() const
{
    const QString name = Name(text());
    const double width = CaptionWidth();
    const int most = CaptionLineCount();
    QStringList lines;
    int lastStart = 0;
    int next = 0;
    LayOutLines(name, font(), this, QTextOption::WrapAtWordBoundaryOrAnywhere, width, [&](const QTextLine& line) {
        lines.append(name.mid(line.textStart(), line.textLength()).trimmed());
        lastStart = line.textStart();
        next = line.textStart() + line.textLength();
        return lines.size() < most;
    });
    if (next < name.size() && !lines.isEmpty()) {
        // What did not fit, from the last line on, ends in "…".
        lines.back() = QFontMetricsF(font(), this).elidedText(name.mid(lastStart), Qt::ElideRight, width);
    }
    return lines;
}

void CoverButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QStringList lines = CaptionLines();
    const LineInk ink = LineInk::Of(font(), this);
    const double gap = LineGap * QFontMetricsF(font(), this).height();
    const double block = lines.size() * ink.Height() + (lines.size() - 1) * gap;
    double baseLine = (VisibleHeight() - block) / 2 + ink.Above;
    painter.setPen(palette().color(QPalette::ButtonText));
    const QFontMetricsF metrics(font(), this);
    for (const QString& line : lines) {
        const double left = (width() - metrics.horizontalAdvance(line)) / 2;
        painter.drawText(QPointF(left, baseLine), line);
        baseLine += ink.Height() + gap;
    }
    if (hasFocus()) {
        PaintFocusFrame(painter);
    }
}

void CoverButton::PaintFocusFrame(QPainter& painter) const
{
    // Styles draw a focus frame only after the keyboard moved the focus;
    // the cover has it from the start, and a keyboard user must see so.
    painter.setPen(QPen(palette().color(QPalette::ButtonText), 1, Qt::DotLine));
    const int inset = 3;
    painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
}
