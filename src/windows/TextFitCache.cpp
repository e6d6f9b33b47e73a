#include "windows/TextFitCache.h"

#include <QPaintDevice>

#include "windows/TextFit.h"

namespace {

// How many fits are kept: the pages of a lesson turned back and forth,
// whose measuring would cost more than the rest of their turns.
constexpr int KeptFits = 256;

}  // namespace

QFont TextFitCache::StandIn(const QFont& named, double room)
{
    const QString key = MeasureKey(named) + QString::number(room);
    auto found = standIns_.constFind(key);
    if (found == standIns_.constEnd()) {
        found = standIns_.insert(key, LineInk::FittedStandIn(named, &device_, room));
    }
    return *found;
}

const TextFitCache::Fit& TextFitCache::Fitted(const QString& text, const QFont& font, double width,
                                              double height)
{
    const QString key = MeasureKey(font) + QString::number(width) + u'x' + QString::number(height) + u'/' + text;
    auto fit = fits_.constFind(key);
    if (fit != fits_.constEnd()) {
        return *fit;
    }
    if (fits_.size() >= KeptFits) {
        fits_.clear();
    }
    // The text's own marks may reach further than the letters measured
    // for every page: the lowest must keep clear of the page number too.
    const LineInk& letters = InkOf(font);
    const LineInk own = LineInk::OfText(text, font, &device_);
    const bool marks = own.Above > letters.Above + 0.5 || own.Below > letters.Below + 0.5;
    const LineInk ink = letters.Joined(own);
    const QFont fitted = TextFit::Fitted(text, font, ink, &device_, width, height, marks).Font;
    const LineInk shown = fitted == font ? ink : InkOf(fitted).Joined(LineInk::OfText(text, fitted, &device_));
    return *fits_.insert(key, {fitted, shown});
}

const LineInk& TextFitCache::InkOf(const QFont& font)
{
    const QString key = MeasureKey(font);
    auto ink = inks_.constFind(key);
    if (ink == inks_.constEnd()) {
        ink = inks_.insert(key, LineInk::Of(font, &device_));
    }
    return *ink;
}

QString TextFitCache::MeasureKey(const QFont& font) const
{
    return font.key() + u'/' + QString::number(device_.logicalDpiY()) + u'/';
}
