#pragma once

#include <QFileDialog>

class MessageBox;

// A save dialog that refuses a name in a folder that does not exist and
// asks before it lets an existing file be overwritten; both through the
// program's message boxes.
class SaveFileDialog : public QFileDialog {
    Q_OBJECT

public:
    SaveFileDialog(QWidget* parent, MessageBox& messages);

public slots:
    void accept() override;

private:
    MessageBox& messages_;
};
