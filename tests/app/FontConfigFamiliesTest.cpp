#include <gtest/gtest.h>

#include "app/FontConfigFamilies.h"

namespace {

// The setup installs the Nanum fonts, whose families are named in Korean
// and in English.
TEST(FontConfigFamilies, GivesTheEnglishNameOfAFamily)
{
    FontConfigFamilies families;
    EXPECT_EQ(families.LatinName(u"나눔고딕"), u"NanumGothic");
    EXPECT_EQ(families.LatinName(u"NanumGothic"), u"NanumGothic");
    EXPECT_EQ(families.LatinName(u"없는글꼴"), u"") << "a family that is not installed";
}

}  // namespace
