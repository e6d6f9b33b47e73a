/*
 * Checks UnicodeCodec's conversions between UTF-16 text and UTF-8 or UTF-16 bytes. DecodeUtf8Only
 * and IsUtf8Only accept only strict UTF-8 that holds a character beyond ASCII. They reject
 * overlong forms, surrogates and code points past U+10FFFF anywhere in the input. DecodeUtf8,
 * EncodeUtf8 and DecodeUtf16 replace what they cannot convert with U+FFFD.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/UnicodeCodec.h"

namespace {

// Only well-formed UTF-8 with a character past ASCII counts as UTF-8.
TEST(UnicodeCodec, DecodesOnlyWhatIsUtf8)
{
    // The last three cases put the fault after a valid character, so the whole input must be
    // checked, not just its first sequence.
    const struct {
        const char* what;
        std::string bytes;
        bool utf8;
    } cases[] = {
        {"ASCII", "abc\r\n", false},
        {"empty", "", false},
        {"two, three and four bytes", "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80", true},
        {"overlong slash", "\xC0\xAF", false},
        {"overlong three bytes", "\xE0\x80\xAF", false},
        {"surrogate", "\xED\xA0\x80", false},
        {"past U+10FFFF", "\xF4\x90\x80\x80", false},
        {"cut at the end", "\xC3\xA9" "a\xE6\x97", false},
        {"lone continuation", "\x80", false},
        {"Shift-JIS", "\x93\xFA\x96\x7B", false},
        {"valid, then broken", "\xC3\xA9\xFF", false},
        {"valid, then a surrogate", "\xC3\xA9\xED\xA0\x80", false},
        {"valid, then an overlong three bytes", "\xC3\xA9\xE0\x80\xAF", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnicodeCodec::DecodeUtf8Only(c.bytes).has_value(), c.utf8) << c.what;
        EXPECT_EQ(UnicodeCodec::IsUtf8Only(c.bytes), c.utf8) << c.what;
    }
    EXPECT_EQ(UnicodeCodec::DecodeUtf8Only("a\xC3\xA9"), u"aé");
}

TEST(UnicodeCodec, ConvertsUtf8BothWays)
{
    const struct {
        const char* what;
        std::string bytes;
        std::u16string text;
    } cases[] = {
        {"every length", "a\xC3\xA9\xE6\x97\xA5\xF0\x9F\x98\x80", u"aé日😀"},
        {"highest scalar", "\xF4\x8F\xBF\xBF", u"\U0010FFFF"},
        {"noncharacter", "\xEF\xBF\xBE", u"\uFFFE"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(UnicodeCodec::DecodeUtf8(c.bytes), c.text) << c.what;
        EXPECT_EQ(UnicodeCodec::EncodeUtf8(c.text), c.bytes) << c.what;
    }
    // Each bad byte gives one U+FFFD. 0xFF gives one, 0xC3 followed by 'b' gives one, and the cut
    // sequence at the end gives two, one per byte.
    EXPECT_EQ(UnicodeCodec::DecodeUtf8("a\xFF\xC3" "b\xE6\x97"), u"a\uFFFD\uFFFDb\uFFFD\uFFFD");
    // Surrogates in the wrong order each become the three-byte UTF-8 form of U+FFFD.
    EXPECT_EQ(UnicodeCodec::EncodeUtf8(std::u16string(u"a") + char16_t(0xDC00) + char16_t(0xD800)),
              "a\xEF\xBF\xBD\xEF\xBF\xBD");
}

TEST(UnicodeCodec, ConvertsUtf16InBothByteOrders)
{
    const std::u16string text = u"a日😀";
    const std::string little("a\0\xE5\x65\x3D\xD8\x00\xDE", 8);
    const std::string big("\0a\x65\xE5\xD8\x3D\xDE\x00", 8);
    EXPECT_EQ(UnicodeCodec::EncodeUtf16(text, false), little);
    EXPECT_EQ(UnicodeCodec::EncodeUtf16(text, true), big);
    EXPECT_EQ(UnicodeCodec::DecodeUtf16(little, false), text);
    EXPECT_EQ(UnicodeCodec::DecodeUtf16(big, true), text);
    // An odd last byte gives one U+FFFD after the whole units before it.
    EXPECT_EQ(UnicodeCodec::DecodeUtf16(std::string("a\0b", 3), false), u"a\uFFFD");
}

}  // namespace
