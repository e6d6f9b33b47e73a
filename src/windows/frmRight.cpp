#include "windows/frmRight.h"

frmRight::frmRight(Book& book) : PageWindow(book, Side::Right)
{
    setWindowTitle(QStringLiteral("カード綴"));
    // The book opens with the keyboard on the left page: a window manager
    // that hands it to every window it maps would give it to this page,
    // which a screen reader then reads instead.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void frmRight::showEvent(QShowEvent* event)
{
    // A page shown has its text box, whether or not anything has been
    // handed to it yet.
    txtMain.get();
    SetPageLive(true);
    PageWindow::showEvent(event);
}

void frmRight::hideEvent(QHideEvent* event)
{
    PageWindow::hideEvent(event);
    SetPageLive(false);
}
