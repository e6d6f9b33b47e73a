#pragma once

#include <string_view>

// Short Shift-JIS books of half-width katakana are often valid UTF-8 too:
// two katakana, a lead byte C2 to DF and a trail byte A1 to BF, make one
// two-byte sequence ("ﾃｲ" reads as "ò", "ﾈｺ" as "Ⱥ").
namespace HalfWidthKana {

// Whether bytes that read as UTF-8 are likelier Shift-JIS: every byte past
// ASCII is a half-width katakana, no run of them touches a Latin letter or a
// digit (as an accented letter in a word like "café" does), and neither a
// run nor all of them together read as different letters of one of Greek,
// Cyrillic, Armenian, Hebrew or Arabic.
bool LikelierThanUtf8(std::string_view bytes);

}  // namespace HalfWidthKana
