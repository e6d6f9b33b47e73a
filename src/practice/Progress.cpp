/*
 * Holds a book's practice records in one map per hidden side, each keyed by leaf key, and turns
 * them to and from text. Write emits the header, then every R line, then every L line, each side
 * sorted by key. Read checks the header, parses each line through Fields and ParseLine into a
 * fresh Progress, and gives nothing at the first bad line.
 */
#include "practice/Progress.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <vector>

namespace {

// Every file's first line must be exactly this, so a file with any other first line reads as no
// progress.
constexpr std::string_view Header = "cardtsuzuri practice 1";

// Beyond any date a person practises on; keeps the sums within range.
constexpr PracticeDay FarestDay = 1'000'000;

template <typename Number>
bool ParseNumber(std::string_view text, Number& value, int base = 10)
{
    // An empty field, as between two spaces in a row, is refused here.
    if (text.empty() || text.front() == '+') {
        return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // The whole field must be the number: "3x" parses 3, but end stops short of the field's end,
    // so the field is refused.
    return error == std::errc() && end == text.data() + text.size();
}

std::vector<std::string_view> Fields(std::string_view line)
{
    std::vector<std::string_view> fields;
    size_t start = 0;
    // The loop runs while start <= size, so a trailing space yields a last empty field: "a b "
    // splits into "a", "b" and "", and an empty line gives one empty field.
    while (start <= line.size()) {
        const size_t space = std::min(line.find(' ', start), line.size());
        fields.push_back(line.substr(start, space - start));
        start = space + 1;
    }
    return fields;
}

bool ParseLine(std::string_view line, PracticeSide& side, uint64_t& key, LeafRecord& record)
{
    const std::vector<std::string_view> fields = Fields(line);
    // A line needs exactly four fields, a one-letter side and a 16-digit key, which is the width
    // %016llx writes.
    if (fields.size() != 4 || fields[0].size() != 1 || fields[1].size() != 16) {
        return false;
    }
    if (fields[0] == "R") {
        side = PracticeSide::HideRight;
    } else if (fields[0] == "L") {
        side = PracticeSide::HideLeft;
    } else {
        return false;
    }
    unsigned box = 0;
    // The key is read in base 16, and from_chars accepts both upper- and lower-case hex digits.
    if (!ParseNumber(fields[1], key, 16) || !ParseNumber(fields[2], box) || !ParseNumber(fields[3], record.DueDay)) {
        return false;
    }
    // A due day of -1 or 1,000,001 fails here, as does a box outside the schedule's range.
    if (box < Schedule::FirstBox || box > Schedule::LastBox || record.DueDay < 0 || record.DueDay > FarestDay) {
        return false;
    }
    record.Box = static_cast<uint8_t>(box);
    return true;
}

void WriteSide(std::string& text, char side, const std::unordered_map<uint64_t, LeafRecord>& records)
{
    // In key order, so that the same progress always writes the same bytes.
    const std::map<uint64_t, LeafRecord> sorted(records.begin(), records.end());
    // The longest line is 1+1+16+1+3+1+11+1 characters: a uint8_t box has at most 3 digits, and an
    // int day at most 11 with its sign. That makes 36 bytes with the terminator.
    char line[64];
    for (const auto& [key, record] : sorted) {
        const int length = std::snprintf(line, sizeof line, "%c %016llx %u %d\n", side,
                                          static_cast<unsigned long long>(key), unsigned{record.Box},
                                          static_cast<int>(record.DueDay));
        text.append(line, static_cast<size_t>(length));
    }
}

}  // namespace

const LeafRecord* Progress::Find(PracticeSide side, uint64_t key) const
{
    const Records& records = Of(side);
    const auto found = records.find(key);
    return found == records.end() ? nullptr : &found->second;
}

void Progress::Set(PracticeSide side, uint64_t key, const LeafRecord& record)
{
    Of(side)[key] = record;
}

std::optional<PracticeDay> Progress::NextDueAfter(PracticeSide side, PracticeDay today) const
{
    std::optional<PracticeDay> next;
    for (const auto& [key, record] : Of(side)) {
        // Only days strictly after today count, so leaves due today or overdue are ignored; with
        // no future day the result is empty.
        if (record.DueDay > today && (!next || record.DueDay < *next)) {
            next = record.DueDay;
        }
    }
    return next;
}

std::string Progress::Write() const
{
    std::string text(Header);
    text += '\n';
    WriteSide(text, 'R', right_);
    WriteSide(text, 'L', left_);
    return text;
}

std::optional<Progress> Progress::Read(std::string_view text)
{
    // The header must be followed by its line end. Text that is the header alone, or the header
    // then any other character, is no progress file, while the header and a lone newline read as
    // empty progress.
    if (text.substr(0, Header.size()) != Header || text.size() == Header.size() || text[Header.size()] != '\n') {
        return std::nullopt;
    }
    Progress progress;
    size_t start = Header.size() + 1;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            // A last line without its line end is a write cut short.
            return std::nullopt;
        }
        PracticeSide side{};
        uint64_t key = 0;
        LeafRecord record;
        if (!ParseLine(text.substr(start, end - start), side, key, record)) {
            return std::nullopt;
        }
        // A repeated side and key is not refused: the later line's record replaces the earlier
        // one.
        progress.Set(side, key, record);
        start = end + 1;
    }
    return progress;
}
