#pragma once

#include <optional>
#include <string>
#include <string_view>

// UTF-8 and UTF-16 bytes to and from text in memory (UTF-16), without a
// byte-order mark: the caller reads and writes the mark.
namespace UnicodeCodec {

// The text of bytes that are well-formed UTF-8 (no overlong forms, no
// surrogates, nothing past U+10FFFF) and hold at least one sequence of two
// or more bytes; nothing for any other bytes, pure ASCII included.
std::optional<std::u16string> DecodeUtf8Only(std::string_view bytes);
// Whether DecodeUtf8Only would give a text, without making it.
bool IsUtf8Only(std::string_view bytes);

// A byte that starts no well-formed sequence becomes U+FFFD.
std::u16string DecodeUtf8(std::string_view bytes);
// The same into room for bytes.size() units at out; gives the units written.
size_t DecodeUtf8(std::string_view bytes, char16_t* out);
// A lone surrogate becomes U+FFFD.
std::string EncodeUtf8(std::u16string_view text);

// A last odd byte becomes U+FFFD.
std::u16string DecodeUtf16(std::string_view bytes, bool bigEndian);
std::string EncodeUtf16(std::u16string_view text, bool bigEndian);

}  // namespace UnicodeCodec
