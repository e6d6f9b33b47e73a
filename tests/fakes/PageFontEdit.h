#pragma once

#include "core/PageStore.h"

// A page's font with one thing changed, as a test sets up the page's look.
template <typename Change>
void EditPageFont(PageStore& store, int page, Change change)
{
    FontSpec font = store.PageFont(page);
    change(font);
    store.SetPageFont(page, font);
}
