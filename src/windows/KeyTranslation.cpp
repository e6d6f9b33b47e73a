/*
 * Turns a Qt key and its modifiers into the KeyStroke the dispatcher compares: FromEvent passes
 * the event's key and modifiers to FromQt, which finds the virtual-key code and adds the modifier
 * sum, giving nothing when no code is found.
 */
#include "windows/KeyTranslation.h"

#include <QKeyEvent>

// Each modifier is its own bit: Shift with Ctrl gives 1 + 2 = 3, and other modifiers such as Meta
// add nothing.
int16_t KeyTranslation::ShiftSum(Qt::KeyboardModifiers modifiers)
{
    int16_t sum = 0;
    if (modifiers & Qt::ShiftModifier) {
        sum += 1;
    }
    if (modifiers & Qt::ControlModifier) {
        sum += 2;
    }
    if (modifiers & Qt::AltModifier) {
        sum += 4;
    }
    return sum;
}

std::optional<int16_t> KeyTranslation::VirtualKeyCode(int key)
{
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        return static_cast<int16_t>(key);  // the codes are the upper-case ASCII codes
    }
    // The F-key codes run in order, so F10 gives 112 + 9 = 121.
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24) {
        return static_cast<int16_t>(112 + (key - Qt::Key_F1));
    }
    struct Pair {
        int qt;
        int16_t code;
    };
    // Tab and Backtab share one code, as do Return and Enter.
    static constexpr Pair pairs[] = {
        {Qt::Key_Backspace, 8}, {Qt::Key_Tab, 9},       {Qt::Key_Backtab, 9},
        {Qt::Key_Return, 13},   {Qt::Key_Enter, 13},    {Qt::Key_Pause, 19},
        {Qt::Key_Escape, 27},   {Qt::Key_Space, 32},    {Qt::Key_PageUp, 33},
        {Qt::Key_PageDown, 34}, {Qt::Key_End, 35},      {Qt::Key_Home, 36},
        {Qt::Key_Left, 37},     {Qt::Key_Up, 38},       {Qt::Key_Right, 39},
        {Qt::Key_Down, 40},     {Qt::Key_Print, 44},    {Qt::Key_Insert, 45},
        {Qt::Key_Delete, 46},   {Qt::Key_Help, 47},      {Qt::Key_Menu, 93},
    };
    for (const Pair& pair : pairs) {
        if (pair.qt == key) {
            return pair.code;
        }
    }
    return std::nullopt;
}

std::optional<KeyStroke> KeyTranslation::FromQt(int key, Qt::KeyboardModifiers modifiers)
{
    const std::optional<int16_t> code = VirtualKeyCode(key);
    if (!code) {
        return std::nullopt;
    }
    KeyStroke stroke{*code, ShiftSum(modifiers)};
    // Shift+Tab arrives as its own key, which may have lost the Shift flag.
    if (key == Qt::Key_Backtab) {
        stroke.shift |= 1;
    }
    return stroke;
}

std::optional<KeyStroke> KeyTranslation::FromEvent(const QKeyEvent& event)
{
    return FromQt(event.key(), event.modifiers());
}
