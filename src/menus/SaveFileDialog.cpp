#include "menus/SaveFileDialog.h"

#include <QDir>
#include <QFileInfo>

#include "platform/MessageBox.h"

SaveFileDialog::SaveFileDialog(QWidget* parent, MessageBox& messages)
    : QFileDialog(parent), messages_(messages)
{
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // Our own question replaces Qt's so that it carries the program's title.
    setOption(QFileDialog::DontConfirmOverwrite, true);
}

void SaveFileDialog::accept()
{
    const QString chosen = selectedFiles().value(0);
    const QFileInfo info(chosen);
    if (chosen.isEmpty() || info.isDir()) {
        QFileDialog::accept();  // Qt moves into a folder and ignores an empty name
        return;
    }
    if (!info.absoluteDir().exists()) {
        messages_.Show((info.absolutePath() + QStringLiteral("\nフォルダーが見つかりません。"
                                                             "フォルダー名を確認してください。"))
                           .toStdU16String(),
                       MessageBox::OkOnly + MessageBox::Exclamation);
        return;
    }
    if (info.exists()) {
        const int answer = messages_.Show(
            (info.fileName() + QStringLiteral(" は既に存在します。\n上書きしますか？"))
                .toStdU16String(),
            MessageBox::YesNo + MessageBox::Exclamation);
        if (answer != MessageBox::Yes) {
            return;
        }
    }
    QFileDialog::accept();
}
