#pragma once

#include <QFont>
#include <QHash>
#include <QString>

#include "windows/LineInk.h"

class QPaintDevice;

// The measures behind a page's fitted text, kept: measuring letters costs
// more than the rest of a page turn, so they are kept by the font's key, the
// screen's density and, for a fitted font, the box's room. A book holds a few
// fonts, shown in turn, and a lesson turns the same pages back and forth.
class TextFitCache {
public:
    struct Fit {
        QFont Font;
        // How far the letters of the text reach in that font.
        LineInk Ink;
    };

    explicit TextFitCache(const QPaintDevice& device) : device_(device) {}

    // The size a stand-in font is drawn at in a box of that height.
    QFont StandIn(const QFont& named, double room);
    // The font a text is drawn in (TextFit) for the room of its box, and
    // its ink there.
    const Fit& Fitted(const QString& text, const QFont& font, double width, double height);

private:
    const LineInk& InkOf(const QFont& font);
    QString MeasureKey(const QFont& font) const;

    const QPaintDevice& device_;
    QHash<QString, QFont> standIns_;
    QHash<QString, LineInk> inks_;
    QHash<QString, Fit> fits_;
};
