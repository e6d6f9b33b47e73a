/*
 * Checks that KeyTranslation::FromQt turns a Qt key and modifiers into a virtual-key code and a
 * shift sum.
 */
#include <gtest/gtest.h>

#include "core/KeyCommand.h"
#include "windows/KeyTranslation.h"

namespace {

TEST(KeyTranslationTest, QtKeysBecomeVirtualKeysAndShiftSums)
{
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        int16_t code;
        int16_t shift;
    };
    // The shift sum adds Shift 1, Control 2 and Alt 4: Control+Shift gives 3 and all three give 7.
    // Meta and the keypad flag add nothing. Backtab yields Tab with 1 whether or not Shift is
    // held, and Return and keypad Enter both yield Enter.
    const Case cases[] = {
        {Qt::Key_Escape, Qt::NoModifier, VirtualKey::Escape, 0},
        {Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier, VirtualKey::Down, 3},
        {Qt::Key_Left, Qt::ControlModifier | Qt::AltModifier, VirtualKey::Left, 6},
        {Qt::Key_N, Qt::ControlModifier, VirtualKey::N, 2},
        {Qt::Key_S, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, VirtualKey::S, 7},
        {Qt::Key_Insert, Qt::KeypadModifier, VirtualKey::Insert, 0},
        {Qt::Key_Delete, Qt::ShiftModifier, VirtualKey::Delete, 1},
        {Qt::Key_Enter, Qt::KeypadModifier, VirtualKey::Enter, 0},
        {Qt::Key_Return, Qt::ShiftModifier, VirtualKey::Enter, 1},
        {Qt::Key_Backtab, Qt::NoModifier, VirtualKey::Tab, 1},
        {Qt::Key_Backtab, Qt::ShiftModifier, VirtualKey::Tab, 1},
        {Qt::Key_F1, Qt::NoModifier, 112, 0},
        {Qt::Key_PageDown, Qt::NoModifier, 34, 0},
        {Qt::Key_Right, Qt::MetaModifier, VirtualKey::Right, 0},
        {Qt::Key_Menu, Qt::NoModifier, VirtualKey::Apps, 0},
        {Qt::Key_F10, Qt::ShiftModifier, VirtualKey::F10, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        const auto stroke = KeyTranslation::FromQt(c.key, c.modifiers);
        ASSERT_TRUE(stroke);
        EXPECT_EQ(stroke->code, c.code);
        EXPECT_EQ(stroke->shift, c.shift);
    }
    // A modifier key pressed alone and an unknown key give no stroke at all.
    EXPECT_FALSE(KeyTranslation::FromQt(Qt::Key_Shift, Qt::ShiftModifier));
    EXPECT_FALSE(KeyTranslation::FromQt(Qt::Key_unknown, Qt::NoModifier));
}

}  // namespace
