#pragma once

class QFileDialog;

// Qt's open and save dialogs open at a width of their own, which cuts the
// captions and cells of the detail view's columns and the places in the
// side bar ("コン…", "平…ト" in Japanese). This widens such a dialog before
// it shows so that every column's caption, and the side bar's entries,
// fit, and fits the columns to the folder's files once they are listed.
namespace FileDialogWidth {

// The column captions and side bar are known at once; the files later.
void Fit(QFileDialog& dialog);

}
