/*
 * Runs each dialog with exec(), calling Composition::ForgetCancelled just before.
 */
#include "menus/DialogRunner.h"

#include <QDialog>

#include "windows/Composition.h"

DialogRunner ExecDialogRunner()
{
    return [](QDialog& dialog) {
        Composition::ForgetCancelled();
        return dialog.exec();
    };
}
