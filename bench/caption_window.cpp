// The yardstick for start-up and memory: a bare Qt Widgets program showing
// one small frameless window with one Japanese caption, as the closed book's
// cover does. A window that draws no text loads no font, and a program that
// must show Japanese cannot start without one.
#include <QApplication>
#include <QLabel>

#include "CaptionWindow.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel window;
    ShowCaptionWindow(window);
    return QApplication::exec();
}
