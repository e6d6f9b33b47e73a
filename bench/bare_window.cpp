// The yardstick for start-up: a bare Qt Widgets program showing one small
// frameless window, as the closed book does.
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
