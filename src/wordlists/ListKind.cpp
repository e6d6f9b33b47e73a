/*
 * Tells the kind of a word list from its file name or its first line, and recognises the header
 * lines at the top of one. Recognise reads at most 128 units of the first line, whatever the
 * file's size. IsHeaderLine is also what the delimited reader uses to find where the header ends.
 */
#include "wordlists/ListKind.h"

#include <algorithm>
#include <string>

#include "platform/UnicodeCodec.h"

namespace {

// Folds only ASCII A to Z, which is all the extensions compared here need.
std::u16string Lower(std::u16string_view text)
{
    std::u16string lower(text);
    for (char16_t& c : lower) {
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return lower;
}

bool EndsWith(std::u16string_view name, std::u16string_view extension)
{
    // The name must be longer than the extension, so a name that is only ".csv" matches nothing;
    // extension is given in lower case.
    return name.size() > extension.size() && Lower(name.substr(name.size() - extension.size())) == extension;
}

// The first line as text: a UTF-16 mark names two-byte units; in every
// other encoding the header's ASCII reads as itself.
std::u16string FirstLine(std::string_view bytes)
{
    constexpr size_t Enough = 128;
    std::u16string text;
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) {
        // Up to 256 bytes after the mark, rounded down to an even count so no half unit is
        // decoded; the flag is true for the FE FF mark, the big-endian order.
        const std::string_view units = bytes.substr(2, std::min(Enough * 2, bytes.size() - 2) & ~size_t{1});
        text = UnicodeCodec::DecodeUtf16(units, bytes[0] == '\xFE');
    } else {
        if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
        bytes = bytes.substr(0, Enough);
        // Each byte becomes one unit; non-ASCII bytes come out wrong, but only the ASCII header
        // keys are compared.
        text.assign(bytes.begin(), bytes.end());
    }
    return text.substr(0, text.find_first_of(u"\r\n"));
}

}  // namespace

namespace ListKinds {

ListKind Recognise(std::u16string_view fileName, std::string_view bytes)
{
    // The extension wins over the content, so a .csv file that starts with a header line still
    // reads as Csv.
    if (EndsWith(fileName, u".tsv")) return ListKind::Tsv;
    if (EndsWith(fileName, u".csv")) return ListKind::Csv;
    if (EndsWith(fileName, u".kvtml")) return ListKind::Kvtml;
    const std::u16string first = FirstLine(bytes);
    // Only these three keys mark a file with another name; one that starts with another header
    // line such as "#tags:" is not recognised.
    for (std::u16string_view key : {u"#separator:", u"#html:", u"#columns:"}) {
        if (first.starts_with(key)) return ListKind::Tsv;
    }
    return ListKind::None;
}

bool IsHeaderLine(std::u16string_view line)
{
    static constexpr std::u16string_view Keys[] = {
        u"separator", u"html", u"columns", u"tags", u"deck", u"notetype", u"guid",
        u"tags column", u"deck column", u"notetype column", u"guid column", u"if matches"};
    if (!line.starts_with(u'#')) return false;
    const size_t colon = line.find(u':');
    if (colon == std::u16string_view::npos) return false;
    // The key must match exactly between "#" and the first colon: "#separator :tab" is no header
    // line.
    const std::u16string_view key = line.substr(1, colon - 1);
    return std::find(std::begin(Keys), std::end(Keys), key) != std::end(Keys);
}

}  // namespace ListKinds
