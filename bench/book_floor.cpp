// The least a program showing this book can hold: the bare window of
// bare_window.cpp with one Japanese caption drawn in the Japanese font, and
// the page store filled with a full book of 32766 pages, with nothing else
// of the program. Its memory is the floor under the program's own.
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <string>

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
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Noto Sans CJK JP")});
    QApplication::setFont(font);
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    window.setGeometry(333, 333, 157, 55);
    QLabel caption(QStringLiteral("単語帳"), &window);
    caption.setGeometry(4, 4, 149, 47);
    window.show();
    return QApplication::exec();
}
