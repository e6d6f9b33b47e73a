#pragma once

#include <functional>
#include <string>

#include <QTextEdit>
#include <QStringList>

#include "windows/InkScroll.h"
#include "windows/KeptPageText.h"
#include "windows/LineInk.h"
#include "windows/TextFitCache.h"

// The text box of a page: one line of the book, so pasted line breaks become
// blanks; files dropped on it are handed on as names, copied, never moved.
// A text longer than the box at its font's size is drawn smaller, just small
// enough to show whole (TextFit); one still too long at the smallest size
// shows from its first line with a mark that more follows. The letters of
// the line that holds the caret always show whole, as far as the box is tall
// enough: the box scrolls by pixels, since at the large page fonts one line
// is about as tall as the box, and the keys and the wheel scroll so that the
// line at the top shows whole.
class PageTextBox : public QTextEdit {
    Q_OBJECT
public:
    explicit PageTextBox(QWidget* parent);

    // Shows a page's text; PageText gives it back character for character,
    // with the user's edits.
    void ShowPageText(const std::u16string& text);
    // The text exactly as typed, blocks joined by line feeds (no character
    // is swapped for a look-alike, as the plain-text view of a document does).
    std::u16string PageText() const;

    // The text's paragraphs; a page's text is one.
    int blockCount() const;

    // An input method is composing text here; its keys belong to it.
    bool IsComposing() const { return composing_; }

    // What forgets the input method's composition; the application's input
    // method unless a test puts its own.
    void SetInputMethodReset(std::function<void()> reset) { resetInputMethod_ = std::move(reset); }
    // Before the focus leaves at the program's own move: a composition
    // that the user cancelled must not come back, one on screen commits.
    void ForgetCancelledComposition();

    // The page's font. A font that stands in for one not installed here is
    // drawn smaller where its letters would be taller than the box, and a
    // long text smaller still; font() keeps the font as named.
    void ShowFont(const QFont& font, bool standIn);
    QFont ShownFont() const;

    // A turn's new text, fitted once: by the page's font when it comes in
    // the same turn, else when the event loop next runs, or by an earlier
    // FitIfStale(). Measuring and laying out a text in a font it is not
    // drawn in would cost as much as the rest of a turn.
    void SetTextUnfitted(const QString& text);
    void FitIfStale();

    // Scrolls so that the letters of the caret's line (or the composition's
    // cursor) show whole; a line taller than the box shows its middle. While
    // the caret is on the first screen, the box shows its top.
    void KeepCaretInView();
    // Where the caret stands, as tall as the letters of its line reach, in
    // the viewport's coordinates.
    QRectF CaretInk() const;
    // Some of the text lies below what the box shows.
    bool MoreBelow() const;

    static QString OneLine(QString text);
    static QStringList LocalFiles(const QMimeData* data);

signals:
    void filesDropped(const QStringList& paths);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    bool AcceptFiles(QDropEvent* event) const;
    void FitFont();
    void FitText();
    void DrawMoreMark();

    KeptPageText pageText_;
    bool composing_ = false;
    std::function<void()> resetInputMethod_;
    QFont namedFont_;
    bool standIn_ = false;
    // The font the page is drawn in before its text is fitted.
    QFont baseFont_;
    int wheelRest_ = 0;
    bool holdingFit_ = false;
    bool fitStale_ = false;
    bool fitPosted_ = false;
    TextFitCache fits_;
    LineInk shownInk_;
    InkScroll scroll_;
};
