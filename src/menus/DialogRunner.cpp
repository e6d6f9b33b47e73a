#include "menus/DialogRunner.h"

#include <QDialog>

DialogRunner ExecDialogRunner()
{
    return [](QDialog& dialog) { return dialog.exec(); };
}
