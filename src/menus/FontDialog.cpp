/*
 * Builds a modal font dialog with these controls: an editable face box filled from the system's
 * families, an editable size box, four effect check boxes, a colour box of named swatches, a live
 * sample and a hidden error line. SetChoice loads a DialogFont into the controls. Every control
 * change redraws the sample through updateSample. accept keeps the dialog open until the face is
 * non-empty and the size parses inside MinSize..MaxSize. Choice then reads the controls back into
 * a DialogFont, with readSize shared by validation, preview and the result.
 */
#include "menus/FontDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

#include "windows/ColorValue.h"
#include "windows/FontFinder.h"

namespace {

// A caption paired with the colour value that the colour box stores as item data; selectColor and
// Choice work with that value, never with the caption.
struct NamedColor {
    const char16_t* name;
    int32_t value;
};

constexpr NamedColor BasicColors[] = {
    {u"黒", 0x000000},     {u"栗色", 0x000080}, {u"緑", 0x008000},   {u"オリーブ", 0x008080},
    {u"紺", 0x800000},     {u"紫", 0x800080},   {u"青緑", 0x808000}, {u"灰色", 0x808080},
    {u"銀色", 0xC0C0C0},   {u"赤", 0x0000FF},   {u"黄緑", 0x00FF00}, {u"黄", 0x00FFFF},
    {u"青", 0xFF0000},     {u"赤紫", 0xFF00FF}, {u"水色", 0xFFFF00}, {u"白", 0xFFFFFF},
};

// These are only list entries: the size box is editable, so any value from MinSize to MaxSize,
// fractions included, can be typed.
const int StandardSizes[] = {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72};

// A 16×12 filled icon for the colour box; a value that ColorValue::ToQColor cannot convert is
// drawn black.
QIcon Swatch(int32_t value)
{
    QPixmap pixmap(16, 12);
    pixmap.fill(ColorValue::ToQColor(value).value_or(Qt::black));
    return QIcon(pixmap);
}

// Uses C locale with six significant digits: 10.5 gives "10.5" and 12.0 gives "12". readSize tries
// the C locale first, so this text always reads back.
QString SizeText(double points)
{
    return QLocale::c().toString(points, 'g', 6);
}

}

// The sample label is created only after the controls, so updateSample returns early for any
// signal raised before then; the call at the end draws the first sample.
FontDialog::FontDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QStringLiteral("フォント"));
    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    layout->addLayout(form);
    createFaceAndSize();
    createEffects();
    createColors();
    form->addRow(QStringLiteral("フォント名:"), face_);
    form->addRow(QStringLiteral("サイズ:"), size_);
    auto* effects = new QHBoxLayout;
    for (QCheckBox* box : {bold_, italic_, underline_, strikeout_}) {
        effects->addWidget(box);
    }
    form->addRow(QStringLiteral("スタイル:"), effects);
    form->addRow(QStringLiteral("色:"), color_);
    sample_ = new QLabel(QStringLiteral("Aaあア亜"), this);
    sample_->setObjectName(QStringLiteral("sample"));
    sample_->setMinimumHeight(60);
    sample_->setAlignment(Qt::AlignCenter);
    layout->addWidget(sample_);
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("problem"));
    // Stays hidden until accept refuses an input.
    problem_->setStyleSheet(QStringLiteral("color: #c00000"));
    problem_->hide();
    layout->addWidget(problem_);
    // createButtons appends to layout(), which is the vertical layout set on this dialog above, so
    // it must run after that layout exists.
    createButtons();
    updateSample();
}

void FontDialog::createFaceAndSize()
{
    face_ = new QComboBox(this);
    face_->setObjectName(QStringLiteral("face"));
    // Editable, so a name missing from the family list can still be typed and is taken as written.
    face_->setEditable(true);
    face_->addItems(QFontDatabase::families());
    // editTextChanged fires both when text is typed and when a list entry is picked, so both paths
    // refresh the sample.
    connect(face_, &QComboBox::editTextChanged, this, &FontDialog::updateSample);

    size_ = new QComboBox(this);
    size_->setObjectName(QStringLiteral("size"));
    size_->setEditable(true);
    for (int points : StandardSizes) {
        size_->addItem(QString::number(points));
    }
    connect(size_, &QComboBox::editTextChanged, this, &FontDialog::updateSample);
}

void FontDialog::createEffects()
{
    bold_ = new QCheckBox(QStringLiteral("太字"), this);
    bold_->setObjectName(QStringLiteral("bold"));
    italic_ = new QCheckBox(QStringLiteral("斜体"), this);
    italic_->setObjectName(QStringLiteral("italic"));
    underline_ = new QCheckBox(QStringLiteral("下線"), this);
    underline_->setObjectName(QStringLiteral("underline"));
    strikeout_ = new QCheckBox(QStringLiteral("取り消し線"), this);
    strikeout_->setObjectName(QStringLiteral("strikeout"));
    for (QCheckBox* box : {bold_, italic_, underline_, strikeout_}) {
        connect(box, &QCheckBox::toggled, this, &FontDialog::updateSample);
    }
}

