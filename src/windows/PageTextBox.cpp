#include "windows/PageTextBox.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QPainter>
#include <QPolygonF>
#include <QTextDocument>
#include <QUrl>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

#include "platform/NativeName.h"
#include "windows/Composition.h"

namespace {

// The room the box keeps around its text, as far as the box has room for it.
constexpr double TextMargin = 2;

// One notch of a mouse wheel.
constexpr int WheelNotch = 120;

}  // namespace

PageTextBox::PageTextBox(QWidget* parent) : QTextEdit(parent), pageText_(*document()), fits_(*this),
      scroll_(*this, shownInk_, TextMargin)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setAcceptRichText(false);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setAcceptDrops(true);
    document()->setDocumentMargin(TextMargin);
    namedFont_ = font();
    resetInputMethod_ = [] { QGuiApplication::inputMethod()->reset(); };
    // Moves of the caret by the program, and text put in by it.
    connect(this, &QTextEdit::cursorPositionChanged, this, &PageTextBox::KeepCaretInView);
    // A phrase shrinks to fit as it grows, and grows back as it shortens.
    connect(this, &QTextEdit::textChanged, this, [this] {
        if (!holdingFit_) {
            FitText();
            KeepCaretInView();
        }
    });
    connect(document(), &QTextDocument::contentsChange, this,
            [this](int position, int removed, int added) { pageText_.Follow(position, removed, added); });
}

void PageTextBox::ShowPageText(const std::u16string& text)
{
    SetTextUnfitted(QString::fromStdU16String(text));
    pageText_.Shown(text);
}

std::u16string PageTextBox::PageText() const
{
    return pageText_.Text();
}

void PageTextBox::ShowFont(const QFont& font, bool standIn)
{
    namedFont_ = font;
    standIn_ = standIn;
    FitFont();
    KeepCaretInView();
}

void PageTextBox::FitFont()
{
    // The widget's font changing hands its font to the document; what is
    // drawn is set after that.
    setFont(namedFont_);
    // The designed box keeps its margin above the letters of a font that
    // fills it.
    const double room = viewport()->height() - TextMargin;
    baseFont_ = namedFont_;
    if (standIn_) {
        baseFont_ = fits_.StandIn(namedFont_, room);
    }
    FitText();
}

void PageTextBox::SetTextUnfitted(const QString& text)
{
    holdingFit_ = true;
    setPlainText(text);
    holdingFit_ = false;
    fitStale_ = true;
    // A turn's font comes after its text and fits it; a text whose font
    // stays is fitted when the turn is done.
    if (!fitPosted_) {
        fitPosted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                fitPosted_ = false;
                FitIfStale();
            },
            Qt::QueuedConnection);
    }
}

void PageTextBox::FitIfStale()
{
    if (fitStale_) {
        FitText();
        KeepCaretInView();
    }
}

void PageTextBox::FitText()
{
    fitStale_ = false;
    // The margin stays clear above and below the letters, so that the lowest
    // keep clear of the page number under the box.
    const double width = viewport()->width() - 2 * TextMargin;
    const double height = viewport()->height() - 2 * TextMargin;
    const TextFitCache::Fit& fit = fits_.Fitted(document()->toPlainText(), baseFont_, width, height);
    if (document()->defaultFont() != fit.Font) {
        document()->setDefaultFont(fit.Font);
    }
    shownInk_ = fit.Ink;
}

QFont PageTextBox::ShownFont() const
{
    return document()->defaultFont();
}

QRectF PageTextBox::CaretInk() const
{
    return scroll_.CaretInk();
}

bool PageTextBox::MoreBelow() const
{
    return scroll_.MoreBelow();
}

void PageTextBox::KeepCaretInView()
{
    scroll_.KeepCaretInView();
}

void PageTextBox::wheelEvent(QWheelEvent* event)
{
    wheelRest_ += event->angleDelta().y();
    const int notches = wheelRest_ / WheelNotch;
    wheelRest_ -= notches * WheelNotch;
    scroll_.ScrollLines(-notches);
    event->accept();
}

void PageTextBox::paintEvent(QPaintEvent* event)
{
    QTextEdit::paintEvent(event);
    if (MoreBelow()) {
        DrawMoreMark();
    }
}

