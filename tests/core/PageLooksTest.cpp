#include <gtest/gtest.h>

#include <vector>

#include "core/PageLooks.h"

namespace {

const FontSpec Gothic{u"ＭＳ Ｐゴシック       ", 26, false, false, false, false, 0};

}  // namespace

// A book whose pages each have a colour of their own, half of them then
// recoloured alike: every look still held is found again, and the numbers
// given up are given out again, so the table does not grow.
TEST(PageLooks, HeldLooksAreFoundAfterOthersAreGivenUp)
{
    PageLooks looks;
    std::vector<PageLooks::Number> numbers;
    for (int32_t color = 0; color < 5000; ++color) numbers.push_back(looks.Hold(Gothic, color));
    for (int32_t color = 0; color < 5000; color += 2) looks.Release(numbers[static_cast<size_t>(color)]);

    for (int32_t color = 1; color < 5000; color += 2) {
        ASSERT_EQ(looks.Hold(Gothic, color), numbers[static_cast<size_t>(color)]) << "colour " << color;
    }
    for (int32_t color = 0; color < 5000; color += 2) looks.Hold(Gothic, color + 100000);
    EXPECT_EQ(looks.Numbers(), 5000u);
    EXPECT_EQ(looks.Color(numbers[1]), 1);
    EXPECT_EQ(looks.Font(numbers[1]), Gothic);
}
