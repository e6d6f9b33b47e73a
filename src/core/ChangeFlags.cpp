/*
 * Reports whether any change flag is set, and clears them all by resetting to default values.
 */
#include "core/ChangeFlags.h"

bool ChangeFlags::Any() const
{
    return PageInserted || PageDeleted || OddFontChanged || EvenFontChanged || ThisFontChanged
        || AllFontChanged || OddColorChanged || EvenColorChanged || ThisColorChanged
        || AllColorChanged || BookEdited;
}

void ChangeFlags::ClearChangeFlags()
{
    *this = ChangeFlags{};
}
