/*
 * Gives every empty FontName one shared empty string, so default and empty names need no
 * allocation each.
 */
#include "core/FontName.h"

namespace {

const std::shared_ptr<const std::u16string>& EmptyName()
{
    static const auto empty = std::make_shared<const std::u16string>();
    return empty;
}

}  // namespace

FontName::FontName() : text_(EmptyName()) {}

// An empty name reuses that string.
FontName::FontName(std::u16string name)
    : text_(name.empty() ? EmptyName() : std::make_shared<const std::u16string>(std::move(name)))
{
}
