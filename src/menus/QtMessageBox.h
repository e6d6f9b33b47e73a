#pragma once

#include <functional>

#include "platform/MessageBox.h"

class QMessageBox;
class QWidget;

// Modal message boxes through QMessageBox, titled with the program's name.
class QtMessageBox : public MessageBox {
public:
    // Runs the prepared box and returns the button pressed (a
    // QMessageBox::StandardButton); the program runs it with exec().
    using BoxRunner = std::function<int(QMessageBox&)>;

    explicit QtMessageBox(QWidget* parent = nullptr, BoxRunner runner = {});

    int Show(const std::u16string& text, int style) override;
    // The description shows as the box's second line and is its accessible
    // description; the box opens clear of the book.
    int ShowDescribed(const std::u16string& text, int style,
                      const std::u16string& description) override;

private:
    QWidget* parent_;
    BoxRunner runner_;
};
