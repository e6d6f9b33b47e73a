#pragma once

#include <gtest/gtest.h>

#include <string>

#include "core/Book.h"
#include "fakes/FakeCommonDialog.h"
#include "fakes/RecordingCover.h"
#include "fakes/RecordingMessageBox.h"
#include "fakes/RecordingPageView.h"
#include "platform/PosixFileLayer.h"
#include "storage/BookCommands.h"
#include "storage/clsFileManage.h"
#include "TempFolder.h"

// A cleared book in two recording views whose program folder is a fresh
// temporary folder.
class BookCommandsFixture : public ::testing::Test {
protected:
    BookCommandsFixture()
    {
        book.Store.SetDefaults();
        book.Store.ClearBook();
        book.Display.AttachViews(left, right);
    }

    // Opens a file of the folder as start-up and drops do.
    void OpenWithoutDialog(const std::string& name)
    {
        bookFile.SetFileName(folder.File(name));
        book.Store.ClearBook();
        commands.OpenWithoutDialog = true;
        commands.OpenBook();
    }

    void OpenThroughDialog(const std::string& name)
    {
        dialog.ChosenFileName = folder.File(name);
        commands.OpenBook();
    }

    // A book of `count` pages "p1", "p2", ... with colours 1, 2, ...
    void MakePages(int count)
    {
        book.Store.PageCount = static_cast<int16_t>(count);
        for (int page = 1; page <= count; ++page) {
            const std::string label = std::string("p").append(std::to_string(page));
            book.Store.PageText(page) = std::u16string(label.begin(), label.end());
            book.Store.SetPageColor(page, page);
        }
    }

    // The last box's first line: a file error's tag and number.
    std::u16string LastMessage() const
    {
        const std::u16string whole = LastMessageWhole();
        return whole.substr(0, whole.find(u'\n'));
    }
    std::u16string LastMessageWhole() const
    {
        return messages.Boxes.empty() ? std::u16string() : messages.Boxes.back().Text;
    }

    TempFolder folder;
    RecordingMessageBox messages;
    Book book{messages};
    RecordingPageView left;
    RecordingPageView right;
    clsFileManage bookFile{folder.Folder()};
    FakeCommonDialog dialog;
    RecordingCover cover;
    PosixFileLayer files;
    BookCommands commands{book, bookFile, dialog, messages, cover, folder.Folder(), files};
};
