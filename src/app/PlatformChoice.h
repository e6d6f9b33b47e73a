#pragma once

#include <optional>
#include <string>

// Which of the variables that name a display are set in the environment.
struct DisplayVariables {
    bool waylandDisplay = false;  // WAYLAND_DISPLAY
    bool display = false;         // DISPLAY
    bool qtPlatform = false;      // QT_QPA_PLATFORM
};

// The Qt platform the program asks for, or nothing to leave Qt its own
// choice. Wayland lets no program place its own windows, and the book's
// two pages must stand side by side: on a Wayland session with XWayland the
// program runs on X, unless the user named a platform.
std::optional<std::string> QtPlatformFor(const DisplayVariables& variables);

// Reads the environment and sets QT_QPA_PLATFORM as QtPlatformFor says;
// called before Qt starts.
void ChoosePlatform();
