#pragma once

#include <QLabel>

class QTimer;

// One line just below a page saying what became of F9 or Shift+F9: a
// borderless strip that takes no keyboard and goes by itself after a few
// seconds, so that nothing waits for an answer.
class SpeechNotice : public QLabel {
    Q_OBJECT
public:
    SpeechNotice();

    void ShowBelow(const QWidget& page, const QString& text);

private:
    QTimer* hide_ = nullptr;
};
