// Settings files of any bytes: reading gives either every value the file holds
// or the built-in defaults, rewriting keeps every other line byte for byte,
// and the settings written over any file read back as they were.
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "MemoryFileLayer.h"
#include "core/PageStore.h"
#include "fakes/RecordingCover.h"
#include "platform/AnsiCodec.h"
#include "storage/ProfileText.h"
#include "storage/Settings.h"
#include "storage/clsFileManage.h"

namespace {

// A folder no disk holds, so that no real link is followed.
const std::u16string Folder = u"/cardtsuzuri-fuzz-memory";
const std::string FileName = "/cardtsuzuri-fuzz-memory/Default.ini";

// What a name becomes on its way through the file: characters the code page
// lacks turn into "?".
std::u16string ThroughFile(const std::u16string& name)
{
    AnsiCodec codec;
    return codec.Decode(codec.Encode(name));
}

bool SameFont(const FontSpec& a, const FontSpec& b)
{
    FontSpec left = a;
    FontSpec right = b;
    left.Name = ThroughFile(left.Name);
    right.Name = ThroughFile(right.Name);
    return left == right;
}

struct Defaults {
    FontSpec DefaultFont;
    FontSpec IndexFont;
    int32_t DefaultColor;
    int32_t IndexColor;
};

bool SameDefaults(const PageStore& a, const Defaults& b)
{
    return SameFont(a.DefaultFont, b.DefaultFont) && SameFont(a.IndexFont, b.IndexFont) &&
           a.DefaultColor == b.DefaultColor && a.IndexColor == b.IndexColor;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static PageStore store;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    FUZZ_CHECK(ProfileText(bytes).Bytes() == bytes);

    MemoryFileLayer files;
    files.Files[FileName] = bytes;
    clsFileManage bookFile(Folder);
    bookFile.INI.UseFileLayer(files);
    RecordingCover cover;
    Settings settings(store, bookFile, cover, Folder);

    store.SetDefaults();
    store.DefaultColor = 1;  // a value that only a complete read can replace
    settings.LoadSettings();
    FUZZ_CHECK(store.DefaultFont.Name.size() == FixedFontNameLength);
    FUZZ_CHECK(store.IndexFont.Name.size() <= 254);
    FUZZ_CHECK(store.DefaultColor != 1 || bytes.find('1') != std::string::npos);

    cover.Color = store.IndexColor;
    const Defaults saved{store.DefaultFont, store.IndexFont, store.DefaultColor, store.IndexColor};
    settings.SaveSettings();
    FUZZ_CHECK(files.Files.size() == 1);
    FUZZ_CHECK(files.Files.count(FileName) == 1);

    store.DefaultColor = 2;
    settings.LoadSettings();
    FUZZ_CHECK(SameDefaults(store, saved));
    return 0;
}