void FontDialog::createColors()
{
    color_ = new QComboBox(this);
    color_->setObjectName(QStringLiteral("color"));
    for (const NamedColor& named : BasicColors) {
        color_->addItem(Swatch(named.value), QString::fromUtf16(named.name), named.value);
    }
    // The colour box is not editable, so index changes are its only change signal.
    connect(color_, &QComboBox::currentIndexChanged, this, &FontDialog::updateSample);
}

void FontDialog::createButtons()
{
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Only Cancel gets a Japanese caption; OK keeps the text Qt gives it.
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("キャンセル"));
    // accepted goes to the overridden accept, which validates before closing.
    connect(buttons, &QDialogButtonBox::accepted, this, &FontDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &FontDialog::reject);
    layout()->addWidget(buttons);
}

void FontDialog::selectColor(int32_t value)
{
    // findData matches the stored value exactly and returns the first match.
    int index = color_->findData(value);
    if (index < 0) {
        // A colour outside the list (a system colour, say) stays selectable
        // as it is, so an unchanged choice gives back the same value.
        color_->addItem(Swatch(value), QStringLiteral("現在の色"), value);
        // Each SetChoice with a new out-of-list value appends another such item; a value already
        // added is found on the next call.
        index = color_->count() - 1;
    }
    color_->setCurrentIndex(index);
}

void FontDialog::SetChoice(const DialogFont& font)
{
    // A long family's name comes cut to the 15 characters it is stored in;
    // the dialog names the family it was cut from.
    face_->setEditText(fonts_.WholeName(FontFinder::Trimmed(font.Name)));
    size_->setEditText(SizeText(font.Size));
    bold_->setChecked(font.Bold);
    italic_->setChecked(font.Italic);
    underline_->setChecked(font.Underline);
    strikeout_->setChecked(font.Strikethru);
    selectColor(font.Color);
    // Called explicitly because the set calls above raise no signal when a control already held
    // the same value.
    updateSample();
}

bool FontDialog::readSize(double& points) const
{
    bool ok = false;
    const QString text = size_->currentText().trimmed();
    // The C locale is tried first so "10.5" reads the same everywhere; the system locale then
    // accepts forms such as "10,5" where a comma is the decimal sign.
    points = QLocale::c().toDouble(text, &ok);
    if (!ok) {
        points = QLocale::system().toDouble(text, &ok);
    }
    // Both bounds are inclusive: "1" and "1638" pass, "0.5" and "1639" fail, and so does text that
    // is not a number.
    return ok && points >= MinSize && points <= MaxSize;
}

DialogFont FontDialog::Choice() const
{
    DialogFont font;
    font.Name = face_->currentText().trimmed().toStdU16String();
    double points = 0.0;
    // readSize's result is not consulted here: points is whatever was parsed, which is 0 for text
    // that is not a number. accept rules that case out before closing.
    readSize(points);
    font.Size = static_cast<float>(points);
    font.Bold = bold_->isChecked();
    font.Italic = italic_->isChecked();
    font.Underline = underline_->isChecked();
    font.Strikethru = strikeout_->isChecked();
    font.Color = color_->currentData().toInt();
    return font;
}

void FontDialog::accept()
{
    double points = 0.0;
    // The checks run in order and the first failure sets the message, so an empty name is reported
    // even when the size is also bad.
    if (face_->currentText().trimmed().isEmpty()) {
        problem_->setText(QStringLiteral("フォント名を入力してください。"));
    } else if (!readSize(points)) {
        problem_->setText(QStringLiteral("サイズには 1 から 1638 までの数値を入力してください。"));
    } else {
        QDialog::accept();
        return;
    }
    // The dialog stays open with the message shown, and the user can correct the entry and press
    // OK again.
    problem_->show();
}

void FontDialog::updateSample()
{
    if (sample_ == nullptr) {
        return;  // signals of the controls while they are being filled
    }
    // As the page draws the name: a font of Japanese Windows in the font
    // standing in for it.
    QFont font;
    fonts_.ApplyFamily(font, face_->currentText().trimmed());
    double points = 0.0;
    if (readSize(points)) {
        // The preview is capped at 72 points, so a 200-point size shows at 72 and the dialog keeps
        // its size. A size that fails readSize leaves QFont's default point size.
        font.setPointSizeF(qMin(points, 72.0));
    }
    font.setBold(bold_->isChecked());
    font.setItalic(italic_->isChecked());
    font.setUnderline(underline_->isChecked());
    font.setStrikeOut(strikeout_->isChecked());
    sample_->setFont(font);
    QPalette palette = sample_->palette();
    // The chosen colour is set as the label's text colour; a value with no QColor shows black.
    palette.setColor(QPalette::WindowText, ColorValue::ToQColor(color_->currentData().toInt()).value_or(Qt::black));
    sample_->setPalette(palette);
}
