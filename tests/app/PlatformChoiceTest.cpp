#include "app/PlatformChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

struct PlatformCase {
    bool waylandDisplay;
    bool display;
    bool qtPlatform;
    std::optional<std::string> expected;
};

// Every combination of the three variables: only a Wayland session that also
// offers an X display, with no platform named by the user, is sent to X.
TEST(PlatformChoiceTest, XWaylandOnlyWhereThereAndNotOverridden)
{
    const PlatformCase cases[] = {
        {false, false, false, std::nullopt},
        {false, false, true, std::nullopt},
        {false, true, false, std::nullopt},
        {false, true, true, std::nullopt},
        {true, false, false, std::nullopt},
        {true, false, true, std::nullopt},
        {true, true, false, "xcb"},
        {true, true, true, std::nullopt},
    };
    for (const PlatformCase& c : cases) {
        EXPECT_EQ(QtPlatformFor({c.waylandDisplay, c.display, c.qtPlatform}), c.expected)
            << "WAYLAND_DISPLAY " << c.waylandDisplay << ", DISPLAY " << c.display
            << ", QT_QPA_PLATFORM " << c.qtPlatform;
    }
}

}  // namespace