void PageTextBox::DrawMoreMark()
{
    // A small arrow in the lower right corner, on a patch of the page's
    // colour so that letters under it cannot hide it.
    QPainter painter(viewport());
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF view(viewport()->rect());
    const double size = std::max(5.0, std::round(view.height() / 5));
    const QRectF patch(view.right() + 1 - size - 2, view.bottom() + 1 - size * 0.6 - 2, size + 2, size * 0.6 + 2);
    painter.fillRect(patch, palette().color(QPalette::Base));
    const QPolygonF arrow{QPointF(patch.left() + 1, patch.top() + 1), QPointF(patch.right() - 1, patch.top() + 1),
                          QPointF(patch.center().x(), patch.bottom() - 1)};
    painter.setPen(Qt::NoPen);
    painter.setBrush(palette().color(QPalette::Text));
    painter.drawPolygon(arrow);
}

int PageTextBox::blockCount() const
{
    return document()->blockCount();
}

QString PageTextBox::OneLine(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral(" "));
    for (const QChar lineBreak : {QChar(u'\r'), QChar(u'\n'), QChar(QChar::LineSeparator),
                                  QChar(QChar::ParagraphSeparator)}) {
        text.replace(lineBreak, QChar(u' '));
    }
    return text;
}

QStringList PageTextBox::LocalFiles(const QMimeData* data)
{
    QStringList paths;
    if (data == nullptr || !data->hasUrls()) {
        return paths;
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile() && !url.toLocalFile().isEmpty()) {
            // toLocalFile() turns bytes that are no UTF-8 into U+FFFD; the
            // encoded path still holds them, and the file is named by them.
            const QByteArray bytes = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
            paths.append(QString::fromStdU16String(FromNativeName(std::string_view(bytes.constData(),
                                                                                      static_cast<size_t>(bytes.size())))));
        }
    }
    return paths;
}

bool PageTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    return source->hasText();
}

void PageTextBox::insertFromMimeData(const QMimeData* source)
{
    if (source->hasText()) {
        insertPlainText(OneLine(source->text()));
    }
    KeepCaretInView();
}

bool PageTextBox::AcceptFiles(QDropEvent* event) const
{
    if (LocalFiles(event->mimeData()).isEmpty()
        || !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return false;
    }
    event->setDropAction(Qt::CopyAction);
    event->accept();
    return true;
}

void PageTextBox::dragEnterEvent(QDragEnterEvent* event)
{
    AcceptFiles(event);
}

void PageTextBox::dragMoveEvent(QDragMoveEvent* event)
{
    AcceptFiles(event);
}

void PageTextBox::dropEvent(QDropEvent* event)
{
    if (AcceptFiles(event)) {
        emit filesDropped(LocalFiles(event->mimeData()));
    }
}

void PageTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    const bool wasComposing = composing_;
    composing_ = !event->preeditString().isEmpty();
    if (composing_) {
        QInputMethodEvent marked(event->preeditString(), Composition::Marked(*event, palette()));
        marked.setCommitString(event->commitString(), event->replacementStart(),
                               event->replacementLength());
        QTextEdit::inputMethodEvent(&marked);
        event->setAccepted(marked.isAccepted());
    } else {
        QTextEdit::inputMethodEvent(event);
    }
    // The composition's cursor moves without the caret.
    KeepCaretInView();
    // Some input methods (ibus in this Qt) only hide a cancelled
    // composition and commit it at the next change of focus.
    if (Composition::Cancels(wasComposing, *event)) {
        resetInputMethod_();
    }
}

void PageTextBox::ForgetCancelledComposition()
{
    if (!composing_) {
        resetInputMethod_();
    }
}

void PageTextBox::keyPressEvent(QKeyEvent* event)
{
    // The box's own scrolling shows whole lines, which a line of the page's
    // size rarely is.
    QTextEdit::keyPressEvent(event);
    KeepCaretInView();
}

void PageTextBox::resizeEvent(QResizeEvent* event)
{
    QTextEdit::resizeEvent(event);
    FitFont();
    KeepCaretInView();
}
