#include "menus/frmAbout.h"

#include <vector>

#include <QDesktopServices>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

#include "menus/LinkLabel.h"
#include "windows/ColorValue.h"
#include "windows/TaskbarHint.h"
#include "platform/Version.h"

namespace {

constexpr double TwipsPerInch = 1440.0;
constexpr int32_t Black = 0x000000;
constexpr int32_t Blue = 0xFF0000;

}

frmAbout::frmAbout(QWidget* parent, LinkOpener opener)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      opener_(std::move(opener))
{
    if (!opener_) {
        opener_ = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    }
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QString::fromUtf16(Version::Title) + QStringLiteral("のﾊﾞｰｼﾞｮﾝ情報"));
    setMouseTracking(true);
    QFont small = font();
    small.setPointSize(9);
    setFont(small);
    createLabels();
    createLinks();
    createButton();
    flowRows();
    placeWindow();
    TaskbarHint::Install(*this);
    connect(this, &QDialog::finished, this, &QObject::deleteLater);
}

QString frmAbout::VersionText()
{
    return QStringLiteral("ﾊﾞｰｼﾞｮﾝ %1.%2.%3").arg(Version::Major).arg(Version::Minor).arg(Version::Revision);
}

QPoint frmAbout::pixels(int leftTwips, int topTwips) const
{
    const QScreen* shown = screen();
    const double dpiX = shown ? shown->logicalDotsPerInchX() : 96.0;
    const double dpiY = shown ? shown->logicalDotsPerInchY() : 96.0;
    return {qRound(leftTwips * dpiX / TwipsPerInch), qRound(topTwips * dpiY / TwipsPerInch)};
}

QLabel* frmAbout::createLabel(const char* name, const QString& text, int leftTwips,
                              int topTwips, int32_t color)
{
    return placeLabel(new QLabel(text, this), name, leftTwips, topTwips, color);
}

QLabel* frmAbout::placeLabel(QLabel* label, const char* name, int leftTwips, int topTwips,
                             int32_t color)
{
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ColorValue::ToQColor(color).value_or(Qt::black));
    label->setPalette(palette);
    label->move(pixels(leftTwips, topTwips));
    label->adjustSize();
    // Moves over a caption leave the links as they are: they must not reach
    // the window's own surface, which clears both underlines.
    label->setAttribute(Qt::WA_NoMousePropagation);
    return label;
}

void frmAbout::createLabels()
{
    lblVersion_ = createLabel("lblVersion", VersionText(), 1508, 60, Black);
    QFont font(QStringLiteral("ＭＳ Ｐゴシック"));
    font.setPointSizeF(9.75);
    font.setBold(true);
    lblVersion_->setFont(font);
    lblVersion_->setAlignment(Qt::AlignCenter);
    lblVersion_->adjustSize();
    lblProgrammer_ = createLabel("lblProgrammer", QStringLiteral("作者   ： カード綴 開発チーム"),
                                 90, 330, Black);
    lblEmailTitle_ = createLabel("lblEmailTitle", QStringLiteral("E_Mail ： "), 90, 570, Black);
    lblWebTitle_ = createLabel("lblWebTitle", QStringLiteral("Web\u3000  ： "), 90, 810, Black);
}

void frmAbout::createLinks()
{
    lblEmailAddress_ = placeLabel(new LinkLabel(QString::fromUtf8(Version::MailAddress), this),
                                  "lblEmailAddress", 780, 570, Blue);
    lblWebAddress_ = placeLabel(new LinkLabel(QString::fromUtf8(Version::WebAddress), this),
                                "lblWebAddress", 810, 810, Blue);
    for (auto [title, link] : {std::pair{lblEmailTitle_, lblEmailAddress_}, std::pair{lblWebTitle_, lblWebAddress_}}) {
        link->setMouseTracking(true);
        link->installEventFilter(this);
        connect(static_cast<LinkLabel*>(link), &LinkLabel::activated, this,
                [this, link = link] { openLink(link); });
        // The places were laid out for a narrower font; a caption that comes
        // out wider pushes its link along rather than hiding under it.
        if (title->geometry().right() >= link->x()) {
            link->move(title->geometry().right() + 1, link->y());
        }
    }
}

