/*
 * Checks ProfileText, which reads and edits INI-style text in memory, and clsINI, which does the
 * same through the file named by FileName with UTF-16 arguments. Reads ignore letter case and the
 * blanks around keys and values, and the first section or key of a name wins. Lines may end in CR,
 * LF or CR LF. A write replaces a value in place, adds a key at the end of its section, or adds a
 * new section at the end of the file.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/AnsiCodec.h"
#include "storage/ProfileText.h"
#include "storage/clsINI.h"
#include "TempFolder.h"

namespace {

TEST(ProfileText, ReadsAsTheProfileFunctionsDo)
{
    // The [Next] section ends its lines with LF, CR and CR LF in turn, and the line without an
    // equals sign gives no key.
    const ProfileText profile(
        "; comment\r\n[Main]\r\n  Key  =  spaced value  \r\nkey=second\r\n[main]\r\nOther=late\r\n"
        "[Next]\nLf=only\rCr=alone\r\nnoequals\r\n");
    const struct {
        const char* section;
        const char* key;
        const char* value;
    } cases[] = {
        {"main", "KEY", "spaced value"},  // letter case and blanks do not count; first key wins
        {"Main", "Other", ""},            // the first section of a name wins
        {"Next", "Lf", "only"},
        {"Next", "cr", "alone"},
        {"Missing", "Key", ""},
        {"Next", "Missing", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(profile.Read(c.section, c.key), c.value) << c.section << "/" << c.key;
    }
}

TEST(ProfileText, WritesInPlaceAtTheSectionEndOrTheFileEnd)
{
    ProfileText profile("; keep\r\n[A]\r\nx=1\r\n\r\n[B]\ny=2");
    // A key that matches in any case is rewritten in the case given, so "x=1" becomes "X=10" in
    // its own place.
    profile.Write("a", "X", "10");
    EXPECT_EQ(profile.Bytes(), "; keep\r\n[A]\r\nX=10\r\n\r\n[B]\ny=2");
    // A new key goes after the section's last key, in front of the blank line that comes before
    // [B].
    profile.Write("A", "z", "3");
    EXPECT_EQ(profile.Bytes(), "; keep\r\n[A]\r\nX=10\r\nz=3\r\n\r\n[B]\ny=2");
    // The file's last line had no end, so a CR LF is added before the new key, which gets one too.
    profile.Write("B", "w", "4");
    EXPECT_EQ(profile.Bytes(), "; keep\r\n[A]\r\nX=10\r\nz=3\r\n\r\n[B]\ny=2\r\nw=4\r\n");
    // A missing section is added at the end of the file, with its header and key ended by CR LF.
    profile.Write("C", "v", "5");
    EXPECT_EQ(profile.Bytes(), "; keep\r\n[A]\r\nX=10\r\nz=3\r\n\r\n[B]\ny=2\r\nw=4\r\n[C]\r\nv=5\r\n");
}

TEST(ProfileText, DoubleByteNamesMatchExactly)
{
    // The second byte of these two characters is an ASCII letter: "\x83\x41" and "\x83\x61".
    ProfileText profile("[\x83\x41]\r\nk=1\r\n");
    // Case folding applies only to whole single-byte characters, so a trail byte that looks like a
    // letter must match exactly.
    EXPECT_EQ(profile.Read("\x83\x41", "K"), "1");
    EXPECT_EQ(profile.Read("\x83\x61", "K"), "");
}

TEST(clsINI, ReadsAndWritesThroughTheFile)
{
    TempFolder folder;
    clsINI ini;
    ini.FileName = folder.File("新規.ini");
    EXPECT_EQ(ini.ReadINI(u"カード綴", u"Ver"), u"") << "a missing file reads as empty";
    EXPECT_TRUE(ini.WriteINI(u"カード綴", u"Ver", u"118"));
    ini.Section = u"Font";
    ini.Entry = u"Name";
    ini.SetData(u"ＭＳ 明朝");
    // The file holds the code page form of the text, with the sections in the order they were
    // written and CR LF ends.
    EXPECT_EQ(folder.Read("新規.ini"), ToAnsi(u"[カード綴]\r\nVer=118\r\n[Font]\r\nName=ＭＳ 明朝\r\n"));
    EXPECT_EQ(ini.Data(), u"ＭＳ 明朝");
    // Key lookup through the file ignores letter case too.
    EXPECT_EQ(ini.ReadINI(u"カード綴", u"VER"), u"118");
}

TEST(clsINI, LongValuesComeBackCutTo254Bytes)
{
    TempFolder folder;
    clsINI ini;
    ini.FileName = folder.File("long.ini");
    ini.WriteINI(u"S", u"Ascii", std::u16string(300, u'a'));
    ini.WriteINI(u"S", u"Kanji", std::u16string(127, u'x') + std::u16string(100, u'字'));
    // A read returns at most 254 bytes, so the 300 ASCII letters come back as 254.
    EXPECT_EQ(ini.ReadINI(u"S", u"Ascii"), std::u16string(254, u'a'));
    // 127 + 2 * 63 = 253 bytes; the next character would pass 254
    EXPECT_EQ(ini.ReadINI(u"S", u"Kanji"), std::u16string(127, u'x') + std::u16string(63, u'字'));
}

TEST(clsINI, AFailedWriteIsNotReportedAndChangesNothing)
{
    TempFolder folder;
    clsINI ini;
    ini.FileName = folder.File("missing-folder/Default.ini");
    // WriteINI reports a failed write only by returning false; no folder or file is made.
    EXPECT_FALSE(ini.WriteINI(u"S", u"K", u"V"));
    EXPECT_EQ(folder.Entries(), 0u);
}

}  // namespace
