/*
 * Checks that AnsiCodec turns UTF-16 text into code page bytes and back the way Windows does, and
 * that ToAnsi and FromAnsi give the same results. Encoding writes '?' for a character outside the
 * code page, and its optional second argument collects those characters. Decoding turns bytes that
 * start no character into private-use characters, and these encode back to the same bytes, so a
 * load and save keeps a file byte for byte. The last test runs the whole list from
 * EveryCodePageCharacter through both directions.
 */
#include <gtest/gtest.h>

#include <string>

#include "fakes/CodePageCharacters.h"
#include "platform/AnsiCodec.h"

namespace {

struct EncodeCase {
    const char* what;
    std::u16string text;
    std::string bytes;
};

TEST(AnsiCodec, EncodesAsTheCodePageHoldsIt)
{
    // Each case covers one kind of character, so a failure message names the kind that broke. The
    // wave dash and the full-width tilde give the same two bytes, so a decode can give back only
    // one of them.
    const EncodeCase cases[] = {
        {"default font name", u"ＭＳ Ｐゴシック",
         "\x82\x6C\x82\x72\x20\x82\x6F\x83\x53\x83\x56\x83\x62\x83\x4E"},
        {"wave dash typed on Linux", u"\u301C", "\x81\x60"},
        {"full-width tilde", u"\uFF5E", "\x81\x60"},
        {"half-width katakana", u"ｺﾞ", "\xBA\xDE"},
        {"backslash and tilde stay ASCII", u"\\~", "\\~"},
        {"NEC special character", u"\u2160", "\x87\x54"},
        {"hangul is not in the code page", u"a한b", "a?b"},
        {"a surrogate pair is one character", u"x\U0001F600y", "x?y"},
        {"a lone surrogate", std::u16string(u"p") + char16_t(0xD800) + u"q", "p?q"},
        {"empty", u"", ""},
    };
    AnsiCodec codec;
    for (const EncodeCase& c : cases) {
        EXPECT_EQ(codec.Encode(c.text), c.bytes) << c.what;
    }
}

// Bytes that start no character come back through a save as themselves.
TEST(AnsiCodec, BytesNoCharacterHoldsComeBack)
{
    // A stray lead byte is read as a private-use character whose low byte is that byte, so 0x82
    // becomes U+F782. The byte after it is read afresh, so a line end or a following double-byte
    // character survives.
    struct Case {
        const char* what;
        std::string bytes;
        std::u16string text;
    } const cases[] = {
        {"undefined double-byte code", "a\x85\x40" "b", u"a\uF785@b"},
        {"lead byte before a kept byte", "\x81\xFF", u"\uF781\uF8F3"},
        {"lead byte at the end", "ab\x82", u"ab\uF782"},
        {"lead byte before a line end", "\x82\r\n", u"\uF782\r\n"},
        {"lead byte before a lead byte", "\xFC\x81\x40", u"\uF7FC\u3000"},
        {"wave dash", "\x81\x60", u"\uFF5E"},
        {"NUL bytes", std::string(3, '\0'), std::u16string(3, u'\0')},
    };
    AnsiCodec codec;
    for (const Case& c : cases) {
        EXPECT_EQ(codec.Decode(c.bytes), c.text) << c.what;
        EXPECT_EQ(codec.Encode(c.text), c.bytes) << c.what;
    }
}

TEST(AnsiCodec, NamesTheCharactersItCannotHold)
{
    AnsiCodec codec;
    std::u16string unholdable;
    // A private-use character that stands for a byte, like U+F785 here, is written as that byte
    // and is not named. é and the emoji each give one '?', and the surrogate pair counts as one
    // character in the list.
    EXPECT_EQ(codec.Encode(u"caf\u00E9 日本 \U0001F600\uF785\u301C", &unholdable), "caf? \x93\xFA\x96\x7B ?\x85\x81\x60");
    EXPECT_EQ(unholdable, u"\u00E9\U0001F600");
}

// Windows reads the single bytes its code page leaves undefined as these
// characters and writes them back, so books made there keep them.
TEST(AnsiCodec, UndefinedSingleBytesRoundTripAsWindowsKeepsThem)
{
    const struct {
        char byte;
        char16_t character;
    } cases[] = {
        {'\x80', u'\u0080'}, {'\xA0', u'\uF8F0'}, {'\xFD', u'\uF8F1'}, {'\xFE', u'\uF8F2'}, {'\xFF', u'\uF8F3'},
    };
    AnsiCodec codec;
    for (const auto& c : cases) {
        // Each byte is placed once after a double-byte character and once after an ASCII letter,
        // so it is checked in both positions.
        const std::string bytes = std::string("\x8C\xEA") + c.byte + "x" + c.byte;
        const std::u16string text = std::u16string(u"語") + c.character + u"x" + c.character;
        EXPECT_EQ(codec.Decode(bytes), text) << int(static_cast<unsigned char>(c.byte));
        EXPECT_EQ(codec.Encode(text), bytes) << int(static_cast<unsigned char>(c.byte));
    }
    EXPECT_EQ(codec.Encode(u"\uF8F4\u0081"), "??") << "their neighbours stay unmappable";
}

TEST(AnsiCodec, EveryCharacterOfTheCodePageComesBack)
{
    const std::u16string all = EveryCodePageCharacter();
    // Windows-31J: 128 ASCII, 63 half-width katakana and the 5 kept bytes;
    // 6879 JIS X 0208, 83 NEC row 13, 374 NEC-selected IBM, 388 IBM and 1880
    // user-defined double-byte characters.
    ASSERT_EQ(all.size(), 196u + 9604u);
    AnsiCodec codec;
    // One known character from each range beyond JIS X 0208.
    const struct {
        const char* bytes;
        char16_t character;
    } known[] = {{"\x87\x54", u'\u2160'}, {"\xED\x40", u'\u7E8A'}, {"\xFA\x40", u'\u2170'},
                 {"\xF0\x40", u'\uE000'}};
    for (const auto& k : known) {
        EXPECT_EQ(codec.Decode(k.bytes), std::u16string(1, k.character)) << k.bytes;
        EXPECT_NE(all.find(k.character), std::u16string::npos) << k.bytes;
    }
    // Encoding the whole list and decoding it must give the list back unchanged. This fails if any
    // character becomes '?' or if two characters share the same bytes.
    const std::string bytes = codec.Encode(all);
    EXPECT_EQ(codec.Decode(bytes), all);
}

TEST(AnsiCodec, ConvenienceFunctionsMatchTheCodec)
{
    EXPECT_EQ(ToAnsi(u"カード綴"), "\x83\x4A\x81\x5B\x83\x68\x92\xD4");
    EXPECT_EQ(FromAnsi("\x83\x4A\x81\x5B\x83\x68\x92\xD4"), u"カード綴");
}

}  // namespace
