/*
 * Parses the text of a tab- or comma-separated word list into leaves and odd rows. Read builds a
 * Reader over the text and the result, then runs ReadHeader, which consumes the header lines at
 * the top and returns the separator and the dropped columns, and then ReadRows, which carries on
 * from where the header stopped. The Reader keeps one cursor (pos_) and the line number of that
 * cursor (line_), and SkipLineEnd advances both together, so an odd row is recorded under the line
 * where it started. Each row's fields are views into the text or into quoted_ until AddLeaf copies
 * them into a leaf.
 */
#include "wordlists/DelimitedList.h"

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

namespace {

// Joins the third and later non-empty columns onto the meaning: "dog", "", "canine" in columns 2
// to 4 give "dog / canine".
constexpr std::u16string_view FieldJoin = u" / ";

bool IsLineEnd(char16_t c) { return c == u'\r' || c == u'\n'; }

// What the header lines decide for the rows; with no separator header line, ReadHeader leaves the
// tab or the CSV guess.
struct Layout {
    char16_t Separator = u'\t';
    std::vector<size_t> Dropped;  // columns from 0 that are no part of the note
};

class Reader {
public:
    Reader(std::u16string_view text, ListContent& content) : text_(text), content_(content) {}

    Layout ReadHeader(ListKind kind)
    {
        Layout layout;
        // The guess is made first so that a separator header line, applied in the loop below,
        // overrides it.
        layout.Separator = kind == ListKind::Csv ? GuessCsvSeparator() : u'\t';
        while (pos_ < text_.size()) {
            const size_t end = LineEndFrom(pos_);
            const std::u16string_view line = text_.substr(pos_, end - pos_);
            // Only lines at the very top count: the first line that is not a header line, a blank
            // line included, ends the header.
            if (!ListKinds::IsHeaderLine(line)) break;
            Apply(line, layout);
            pos_ = end;
            SkipLineEnd();
        }
        return layout;
    }

    void ReadRows(const Layout& layout)
    {
        std::vector<std::u16string_view> fields;
        while (pos_ < text_.size()) {
            // Blank lines make no row, but SkipLineEnd still counts them, so later rows keep their
            // true line numbers.
            if (IsLineEnd(text_[pos_])) {
                SkipLineEnd();
                continue;
            }
            const size_t rowStart = pos_;
            const size_t rowLine = line_;
            fields.clear();
            // The previous row's unescaped fields can go, since AddLeaf has already copied them
            // into its leaf.
            quoted_.clear();
            if (!ReadRow(layout.Separator, fields)) {
                KeepRawLine(rowStart, rowLine);
                continue;
            }
            AddLeaf(Drop(fields, layout.Dropped), rowLine);
        }
    }

private:
    // The index of the next CR or LF at or after from, or the text's size when from is on the last
    // line.
    size_t LineEndFrom(size_t from) const
    {
        const size_t end = text_.find_first_of(u"\r\n", from);
        return end == std::u16string_view::npos ? text_.size() : end;
    }

    // Steps over one line end, CR LF counting as one, and counts one line; at the end of the text
    // it does nothing.
    void SkipLineEnd()
    {
        if (pos_ >= text_.size()) return;
        if (text_[pos_] == u'\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n') ++pos_;
        ++pos_;
        ++line_;
    }

    char16_t GuessCsvSeparator() const
    {
        size_t start = 0;
        // The first line that is no header line tells.
        for (;;) {
            const size_t end = LineEndFrom(start);
            const std::u16string_view line = text_.substr(start, end - start);
            // The second test stops at the last line even when it is a header line, so a file of
            // header lines only is guessed from its last line; blank lines between header lines
            // are skipped below.
            if (!ListKinds::IsHeaderLine(line) || end >= text_.size()) {
                // A spreadsheet's "Unicode text" is tab-separated whatever its name,
                // and a raw tab is rare in a comma-separated file.
                if (line.find(u'\t') != std::u16string_view::npos) return u'\t';
                if (line.find(u',') != std::u16string_view::npos) return u',';
                if (line.find(u';') != std::u16string_view::npos) return u';';
                return u',';
            }
            start = end;
            while (start < text_.size() && IsLineEnd(text_[start])) ++start;
        }
    }

    // Called only for lines IsHeaderLine accepted, so a colon is present and the key lies between
    // "#" and it. A column header gives a column counted from 1, stored from 0: "#tags column:3"
    // drops the third field. An empty value, zero, a non-digit, or a number still going once past
    // 1000 drops nothing.
    static void Apply(std::u16string_view line, Layout& layout)
    {
        const size_t colon = line.find(u':');
        const std::u16string_view key = line.substr(1, colon - 1);
        const std::u16string_view value = line.substr(colon + 1);
        if (key == u"separator") {
            static constexpr std::pair<std::u16string_view, char16_t> Names[] = {
                {u"tab", u'\t'}, {u"comma", u','}, {u"semicolon", u';'},
                {u"space", u' '}, {u"pipe", u'|'}, {u"colon", u':'}};
            for (const auto& [name, separator] : Names) {
                if (value == name) layout.Separator = separator;
            }
            // A one-character value names itself, so "#separator:;" gives a semicolon; a longer
            // unknown name leaves the separator as it was.
            if (value.size() == 1) layout.Separator = value[0];
        } else if (key.ends_with(u" column")) {
            size_t column = 0;
            for (char16_t c : value) {
                if (c < u'0' || c > u'9' || column > 1000) return;
                column = column * 10 + (c - u'0');
            }
            if (column > 0) layout.Dropped.push_back(column - 1);
        }
    }

