#pragma once

#include <functional>

#include <QDialog>

class QLabel;
class QPushButton;
class QUrl;

// The version window: title, version, author and the two links. It is shown
// without waiting and deletes itself when it is closed, so every opening
// starts from the design state.
class frmAbout : public QDialog {
    Q_OBJECT

public:
    using LinkOpener = std::function<void(const QUrl&)>;

    explicit frmAbout(QWidget* parent = nullptr, LinkOpener opener = {});

    static QString VersionText();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    void createLabels();
    void createLinks();
    void createButton();
    void flowRows();
    void placeWindow();
    QLabel* createLabel(const char* name, const QString& text, int leftTwips, int topTwips,
                        int32_t color);
    QLabel* placeLabel(QLabel* label, const char* name, int leftTwips, int topTwips, int32_t color);
    QPoint pixels(int leftTwips, int topTwips) const;
    void setUnderlines(bool mail, bool web);
    void setUnderline(QLabel* link, bool underline);
    void openLink(QLabel* link);

    LinkOpener opener_;
    QLabel* lblVersion_ = nullptr;
    QLabel* lblProgrammer_ = nullptr;
    QLabel* lblEmailTitle_ = nullptr;
    QLabel* lblEmailAddress_ = nullptr;
    QLabel* lblWebTitle_ = nullptr;
    QLabel* lblWebAddress_ = nullptr;
    QPushButton* cmdClose_ = nullptr;
};
