#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>

#include "core/FontRecord.h"

class PageStore;
class PageDisplay;
struct ChangeFlags;

// One page slot's whole content: its text and its look.
struct PageContent {
    std::u16string Text;
    FontSpec Font;
    int32_t Color = 0;

    bool operator==(const PageContent&) const = default;
};

// The page edits that can be taken back: an inserted page, a deleted page
// and a page added past the end by turning, the last Depth of them. Each
// edit keeps only the one page it made or removed, so taking it back moves
// pages as the edit did and leaves the text of every other page, typed
// since or not, as it is. Another book in the store (ClearBook) forgets
// them all; a save does not.
class PageHistory {
public:
    static constexpr std::size_t Depth = 50;

    PageHistory(PageStore& store, PageDisplay& display, ChangeFlags& flags);

    static PageContent ContentOf(const PageStore& store, int page);

    // Told by the editor and the display once the slots have moved. A new
    // edit forgets the edits taken back before it.
    // dropped: the last page a full book let go for the new one.
    void Inserted(int16_t position, std::optional<PageContent> dropped);
    void Deleted(int16_t position, PageContent page);
    // The book grew by its next slot, which held `before`.
    void Grown(PageContent before);

    bool CanUndo();
    bool CanRedo();
    // Takes back the last edit (or makes the last one taken back again),
    // shows the page it concerns and marks the book changed. False when
    // there is none. An edit that no longer fits the book (its pages were
    // counted differently since) forgets the history instead.
    bool Undo();
    bool Redo();
    void Clear();

    // The page the last Undo or Redo showed.
    int16_t ShownPosition() const { return shown_; }

private:
    enum class Kind { Inserted, Deleted, Grown };
    struct Edit {
        Kind kind;
        int16_t position;
        // The page out of the book while the edit stands as it is:
        // Deleted: the deleted page while done, nothing while taken back;
        // Inserted: nothing while done, the taken-out page while taken back;
        // Grown: the slot's content outside the book, either way.
        PageContent page;
        std::optional<PageContent> dropped;
    };

    void Forget();
    void Record(Edit edit);
    bool Apply(Edit& edit, bool undo);
    void Put(int16_t position, PageContent page, std::optional<PageContent>* dropped);
    PageContent Take(int16_t position);
    void ShowPosition(int16_t position);

    PageStore& store_;
    PageDisplay& display_;
    ChangeFlags& flags_;
    std::deque<Edit> done_;
    std::deque<Edit> undone_;
    uint32_t bookSeen_ = 0;
    int16_t shown_ = 0;
};
