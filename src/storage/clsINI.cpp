/*
 * Reads and writes profile values through ProfileText, converting section, key and value between
 * UTF-16 and the code page with AnsiCodec. Each read or write reads the whole file through files_,
 * which is the built-in PosixFileLayer unless UseFileLayer gave another. A write then replaces the
 * file with ProfileText's bytes. Data and SetData go through Section and Entry, and data_ keeps
 * the last value read or set.
 */
#include "storage/clsINI.h"

#include "platform/AnsiCodec.h"
#include "platform/NativeName.h"
#include "platform/RunError.h"
#include "storage/AtomicFile.h"
#include "storage/ProfileText.h"

namespace {

constexpr size_t MaxValueBytes = 254;

// Cut to the value buffer's size without leaving half a character behind.
std::string_view CutValue(std::string_view value) {
    size_t cut = 0;
    while (cut < value.size()) {
        // A lead byte counts its trail byte with it: a double-byte character starting at byte 253
        // would end past 254, so the value is cut to 253 bytes, and a lone lead byte at the very
        // end is dropped.
        size_t width = AnsiCodec::IsLeadByte(static_cast<unsigned char>(value[cut])) ? 2 : 1;
        if (cut + width > MaxValueBytes || cut + width > value.size()) break;
        cut += width;
    }
    return value.substr(0, cut);
}

}  // namespace

std::u16string clsINI::Data() {
    data_ = ReadINI(Section, Entry);
    return data_;
}

void clsINI::SetData(std::u16string iniData) {
    data_ = std::move(iniData);
    WriteINI(Section, Entry, data_);
}

std::u16string clsINI::ReadINI(const std::u16string& ReadSection, const std::u16string& ReadEntry) {
    // A single read is a batch of one key.
    return ReadINIValues({{ReadSection, ReadEntry}}).front();
}

std::vector<std::u16string> clsINI::ReadINIValues(const std::vector<Key>& keys) {
    std::vector<std::u16string> values(keys.size());
    std::string bytes;
    try {
        bytes = AtomicFile::ReadWholeOrEmpty(*files_, NativeName(FileName));
    } catch (const RunError&) {
        // A failed read gives every key an empty value, as a missing file does.
        return values;
    }
    // No file (the first start) has every value empty; the converter would
    // load the code page's tables for nothing while the cover waits.
    if (bytes.empty()) return values;
    AnsiCodec codec;
    ProfileText profile(bytes);
    for (size_t i = 0; i < keys.size(); ++i) {
        // Section and key are compared as code page bytes, the way ProfileText matches names.
        std::string value = profile.Read(codec.Encode(keys[i][0]), codec.Encode(keys[i][1]));
        std::u16string text = codec.Decode(CutValue(value));
        // The text stops at its first NUL, as a value copied out of a C buffer would.
        values[i] = text.substr(0, text.find(u'\0'));
    }
    return values;
}

bool clsINI::WriteINI(const std::u16string& WriteSection, const std::u16string& WriteEntry,
                      const std::u16string& WriteData) {
    return WriteINIValues({{WriteSection, WriteEntry, WriteData}});
}

bool clsINI::WriteINIValues(const std::vector<Value>& values) {
    try {
        std::string name = NativeName(FileName);
        // The current file is loaded first, so lines and sections not written here survive the
        // replace.
        ProfileText profile(AtomicFile::ReadWholeOrEmpty(*files_, name));
        AnsiCodec codec;
        for (const Value& v : values)
            profile.Write(codec.Encode(v[0]), codec.Encode(v[1]), codec.Encode(v[2]));
        AtomicFile::Replace(*files_, name, profile.Bytes());
        return true;
    } catch (const RunError&) {
        // Any RunError from reading or replacing the file gives false.
        return false;
    }
}
