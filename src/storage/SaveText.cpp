/*
 * Turns the pages into the bytes of a save, and asks the user only when the code page conversion
 * reports characters it could not hold. Prepare writes once in the book's own format and returns
 * at once when nothing was lost. Otherwise Question builds the prompt from the lost characters,
 * and the answer picks one of three results: a second write in UTF-8, the first bytes flagged as
 * differing, or no result. ShowWhatWasSaved encodes each page again and replaces the text of pages
 * that lose characters, so they match what the code page kept.
 */
#include "storage/SaveText.h"

#include <vector>

#include "core/PageStore.h"
#include "platform/AnsiCodec.h"
#include "platform/MessageBox.h"
#include "storage/BookSource.h"
#include "storage/BookText.h"

namespace {

// At most five different characters are named, so a report of hundreds still gives a short
// question.
constexpr size_t NamedCharacters = 5;

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

namespace SaveText {

std::u16string Question(std::u16string_view unholdable)
{
    std::vector<std::u16string_view> named;
    for (size_t at = 0; at < unholdable.size() && named.size() < NamedCharacters;) {
        // A surrogate pair is one character of two code units and is taken whole, so "😀é" gives
        // widths 2 then 1; a high surrogate at the end, or one not followed by a low surrogate,
        // counts alone.
        const size_t width = IsHighSurrogate(unholdable[at]) && at + 1 < unholdable.size()
                                     && IsLowSurrogate(unholdable[at + 1])
                                 ? 2
                                 : 1;
        const std::u16string_view character = unholdable.substr(at, width);
        // A repeated character is skipped and does not count toward the five, so "ééx" names only
        // é and x.
        bool seen = false;
        for (std::u16string_view earlier : named) seen = seen || earlier == character;
        if (!seen) named.push_back(character);
        at += width;
    }
    std::u16string text = u"このカード綴には Shift-JIS で保存できない文字（";
    for (size_t i = 0; i < named.size(); ++i) {
        if (i > 0) text += u' ';
        text += named[i];
    }
    text += u"）があります。UTF-8 で保存しますか？";
    return text;
}

std::optional<Prepared> Prepare(const PageStore& store, BookSource& source, MessageBox& messages,
                                AnsiCodec& codec)
{
    std::u16string unholdable;
    Prepared prepared;
    // The first write always uses the book's current format and collects in unholdable the
    // characters the code page lost.
    prepared.Bytes = BookText::WritePages(store, source, source.Format, codec, &unholdable);
    if (unholdable.empty()) return prepared;

    switch (messages.Show(Question(unholdable), MessageBox::YesNoCancel + MessageBox::Question)) {
    case MessageBox::Yes:
        // The format is changed on source itself before the second write, so later saves of this
        // book stay UTF-8; the rewrite asks for no report.
        source.Format.Encoding = BookFormat::TextEncoding::Utf8;
        source.Format.Mark = true;
        prepared.Bytes = BookText::WritePages(store, source, source.Format, codec);
        return prepared;
    case MessageBox::No:
        // The first bytes, holding "?" for each lost character, are kept as they are.
        prepared.PagesDiffer = true;
        return prepared;
    // Cancel, and any answer other than Yes or No, gives no bytes, so nothing is written.
    default:
        return std::nullopt;
    }
}

void ShowWhatWasSaved(PageStore& store, AnsiCodec& codec)
{
    for (int page = 1; page <= store.PageCount; ++page) {
        std::u16string unholdable;
        const std::string bytes = codec.Encode(store.PageText(page), &unholdable);
        // Only pages that lost characters are replaced, with their bytes decoded back, so every
        // other page keeps its text untouched.
        if (!unholdable.empty()) store.PageText(page) = codec.Decode(bytes);
    }
}

}  // namespace SaveText
