#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/Book.h"
#include "fakes/RecordingMessageBox.h"
#include "fakes/RecordingPageView.h"

// A cleared book with built-in defaults, shown in two recording views.
class BookFixture : public ::testing::Test {
protected:
    BookFixture()
    {
        book.Store.SetDefaults();
        book.Store.ClearBook();
        book.Display.AttachViews(left, right);
    }

    // A book of `count` pages whose texts are "p1", "p2", ...
    void MakePages(int count, int current = 1)
    {
        book.Store.PageCount = static_cast<int16_t>(count);
        book.Store.CurrentPage = static_cast<int16_t>(current);
        for (int page = 1; page <= count + 1; ++page) {
            book.Store.PageText(page) = Label(page);
            book.Store.SetPageColor(page, page);
        }
    }

    static std::u16string Label(int page)
    {
        std::u16string text = u"p";
        for (char c : std::to_string(page)) {
            text.push_back(static_cast<char16_t>(c));
        }
        return text;
    }

    RecordingMessageBox messages;
    Book book{messages};
    RecordingPageView left;
    RecordingPageView right;
};
