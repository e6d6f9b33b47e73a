/*
 * Checks WindowFontTargets, which reports and changes fonts through the Book's store and the left
 * window. TextBoxFont gives the fonts of the two shown pages, while CoverFont and SetCoverFont
 * work on the left window's opbSplash. The fixture gives pages 2 and 3 distinct fonts, makes page
 * 2 current and initialises the left window so those pages are shown. Members are built in
 * declaration order, so each comes after the ones it is built from: book after messages, left
 * after right and bookFile, targets after book and left.
 */
#include <gtest/gtest.h>

#include <QPushButton>

#include "MenusFixture.h"
#include "core/Book.h"
#include "fakes/RecordingMessageBox.h"
#include "menus/WindowFontTargets.h"
#include "storage/clsFileManage.h"
#include "windows/frmLeft.h"
#include "windows/frmRight.h"

namespace {

class WindowFontTargetsTest : public ::testing::Test {
protected:
    WindowFontTargetsTest()
    {
        book.Store.SetDefaults();
        book.Store.ClearBook();
        book.Store.PageCount = 4;
        book.Store.CurrentPage = 2;
        book.Store.SetPageFont(2, FixedForm({u"Left Face", 12, true, false, false, false, 0x0000FF}));
        book.Store.SetPageFont(3, FixedForm({u"Right Face", 20, false, true, true, true, 0x00FF00}));
        left.Initialise();
    }

    // The application is created first, because the widgets below need it.
    QApplication& app = TestApplication();
    RecordingMessageBox messages;
    Book book{messages};
    clsFileManage bookFile{u"/books"};
    frmRight right{book};
    frmLeft left{book, right, bookFile};
    WindowFontTargets targets{book, left};
};

TEST_F(WindowFontTargetsTest, TextBoxesReportTheFontsOfTheShownPages)
{
    // true asks for the left page (page 2) and false for the right page (page 3); names are
    // compared through FixedFontName, not as stored.
    const DialogFont shownLeft = targets.TextBoxFont(true);
    EXPECT_EQ(shownLeft.Name, FixedFontName(u"Left Face"));
    EXPECT_EQ(shownLeft.Size, 12.0f);
    EXPECT_TRUE(shownLeft.Bold);
    EXPECT_EQ(shownLeft.Color, 0x0000FF);
    const DialogFont shownRight = targets.TextBoxFont(false);
    EXPECT_EQ(shownRight.Name, FixedFontName(u"Right Face"));
    EXPECT_EQ(shownRight.Size, 20.0f);
    EXPECT_TRUE(shownRight.Strikethru);
}

TEST_F(WindowFontTargetsTest, CoverKeepsAFractionalSizeUntilTheNextStart)
{
    // Before any change, the cover reports the size of the store's IndexFont.
    EXPECT_EQ(targets.CoverFont().Size, static_cast<float>(book.Store.IndexFont.Size));
    const DialogFont chosen{u"Noto Sans CJK JP", 10.5f, false, true, false, false, 0x00FF00};
    targets.SetCoverFont(chosen);
    // The cover widget keeps the fractional 10.5 pt, and CoverFont reports back exactly the font
    // that was set.
    EXPECT_DOUBLE_EQ(left.opbSplash->font().pointSizeF(), 10.5);
    EXPECT_TRUE(left.opbSplash->font().italic());
    EXPECT_EQ(targets.CoverFont(), chosen);

    // A size the cover refuses leaves both the cover and what it reports.
    EXPECT_THROW(targets.SetCoverFont({u"Noto Sans CJK JP", 0.0f, false, false, false, false, 0}), RunError);
    EXPECT_EQ(targets.CoverFont(), chosen);
}

}
