#pragma once

#include <functional>

#include <QMargins>
#include <QObject>
#include <QRect>

#include "menus/DialogRunner.h"

class QDialog;
class QSize;

// Where the program's dialogs and message boxes open: centred over the page
// a menu command came from, or over the book for keys and the tray, and
// kept on the screen. Their owner, the hidden frmDummy, stands nowhere the
// user looks.
class DialogPlacement : public QObject {
    Q_OBJECT

public:
    enum class Source { Book, LeftPage, RightPage };
    // The place of a source on the desktop, in global pixels.
    using Areas = std::function<QRect(Source)>;

    explicit DialogPlacement(Areas areas);

    // The dialog opens over the current source each time it is shown.
    void Attach(QDialog& dialog);
    // Runs dialogs and message boxes modally, each attached first.
    DialogRunner Runner();
    Source Current() const { return current_; }

    // Commands run inside a page's menu take that page as their source.
    class FromPage {
    public:
        FromPage(DialogPlacement* placement, Source source);
        ~FromPage();
        FromPage(const FromPage&) = delete;
        FromPage& operator=(const FromPage&) = delete;

    private:
        DialogPlacement* placement_;
        Source previous_ = Source::Book;
    };

    // The client area of a window of `size` centred over `over`, moved so
    // that the window with its `frame` stays inside `screen` (to its
    // top-left when it is the larger).
    static QRect Centred(const QSize& size, const QRect& over, const QRect& screen,
                         const QMargins& frame = {});

    // A dialog with this property set true opens clear of the book, as a
    // question about one of its pages must not cover that page.
    static constexpr char ClearOfBook[] = "cardtsuzuri_clear_of_book";
    // The client area of a window of `size` with its `frame` beside `book`
    // within `screen`: below it, else above, else to its right or left;
    // where none has room, the place that covers the least of the book.
    static QRect Beside(const QSize& size, const QRect& book, const QRect& screen,
                        const QMargins& frame = {});

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place(QDialog& dialog);
    QRect placed(const QDialog& dialog, const QRect& over, const QRect& screen,
                 const QMargins& frame) const;
    void learnFrame(QDialog& dialog);
    void keepOnScreen(QDialog& dialog) const;

    Areas areas_;
    Source current_ = Source::Book;
    // The window manager's frame as told for the dialog being shown, or as
    // last seen around a dialog when the manager tells none before mapping.
    QMargins frame_;
};
