/*
 * Clears both page flags when a page-targeted command ends.
 */
#include "menus/MenuTarget.h"

void MenuTarget::MenuFlagReset()
{
    LeftSelected = false;
    RightSelected = false;
}
