// Book file names of any UTF-16 units, split with either separator: the parts
// hold together as the name was given, and splitting the composed name again
// gives the same parts.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "platform/NativeName.h"
#include "storage/clsFileManage.h"

namespace {

bool High(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool Low(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

std::u16string WithoutLoneSurrogates(std::u16string text)
{
    for (size_t i = 0; i < text.size(); ++i) {
        if (High(text[i]) && i + 1 < text.size() && Low(text[i + 1]))
            ++i;
        else if (High(text[i]) || Low(text[i]))
            text[i] = u'\uFFFD';
    }
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 1) return 0;
    const char16_t separator = (data[0] & 1) ? u'\\' : u'/';
    std::u16string name;
    for (size_t i = 1; i + 1 < size; i += 2)
        name.push_back(static_cast<char16_t>(data[i] | (data[i + 1] << 8)));

    clsFileManage file(u"/program", separator);
    file.SetFileName(name);
    const std::u16string& path = file.Path();
    FUZZ_CHECK(!path.empty() && path.back() == separator);
    FUZZ_CHECK(file.Name().find(separator) == std::u16string::npos);
    // The name splits at its last dot: the extension holds that dot alone.
    FUZZ_CHECK(file.Extension().empty() || file.Extension().front() == u'.');
    FUZZ_CHECK(file.Extension().find(u'.', 1) == std::u16string::npos);
    FUZZ_CHECK(file.Extension().find(separator) == std::u16string::npos);

    const std::u16string composed = file.FileName();
    const bool quoted = name.find(u'"') != std::u16string::npos;
    if (!quoted && name.find(separator) != std::u16string::npos) FUZZ_CHECK(composed == name);
    if (composed.find(u'"') == std::u16string::npos) {
        clsFileManage again(u"/program", separator);
        again.SetFileName(composed);
        FUZZ_CHECK(again.Path() == path);
        FUZZ_CHECK(again.Name() == file.Name());
        FUZZ_CHECK(again.Extension() == file.Extension());
    }

    // The name on its way to the file system and back: the bytes come back
    // byte for byte, and a name without lone surrogates (which stand for
    // bytes that are no UTF-8, or for nothing) comes back unit for unit.
    const std::string bytes = NativeName(composed);
    FUZZ_CHECK(NativeName(FromNativeName(bytes)) == bytes);
    if (WithoutLoneSurrogates(composed) == composed) FUZZ_CHECK(FromNativeName(bytes) == composed);
    return 0;
}
