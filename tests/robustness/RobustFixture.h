#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FaultyFileLayer.h"
#include "core/Book.h"
#include "fakes/FakeCommonDialog.h"
#include "fakes/RecordingCover.h"
#include "fakes/RecordingMessageBox.h"
#include "fakes/RecordingPageView.h"
#include "platform/NativeName.h"
#include "storage/BookCommands.h"
#include "storage/Settings.h"
#include "storage/TempFolder.h"
#include "storage/clsFileManage.h"
#include "fakes/PageFontEdit.h"

// These tests put the old files back behind the program's back between
// saves, which a user who is asked lets each save write over: the question
// is answered Yes and kept out of the record.
class OverwritingMessageBox : public RecordingMessageBox {
public:
    int ShowDescribed(const std::u16string& text, int style, const std::u16string& description) override
    {
        if (text.find(u"はほかのプログラムで変更されています。") != std::u16string::npos) return Yes;
        return RecordingMessageBox::ShowDescribed(text, style, description);
    }
};

// A book in two recording views whose program folder is a fresh temporary
// folder; every file call goes through a layer that fails none until armed.
class RobustFixture : public ::testing::Test {
protected:
    RobustFixture()
    {
        book.Store.SetDefaults();
        book.Store.ClearBook();
        book.Display.AttachViews(left, right);
        bookFile.INI.UseFileLayer(files);
    }

    // A book of `count` pages whose texts begin with `label`, each page with
    // a colour and a font size of its own.
    void MakePages(int count, const std::u16string& label)
    {
        book.Store.PageCount = static_cast<int16_t>(count);
        for (int page = 1; page <= count; ++page) {
            std::string number = std::to_string(page);
            book.Store.PageText(page) = label + std::u16string(number.begin(), number.end());
            book.Store.SetPageColor(page, page);
            EditPageFont(book.Store, page, [&](FontSpec& font) { font.Size = static_cast<int16_t>(8 + page % 40); });
        }
    }

    // Opens a file of the folder as start-up and drops do.
    void OpenWithoutDialog(const std::string& name)
    {
        bookFile.SetFileName(folder.File(name));
        book.Store.ClearBook();
        commands.OpenWithoutDialog = true;
        commands.OpenBook();
    }

    // Every message shown, in UTF-8 so that a failure prints them.
    std::string Messages() const
    {
        std::string all;
        // A file error's first line: its tag and number; the lines under it
        // name the file and say what went wrong.
        for (const auto& box : messages.Boxes)
            all += (all.empty() ? "" : " | ") + NativeName(box.Text.substr(0, box.Text.find(u'\n')));
        return all;
    }

    static size_t OpenDescriptors()
    {
        return static_cast<size_t>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {}));
    }

    TempFolder folder;
    OverwritingMessageBox messages;
    Book book{messages};
    RecordingPageView left;
    RecordingPageView right;
    clsFileManage bookFile{folder.Folder()};
    FakeCommonDialog dialog;
    RecordingCover cover;
    FaultyFileLayer files;
    BookCommands commands{book, bookFile, dialog, messages, cover, folder.Folder(), files};
    Settings settings{book.Store, bookFile, cover, folder.Folder()};
};
