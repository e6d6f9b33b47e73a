// The yardstick for start-up and memory: a bare Qt Widgets program showing
// one small frameless window with one Japanese caption, as the closed book's
// cover does. A window that draws no text loads no font, and a program that
// must show Japanese cannot start without one.
#include <QApplication>
#include <QLabel>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Noto Sans CJK JP")});
    QApplication::setFont(font);
    QLabel window(QStringLiteral("カード綴"), nullptr, Qt::Tool | Qt::FramelessWindowHint);
    window.setAlignment(Qt::AlignCenter);
    window.setGeometry(333, 333, 157, 55);
    window.show();
    return QApplication::exec();
}
