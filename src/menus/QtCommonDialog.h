#pragma once

#include <QString>
#include <QStringList>

#include "menus/DialogRunner.h"
#include "platform/CommonDialog.h"

class MessageBox;
class QColor;
class QFileDialog;
class QWidget;

// cmdFile: the one common dialog of the program, realised with Qt dialogs.
// The properties inherited from CommonDialog keep their values between uses.
class QtCommonDialog : public CommonDialog {
public:
    QtCommonDialog(QWidget* owner, MessageBox& messages, DialogRunner runner = ExecDialogRunner());

    void ShowOpen() override;
    void ShowSave() override;
    void ShowFont() override;
    void ShowColor() override;

    // "description|pattern|..." as Qt name filters; "*.*" lists every file,
    // names without a dot included.
    static QStringList NameFilters(const std::u16string& filter);
    // 0x00BBGGRR
    static int32_t ColorValueOf(const QColor& color);

private:
    void prepareFileDialog(QFileDialog& dialog) const;
    void runFileDialog(QFileDialog& dialog);
    void cancelled() const;

    QWidget* owner_;
    MessageBox& messages_;
    DialogRunner runner_;
};
