#include "windows/frmRight.h"

frmRight::frmRight(Book& book) : PageWindow(book, Side::Right)
{
    setWindowTitle(QStringLiteral("カード綴"));
}

void frmRight::showEvent(QShowEvent* event)
{
    SetPageLive(true);
    PageWindow::showEvent(event);
}

void frmRight::hideEvent(QHideEvent* event)
{
    PageWindow::hideEvent(event);
    SetPageLive(false);
}