    // Reads one row into fields; false when a quote is never closed.
    bool ReadRow(char16_t separator, std::vector<std::u16string_view>& fields)
    {
        // Each pass reads one field, then either steps over a separator for the next or ends the
        // row at a line end or the end of text. A separator just before the line end yields a
        // trailing empty field: "a,b," gives a, b and an empty field.
        for (;;) {
            if (pos_ < text_.size() && text_[pos_] == u'"') {
                // A deque keeps its strings in place as it grows.
                std::u16string& field = quoted_.emplace_back();
                if (!ReadQuoted(separator, field)) return false;
                // The view points into the deque's string and stays valid until quoted_ is cleared
                // for the next row.
                fields.push_back(field);
            } else {
                size_t end = pos_;
                while (end < text_.size() && text_[end] != separator && !IsLineEnd(text_[end])) ++end;
                fields.push_back(text_.substr(pos_, end - pos_));
                pos_ = end;
            }
            if (pos_ < text_.size() && text_[pos_] == separator) {
                ++pos_;
                continue;
            }
            SkipLineEnd();
            return true;
        }
    }

    // Starts just after the opening quote at pos_. A doubled quote gives one quote; a line break,
    // CR LF as one, gives a space and is counted so that line_ moves past it. pos_ and line_
    // change only on success. Example: "say ""hi""" reads as say "hi".
    bool ReadQuoted(char16_t separator, std::u16string& field)
    {
        size_t p = pos_ + 1;
        size_t breaks = 0;
        for (;;) {
            if (p >= text_.size()) return false;
            const char16_t c = text_[p];
            if (c == u'"') {
                if (p + 1 < text_.size() && text_[p + 1] == u'"') {
                    field += u'"';
                    p += 2;
                    continue;
                }
                ++p;
                break;
            }
            if (IsLineEnd(c)) {
                if (c == u'\r' && p + 1 < text_.size() && text_[p + 1] == u'\n') ++p;
                ++breaks;
                field += u' ';
            } else {
                field += c;
            }
            ++p;
        }
        // What follows the closing quote up to the separator is kept as written.
        while (p < text_.size() && text_[p] != separator && !IsLineEnd(text_[p])) field += text_[p++];
        pos_ = p;
        line_ += breaks;
        return true;
    }

    // A row whose quote is never closed: its first line, as written, is the
    // word, and the rows after it are read as if the quote were not there.
    void KeepRawLine(size_t rowStart, size_t rowLine)
    {
        // Restarting from rowStart discards any quoted fields already read in this row, and
        // resetting line_ discards the breaks they counted.
        pos_ = LineEndFrom(rowStart);
        line_ = rowLine;
        // The word is the raw first line, opening quote included, and the meaning is empty.
        content_.Leaves.push_back({std::u16string(text_.substr(rowStart, pos_ - rowStart)), {}});
        content_.Odd.push_back({rowLine, OddRow::Reason::OpenQuote});
        SkipLineEnd();
    }

    // Removes the fields whose 0-based index is in dropped, in place, and returns the same vector.
    // If every field goes, one empty field is left so that AddLeaf always has a word; a,b,c with
    // columns 2 and 3 dropped leaves only a, which reads as a one-column row.
    static std::vector<std::u16string_view>& Drop(std::vector<std::u16string_view>& fields,
                                                  const std::vector<size_t>& dropped)
    {
        if (dropped.empty()) return fields;
        std::vector<std::u16string_view> kept;
        for (size_t i = 0; i < fields.size(); ++i) {
            if (std::find(dropped.begin(), dropped.end(), i) == dropped.end()) kept.push_back(fields[i]);
        }
        fields = std::move(kept);
        if (fields.empty()) fields.emplace_back();
        return fields;
    }

    void AddLeaf(const std::vector<std::u16string_view>& fields, size_t rowLine)
    {
        ListLeaf& leaf = content_.Leaves.emplace_back();
        // fields is never empty here: ReadRow pushes at least one field and Drop keeps one.
        leaf.Word = fields[0];
        if (fields.size() < 2) {
            // A one-column row is still a leaf, with an empty meaning, and is reported by its
            // starting line.
            content_.Odd.push_back({rowLine, OddRow::Reason::OneColumn});
            return;
        }
        leaf.Meaning = fields[1];
        // Empty columns a spreadsheet pads its rows with add nothing.
        for (size_t i = 2; i < fields.size(); ++i) {
            if (fields[i].empty()) continue;
            leaf.Meaning += FieldJoin;
            leaf.Meaning += fields[i];
        }
    }

    std::u16string_view text_;
    ListContent& content_;
    // Unescaped quoted fields of the current row, cleared at the start of each row.
    std::deque<std::u16string> quoted_;
    size_t pos_ = 0;
    // The line pos_ is on, counted from 1 as OddRow::Line expects.
    size_t line_ = 1;
};

}  // namespace

namespace DelimitedList {

// Header before rows: ReadRows starts where ReadHeader left pos_ and line_.
ListContent Read(std::u16string_view text, ListKind kind)
{
    ListContent content;
    Reader reader(text, content);
    const Layout layout = reader.ReadHeader(kind);
    reader.ReadRows(layout);
    return content;
}

}  // namespace DelimitedList
