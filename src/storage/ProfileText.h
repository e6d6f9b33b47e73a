#pragma once

#include <string>
#include <string_view>
#include <vector>

// A profile (INI) file held as its lines of code page bytes, read and changed
// the way the Windows profile functions do: names compared without regard to
// letter case, blanks around names and values dropped, the first section and
// key of a name winning, every other line kept byte for byte.
class ProfileText {
public:
    explicit ProfileText(std::string_view bytes);

    // The value's bytes, or empty when the section or key is missing.
    std::string Read(std::string_view section, std::string_view key) const;
    // Replaces the key's line in place, or adds the key at the end of its
    // section, or the section at the end of the text.
    void Write(std::string_view section, std::string_view key, std::string_view value);

    std::string Bytes() const;

private:
    struct Line {
        std::string text;
        std::string end;  // the line's own CR LF, CR or LF; empty for a last line without one
    };

    size_t FindSection(std::string_view section) const;
    size_t FindKey(size_t sectionLine, std::string_view key) const;
    void Insert(size_t at, std::string text);

    std::vector<Line> lines_;
};
