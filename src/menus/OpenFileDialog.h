#pragma once

#include <QFileDialog>

// The open dialog, which also opens a file whose name is no UTF-8: Qt lists
// it with U+FFFD in place of such bytes and would then not find it.
class OpenFileDialog : public QFileDialog {
public:
    explicit OpenFileDialog(QWidget* parent);

    void accept() override;
};
