/*
 * Chooses xcb when both WAYLAND_DISPLAY and DISPLAY are set and QT_QPA_PLATFORM is not.
 * ChoosePlatform writes that choice into the environment; in every other case the environment is
 * left unchanged.
 */
#include "app/PlatformChoice.h"

#include <cstdlib>

std::optional<std::string> QtPlatformFor(const DisplayVariables& variables)
{
    if (!variables.qtPlatform && variables.waylandDisplay && variables.display) {
        return "xcb";
    }
    return std::nullopt;
}

void ChoosePlatform()
{
    const DisplayVariables variables{std::getenv("WAYLAND_DISPLAY") != nullptr,
                                     std::getenv("DISPLAY") != nullptr,
                                     std::getenv("QT_QPA_PLATFORM") != nullptr};
    if (const auto platform = QtPlatformFor(variables)) {
        setenv("QT_QPA_PLATFORM", platform->c_str(), 1);
    }
}
