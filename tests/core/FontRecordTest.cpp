/*
 * Tests the fixed fifteen-unit font name form and the conversion of a dialog's float size to
 * int16_t.
 */
#include <gtest/gtest.h>

#include "core/FontRecord.h"

TEST(FontSpec, FixedFormFillsOrCutsToFifteenUnits)
{
    EXPECT_EQ(FixedFontName(u"ＭＳ Ｐゴシック"), u"ＭＳ Ｐゴシック       ");
    EXPECT_EQ(FixedFontName(u"ABCDEFGHIJKLMNOPQRST"), u"ABCDEFGHIJKLMNO");
    EXPECT_EQ(FixedFontName(u""), std::u16string(15, u' '));
    // A character outside the basic plane cut in half leaves no lone surrogate.
    const std::u16string name = std::u16string(14, u'a') + u"\U0002000B";
    // The fifteenth unit would be only the first half of a surrogate pair, so it becomes a space
    // instead.
    EXPECT_EQ(FixedFontName(name), std::u16string(14, u'a') + u" ");
}

TEST(FontSpec, DialogSizeRoundsHalvesToEven)
{
    const struct {
        float In;
        int16_t Out;
    } cases[] = {{10.5f, 10}, {11.5f, 12}, {13.5f, 14}, {12.25f, 12}, {12.75f, 13},
                 {0.4f, 0},   {1e9f, 32767}, {-1e9f, -32768}};
    // Halves go to the even neighbour (10.5 to 10, 11.5 to 12), and values past the int16_t range
    // clamp to 32767 or -32768.
    for (const auto& c : cases) {
        EXPECT_EQ(FontSizeFromDialog(c.In), c.Out) << c.In;
    }
}
