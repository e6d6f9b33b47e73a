#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Cover.h"
#include "windows/CoverButton.h"
#include "windows/PageWindow.h"
#include "windows/WindowLinks.h"
#include "windows/modMousePosition.h"

class clsFileManage;
class frmRight;
class QTimer;
struct FontSpec;

// The left page, which also carries the cover of the closed book and leads
// the pair: the right page always stands 50 twips to its right.
class frmLeft : public PageWindow, public Cover {
    Q_OBJECT
public:
    frmLeft(Book& book, frmRight& right, const clsFileManage& bookFile);

    // Hands both windows the rest of the program; input works from then on.
    void AttachInput(const WindowLinks& links);

    // Fonts, colours, the cover's title and the place of both windows; runs
    // once, at the latest when the window is first shown. The book must be
    // cleared and no book's pages or styles read yet, as every page gets the
    // default colour.
    void Initialise();
    bool IsInitialised() const { return initialised_; }

    void SizeFit();
    void opbSplash_MouseDown(int16_t Button, int16_t Shift, float X, float Y);
    // A press handled late, on a busy machine, finds the pointer already
    // moved on: the grab is measured from where the press says the button
    // went down, else the book would trail the pointer for the whole drag.
    // Without the press's place, the pointer is read from the screen.
    void lblMenu_MouseDown(int16_t Button, int16_t Shift, float X, float Y,
                           const MousePosition& pressedAt = GetCursorTwips());
    void lblMenu_MouseMove(int16_t Button, int16_t Shift, float X, float Y);
    void lblMenu_MouseUp(int16_t Button, int16_t Shift, float X, float Y);
    // One step of a drag, which ends where the pointer is once the left
    // button is found up, whether or not its release reached a handle. A
    // motion that reports the button held is taken at its word; otherwise
    // the window system is asked, since Qt reports some moves of the window
    // under a still pointer without the buttons that are down.
    void FollowPointer(bool reportedHeld = false);
    // What closing the book does to the windows and the go-to-cover items.
    void CloseBook();
    void ApplyIndexColor(int32_t color);

    // The cover's font (the name at any length, the size may be fractional)
    // and text colour; a value the cover cannot take is refused with
    // RunError(380) and the cover stays as it was.
    void SetCoverFont(const FontSpec& font);
    void SetCoverFont(const std::u16string& name, double points, bool bold, bool italic,
                      bool underline, bool strikethru);
    void SetCoverForeColor(int32_t color);
    std::u16string CoverCaption() const;
    // The cover names the book BookFile names now; the new book has no tool
    // tip, so the cover never names a file that a save would not write.
    void ShowBookName() override;

    bool IsBookOpen() const override;
    void SetToolTip(const std::u16string& text) override;
    int32_t BackColor() const override { return indexColor_; }

    CoverButton* opbSplash = nullptr;

signals:
    // The cover's first picture has been drawn.
    void CoverShown();
    // The cover has opened the book.
    void BookOpened();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The right page stands this far right of the left one.
    static constexpr double PageGap = 50;
    static constexpr TwipRect CoverTwips{0, 0, 2355, 855};
    static constexpr std::u16string_view NewBookName = u"新規カード";

    struct Point {
        int32_t X;
        int32_t Y;
    };

    void createCover();
    void createInput(PageWindow& window, PageWindow& other);
    Point RightPagePosition() const;
    void SetCoverCaption();
    void SetPageReachable(bool reachable);
    void OpenDroppedFiles(const QStringList& paths, bool everyFile);

    frmRight& right_;
    const clsFileManage& bookFile_;
    WindowLinks links_;
    bool initialised_ = false;
    bool coverPainted_ = false;
    bool pageReachable_ = false;
    // The button face, which the cover shows until a colour is applied: the
    // settings keep the colour the cover shows, also when it refused theirs.
    int32_t indexColor_ = static_cast<int32_t>(0x8000000Fu);
    std::u16string coverCaption_;
    bool Dragging_ = false;
    QTimer* dragFollow_ = nullptr;
    double GrabOffsetX_ = 0;
    double GrabOffsetY_ = 0;
};
