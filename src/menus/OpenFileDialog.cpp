/*
 * Accepts a chosen name that Qt reports missing when stat finds a regular file under its native
 * bytes; every other choice goes through QFileDialog's own accept.
 */
#include "menus/OpenFileDialog.h"

#include <QFileInfo>

#include <sys/stat.h>

#include "menus/DialogFileName.h"
#include "platform/NativeName.h"

OpenFileDialog::OpenFileDialog(QWidget* parent)
    : QFileDialog(parent, QStringLiteral("ファイルを開く"))
{
    setAcceptMode(QFileDialog::AcceptOpen);
    setFileMode(QFileDialog::ExistingFile);
}

void OpenFileDialog::accept()
{
    const QString chosen = selectedFiles().value(0);
    struct stat status {};
    // Only a name that Qt's own check misses is tested on disk; a folder or a file found nowhere
    // falls through to Qt.
    if (!chosen.isEmpty() && !QFileInfo::exists(chosen)
        && ::stat(NativeName(DialogFileName::Chosen(chosen)).c_str(), &status) == 0
        && S_ISREG(status.st_mode)) {
        QDialog::accept();  // the file is there under its own bytes
        return;
    }
    QFileDialog::accept();
}
