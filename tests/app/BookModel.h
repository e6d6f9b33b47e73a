#pragma once

#include <string>
#include <vector>

#include "core/PageStore.h"

// What the book must hold after each command, worked out independently of
// the program: the page texts in every slot and the two counters.
struct BookModel {
    std::vector<std::u16string> Slots = std::vector<std::u16string>(MaxPages + 2);
    int PageCount = 2;
    int CurrentPage = 1;

    void Turn(int code, bool growAnswer)
    {
        switch (code) {
        case 1:
            if (++CurrentPage > PageCount - 1) {
                if (growAnswer && PageCount < MaxPages) {
                    ++PageCount;
                } else {
                    CurrentPage = PageCount - 1;
                }
            }
            break;
        case 2: CurrentPage = CurrentPage > 1 ? CurrentPage - 1 : 1; break;
        case 3: CurrentPage = 1; break;
        case 4: CurrentPage = PageCount - 1; break;
        default: break;
        }
    }

    void Insert(int position)
    {
        if (PageCount < MaxPages) {
            ++PageCount;
        }
        for (int k = PageCount; k > position; --k) {
            Slots[k] = Slots[k - 1];
        }
        Slots[position].clear();
    }

    void Delete(int position)
    {
        for (int k = position; k <= PageCount; ++k) {
            Slots[k] = k < MaxPages ? Slots[k + 1] : std::u16string();
        }
        Turn(2, false);
        --PageCount;
    }

    // What a save followed by an open leaves. The code page holds one wave
    // dash, which reads back as the full-width tilde.
    void Reopened()
    {
        for (int k = 1; k <= PageCount; ++k) {
            for (char16_t& c : Slots[k]) {
                if (c == u'\u301C') {
                    c = u'\uFF5E';
                }
            }
        }
        for (int k = PageCount + 1; k < static_cast<int>(Slots.size()); ++k) {
            Slots[k].clear();
        }
        CurrentPage = 1;
    }
};
