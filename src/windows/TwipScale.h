#pragma once

class QWidget;

// Converts between twips and the pixels of one screen: 1440 twips to the
// logical inch, so 15 twips a pixel at 96 dots per inch.
class TwipScale {
public:
    TwipScale(double dotsPerInchX, double dotsPerInchY);

    // The scale of the screen the widget is on (the primary screen before
    // the widget is placed); 96 dots per inch when there is no screen.
    static TwipScale Of(const QWidget& widget);
    static TwipScale OfPrimaryScreen();

    double TwipsPerPixelX() const { return twipsPerPixelX_; }
    double TwipsPerPixelY() const { return twipsPerPixelY_; }

    int ToPixelsX(double twips) const;
    int ToPixelsY(double twips) const;
    double ToTwipsX(int pixels) const { return pixels * twipsPerPixelX_; }
    double ToTwipsY(int pixels) const { return pixels * twipsPerPixelY_; }

private:
    double twipsPerPixelX_;
    double twipsPerPixelY_;
};
