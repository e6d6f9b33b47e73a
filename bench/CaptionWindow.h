#pragma once

#include <QApplication>
#include <QLabel>

// The closed book's cover as a bare window: one Japanese caption in the
// interface's Japanese font, frameless, at the cover's place and size.
inline void ShowCaptionWindow(QLabel& window)
{
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("Noto Sans CJK JP")});
    QApplication::setFont(font);
    window.setText(QStringLiteral("カード綴"));
    window.setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    window.setAlignment(Qt::AlignCenter);
    window.setGeometry(333, 333, 157, 55);
    window.show();
}
