/*
 * Turns a book's pages into leaves and writes leaves as TSV or CSV bytes. LeavesOf pairs the pages
 * and flattens each to one line, and Tsv and Csv quote only the fields that would otherwise read
 * back differently through the delimited reader.
 */
#include "wordlists/ListWriters.h"

#include <algorithm>

#include "core/PageStore.h"
#include "platform/UnicodeCodec.h"

namespace {

// A tab or a line break would split a field or a row, so each becomes a space.
std::u16string OneLine(std::u16string text)
{
    std::replace_if(text.begin(), text.end(), [](char16_t c) { return c == u'\t' || c == u'\r' || c == u'\n'; },
                    u' ');
    return text;
}

// Doubles every quote inside, which the reader undoes for a quoted field.
void AppendQuoted(std::u16string& row, const std::u16string& field)
{
    row += u'"';
    for (char16_t c : field) {
        if (c == u'"') row += u'"';
        row += c;
    }
    row += u'"';
}

void AppendField(std::u16string& row, const std::u16string& field, bool quoted)
{
    if (quoted) {
        AppendQuoted(row, field);
    } else {
        row += field;
    }
}

// A leading quote would open a quoted field when read back, and a leading "#" could make a row
// read as a header line.
bool StartsAsMarkup(const std::u16string& field)
{
    return !field.empty() && (field[0] == u'"' || field[0] == u'#');
}

bool NeedsCsvQuotes(const std::u16string& field)
{
    // A comma would split the field and a quote inside it would be read as part of the quoting.
    return StartsAsMarkup(field) || field.find_first_of(u",\"") != std::u16string::npos;
}

}  // namespace

namespace ListWriters {

std::vector<ListLeaf> LeavesOf(const PageStore& store)
{
    std::vector<ListLeaf> leaves;
    const int count = store.PageCount;
    // Odd pages are words and the next page is the meaning: with PageCount 5 the leaves are pages
    // 1 and 2, 3 and 4, and 5 with an empty meaning.
    for (int page = 1; page <= count; page += 2) {
        ListLeaf& leaf = leaves.emplace_back();
        leaf.Word = OneLine(std::u16string(store.PageText(page)));
        if (page + 1 <= count) leaf.Meaning = OneLine(std::u16string(store.PageText(page + 1)));
    }
    return leaves;
}

std::string Tsv(const std::vector<ListLeaf>& leaves)
{
    // These header lines also let ListKinds::Recognise know the file by its first line when it has
    // another extension.
    std::u16string text = u"#separator:tab\n#html:false\n";
    for (const ListLeaf& leaf : leaves) {
        AppendField(text, leaf.Word, StartsAsMarkup(leaf.Word));
        text += u'\t';
        AppendField(text, leaf.Meaning, StartsAsMarkup(leaf.Meaning));
        text += u'\n';
    }
    return UnicodeCodec::EncodeUtf8(text);
}

std::string Csv(const std::vector<ListLeaf>& leaves)
{
    std::u16string text;
    for (const ListLeaf& leaf : leaves) {
        AppendField(text, leaf.Word, NeedsCsvQuotes(leaf.Word));
        text += u',';
        AppendField(text, leaf.Meaning, NeedsCsvQuotes(leaf.Meaning));
        text += u"\r\n";
    }
    // The mark is prepended to the encoded rows as raw UTF-8 bytes.
    return "\xEF\xBB\xBF" + UnicodeCodec::EncodeUtf8(text);
}

}  // namespace ListWriters
