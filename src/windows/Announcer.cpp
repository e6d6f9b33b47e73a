#include "windows/Announcer.h"

#include <utility>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QTimer>
#include <QWidget>

#include "windows/PageTextBox.h"
#include "windows/PageWindow.h"
#include "windows/frmLeft.h"

namespace {

// The control the words are shown in: nothing to see or to click.
class Notice : public QWidget {
public:
    explicit Notice(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 0, 0);
        hide();
    }
};

QAccessibleInterface* MakeNoticeInterface(const QString&, QObject* object)
{
    auto* notice = dynamic_cast<Notice*>(object);
    if (notice == nullptr) {
        return nullptr;
    }
    return new QAccessibleWidget(notice, QAccessible::Notification);
}

}  // namespace

Announcer::Announcer(frmLeft& left, PageWindow& right) : left_(left), right_(right)
{
    // Qt keeps a factory once however often it is installed.
    QAccessible::installFactory(MakeNoticeInterface);
    notice_ = new Notice(&left);
    for (PageWindow* page : {static_cast<PageWindow*>(&left), &right}) {
        connect(page, &PageWindow::PageShown, this, &Announcer::AnnounceKeyboardPage);
        connect(page, &PageWindow::keyboardTaken, this, [this, page] { taken_ = page; });
    }
    connect(&left, &frmLeft::BookOpened, this, &Announcer::AnnounceKeyboardPage);
}

QString Announcer::PageWords(const PageWindow& page)
{
    const QString name = page.txtMain->accessibleName();
    // A page under the practice sheet is announced as covered, never with
    // the answer it hides.
    if (page.txtMain->isHidden()) {
        return name + QStringLiteral("（隠れています）");
    }
    const QString text = QString::fromStdU16String(page.txtMain->PageText()).simplified();
    return text.isEmpty() ? name : name + QLatin1Char(' ') + text;
}

void Announcer::AnnounceKeyboardPage()
{
    if (!left_.IsBookOpen()) {
        return;
    }
    keyboardPage_ = true;
    pending_.clear();
    Post();
}

void Announcer::AnnouncePage(const PageWindow& page)
{
    Announce(PageWords(page));
}

void Announcer::Announce(const QString& words)
{
    keyboardPage_ = false;
    pending_ = words;
    Post();
}

QString Announcer::Announced() const
{
    return notice_->accessibleName();
}

void Announcer::Post()
{
    if (posted_) {
        return;
    }
    posted_ = true;
    // Once the command has run to its end: the event loop takes this only
    // then, or while a question of the command waits, which the command
    // asks before it shows its result.
    QTimer::singleShot(0, this, &Announcer::Send);
}

void Announcer::Send()
{
    posted_ = false;
    if (keyboardPage_) {
        keyboardPage_ = false;
        const QWidget* focus = QApplication::focusWidget();
        const PageWindow& page = taken_ != nullptr ? *taken_ : focus == right_.txtMain ? right_ : left_;
        pending_ = PageWords(page);
    }
    taken_ = nullptr;
    const QString words = std::exchange(pending_, QString());
    if (words.isEmpty()) {
        return;
    }
    // A screen reader speaks a notification as it is shown; hidden first,
    // the same words are spoken again too.
    notice_->hide();
    notice_->setAccessibleName(words);
    notice_->show();
}
