#include "windows/KeptPageText.h"

#include <QTextDocument>

#include <algorithm>

namespace {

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

void KeptPageText::Shown(const std::u16string& text)
{
    // CR LF would be one break of the document; a page read from a file
    // holds neither.
    if (static_cast<size_t>(document_.characterCount() - 1) == text.size()) {
        text_ = text;
    }
}

std::u16string KeptPageText::Text() const
{
    if (static_cast<size_t>(document_.characterCount() - 1) != text_.size()) {
        return FromBox(document_.toRawText());
    }
    return text_;
}

void KeptPageText::Follow(int position, int removed, int added)
{
    const QString box = document_.toRawText();
    const size_t size = text_.size();
    // The document's last paragraph end is no character of the page.
    const size_t from = std::min(static_cast<size_t>(position), size);
    const size_t oldEnd = std::min(static_cast<size_t>(position) + removed, size);
    const size_t newEnd = std::min(static_cast<size_t>(position) + added, static_cast<size_t>(box.size()));
    if (from > newEnd || size - (oldEnd - from) + (newEnd - from) != static_cast<size_t>(box.size())) {
        text_ = FromBox(box);
        return;
    }
    const QStringView typed = QStringView(box).mid(from, newEnd - from);
    text_.replace(from, oldEnd - from, FromBox(typed));
}
