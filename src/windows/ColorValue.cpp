#include "windows/ColorValue.h"

#include <QPalette>

#include "core/StyleRules.h"
#include "platform/RunError.h"

std::optional<QColor> ColorValue::ToQColor(int32_t value)
{
    if (!StyleRules::IsColorValue(value)) {
        return std::nullopt;
    }
    const auto bits = static_cast<uint32_t>(value);
    if ((bits & 0xFF000000u) == 0) {
        return QColor(bits & 0xFF, (bits >> 8) & 0xFF, (bits >> 16) & 0xFF);
    }
    if ((bits & 0xFFFFFF00u) == 0x80000000u) {
        return SystemColor(bits & 0xFF);
    }
    return std::nullopt;
}

QColor ColorValue::Required(int32_t value)
{
    const std::optional<QColor> color = ToQColor(value);
    if (!color) {
        throw RunError(ErrorNumber::InvalidPropertyValue);
    }
    return *color;
}

std::optional<QColor> ColorValue::SystemColor(unsigned index)
{
    using R = QPalette::ColorRole;
    struct Entry {
        QPalette::ColorGroup group;
        R role;
    };
    // Indexed by the classic system colour numbers (scroll bar 0 to tool tip
    // background 24), each matched with the palette role drawn for the same part.
    static constexpr Entry roles[] = {
        {QPalette::Active, R::Button},           // scroll bar
        {QPalette::Active, R::Window},           // desktop
        {QPalette::Active, R::Highlight},        // active caption
        {QPalette::Inactive, R::Highlight},      // inactive caption
        {QPalette::Active, R::Window},           // menu
        {QPalette::Active, R::Base},             // window
        {QPalette::Active, R::Shadow},           // window frame
        {QPalette::Active, R::WindowText},       // menu text
        {QPalette::Active, R::Text},             // window text
        {QPalette::Active, R::HighlightedText},  // caption text
        {QPalette::Active, R::Button},           // active border
        {QPalette::Inactive, R::Button},         // inactive border
        {QPalette::Active, R::Mid},              // application work space
        {QPalette::Active, R::Highlight},        // highlight
        {QPalette::Active, R::HighlightedText},  // highlight text
        {QPalette::Active, R::Button},           // button face
        {QPalette::Active, R::Dark},             // button shadow
        {QPalette::Disabled, R::Text},           // grey text
        {QPalette::Active, R::ButtonText},       // button text
        {QPalette::Inactive, R::HighlightedText},// inactive caption text
        {QPalette::Active, R::Light},            // button highlight
        {QPalette::Active, R::Shadow},           // 3-D dark shadow
        {QPalette::Active, R::Midlight},         // 3-D light
        {QPalette::Active, R::ToolTipText},      // tool tip text
        {QPalette::Active, R::ToolTipBase},      // tool tip background
    };
    static_assert(std::size(roles) == StyleRules::SystemColorCount);
    if (index >= std::size(roles)) {
        return std::nullopt;
    }
    const QPalette desktop;
    return desktop.color(roles[index].group, roles[index].role);
}
