#include "windows/PageTextBox.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QInputMethod>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QUrl>

#include <algorithm>
#include <cmath>

#include "platform/NativeName.h"
#include "windows/Composition.h"

namespace {

// The room the box keeps around its text, as far as the box has room for it.
constexpr double TextMargin = 2;

// A paragraph break the user made is a line end of the page.
char16_t FromBox(QChar c)
{
    return c == QChar::ParagraphSeparator ? u'\n' : c.unicode();
}

std::u16string FromBox(QStringView text)
{
    std::u16string page(static_cast<size_t>(text.size()), u'\0');
    std::transform(text.begin(), text.end(), page.begin(), [](QChar c) { return FromBox(c); });
    return page;
}

}  // namespace

PageTextBox::PageTextBox(QWidget* parent) : QTextEdit(parent)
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
    connect(this, &QTextEdit::textChanged, this, &PageTextBox::KeepCaretInView);
    connect(document(), &QTextDocument::contentsChange, this, &PageTextBox::FollowChange);
}

void PageTextBox::ShowPageText(const std::u16string& text)
{
    setPlainText(QString::fromStdU16String(text));
    // CR LF would be one break of the document; a page read from a file
    // holds neither.
    if (static_cast<size_t>(document()->characterCount() - 1) == text.size()) {
        pageText_ = text;
    }
}

std::u16string PageTextBox::PageText() const
{
    if (static_cast<size_t>(document()->characterCount() - 1) != pageText_.size()) {
        return FromBox(document()->toRawText());
    }
    return pageText_;
}

void PageTextBox::FollowChange(int position, int removed, int added)
{
    const QString box = document()->toRawText();
    const size_t size = pageText_.size();
    // The document's last paragraph end is no character of the page.
    const size_t from = std::min(static_cast<size_t>(position), size);
    const size_t oldEnd = std::min(static_cast<size_t>(position) + removed, size);
    const size_t newEnd = std::min(static_cast<size_t>(position) + added, static_cast<size_t>(box.size()));
    if (from > newEnd || size - (oldEnd - from) + (newEnd - from) != static_cast<size_t>(box.size())) {
        pageText_ = FromBox(box);
        return;
    }
    const QStringView typed = QStringView(box).mid(from, newEnd - from);
    pageText_.replace(from, oldEnd - from, FromBox(typed));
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
    QFont shown = namedFont_;
    if (standIn_) {
        const QString key = MeasureKey(namedFont_) + QString::number(room);
        auto found = fitted_.constFind(key);
        if (found == fitted_.constEnd()) {
            found = fitted_.insert(key, LineInk::FittedStandIn(namedFont_, this, room));
        }
        shown = *found;
    }
    if (document()->defaultFont() != shown) {
        document()->setDefaultFont(shown);
    }
    const QString key = MeasureKey(shown);
    auto ink = inks_.constFind(key);
    if (ink == inks_.constEnd()) {
        ink = inks_.insert(key, LineInk::Of(shown, this));
    }
    shownInk_ = *ink;
}

QFont PageTextBox::ShownFont() const
{
    return document()->defaultFont();
}

QString PageTextBox::MeasureKey(const QFont& font) const
{
    return font.key() + u'/' + QString::number(logicalDpiY()) + u'/';
}

QRectF PageTextBox::CaretInk() const
{
    const QRectF caret = cursorRect();
    const QTextBlock block = document()->findBlock(textCursor().position());
    const QTextLayout* layout = block.layout();
    if (layout == nullptr) {
        return caret;
    }
    const QRectF blockRect = document()->documentLayout()->blockBoundingRect(block);
    const double scrolled = verticalScrollBar()->value();
    const double middle = caret.center().y() + scrolled - blockRect.top();
    for (int i = 0; i < layout->lineCount(); ++i) {
        const QTextLine line = layout->lineAt(i);
        if (middle >= line.y() && middle < line.y() + line.height()) {
            const LineInk& ink = shownInk_;
            const double baseLine = blockRect.top() + line.y() + line.ascent() - scrolled;
            return {caret.left(), baseLine - ink.Above, caret.width(), ink.Height()};
        }
    }
    return caret;
}

void PageTextBox::KeepCaretInView()
{
    const QRectF ink = CaretInk();
    QScrollBar* vertical = verticalScrollBar();
    const double height = viewport()->height();
    const double scrolled = vertical->value();
    const double top = ink.top() + scrolled;
    const double bottom = ink.bottom() + scrolled;
    double target = scrolled;
    if (ink.height() > height) {
        target = std::round((top + bottom - height) / 2);
    } else {
        const double room = std::min(TextMargin, (height - ink.height()) / 2);
        if (bottom + room <= height) {
            target = 0;
        } else if (top - room < scrolled) {
            target = std::round(top - room);
        } else if (bottom + room > scrolled + height) {
            target = std::round(bottom + room - height);
        }
    }
    vertical->setValue(static_cast<int>(target));

    // A letter wider than the box stands on a line of its own and reaches
    // past its right edge.
    QScrollBar* horizontal = horizontalScrollBar();
    const double width = viewport()->width();
    if (ink.left() < 0) {
        horizontal->setValue(horizontal->value() + static_cast<int>(std::floor(ink.left())));
    } else if (ink.right() > width) {
        horizontal->setValue(horizontal->value() + static_cast<int>(std::ceil(ink.right() - width)));
    }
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
