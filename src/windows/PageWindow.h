#pragma once

#include <string>
#include <vector>

#include <QFont>
#include <QPalette>
#include <QWidget>

#include "platform/PageView.h"
#include "windows/FontFinder.h"
#include "windows/PageLabel.h"
#include "windows/TextBoxSlot.h"

class Book;
class QLabel;
class QTimer;

class PageTextBox;

// A place or size in twips, relative to the window (controls) or the screen.
struct TwipRect {
    double Left = 0;
    double Top = 0;
    double Width = 0;
    double Height = 0;
};

// One borderless page window with its frame, text box, page label and
// handle, showing one page of the book. frmLeft and frmRight are its two
// mirror-image forms.
class PageWindow : public QWidget, public PageView {
    Q_OBJECT
public:
    enum class Side { Left, Right };

    PageWindow(Book& book, Side side);

    Side PageSide() const { return side_; }
    // The page this window shows: CurrentPage on the left, the next on the right.
    int ShownPage() const;
    virtual bool IsBookOpen() const = 0;

    // The window's place and size in twips, as last set; a move by anyone
    // else is read back from the screen.
    TwipRect Twips() const { return twips_; }
    void MoveTwips(double left, double top);
    void MoveTwips(const TwipRect& rect);
    TwipRect ControlTwips(const QWidget* control) const;
    void SetControlTwips(QWidget* control, const TwipRect& rect);
    // The text box's place, also before the box is made.
    TwipRect TextBoxTwips() const;
    void SetTextBoxTwips(const TwipRect& rect);

    // The index colour behind the page.
    void SetWindowColor(const QColor& color);

    void SetText(std::u16string_view text) override;
    void SetFontBold(bool bold) override;
    void SetFontItalic(bool italic) override;
    void SetFontName(const std::u16string& name) override;
    void SetFontSize(int16_t points) override;
    void SetFontStrikethru(bool strikethru) override;
    void SetFontUnderline(bool underline) override;
    void SetTextForeColor(int32_t color) override;
    void SetTextBackColor(int32_t color) override;
    void SetMenuBackColor(int32_t color) override;
    void SetPageBackColor(int32_t color) override;
    void SetPageForeColor(int32_t color) override;
    void SetPageCaption(const std::u16string& caption) override;
    void TakeKeyboard() override;

    // A page nobody can see or reach keeps its text and text style until it
    // goes live, so that the closed book shows without laying out, or
    // loading the fonts of, the pages under its cover.
    void SetPageLive(bool live);
    bool IsPageLive() const { return pageLive_; }
    // Hands the text box what it was kept waiting for, if the page is live.
    void FlushPage();

    QLabel* lblBack = nullptr;
    TextBoxSlot txtMain{[this] { return MakeTextBox(); }};
    PageLabel* lblPage = nullptr;
    PageLabel* lblMenu = nullptr;

signals:
    // The book has pushed a page into the window (a turn, an edit, a style),
    // or the same page anew: the last step of showing the pages, before
    // their styles settle.
    void PageShown();
    // The window manager asked to close the window (Alt+F4, a task
    // switcher): the book is ended as by the End command, or not at all.
    void CloseRequested();
    // The program gave this page the keyboard; a box closing after it must
    // not give it back to the page that had it before.
    void keyboardTaken();

protected:
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    const FontFinder& Fonts() const { return fonts_; }
    Book& PageBook() const { return book_; }

private:
    void createFrame();
    PageTextBox* MakeTextBox();
    void createPageLabel();
    void createHandle();
    void ApplyFont(const QFont& font);
    void SetTextRole(int role, int32_t color);
    void PostTextStyle();
    void FlushTextStyle();
    void ApplyTextStyle();
    void WriteBack();

    Book& book_;
    Side side_;
    FontFinder fonts_;
    QFont font_;
    // The font's name is one of another system, drawn here in a font of ours.
    bool fontStandsIn_ = false;
    bool showing_ = false;
    bool pageLive_ = false;
    bool textPending_ = false;
    std::u16string pendingText_;
    QPalette textPalette_;
    bool textStylePending_ = false;
    bool flushPosted_ = false;
    TwipRect twips_;
    TwipRect textTwips_;
    QString textBoxName_;
    QTimer* mapSettle_ = nullptr;
    bool placeRechecked_ = false;
    std::vector<std::pair<QWidget*, TwipRect>> controls_;
};
