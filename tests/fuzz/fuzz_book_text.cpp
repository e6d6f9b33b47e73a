// Book text files as read from disk: any bytes decode, split into at most
// 32766 lines (or fail with 9), and a book made of those lines is written and
// read back as the same lines.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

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
    return 0;
}
