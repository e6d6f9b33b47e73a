#pragma once

// Which kinds of change the user made since the last successful save.
// BookEdited covers what no menu command records: typing, the Insert and
// Delete keys and growing the book by turning past its end.
struct ChangeFlags {
    bool PageInserted = false;
    bool PageDeleted = false;
    bool OddFontChanged = false;
    bool EvenFontChanged = false;
    bool ThisFontChanged = false;
    bool AllFontChanged = false;
    bool OddColorChanged = false;
    bool EvenColorChanged = false;
    bool ThisColorChanged = false;
    bool AllColorChanged = false;
    bool BookEdited = false;

    bool Any() const;
    void ClearChangeFlags();
};
