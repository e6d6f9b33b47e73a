#include "windows/frmRight.h"

frmRight::frmRight(Book& book) : PageWindow(book, Side::Right)
{
    setWindowTitle(QStringLiteral("カード綴"));
}
