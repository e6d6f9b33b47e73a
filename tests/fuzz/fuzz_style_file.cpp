// Page style files of any bytes and any length, read for a book of any page
// count: reading never fails, writing the pages back touches only their
// records, and a second read and write changes nothing more.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "FuzzCheck.h"
#include "core/PageStore.h"
#include "platform/AnsiCodec.h"
#include "storage/StyleRecords.h"

namespace {

constexpr size_t Record = StyleRecords::RecordLength;

// The byte at offset as a read sees it: zero past the end.
unsigned char ByteAt(std::string_view file, size_t offset)
{
    return offset < file.size() ? static_cast<unsigned char>(file[offset]) : 0;
}

// Bytes that a write must leave alone: record 1, the unused tail of every
// colour record, everything past the book's records.
void CheckUntouched(std::string_view before, std::string_view after, int count)
{
    const size_t end = Record * (2 * static_cast<size_t>(count) + 1);
    FUZZ_CHECK(after.size() == std::max(before.size(), end));
    for (size_t i = 0; i < Record; ++i) FUZZ_CHECK(ByteAt(after, i) == ByteAt(before, i));
    for (int page = 1; page <= count; ++page) {
        const size_t color = Record * (2 * static_cast<size_t>(page) - 1);
        for (size_t i = 0; i < Record; ++i) {
            if (i >= 4) FUZZ_CHECK(ByteAt(after, color + i) == ByteAt(before, color + i));
        }
        // Size and text colour keep their bytes; a style flag is 0 or -1.
        const size_t font = color + Record;
        for (size_t i : {15u, 16u, 25u, 26u, 27u, 28u}) FUZZ_CHECK(ByteAt(after, font + i) == ByteAt(before, font + i));
        for (size_t flag = 17; flag < 25; flag += 2) {
            const bool set = ByteAt(before, font + flag) != 0 || ByteAt(before, font + flag + 1) != 0;
            FUZZ_CHECK(ByteAt(after, font + flag) == (set ? 0xFF : 0));
            FUZZ_CHECK(ByteAt(after, font + flag + 1) == (set ? 0xFF : 0));
        }
    }
    for (size_t i = end; i < before.size(); ++i) FUZZ_CHECK(after[i] == before[i]);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static PageStore store;
    static AnsiCodec codec;
    if (size < 2) return 0;
    const std::string file(reinterpret_cast<const char*>(data) + 2, size - 2);
    // Books from 2 pages to a few pages past the file's last record.
    const unsigned wanted = data[0] | (static_cast<unsigned>(data[1]) << 8);
    const int count = 2 + static_cast<int>(wanted % (file.size() / (2 * Record) + 3));
    store.PageCount = static_cast<int16_t>(count);

    StyleRecords::Get(file, store, codec);
    for (int page = 1; page <= count; ++page) {
        FUZZ_CHECK(store.PageFont(page).Name.size() == FixedFontNameLength);
        FUZZ_CHECK(static_cast<uint32_t>(store.PageColor(page)) ==
                   (ByteAt(file, Record * (2 * page - 1)) | ByteAt(file, Record * (2 * page - 1) + 1) << 8 |
                    ByteAt(file, Record * (2 * page - 1) + 2) << 16 |
                    static_cast<uint32_t>(ByteAt(file, Record * (2 * page - 1) + 3)) << 24));
    }

    std::string once = file;
    StyleRecords::Put(once, store, codec);
    CheckUntouched(file, once, count);

    StyleRecords::Get(once, store, codec);
    std::string twice = once;
    StyleRecords::Put(twice, store, codec);
    FUZZ_CHECK(twice == once);
    return 0;
}
