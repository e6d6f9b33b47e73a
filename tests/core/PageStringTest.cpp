#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/PageString.h"

namespace {

// Texts on both sides of the six units kept in place: none, a word, the
// longest kept in place, the shortest on the heap, and a long phrase with
// a pair of surrogates.
const std::u16string Texts[] = {
    u"",
    u"勉強",
    u"たんごちょう",
    u"단어장을 공부",
    u"Mot très long, qui ne tient pas dans une ligne 😀 de la page",
};

}  // namespace

// Copies and moves keep each text whole and independent of where it came
// from, and a moved-from page reads empty, as a page moved away must.
TEST(PageString, KeepsTextsOfEveryLengthThroughCopiesAndMoves)
{
    for (const std::u16string& text : Texts) {
        SCOPED_TRACE(text.size());
        PageString page(text);
        EXPECT_EQ(page, text);

        PageString copy = page;
        page = u"x";
        EXPECT_EQ(copy, text);

        PageString moved = std::move(copy);
        EXPECT_EQ(moved, text);
        EXPECT_TRUE(copy.empty());

        PageString target(u"an earlier text longer than six");
        target = std::move(moved);
        EXPECT_EQ(target, text);
        EXPECT_TRUE(moved.empty());
        target.clear();
        EXPECT_EQ(target, u"");
    }
}

// A page given a part of its own text (an edit that keeps the middle)
// reads the part: the old text must not be given up before it is copied.
TEST(PageString, TakesAPartOfItsOwnText)
{
    for (const std::u16string& text : Texts) {
        if (text.size() < 2) continue;
        SCOPED_TRACE(text.size());
        PageString page(text);
        page = page.View().substr(1);
        EXPECT_EQ(page, std::u16string_view(text).substr(1));
        PageString same(text);
        const PageString& itself = same;
        same = itself;
        EXPECT_EQ(same, text);
    }
}
