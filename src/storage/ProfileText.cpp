/*
 * Reads and edits a profile of sections and key=value lines held as a list of lines, each keeping
 * its own line end, so that Bytes gives back untouched lines byte for byte. The constructor splits
 * the bytes. FindSection and FindKey search the lines and return the line count when nothing is
 * found. Read and Write build on those two searches, and Write places a new line through Insert.
 */
#include "storage/ProfileText.h"

#include "platform/AnsiCodec.h"

namespace {

constexpr std::string_view Blanks = " \t";

// Trims spaces and tabs from both ends, so " a b\t" becomes "a b", and text of blanks only becomes
// empty.
std::string_view Trim(std::string_view s) {
    size_t first = s.find_first_not_of(Blanks);
    if (first == std::string_view::npos) return {};
    size_t last = s.find_last_not_of(Blanks);
    return s.substr(first, last - first + 1);
}

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Letter case is ignored for single-byte characters only: the second byte of
// a double-byte character may look like an ASCII letter and must match exactly.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (AnsiCodec::IsLeadByte(static_cast<unsigned char>(a[i]))) {
            if (a[i] != b[i] || (i + 1 < a.size() && a[i + 1] != b[i + 1])) return false;
            // Skips the trail byte, which has already been compared exactly.
            ++i;
        } else if (FoldAscii(a[i]) != FoldAscii(b[i])) {
            return false;
        }
    }
    return true;
}

// Any line whose trimmed text begins with '[' counts as a section, even without ']'. "[ Main ]x"
// names "Main", and "[Main" names "Main".
bool SectionName(std::string_view line, std::string_view& name) {
    std::string_view t = Trim(line);
    if (t.empty() || t.front() != '[') return false;
    size_t close = t.find(']');
    name = Trim(t.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
    return true;
}

// Splits at the first '=', so a value may hold '='. "a = b=c" gives the key "a" and the value
// "b=c".
bool KeyValue(std::string_view line, std::string_view& key, std::string_view& value) {
    size_t equals = line.find('=');
    if (equals == std::string_view::npos) return false;
    key = Trim(line.substr(0, equals));
    value = Trim(line.substr(equals + 1));
    return true;
}

}  // namespace

ProfileText::ProfileText(std::string_view bytes) {
    size_t start = 0;
    while (start < bytes.size()) {
        size_t stop = bytes.find_first_of("\r\n", start);
        if (stop == std::string_view::npos) {
            // A last line without an end keeps an empty end, so Bytes adds none.
            lines_.push_back({std::string(bytes.substr(start)), ""});
            break;
        }
        size_t next = stop + 1;
        // A CR followed by an LF is one end of two bytes; a lone CR or a lone LF is one byte.
        if (bytes[stop] == '\r' && next < bytes.size() && bytes[next] == '\n') ++next;
        lines_.push_back({std::string(bytes.substr(start, stop - start)),
                          std::string(bytes.substr(stop, next - stop))});
        start = next;
    }
}

size_t ProfileText::FindSection(std::string_view section) const {
    std::string_view name;
    for (size_t i = 0; i < lines_.size(); ++i)
        if (SectionName(lines_[i].text, name) && SameName(name, Trim(section))) return i;
    return lines_.size();
}

size_t ProfileText::FindKey(size_t sectionLine, std::string_view key) const {
    std::string_view name, k, v;
    for (size_t i = sectionLine + 1; i < lines_.size(); ++i) {
        // A key belongs to its section only up to the next section line.
        if (SectionName(lines_[i].text, name)) break;
        if (KeyValue(lines_[i].text, k, v) && SameName(k, Trim(key))) return i;
    }
    return lines_.size();
}

std::string ProfileText::Read(std::string_view section, std::string_view key) const {
    size_t s = FindSection(section);
    // A missing section or key reads as an empty string, the same as a key with an empty value.
    if (s == lines_.size()) return {};
    size_t k = FindKey(s, key);
    if (k == lines_.size()) return {};
    std::string_view name, value;
    KeyValue(lines_[k].text, name, value);
    return std::string(value);
}

void ProfileText::Insert(size_t at, std::string text) {
    // A last line without an end gets CR LF first, or the new line would join it in Bytes.
    if (at > 0 && lines_[at - 1].end.empty()) lines_[at - 1].end = "\r\n";
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), Line{std::move(text), "\r\n"});
}

void ProfileText::Write(std::string_view section, std::string_view key, std::string_view value) {
    // The key is trimmed but the value is written exactly as given.
    std::string line = std::string(Trim(key)) + "=" + std::string(value);
    size_t s = FindSection(section);
    // A missing section is appended at the end, followed by its key.
    if (s == lines_.size()) {
        Insert(lines_.size(), std::string("[").append(Trim(section)).append("]"));
        Insert(lines_.size(), std::move(line));
        return;
    }
    size_t k = FindKey(s, key);
    if (k != lines_.size()) {
        lines_[k].text = std::move(line);
        return;
    }
    // After the section's last line that holds anything, so blank lines that
    // part it from the next section stay where they are.
    size_t last = s;
    std::string_view name;
    for (size_t i = s + 1; i < lines_.size() && !SectionName(lines_[i].text, name); ++i)
        if (!Trim(lines_[i].text).empty()) last = i;
    // With no other line in the section holding anything, the key goes straight after the section
    // line.
    Insert(last + 1, std::move(line));
}

std::string ProfileText::Bytes() const {
    std::string bytes;
    for (const Line& line : lines_) bytes += line.text + line.end;
    return bytes;
}
