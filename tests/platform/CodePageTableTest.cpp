#include <gtest/gtest.h>

#include <string>

#include "platform/CodePageTable.h"

namespace {

// A book whose every line is written back as its own bytes need not keep
// them; any character that a save would write as other bytes must say so.
TEST(CodePageTable, SaysWhetherATextIsWrittenBackAsItsBytes)
{
    const struct {
        const char* what;
        std::string bytes;
        bool alike;
    } cases[] = {
        {"every ASCII byte", [] {
             std::string all;
             for (int b = 0; b < 0x80; ++b) all += static_cast<char>(b);
             return all;
         }(), true},
        {"half-width katakana", "\xA1\xBA\xDE\xDF", true},
        {"kanji and the wave dash", "\x8C\xEA\x81\x60", true},
        {"NEC duplicate of a JIS character", "a\x87\x90", false},
        {"IBM duplicate in the NEC rows", "\xED\x40", false},
        {"a byte Windows keeps", "x\xA0", false},
        {"the last kept byte", "\xFF", false},
        {"a lead byte alone at the end", "ab\x82", false},
    };
    const CodePageTable& table = CodePageTable::Get();
    for (const auto& c : cases) {
        std::u16string out(c.bytes.size(), u'\0');
        bool alike = true;
        table.Decode(c.bytes, out.data(), alike);
        EXPECT_EQ(alike, c.alike) << c.what;
    }
}

}  // namespace
