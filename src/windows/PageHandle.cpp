/*
 * A PageLabel that also runs PressableAccessible::Install when built.
 */
#include "windows/PageHandle.h"

PageHandle::PageHandle(QWidget* parent) : PageLabel(parent)
{
    PressableAccessible::Install();
}
