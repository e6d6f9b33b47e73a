#include "storage/BookText.h"

#include <algorithm>
#include <cstring>

#include "core/PageStore.h"
#include "platform/RunError.h"
#include "storage/BookSource.h"

namespace {

// The end of the line that starts at start: the first CR or LF from there.
// Most units lie above both line ends: one comparison passes them.
template <typename Char>
class LineEnds {
public:
    explicit LineEnds(std::basic_string_view<Char> text) : text_(text) {}
    size_t From(size_t start)
    {
        size_t at = start;
        while (at < text_.size() && (text_[at] > Char('\r') || (text_[at] != Char('\r') && text_[at] != Char('\n'))))
            ++at;
        return at;
    }

private:
    std::basic_string_view<Char> text_;
};

// In bytes, memchr finds each kind of end far faster; the next of each is
// kept until the lines have passed it, so that a file with one kind of end
// is not searched again for the other at every line.
template <>
class LineEnds<char> {
public:
    explicit LineEnds(std::string_view text) : text_(text), cr_(Next('\r', 0)), lf_(Next('\n', 0)) {}
    size_t From(size_t start)
    {
        if (cr_ < start) cr_ = Next('\r', start);
        if (lf_ < start) lf_ = Next('\n', start);
        return std::min(cr_, lf_);
    }

private:
    size_t Next(char end, size_t start) const
    {
        const void* found = std::memchr(text_.data() + start, end, text_.size() - start);
        return found ? static_cast<size_t>(static_cast<const char*>(found) - text_.data()) : text_.size();
    }

    std::string_view text_;
    size_t cr_;
    size_t lf_;
};

template <typename Char>
std::vector<BookText::LineSpan> Find(std::basic_string_view<Char> text)
{
    std::vector<BookText::LineSpan> lines;
    const size_t size = text.size();
    LineEnds<Char> ends(text);
    size_t start = 0;
    while (start < size) {
        if (lines.size() == static_cast<size_t>(MaxPages))
            throw RunError(ErrorNumber::SubscriptOutOfRange);
        const size_t at = ends.From(start);
        size_t end = 0;
        if (at < size) end = text[at] == Char('\r') && at + 1 < size && text[at + 1] == Char('\n') ? 2 : 1;
        lines.push_back({static_cast<uint32_t>(start), static_cast<uint32_t>(at - start), static_cast<uint8_t>(end)});
        start = at + end;
    }
    return lines;
}

}  // namespace

namespace BookText {

std::vector<LineSpan> FindLines(std::u16string_view text) { return Find(text); }
std::vector<LineSpan> FindLines(std::string_view bytes) { return Find(bytes); }

std::vector<std::u16string_view> SplitLines(std::u16string_view text)
{
    std::vector<std::u16string_view> lines;
    for (const LineSpan& span : FindLines(text)) lines.push_back(text.substr(span.Start, span.Length));
    return lines;
}

void ReadPages(PageStore& store, BookSource& source)
{
    const size_t lines = source.LineCount();
    // Each page takes its line at its exact length, decoded once.
    for (size_t i = 0; i < lines; ++i) {
        const int page = static_cast<int>(i + 1);
        source.LineInto(i, store.PageText(page));
    }
    source.ForgetBytesIfWrittenBackAlike();
    store.PageCount = static_cast<int16_t>(std::max<size_t>(lines, 2));
    // Origins lead a save to the kept bytes; without them there is nothing
    // to lead to.
    store.ForgetOrigins();
    for (size_t line = 1; line <= source.LineCount(); ++line) {
        store.SetPageOrigin(static_cast<int>(line), static_cast<int32_t>(line));
    }
}

std::string WritePages(const PageStore& store, const BookSource& source, const BookFormat& format,
                       AnsiCodec& codec, std::u16string* unholdable)
{
    const bool keepBytes = source.KeepsBytesFor(format);
    const std::u16string_view lineEnd = format.LineEndText();
    std::string bytes = format.MarkBytes();
    // Pages in a row that need encoding go to the codec in one piece.
    std::u16string pending;
    auto flush = [&] {
        bytes += format.Encode(pending, codec, unholdable);
        pending.clear();
    };
    for (int page = 1; page <= store.PageCount; ++page) {
        const std::u16string_view text = store.PageText(page);
        const auto line = static_cast<size_t>(store.PageOrigin(page)) - 1;
        if (keepBytes && line < source.LineCount() && source.LineIs(line, text)) {
            if (!pending.empty()) flush();
            bytes += source.LineBytes(line);
        } else {
            pending += text;
        }
        pending += lineEnd;
    }
    flush();
    return bytes;
}

}  // namespace BookText
