#pragma once

#include <QObject>
#include <QString>

class frmLeft;
class PageWindow;
class QWidget;

// Tells assistive technology what a command did, as a screen reader does
// not follow a page that changes under the keyboard, nor a save or a search
// that moves nothing. The words go out once the command has ended, through
// a control of the left page in the notification role that is shown anew
// with them; a command that asks for several announcements (a leaf turn
// shows both pages twice) speaks only its last, with the final state.
class Announcer : public QObject {
    Q_OBJECT
public:
    // Whatever shows pages (turns, insert, delete, another book) ends by
    // naming the keyboard's page, as does opening the book from its cover.
    Announcer(frmLeft& left, PageWindow& right);

    // The page under the keyboard, by side, number and text, while the book
    // is open; the left page when the keyboard is on neither.
    void AnnounceKeyboardPage();
    // One page by side, number and text, wherever the keyboard is.
    void AnnouncePage(const PageWindow& page);
    void Announce(const QString& words);

    // The words waiting for the command's end; empty once they went out.
    QString Pending() const { return pending_; }
    // The words last sent out.
    QString Announced() const;

    // What a page is called when spoken: "右ページ 4/40 dog".
    static QString PageWords(const PageWindow& page);

private:
    void Post();
    void Send();

    PageWindow& left_;
    PageWindow& right_;
    QWidget* notice_;
    QString pending_;
    bool keyboardPage_ = false;
    // The page the command gave the keyboard to, which the window system
    // may not have activated yet when the command's words are sent.
    const PageWindow* taken_ = nullptr;
    bool posted_ = false;
};
