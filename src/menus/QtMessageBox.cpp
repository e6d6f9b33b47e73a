#include "menus/QtMessageBox.h"

#include <QMessageBox>
#include <QPushButton>

#include "menus/DialogPlacement.h"
#include "platform/Version.h"
#include "windows/Composition.h"

namespace {

constexpr int ButtonsMask = 0x7;
constexpr int IconMask = 0x70;

QMessageBox::StandardButtons ButtonsOf(int style)
{
    switch (style & ButtonsMask) {
    case MessageBox::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageBox::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case MessageBox::YesNo: return QMessageBox::Yes | QMessageBox::No;
    default: return QMessageBox::Ok;
    }
}

QMessageBox::Icon IconOf(int style)
{
    switch (style & IconMask) {
    case 16: return QMessageBox::Critical;
    case MessageBox::Question: return QMessageBox::Question;
    case MessageBox::Exclamation: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Closing a box by its frame counts as the way out the box offers.
int AnswerOf(int button, QMessageBox::StandardButtons offered)
{
    switch (button) {
    case QMessageBox::Ok: return MessageBox::Ok;
    case QMessageBox::Cancel: return MessageBox::Cancel;
    case QMessageBox::Yes: return MessageBox::Yes;
    case QMessageBox::No: return MessageBox::No;
    default: break;
    }
    if (offered & QMessageBox::Cancel) {
        return MessageBox::Cancel;
    }
    if (offered & QMessageBox::No) {
        return MessageBox::No;
    }
    return MessageBox::Ok;
}

// A page of a long phrase is shown by its start and end on one line, so
// that the box stays a box beside the book.
QString OneLine(const QWidget& box, const std::u16string& description)
{
    constexpr int LongestLine = 480;
    QString line = QString::fromStdU16String(description);
    line.replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '));
    return box.fontMetrics().elidedText(line, Qt::ElideMiddle, LongestLine);
}

}

QtMessageBox::QtMessageBox(QWidget* parent, BoxRunner runner)
    : parent_(parent), runner_(std::move(runner))
{
    if (!runner_) {
        runner_ = [](QMessageBox& box) {
            Composition::ForgetCancelled();
            return box.exec();
        };
    }
}

int QtMessageBox::Show(const std::u16string& text, int style)
{
    return ShowDescribed(text, style, {});
}

int QtMessageBox::ShowDescribed(const std::u16string& text, int style,
                                const std::u16string& description)
{
    const QMessageBox::StandardButtons buttons = ButtonsOf(style);
    // What the box is about shows under its question, and the box keeps
    // clear of the book so that the page it names stays in sight.
    QMessageBox box(IconOf(style), QString::fromUtf16(Version::Title),
                    QString::fromStdU16String(text), buttons, parent_);
    if (!description.empty()) {
        box.setText(box.text() + QLatin1Char('\n') + OneLine(box, description));
    }
    box.setProperty(DialogPlacement::ClearOfBook, !description.empty());
    box.setTextFormat(Qt::PlainText);
    box.setAccessibleDescription(QString::fromStdU16String(description));
    if (QAbstractButton* cancel = box.button(QMessageBox::Cancel)) {
        cancel->setText(QStringLiteral("キャンセル"));
    }
    if (QAbstractButton* yes = box.button(QMessageBox::Yes)) {
        yes->setText(QStringLiteral("はい(&Y)"));
    }
    if (QAbstractButton* no = box.button(QMessageBox::No)) {
        no->setText(QStringLiteral("いいえ(&N)"));
        if (style & MessageBox::DefaultButton2) {
            box.setDefaultButton(static_cast<QPushButton*>(no));
        }
    }
    return AnswerOf(runner_(box), buttons);
}