void frmAbout::createButton()
{
    cmdClose_ = new QPushButton(QStringLiteral("閉じる"), this);
    cmdClose_->setObjectName(QStringLiteral("cmdClose"));
    // Never smaller than its caption needs, and centred where the design
    // centres it.
    const QPoint designed = pixels(960, 345);
    const QSize size = QSize(designed.x(), designed.y()).expandedTo(cmdClose_->sizeHint());
    const QPoint centre = pixels(1410 + 960 / 2, 1020);
    cmdClose_->setGeometry(QRect(QPoint(centre.x() - size.width() / 2, centre.y()), size));
    cmdClose_->setDefault(true);
    cmdClose_->setAttribute(Qt::WA_NoMousePropagation);
    // Esc rejects the dialog, which closes it just as the button does.
    connect(cmdClose_, &QPushButton::clicked, this, &QDialog::reject);
    // The window opens with the keyboard on the button, so that Enter closes
    // it; Tab goes on to the two links.
    cmdClose_->setFocus();
    setTabOrder(cmdClose_, lblEmailAddress_);
    setTabOrder(lblEmailAddress_, lblWebAddress_);
}

void frmAbout::flowRows()
{
    // The rows were laid out for a font of 12 pixels a line at 96 dpi; the
    // Japanese font stands taller, and a row keeps its designed top only
    // while the row above leaves room for it.
    const std::vector<std::vector<QWidget*>> rows = {
        {lblVersion_}, {lblProgrammer_}, {lblEmailTitle_, lblEmailAddress_},
        {lblWebTitle_, lblWebAddress_}, {cmdClose_}};
    const int gap = pixels(0, 30).y();
    int below = -gap;
    for (const std::vector<QWidget*>& row : rows) {
        const int top = qMax(row.front()->y(), below + gap);
        int bottom = top;
        for (QWidget* control : row) {
            control->move(control->x(), top);
            bottom = qMax(bottom, top + control->height());
        }
        below = bottom;
    }
}

void frmAbout::placeWindow()
{
    const QPoint designed = pixels(3795, 1425);
    const QPoint margin = pixels(90, 60);
    // Addresses set at configure time, or a taller font, may need more room
    // than the design gives; the window grows to show every control whole.
    QSize size(designed.x(), designed.y());
    for (const QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        size = size.expandedTo(QSize(control->geometry().right() + 1 + margin.x(),
                                     control->geometry().bottom() + 1 + margin.y()));
    }
    setGeometry(QRect(pixels(2340, 1935), size));
    setFixedSize(size);
}

void frmAbout::setUnderlines(bool mail, bool web)
{
    setUnderline(lblEmailAddress_, mail);
    setUnderline(lblWebAddress_, web);
}

void frmAbout::setUnderline(QLabel* link, bool underline)
{
    QFont font = link->font();
    font.setUnderline(underline);
    link->setFont(font);
    link->adjustSize();
}

void frmAbout::openLink(QLabel* link)
{
    if (link == lblEmailAddress_) {
        opener_(QUrl(QStringLiteral("mailto:") + link->text()));
    } else {
        opener_(QUrl(link->text()));
    }
}

bool frmAbout::eventFilter(QObject* watched, QEvent* event)
{
    auto* link = qobject_cast<QLabel*>(watched);
    if (link == lblEmailAddress_ || link == lblWebAddress_) {
        if (event->type() == QEvent::MouseMove) {
            setUnderlines(link == lblEmailAddress_, link == lblWebAddress_);
            return true;
        }
        if (event->type() == QEvent::MouseButtonPress) {
            openLink(link);
            return true;
        }
        // The keyboard's link shows underlined, as the pointer's does: a
        // link draws no other mark of having the focus.
        if (event->type() == QEvent::FocusIn) {
            setUnderline(link, true);
        } else if (event->type() == QEvent::FocusOut) {
            setUnderline(link, false);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmAbout::mouseMoveEvent(QMouseEvent* event)
{
    setUnderlines(false, false);
    QDialog::mouseMoveEvent(event);
}
