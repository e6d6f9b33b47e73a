#pragma once

#include "windows/BarWindow.h"

class QLabel;

// The practice bar: a borderless strip in the book's colours below the two
// pages, as wide as both and moving with them, that says how a review round
// stands ("残り 12 ・ 覚えた 3 ・ まだ 1"). It holds the keyboard during the
// round, so that Esc ends the round here and stays the End command on a
// page. Its text is its accessible name too, so that a screen reader
// announces each change where the keyboard is.
class PracticeBar : public BarWindow {
    Q_OBJECT
public:
    PracticeBar(QWidget& leftPage, QWidget& rightPage);

    // Shows the bar under the pages with the keyboard.
    void Open();
    void ShowText(const QString& text);
    QString Text() const;

    QLabel* lblState = nullptr;

signals:
    void revealRequested();           // Space or Enter
    void answered(bool known);        // 2 "覚えた", 1 "まだ"
    void endRequested();              // F6 or Esc

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void LayOut(const TwipScale& scale, int width) override;
    void BookClosed() override;

private:
    void createStateLine();
};
