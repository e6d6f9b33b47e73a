#include "windows/PageWindow.h"

#include <QFontInfo>

#include "core/Book.h"
#include "core/PageNames.h"
#include "core/StyleRules.h"
#include "platform/RunError.h"
#include "windows/ColorValue.h"
#include "windows/PageLabel.h"
#include "windows/PageTextBox.h"

// What the page shows: its text, which edits write back to the book, and the
// text's font and colours, which wait for the page to go live.

namespace {

void Refuse()
{
    throw RunError(ErrorNumber::InvalidPropertyValue);
}

}  // namespace

void PageWindow::WriteBack()
{
    if (showing_) {
        return;
    }
    try {
        PageString& slot = book_.Store.PageText(ShownPage());
        const std::u16string text = txtMain->PageText();
        if (slot != text) {
            slot = text;
            book_.Flags.BookEdited = true;
        }
    } catch (const RunError&) {
        // A window showing no slot of the book has nowhere to write.
    }
}

void PageWindow::SetText(std::u16string_view text)
{
    pendingText_ = text;
    textPending_ = true;
    FlushPage();
}

void PageWindow::SetPageLive(bool live)
{
    pageLive_ = live;
    FlushPage();
}

void PageWindow::FlushPage()
{
    if (!pageLive_) {
        return;
    }
    if (textPending_) {
        textPending_ = false;
        // The slot's own text going in is no edit, so nothing is written back.
        showing_ = true;
        txtMain->ShowPageText(pendingText_);
        showing_ = false;
        pendingText_.clear();
    }
    ApplyTextStyle();
}

// The font and colour steps of a page's text come one after another; the
// text box takes them all at once when the next other step (or the event
// loop) comes, so that a page turn lays the text out once.
void PageWindow::ApplyFont(const QFont& font)
{
    font_ = font;
    PostTextStyle();
}

void PageWindow::SetTextRole(int role, int32_t color)
{
    const QColor value = ColorValue::Required(color);
    textPalette_.setColor(static_cast<QPalette::ColorRole>(role), value);
    PostTextStyle();
}

void PageWindow::PostTextStyle()
{
    textStylePending_ = true;
    if (!flushPosted_) {
        flushPosted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                flushPosted_ = false;
                FlushTextStyle();
            },
            Qt::QueuedConnection);
    }
}

void PageWindow::FlushTextStyle()
{
    if (pageLive_) {
        ApplyTextStyle();
    }
}

void PageWindow::ApplyTextStyle()
{
    if (!textStylePending_) {
        return;
    }
    textStylePending_ = false;
    txtMain->setPalette(textPalette_);
    // A name that is no installed family is drawn in another font.
    const bool missing =
        QFontInfo(font_).family().compare(font_.families().value(0), Qt::CaseInsensitive) != 0;
    txtMain->ShowFont(font_, fontStandsIn_ || missing);
}

void PageWindow::SetFontBold(bool bold)
{
    QFont font = font_;
    font.setBold(bold);
    ApplyFont(font);
}

void PageWindow::SetFontItalic(bool italic)
{
    QFont font = font_;
    font.setItalic(italic);
    ApplyFont(font);
}

void PageWindow::SetFontName(const std::u16string& name)
{
    if (!StyleRules::IsFontName(name)) {
        Refuse();
    }
    const QString trimmed = FontFinder::Trimmed(name);
    QFont font = font_;
    fonts_.ApplyFamily(font, trimmed);
    fontStandsIn_ = fonts_.Family(trimmed).compare(trimmed, Qt::CaseInsensitive) != 0;
    ApplyFont(font);
}

void PageWindow::SetFontSize(int16_t points)
{
    if (points < 1 || points > StyleRules::MaxFontPoints) {
        Refuse();
    }
    QFont font = font_;
    font.setPointSize(points);
    ApplyFont(font);
}

void PageWindow::SetFontStrikethru(bool strikethru)
{
    QFont font = font_;
    font.setStrikeOut(strikethru);
    ApplyFont(font);
}

void PageWindow::SetFontUnderline(bool underline)
{
    QFont font = font_;
    font.setUnderline(underline);
    ApplyFont(font);
}

void PageWindow::SetTextForeColor(int32_t color)
{
    SetTextRole(QPalette::Text, color);
}

void PageWindow::SetTextBackColor(int32_t color)
{
    SetTextRole(QPalette::Base, color);
}

void PageWindow::SetMenuBackColor(int32_t color)
{
    FlushTextStyle();
    lblMenu->SetBackColor(ColorValue::Required(color));
}

void PageWindow::SetPageBackColor(int32_t color)
{
    FlushTextStyle();
    lblPage->SetBackColor(ColorValue::Required(color));
}

void PageWindow::SetPageForeColor(int32_t color)
{
    FlushTextStyle();
    lblPage->SetForeColor(ColorValue::Required(color));
}

void PageWindow::SetPageCaption(const std::u16string& caption)
{
    FlushTextStyle();
    lblPage->setText(QString::fromStdU16String(caption));
    // Qt tells assistive technology of the new name itself; a box not made
    // yet takes it as it is made.
    textBoxName_ = QString::fromStdU16String(PageNames::Name(side_ == Side::Left, caption));
    if (txtMain.IsMade()) {
        txtMain->setAccessibleName(textBoxName_);
    }
    // The caption comes with every showing of the pages, the text before it.
    emit PageShown();
}
