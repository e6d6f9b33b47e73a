#pragma once

#include <QDialog>

#include "menus/DialogFont.h"
#include "windows/FontFinder.h"

class QCheckBox;
class QComboBox;
class QLabel;

// The font dialog: face, size, the four effects and the text colour in one
// window, since Qt's own font dialog offers no colour.
class FontDialog : public QDialog {
    Q_OBJECT

public:
    explicit FontDialog(QWidget* parent = nullptr);

    void SetChoice(const DialogFont& font);
    // Valid once the dialog was accepted.
    DialogFont Choice() const;

    static constexpr double MinSize = 1.0;
    static constexpr double MaxSize = 1638.0;

public slots:
    void accept() override;

private:
    void createFaceAndSize();
    void createEffects();
    void createColors();
    void createButtons();
    void updateSample();
    bool readSize(double& points) const;
    void selectColor(int32_t value);

    QComboBox* face_ = nullptr;
    QComboBox* size_ = nullptr;
    QCheckBox* bold_ = nullptr;
    QCheckBox* italic_ = nullptr;
    QCheckBox* underline_ = nullptr;
    QCheckBox* strikeout_ = nullptr;
    QComboBox* color_ = nullptr;
    QLabel* sample_ = nullptr;
    QLabel* problem_ = nullptr;
    FontFinder fonts_;
};
