// The least a program showing this book can hold: the window of
// caption_window.cpp with its one Japanese caption, and the page store
// filled with a full book of 32766 pages, with nothing else of the program.
// Its memory less the caption window's is the page store's share.
#include <QApplication>
#include <QLabel>

#include <string>

#include "CaptionWindow.h"
#include "core/PageStore.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    PageStore store;
    store.SetDefaults();
    store.ClearBook();
    store.PageCount = MaxPages;
    for (int page = 1; page <= MaxPages; ++page) {
        store.PageText(page) = u"単語 " + std::u16string(5, u'0') + u" たんご";
    }
    QLabel window;
    ShowCaptionWindow(window);
    return QApplication::exec();
}
