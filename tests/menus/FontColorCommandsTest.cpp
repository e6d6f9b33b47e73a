/*
 * Drives FontColorCommands against a six-page book showing pages 3 and 4, with a scripted common
 * dialog that records what each Show call was preloaded with and answers with a fixed choice or a
 * cancel. Each page command is checked through a table of cases: which pages take the chosen font
 * or colour, whether the book defaults follow, which single change flag is raised, and that the
 * menu target is cleared afterwards. The cover commands are checked on their own, since they write
 * the index font and colour and the cover target and leave the flags and the target alone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "MenusFixture.h"
#include "core/Book.h"
#include "fakes/RecordingMessageBox.h"
#include "fakes/RecordingPageView.h"
#include "menus/FontColorCommands.h"
#include "menus/MenuTarget.h"
#include "platform/CommonDialog.h"

namespace {

using Pages = FontColorCommands::Pages;

// Records what each dialog was shown with and answers with a fixed choice.
class ScriptedDialog : public CommonDialog {
public:
    // One Show call as the command set it up: Preload is a snapshot of the font and colour
    // properties taken before the scripted choice overwrites them.
    struct Seen {
        std::string Kind;
        DialogFont Preload;
        int32_t Flags;
        bool CancelError;
    };

    void ShowOpen() override { Record("open"); }
    void ShowSave() override { Record("save"); }
    // Record runs first, so a cancel throws before any property changes; only a dialog that is not
    // cancelled copies Chosen into the properties.
    void ShowFont() override
    {
        Record("font");
        FontName = Chosen.Name;
        FontSize = Chosen.Size;
        FontBold = Chosen.Bold;
        FontItalic = Chosen.Italic;
        FontUnderline = Chosen.Underline;
        FontStrikethru = Chosen.Strikethru;
        Color = Chosen.Color;
    }
    void ShowColor() override
    {
        Record("color");
        Color = ChosenColor;
    }

    bool Cancel = false;
    // The default choice has a size of 10.5 points, so the stored page fonts must come out at
    // whole points.
    DialogFont Chosen{u"Chosen", 10.5f, true, true, false, true, 0x336699};
    int32_t ChosenColor = 0x123456;
    std::vector<Seen> Shown;

private:
    // Even a cancelled dialog is recorded, so tests can count every dialog shown; the throw stands
    // for Cancel pressed with CancelError set.
    void Record(const char* kind)
    {
        Shown.push_back({kind, {FontName, FontSize, FontBold, FontItalic, FontUnderline, FontStrikethru, Color},
                         Flags, CancelError});
        if (Cancel) {
            throw RunError(ErrorNumber::DialogCancelled);
        }
    }
};

// Every change flag as a member pointer, so FlagsSet can count how many a command raised.
const std::array<bool ChangeFlags::*, 10> AllFlags = {
    &ChangeFlags::PageInserted,     &ChangeFlags::PageDeleted,      &ChangeFlags::OddFontChanged,
    &ChangeFlags::EvenFontChanged,  &ChangeFlags::ThisFontChanged,  &ChangeFlags::AllFontChanged,
    &ChangeFlags::OddColorChanged,  &ChangeFlags::EvenColorChanged, &ChangeFlags::ThisColorChanged,
    &ChangeFlags::AllColorChanged,
};

class CommandFixture : public ::testing::Test {
protected:
    CommandFixture()
    {
        book.Store.SetDefaults();
        book.Store.ClearBook();
        book.Display.AttachViews(left, right);
        book.Store.PageCount = 6;
        book.Store.CurrentPage = 3;  // pages 3 and 4 shown
        // Page N gets colour 0x010101 times N, for example 0x030303 for page 3, so every page
        // starts with its own colour and a write to the wrong page shows.
        for (int page = 1; page <= MaxPages && page <= 8; ++page) {
            book.Store.SetPageColor(page, 0x010101 * page);
        }
        // Every page's font is compared against page 1's, so all pages are expected to start with
        // the same font after ClearBook.
        untouchedFont = book.Store.PageFont(1);
    }

    // Sets the target the way a popup over one page would: every flag reset, then only that side
    // selected.
    void OpenedFrom(bool fromLeft)
    {
        target.MenuFlagReset();
        (fromLeft ? target.LeftSelected : target.RightSelected) = true;
    }

    int FlagsSet() const
    {
        int count = 0;
        for (auto flag : AllFlags) {
            count += book.Flags.*flag ? 1 : 0;
        }
        return count;
    }

    RecordingMessageBox messages;
    Book book{messages};
    RecordingPageView left, right;
    ScriptedDialog dialog;
    MenuTarget target;
    FakeFontTargets targets;
    FontColorCommands commands{book, dialog, target, targets};
    FontSpec untouchedFont;
};

// One page command: Font picks PageFont over PageColor, Flag is the one flag it must raise, and
// DefaultChanges says whether the book defaults follow the choice.
struct PageCase {
    const char* Name;
    bool Font;
    Pages Which;
    bool FromLeft;
    bool ChangeFlags::*Flag;
    std::vector<int> Changed;  // of pages 1 to 6, with 3 and 4 shown
    bool DefaultChanges;
};

// This resolves to the page under the menu, 3 from the left and 4 from the right; Odd, Even and
// All cover the whole book whichever side opened the menu.
const PageCase PageCases[] = {
    {"OddFontFromLeft", true, Pages::Odd, true, &ChangeFlags::OddFontChanged, {1, 3, 5}, false},
    {"EvenFontFromRight", true, Pages::Even, false, &ChangeFlags::EvenFontChanged, {2, 4, 6}, false},
    {"ThisFontFromLeft", true, Pages::This, true, &ChangeFlags::ThisFontChanged, {3}, false},
    {"ThisFontFromRight", true, Pages::This, false, &ChangeFlags::ThisFontChanged, {4}, false},
    {"AllFontFromRight", true, Pages::All, false, &ChangeFlags::AllFontChanged, {1, 2, 3, 4, 5, 6}, true},
    {"OddColorFromRight", false, Pages::Odd, false, &ChangeFlags::OddColorChanged, {1, 3, 5}, false},
    {"EvenColorFromLeft", false, Pages::Even, true, &ChangeFlags::EvenColorChanged, {2, 4, 6}, false},
    {"ThisColorFromLeft", false, Pages::This, true, &ChangeFlags::ThisColorChanged, {3}, false},
    {"ThisColorFromRight", false, Pages::This, false, &ChangeFlags::ThisColorChanged, {4}, false},
    {"AllColorFromLeft", false, Pages::All, true, &ChangeFlags::AllColorChanged, {1, 2, 3, 4, 5, 6}, true},
};

class PageCommandTest : public CommandFixture, public ::testing::WithParamInterface<PageCase> {
protected:
    void Run(const PageCase& c)
    {
        OpenedFrom(c.FromLeft);
        // PageFont and PageColor take the same Pages value, so one table serves both.
        c.Font ? commands.PageFont(c.Which) : commands.PageColor(c.Which);
    }
    bool Changed(const PageCase& c, int page) const
    {
        return std::find(c.Changed.begin(), c.Changed.end(), page) != c.Changed.end();
    }
};

TEST_P(PageCommandTest, AppliesTheChoiceToItsPagesAndSetsItsFlagOnly)
{
    const PageCase& c = GetParam();
    const FontSpec oldDefault = book.Store.DefaultFont;
    const int32_t oldDefaultColor = book.Store.DefaultColor;
    Run(c);

    ASSERT_EQ(dialog.Shown.size(), 1u);
    const ScriptedDialog::Seen& seen = dialog.Shown[0];
    EXPECT_EQ(seen.Kind, c.Font ? "font" : "color");
    EXPECT_TRUE(seen.CancelError);
    // The dialog flags are pinned as exact values, one for the font dialog and one for the colour
    // dialog.
    EXPECT_EQ(seen.Flags, c.Font ? 259 : 2);
    if (c.Font) {
        // The font dialog starts from the text box on the side that opened the menu.
        EXPECT_EQ(seen.Preload, c.FromLeft ? targets.LeftFont : targets.RightFont);
    }

    // The chosen 10.5 points are stored as 10, and the face name is expected as FixedFontName
    // gives it.
    FontSpec expected{FixedFontName(u"Chosen"), 10, true, true, false, true, 0x336699};
    // Page 7 lies past the last page, so it must keep its start font and colour even for All.
    for (int page = 1; page <= 7; ++page) {
        SCOPED_TRACE(page);
        const bool changed = page <= 6 && Changed(c, page);
        if (c.Font) {
            EXPECT_EQ(book.Store.PageFont(page), changed ? expected : untouchedFont);
        } else {
            EXPECT_EQ(book.Store.PageColor(page), changed ? 0x123456 : 0x010101 * page);
        }
    }
    // Only the All commands carry the choice into the book defaults.
    EXPECT_EQ(book.Store.DefaultFont, c.Font && c.DefaultChanges ? expected : oldDefault);
    EXPECT_EQ(book.Store.DefaultColor, !c.Font && c.DefaultChanges ? 0x123456 : oldDefaultColor);
    EXPECT_TRUE(book.Flags.*c.Flag);
    // Exactly one of the ten flags may be set: the one named by the case.
    EXPECT_EQ(FlagsSet(), 1);
    // The target is cleared once the command is done, whichever side opened the menu.
    EXPECT_FALSE(target.LeftSelected);
    EXPECT_FALSE(target.RightSelected);
}

TEST_P(PageCommandTest, CancelChangesNothingButClearsTheTarget)
{
    const PageCase& c = GetParam();
    dialog.Cancel = true;
    Run(c);

    // A cancel still shows exactly one dialog before it stops.
    EXPECT_EQ(dialog.Shown.size(), 1u);
    for (int page = 1; page <= 6; ++page) {
        EXPECT_EQ(book.Store.PageFont(page), untouchedFont);
        EXPECT_EQ(book.Store.PageColor(page), 0x010101 * page);
    }
    EXPECT_EQ(FlagsSet(), 0);
    // A cancel clears the target too.
    EXPECT_FALSE(target.LeftSelected);
    EXPECT_FALSE(target.RightSelected);
}

// Each instance is named after its case, so a failure names it, such as OddFontFromLeft.
INSTANTIATE_TEST_SUITE_P(Menus, PageCommandTest, ::testing::ValuesIn(PageCases),
                         [](const auto& info) { return std::string(info.param.Name); });

TEST_F(CommandFixture, APageViewRefusingTheFontStopsBeforeTheFlag)
{
    OpenedFrom(true);
    dialog.Chosen.Size = 0.25f;  // whole points 0, which a text box refuses
    // The test calls PageFont without expecting a throw, so the display's refusal does not get out
    // of PageFont.
    commands.PageFont(Pages::Odd);

    EXPECT_EQ(book.Store.PageFont(1).Size, 0);  // stored before the display refused it
    EXPECT_FALSE(book.Flags.OddFontChanged);
    EXPECT_FALSE(target.LeftSelected);
}

struct CoverSizeCase {
    float Chosen;
    int16_t Stored;
};

TEST_F(CommandFixture, CoverFontKeepsTheFractionOnTheCoverAndStoresWholePoints)
{
    // Halves go to the even whole number, 10.5 to 10 and 11.5 to 12, while 9.75 goes to the
    // nearest, 10.
    const CoverSizeCase cases[] = {{10.5f, 10}, {11.5f, 12}, {9.75f, 10}, {26.0f, 26}};
    for (const CoverSizeCase& c : cases) {
        SCOPED_TRACE(c.Chosen);
        OpenedFrom(false);
        const DialogFont before = targets.Cover;
        dialog.Shown.clear();
        // The face name is longer than fifteen characters and must reach both the cover and
        // IndexFont whole.
        dialog.Chosen = {u"A cover face longer than fifteen", c.Chosen, false, true, true, false, 0x445566};
        commands.CoverFont();

        ASSERT_EQ(dialog.Shown.size(), 1u);
        EXPECT_EQ(dialog.Shown[0].Preload, before);
        EXPECT_EQ(dialog.Shown[0].Flags, 259);
        // The cover keeps the size as chosen, fraction and all; only IndexFont holds whole points.
        EXPECT_EQ(targets.Cover, dialog.Chosen);
        const FontSpec expected{u"A cover face longer than fifteen", c.Stored, false, true, true, false, 0x445566};
        EXPECT_EQ(book.Store.IndexFont, expected);
        EXPECT_EQ(FlagsSet(), 0);
        EXPECT_TRUE(target.RightSelected);  // the cover commands leave the target alone
    }
}

TEST_F(CommandFixture, CoverCommandsChangeNothingWhenCancelledOrRefused)
{
    OpenedFrom(true);
    const FontSpec indexFont = book.Store.IndexFont;
    const int32_t indexColor = book.Store.IndexColor;
    // Two cancelled dialogs, then an accepted font that the cover refuses: three dialogs in all,
    // with no cover set and no colour applied.
    dialog.Cancel = true;
    commands.CoverFont();
    commands.CoverColor();
    dialog.Cancel = false;
    targets.RefuseCover = true;
    commands.CoverFont();

    EXPECT_EQ(dialog.Shown.size(), 3u);
    EXPECT_EQ(targets.CoverSets, 0);
    EXPECT_TRUE(targets.Applied.empty());
    EXPECT_EQ(book.Store.IndexFont, indexFont);
    EXPECT_EQ(book.Store.IndexColor, indexColor);
    EXPECT_TRUE(target.LeftSelected);
    EXPECT_EQ(FlagsSet(), 0);
}

TEST_F(CommandFixture, CoverColorStoresAndPaintsTheIndexColor)
{
    dialog.Color = 0x777777;  // left by an earlier dialog
    commands.CoverColor();

    ASSERT_EQ(dialog.Shown.size(), 1u);
    EXPECT_EQ(dialog.Shown[0].Flags, 2);
    // The preset colour comes back in the snapshot, which shows that CoverColor loads nothing into
    // the dialog before showing it.
    EXPECT_EQ(dialog.Shown[0].Preload.Color, 0x777777);  // nothing preloaded
    EXPECT_EQ(book.Store.IndexColor, 0x123456);
    EXPECT_EQ(targets.Applied, std::vector<int32_t>{0x123456});
    EXPECT_EQ(FlagsSet(), 0);
}

}
