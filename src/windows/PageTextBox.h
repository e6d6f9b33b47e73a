#pragma once

#include <functional>
#include <string>

#include <QPlainTextEdit>
#include <QStringList>

// The text box of a page: one line of the book, so pasted line breaks become
// blanks; files dropped on it are handed on as names, copied, never moved.
class PageTextBox : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PageTextBox(QWidget* parent);

    // The text exactly as typed, blocks joined by line feeds (no character
    // is swapped for a look-alike, as the plain-text view of a document does).
    std::u16string PageText() const;

    // An input method is composing text here; its keys belong to it.
    bool IsComposing() const { return composing_; }

    // What forgets the input method's composition; the application's input
    // method unless a test puts its own.
    void SetInputMethodReset(std::function<void()> reset) { resetInputMethod_ = std::move(reset); }
    // Before the focus leaves at the program's own move: a composition
    // that the user cancelled must not come back, one on screen commits.
    void ForgetCancelledComposition();

    // Fonts for Japanese here keep much more room above their letters than
    // the fonts books were made with; the text moves up by the difference so
    // that a large page font still shows whole in the page's one line.
    void FitLineToBox();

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
    void showEvent(QShowEvent* event) override;

private:
    bool AcceptFiles(QDropEvent* event) const;
    void ShowFromTopAtStart();

    bool composing_ = false;
    std::function<void()> resetInputMethod_;
    int viewportShift_ = 0;
};
