#pragma once

#include <cstdint>

#include "core/FontRecord.h"

class PageStore;
class PageDisplay;
class MessageBox;
class PageHistory;

// Inserting and deleting pages and setting page fonts and colours; each
// operation that changes what is shown ends with ShowPages. None sets a
// change flag: the commands that call them do.
class PageEditor {
public:
    PageEditor(PageStore& store, PageDisplay& display, MessageBox& messages);

    // Where inserts and deletes are recorded to be taken back; none until given.
    void KeepHistory(PageHistory* history) { history_ = history; }

    // Whether the book changed: a full book changes only when the user
    // lets its last page go.
    bool InsertPage(int16_t position);
    void DeletePage(int16_t position);

    void SetThisPageFont(bool left, const FontSpec& font);
    void SetAllPagesFont(const FontSpec& font);
    void SetPagesFont(uint8_t start, uint8_t step, const FontSpec& font);

    void SetThisPageColor(bool left, int32_t color);
    void SetAllPagesColor(int32_t color);
    void SetPagesColor(int32_t color, uint8_t start, uint8_t step);

private:
    PageStore& store_;
    PageDisplay& display_;
    MessageBox& messages_;
    PageHistory* history_ = nullptr;
};
