#pragma once

#include <QColor>
#include <QLabel>

// A label that draws its own page colours. Pages change colour on nearly
// every turn, and a palette change costs far more than a plain repaint.
class PageLabel : public QLabel {
    Q_OBJECT
public:
    explicit PageLabel(QWidget* parent);

    QColor BackColor() const { return back_; }
    QColor ForeColor() const { return fore_; }
    void SetBackColor(const QColor& color);
    void SetForeColor(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor back_{Qt::white};
    QColor fore_{Qt::black};
};
