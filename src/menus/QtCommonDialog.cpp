/*
 * Shows the Qt open, save, font and colour dialogs for the CommonDialog properties. Each dialog
 * reads its start values from those properties, runs through the injected runner, and on
 * acceptance writes the choice back. On any other result cancelled() throws only when CancelError
 * is set, and the properties stay as they were. The two file dialogs share one preparation and one
 * read-back, so FileName and the 1-based FilterIndex travel both ways.
 */
#include "menus/QtCommonDialog.h"

#include <QColorDialog>
#include <QFileDialog>
#include <QFileInfo>

#include "menus/DialogFileName.h"
#include "menus/FileDialogWidth.h"
#include "menus/FontDialog.h"
#include "menus/OpenFileDialog.h"
#include "menus/SaveFileDialog.h"
#include "platform/RunError.h"

QtCommonDialog::QtCommonDialog(QWidget* owner, MessageBox& messages, DialogRunner runner)
    : owner_(owner), messages_(messages), runner_(std::move(runner))
{
}

QStringList QtCommonDialog::NameFilters(const std::u16string& filter)
{
    // Pairs are taken in order and a trailing lone part is dropped: "Text|*.txt;*.*|All" gives
    // only "Text (*.txt *)", and an empty filter gives no filters at all.
    const QStringList parts = QString::fromStdU16String(filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& pattern : patterns) {
            pattern = pattern.trimmed();
            // On Windows "*.*" also matches names without a dot; here it would not.
            if (pattern == QLatin1String("*.*")) {
                pattern = QStringLiteral("*");
            }
        }
        // Qt takes the last bracketed list as the patterns; the description,
        // brackets and all, stays as written.
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters;
}

int32_t QtCommonDialog::ColorValueOf(const QColor& color)
{
    const QColor rgb = color.toRgb();
    // Red goes in the low byte: red 0x12, green 0x34 and blue 0x56 give 0x00563412.
    return static_cast<int32_t>(static_cast<uint32_t>(rgb.red()) |
                                (static_cast<uint32_t>(rgb.green()) << 8) |
                                (static_cast<uint32_t>(rgb.blue()) << 16));
}

void QtCommonDialog::cancelled() const
{
    if (CancelError) {
        throw RunError(ErrorNumber::DialogCancelled);
    }
}

void QtCommonDialog::prepareFileDialog(QFileDialog& dialog) const
{
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setOption(QFileDialog::HideNameFilterDetails, true);
    const QStringList filters = NameFilters(Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        // FilterIndex is 1-based; 0, or any index past the list, falls back to the first filter.
        dialog.selectNameFilter(filters.value(FilterIndex - 1, filters.first()));
    }
    if (!FileName.empty()) {
        const DialogFileName::Start start = DialogFileName::StartOf(FileName);
        dialog.setDirectory(start.Folder);
        dialog.selectFile(start.File);
    }
    FileDialogWidth::Fit(dialog);
}

void QtCommonDialog::runFileDialog(QFileDialog& dialog)
{
    prepareFileDialog(dialog);
    // Any result but Accepted counts as cancelling and leaves FileName and FilterIndex untouched.
    if (runner_(dialog) != QDialog::Accepted) {
        cancelled();
        return;
    }
    FileName = DialogFileName::Chosen(dialog.selectedFiles().value(0));
    // A selected filter that is not in the list makes indexOf return -1, so FilterIndex becomes 0.
    FilterIndex = static_cast<int32_t>(dialog.nameFilters().indexOf(dialog.selectedNameFilter())) + 1;
}

void QtCommonDialog::ShowOpen()
{
    OpenFileDialog dialog(owner_);
    runFileDialog(dialog);
}

void QtCommonDialog::ShowSave()
{
    SaveFileDialog dialog(owner_, messages_);
    dialog.setWindowTitle(QStringLiteral("名前を付けて保存"));
    runFileDialog(dialog);
}

void QtCommonDialog::ShowFont()
{
    FontDialog dialog(owner_);
    // The dialog starts on the current font properties and colour, and all seven are written back
    // together on acceptance.
    dialog.SetChoice({FontName, FontSize, FontBold, FontItalic, FontUnderline, FontStrikethru, Color});
    if (runner_(dialog) != QDialog::Accepted) {
        cancelled();
        return;
    }
    const DialogFont chosen = dialog.Choice();
    FontName = chosen.Name;
    FontSize = chosen.Size;
    FontBold = chosen.Bold;
    FontItalic = chosen.Italic;
    FontUnderline = chosen.Underline;
    FontStrikethru = chosen.Strikethru;
    Color = chosen.Color;
}

void QtCommonDialog::ShowColor()
{
    // Deliberately not started on Color: the dialog asks for a new colour,
    // it does not edit the current one.
    QColorDialog dialog(owner_);
    dialog.setWindowTitle(QStringLiteral("色の設定"));
    dialog.setOption(QColorDialog::DontUseNativeDialog, true);
    if (runner_(dialog) != QDialog::Accepted) {
        cancelled();
        return;
    }
    Color = ColorValueOf(dialog.selectedColor());
}
