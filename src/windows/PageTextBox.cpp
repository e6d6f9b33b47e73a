#include "windows/PageTextBox.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTextDocument>
#include <QUrl>

#include <algorithm>

#include "platform/NativeName.h"
#include "windows/Composition.h"

PageTextBox::PageTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    setAcceptDrops(true);
    document()->setDocumentMargin(2);
    resetInputMethod_ = [] { QGuiApplication::inputMethod()->reset(); };
}

std::u16string PageTextBox::PageText() const
{
    QString text = document()->toRawText();
    text.replace(QChar::ParagraphSeparator, QChar(u'\n'));
    return text.toStdU16String();
}

void PageTextBox::FitLineToBox()
{
    // The letters of a Windows Japanese font rise 0.86 of the size above
    // their base line; the room above that is what we take away.
    constexpr double usualAscent = 0.86;
    const double size = QFontInfo(font()).pixelSize();
    const int extra = static_cast<int>(QFontMetricsF(font()).ascent() - usualAscent * size);
    const int shift = std::max(0, extra);
    if (shift != viewportShift_) {
        viewportShift_ = shift;
        setViewportMargins(0, -shift, 0, 0);
    }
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
        QPlainTextEdit::inputMethodEvent(&marked);
        event->setAccepted(marked.isAccepted());
    } else {
        QPlainTextEdit::inputMethodEvent(event);
    }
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
