// Beside the yardstick, for information: a bare Qt Widgets program showing
// one small frameless window that draws no text, so loads no font at all.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    window.setGeometry(333, 333, 157, 55);
    window.show();
    return QApplication::exec();
}
