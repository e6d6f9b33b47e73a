#include "windows/frmLeft.h"

#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include "core/FontRecord.h"
#include "platform/NativeName.h"
#include "platform/RunError.h"
#include "storage/clsFileManage.h"
#include "windows/ColorValue.h"
#include "windows/CoverButton.h"
#include "windows/PointerInput.h"
#include "windows/frmRight.h"

// The cover of the closed book: its button, caption, font, colours and tool tip.

namespace {

constexpr double MaxCoverPoints = 2048;

}  // namespace

void frmLeft::createCover()
{
    opbSplash = new CoverButton(this);
    // Space, Enter and assistive technology's press click it.
    connect(opbSplash, &QPushButton::clicked, this, [this] { opbSplash_MouseDown(0, 0, 0, 0); });
    SetControlTwips(opbSplash, CoverTwips);
    opbSplash->raise();
    opbSplash->installEventFilter(this);
    setFocusProxy(opbSplash);
}

bool frmLeft::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == opbSplash && type == QEvent::Paint && !coverPainted_) {
        coverPainted_ = true;
        // Told once the picture is on its way to the screen, so that what can
        // wait does not keep the user waiting for the cover.
        QTimer::singleShot(0, this, &frmLeft::CoverShown);
    }
    if (watched != opbSplash
        || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)) {
        return PageWindow::eventFilter(watched, event);
    }
    // Any button opens the book; the button itself never shows pressed.
    const auto& mouse = static_cast<const QMouseEvent&>(*event);
    opbSplash_MouseDown(PointerInput::ButtonNumber(mouse.button()), 0,
                        static_cast<float>(mouse.position().x()),
                        static_cast<float>(mouse.position().y()));
    return true;
}

void frmLeft::ApplyIndexColor(int32_t color)
{
    const QColor index = ColorValue::Required(color);
    SetWindowColor(index);
    right_.SetWindowColor(index);
    QPalette palette = opbSplash->palette();
    palette.setColor(QPalette::Button, index);
    palette.setColor(QPalette::Window, index);
    opbSplash->setPalette(palette);
    indexColor_ = color;
}

void frmLeft::SetCoverFont(const FontSpec& font)
{
    SetCoverFont(font.Name, font.Size, font.Bold, font.Italic, font.Underline, font.Strikethru);
}

void frmLeft::SetCoverFont(const std::u16string& name, double points, bool bold, bool italic,
                           bool underline, bool strikethru)
{
    const QString trimmed = FontFinder::Trimmed(name);
    if (trimmed.isEmpty() || !(points >= 1 && points <= MaxCoverPoints)) {
        throw RunError(ErrorNumber::InvalidPropertyValue);
    }
    QFont font = opbSplash->font();
    Fonts().ApplyFamily(font, trimmed);
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    font.setUnderline(underline);
    font.setStrikeOut(strikethru);
    opbSplash->setFont(font);
}

void frmLeft::SetCoverForeColor(int32_t color)
{
    QPalette palette = opbSplash->palette();
    palette.setColor(QPalette::ButtonText, ColorValue::Required(color));
    opbSplash->setPalette(palette);
}

void frmLeft::SetCoverCaption()
{
    const std::u16string& name = bookFile_.Name();
    coverCaption_ = name == NewBookName ? std::u16string(u"カード綴") : name;
    // A "&" in a book's name is part of the name, not a keyboard mark.
    opbSplash->setText(QString::fromStdU16String(ReadableName(coverCaption_)).replace(QStringLiteral("&"), QStringLiteral("&&")));
}

std::u16string frmLeft::CoverCaption() const
{
    return coverCaption_;
}

void frmLeft::ShowBookName()
{
    SetCoverCaption();
    if (bookFile_.Name() == NewBookName) {
        SetToolTip(u"");
    }
}

void frmLeft::SetToolTip(const std::u16string& text)
{
    opbSplash->setToolTip(QString::fromStdU16String(ReadableName(text)));
}
