#pragma once

// Which of the two shown pages the main menu was opened from. The handle's
// right-click clears both and sets one just before the menu pops up; the
// page-targeted commands clear them again when they end.
struct MenuTarget {
    bool LeftSelected = false;
    bool RightSelected = false;

    void MenuFlagReset();
};
