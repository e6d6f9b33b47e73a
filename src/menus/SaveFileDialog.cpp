#include "menus/SaveFileDialog.h"

#include <QDir>
#include <QFileInfo>

#include "menus/DialogFileName.h"
#include "platform/MessageBox.h"
#include "platform/NativeName.h"

#include <sys/stat.h>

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
    // A folder or a file named in bytes that are no UTF-8 is found by them,
    // and named as a person reads it.
    const std::u16string name = DialogFileName::Chosen(chosen);
    const std::string onDisk = NativeName(name);
    const std::string::size_type slash = onDisk.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : onDisk.substr(0, slash);
    const std::u16string readable = ReadableName(name);
    const std::u16string::size_type cut = readable.find_last_of(u'/');
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) {
        messages_.Show(readable.substr(0, cut == std::u16string::npos || cut == 0 ? 1 : cut)
                           + u"\nフォルダーが見つかりません。フォルダー名を確認してください。",
                       MessageBox::OkOnly + MessageBox::Exclamation);
        return;
    }
    if (::stat(onDisk.c_str(), &status) == 0) {
        const int answer = messages_.Show(readable.substr(cut == std::u16string::npos ? 0 : cut + 1)
                                              + u" は既に存在します。\n上書きしますか？",
                                          MessageBox::YesNo + MessageBox::Exclamation);
        if (answer != MessageBox::Yes) {
            return;
        }
    }
    QFileDialog::accept();
}
