#pragma once

#include <cstdint>
#include <optional>

#include <Qt>

class QKeyEvent;

// A key as the dispatcher compares it: virtual-key code and the sum of
// 1 Shift, 2 Ctrl, 4 Alt.
struct KeyStroke {
    int16_t code = 0;
    int16_t shift = 0;
};

class KeyTranslation {
public:
    // Nothing for keys without a virtual-key code (modifier keys alone, ...).
    static std::optional<KeyStroke> FromQt(int key, Qt::KeyboardModifiers modifiers);
    static std::optional<KeyStroke> FromEvent(const QKeyEvent& event);

    static int16_t ShiftSum(Qt::KeyboardModifiers modifiers);

private:
    static std::optional<int16_t> VirtualKeyCode(int key);
};
