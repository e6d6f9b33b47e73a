#pragma once

#include <QWidget>

class QLabel;
class TwipScale;

// A bar under the open book (the find box, the practice bar): a borderless
// tool window kept off the taskbar, framed, in the left page's background
// colour, from the left page's left edge to the right page's right edge a
// gap below the pages, moving with them at the scale of the screen the book
// is on.
class BarWindow : public QWidget {
    Q_OBJECT
protected:
    // The room inside the frame, in twips, as the pages keep theirs.
    static constexpr double Margin = 60;

    BarWindow(QWidget& leftPage, QWidget& rightPage, const QString& title, double heightTwips);

    // Takes the book's colours and stands under the pages, shown and active.
    void ShowUnderBook();
    // The bar's own controls, laid out again for its width.
    virtual void LayOut(const TwipScale& scale, int width);
    // The right page has gone: the book has closed (or the program ends),
    // and only the cover is left. The bar goes.
    virtual void BookClosed();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FollowPages();

    QWidget& leftPage_;
    QWidget& rightPage_;

    QLabel* lblBack_ = nullptr;
    double heightTwips_;
};
