#pragma once

#include "windows/BarWindow.h"

class QLabel;
class QLineEdit;

// The find box: a borderless strip in the book's colours standing just
// below the two pages, as wide as both, moving with them and leaving when
// the book is closed. It holds the word to find and a line saying what the
// last search found. Not modal: the pages take typing while it is open.
class FindBox : public BarWindow {
    Q_OBJECT
public:
    FindBox(QWidget& leftPage, QWidget& rightPage);

    // Shows the box under the pages with the keyboard in its text box, the
    // word of the last search selected so that typing replaces it.
    void Open();
    void ShowStatus(const QString& text);

    QLineEdit* txtFind = nullptr;
    QLabel* lblStatus = nullptr;

signals:
    // Enter (F3) forward, Shift+Enter (Shift+F3) backward.
    void searchRequested(bool forward);
    // Esc: the box has closed and the keyboard goes back to the book.
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void LayOut(const TwipScale& scale, int width) override;

private:
    void createTextBox();
    void createStatusLine();
    bool FindKey(int key, Qt::KeyboardModifiers modifiers);
};
