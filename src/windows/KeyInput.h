#pragma once

#include <QObject>

#include "windows/KeyTranslation.h"

class PageWindow;
class QKeyEvent;
struct WindowLinks;

// Keys typed into one page window: Tab and Enter as the text box's own, the
// command keys for the dispatcher, withheld from the text so that a command
// never also edits the page it leaves on screen. The Menu key and Shift+F10
// open the page's main menu, as does a press of its handle by assistive
// technology; Space and Enter on the cover open the book.
class KeyInput : public QObject {
    Q_OBJECT
public:
    // cover: the cover lying over the window, or null.
    KeyInput(PageWindow& window, PageWindow& other, QWidget* cover, const WindowLinks& links);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool TextBoxKey(const QKeyEvent& key);
    bool WindowKey(const QKeyEvent& key);
    bool CoverKey(const QKeyEvent& key);
    void PopUpMainMenu(const QPoint& at);
    QPoint AtTextCursor() const;
    void MoveFocusToOtherPage();
    void DropSelectionForEnter(const KeyStroke& stroke);
    bool TextBoxKeepsUndoKey(const KeyStroke& stroke) const;
    // Runs the key's command; true when the key is a command.
    bool Dispatch(const KeyStroke& stroke, bool bookOpen);

    PageWindow& window_;
    PageWindow& other_;
    QWidget* cover_;
    const WindowLinks& links_;
};
