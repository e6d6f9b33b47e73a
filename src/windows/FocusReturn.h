#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QPointer>

class PageWindow;
class QWidget;

// Gives the keyboard back to the page that last held it when one of the
// program's boxes or dialogs closes, so that the next key acts there. The
// windows that opened them are hidden or are tool windows, which window
// managers pass over when they choose the next window to focus.
class FocusReturn : public QObject {
public:
    FocusReturn(PageWindow& left, PageWindow& right);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool IsPage(const QObject* object) const;
    void ReturnFocus(bool afterDialog);
    void PageActivated(PageWindow* page);
    void TakeBack();

    PageWindow& left_;
    PageWindow& right_;
    QPointer<PageWindow> lastPage_;
    // The page given the keyboard back after a dialog, while the window
    // manager may still hand it to a window of its own choosing.
    QPointer<PageWindow> returned_;
    QElapsedTimer returnedAt_;
};
