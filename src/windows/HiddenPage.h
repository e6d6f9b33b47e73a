#pragma once

#include <QWidget>

class PageWindow;

// The practice sheet over one page window: stands in the text box's place
// in the page's own colour, with a small light mark, and takes the text box
// out of sight, so that neither the eye nor a screen reader finds the text.
// The text box and the page it shows stay exactly as they were.
class HiddenPage : public QWidget {
    Q_OBJECT
public:
    explicit HiddenPage(PageWindow& window);

    // Covers the page or takes the cover away. The keyboard stays with the
    // window: the window itself holds it while the text box is hidden, and
    // gives it back to the text box when the cover goes.
    void SetCovered(bool covered);
    bool IsCovered() const { return covered_; }

    // "右ページ 2/40（隠れています）": the page's name without its text.
    QString Name() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void FollowTextBox();
    void Rename();

    PageWindow& window_;
    // Events of the text box may still come while the window is being
    // destroyed, when it is a PageWindow no longer.
    QWidget* textBox_ = nullptr;
    bool covered_ = false;
};
