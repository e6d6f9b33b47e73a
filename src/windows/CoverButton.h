#pragma once

#include <QPushButton>
#include <QStringList>

// The cover of the closed book. Its caption, the book's name, wraps onto a
// second line at any character, as Japanese has no blanks to wrap at; a name
// too long for two lines shows its beginning and ends in "…". The button's
// text stays the whole name, for whoever reads it out.
class CoverButton : public QPushButton {
    Q_OBJECT
public:
    explicit CoverButton(QWidget* parent);

    // The caption as the cover draws it, line by line.
    QStringList CaptionLines() const;
    // The width a line of the caption may take.
    double CaptionWidth() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double VisibleHeight() const;
    int CaptionLineCount() const;
};
