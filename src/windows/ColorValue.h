#pragma once

#include <cstdint>
#include <optional>

#include <QColor>

// The program's 32-bit colours: RGB as 0x00BBGGRR, or a system colour as
// 0x800000nn with the system colour's index in the low byte, which the
// palette of the desktop we run on stands in for.
class ColorValue {
public:
    // Nothing when the value is neither an RGB colour nor a known system colour.
    static std::optional<QColor> ToQColor(int32_t value);

    // The value, or RunError(380) when it names no colour.
    static QColor Required(int32_t value);

private:
    static std::optional<QColor> SystemColor(unsigned index);
};
