// Book text files as read from disk: any bytes decode, split into at most
// 32766 lines (or fail with 9), and a book made of those lines is written and
// read back as the same lines. A book of whole code page characters, the
// single bytes Windows keeps among them, is saved back byte for byte.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "core/PageStore.h"
#include "platform/AnsiCodec.h"
#include "platform/RunError.h"
#include "storage/BookText.h"

namespace {

// Lines as the bytes have them: CR LF or a CR alone ends one, a LF alone does
// not; a code page trail byte is never a CR, so decoding cannot move them.
size_t LinesInBytes(std::string_view bytes)
{
    size_t lines = 0;
    size_t start = 0;
    while (start < bytes.size()) {
        ++lines;
        size_t cr = bytes.find('\r', start);
        if (cr == std::string_view::npos) break;
        start = cr + 1;
        if (start < bytes.size() && bytes[start] == '\n') ++start;
    }
    return lines;
}

// The single bytes that no code page table defines but Windows reads and
// writes back unchanged; books made there hold them.
bool IsKeptByte(unsigned char b)
{
    return b == 0x80 || b == 0xA0 || b == 0xFD || b == 0xFE || b == 0xFF;
}

// Whether the bytes are one character of the code page that comes back as
// the same bytes. A few characters have two codes (the NEC and IBM rows of
// the same signs) and come back as one of them, as they do on Windows; a
// book holding the other is not one that saves byte for byte anywhere.
bool IsWholeCharacter(AnsiCodec& codec, std::string_view bytes)
{
    const std::u16string text = codec.Decode(bytes);
    return text.size() == 1 && text[0] != u'\uFFFD' && codec.Encode(text) == bytes;
}

// The input's whole characters and kept bytes in their order, every CR made
// a CR LF line end and the last line ended, at least two lines: a book as
// the program writes it.
std::string WholeCharacterBook(AnsiCodec& codec, std::string_view bytes)
{
    static std::vector<bool> whole;  // by one byte, or by lead byte and trail byte
    if (whole.empty()) {
        whole.resize(0x10000);
        for (unsigned code = 0; code < 0x10000; ++code) {
            const char pair[2] = {static_cast<char>(code >> 8), static_cast<char>(code & 0xFF)};
            whole[code] = code < 0x100 ? IsWholeCharacter(codec, std::string_view(pair + 1, 1))
                                       : AnsiCodec::IsLeadByte(static_cast<unsigned char>(pair[0]))
                                             && IsWholeCharacter(codec, std::string_view(pair, 2));
        }
    }
    std::string book;
    size_t lines = 0;
    for (size_t i = 0; i < bytes.size() && lines < static_cast<size_t>(MaxPages) - 1; ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b == '\r') {
            book += "\r\n";
            ++lines;
        } else if (AnsiCodec::IsLeadByte(b)) {
            if (i + 1 < bytes.size() && whole[b << 8 | static_cast<unsigned char>(bytes[i + 1])]) {
                book.append(bytes.substr(i, 2));
                ++i;
            }
        } else if (IsKeptByte(b) || whole[b]) {
            book += static_cast<char>(b);
        }
    }
    if (book.size() < 2 || book.compare(book.size() - 2, 2, "\r\n") != 0) {
        book += "\r\n";
        ++lines;
    }
    for (; lines < 2; ++lines) book += "\r\n";
    return book;
}

// Opening and saving without an edit, as the program does it.
void CheckSavedBackUnchanged(PageStore& store, AnsiCodec& codec, const std::string& book)
{
    const std::u16string text = codec.Decode(book);
    const std::vector<std::u16string_view> lines = BookText::SplitLines(text);
    for (size_t i = 0; i < lines.size(); ++i) store.PageText(static_cast<int>(i + 1)).assign(lines[i]);
    store.PageCount = static_cast<int16_t>(std::max<size_t>(lines.size(), 2));
    FUZZ_CHECK(codec.Encode(BookText::JoinPages(store)) == book);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static PageStore store;
    static AnsiCodec codec;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    const std::u16string text = codec.Decode(bytes);
    FUZZ_CHECK(text.size() <= bytes.size());
    const size_t expected = LinesInBytes(bytes);
    std::vector<std::u16string_view> lines;
    try {
        lines = BookText::SplitLines(text);
    } catch (const RunError& error) {
        FUZZ_CHECK(error.Number() == ErrorNumber::SubscriptOutOfRange);
        FUZZ_CHECK(expected > static_cast<size_t>(MaxPages));
        return 0;
    }
    FUZZ_CHECK(lines.size() == expected);

    const int count = std::max<int>(static_cast<int>(lines.size()), 2);
    for (int page = 1; page <= count; ++page) {
        const size_t i = static_cast<size_t>(page - 1);
        store.PageText(page).assign(i < lines.size() ? lines[i] : std::u16string_view());
        FUZZ_CHECK(store.PageText(page).find(u'\r') == std::u16string::npos);
    }
    store.PageCount = static_cast<int16_t>(count);

    const std::string written = codec.Encode(BookText::JoinPages(store));
    FUZZ_CHECK(LinesInBytes(written) == static_cast<size_t>(count));
    const std::u16string reread = codec.Decode(written);
    const std::vector<std::u16string_view> again = BookText::SplitLines(reread);
    FUZZ_CHECK(again.size() == static_cast<size_t>(count));
    // Characters the code page lacks come back as "?", one for one.
    for (int page = 1; page <= count; ++page)
        FUZZ_CHECK(again[static_cast<size_t>(page - 1)].size() <= store.PageText(page).size());

    CheckSavedBackUnchanged(store, codec, WholeCharacterBook(codec, bytes));
    return 0;
}
