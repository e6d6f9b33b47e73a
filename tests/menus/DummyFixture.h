#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <QAction>
#include <QMenu>

#include "MenusFixture.h"
#include "core/Book.h"
#include "fakes/RecordingMessageBox.h"
#include "fakes/RecordingPageView.h"
#include "menus/frmDummy.h"

// frmDummy over a book of eight pages "p1".."p8" showing 5 and 6, with
// recording views, actions and font targets. The menu runner chooses the
// item named in `choose` (nothing when empty) and notes the target flags
// the popup saw.
class DummyFixture : public ::testing::Test {
protected:
    DummyFixture()
    {
        TestApplication();
        book.Store.SetDefaults();
        book.Store.ClearBook();
        book.Display.AttachViews(left, right);
        book.Store.PageCount = 8;
        book.Store.CurrentPage = 5;
        for (int page = 1; page <= 8; ++page) {
            book.Store.PageText(page) = std::u16string{u'p', static_cast<char16_t>(u'0' + page)};
        }
        DummyRunners runners;
        runners.Dialogs = dialogs.Runner();
        runners.Menus = [this](QMenu& menu, const QPoint&) {
            shownMenu = menu.objectName().toStdString();
            seenLeft = dummy->LeftSelected();
            seenRight = dummy->RightSelected();
            seenSource = placement.Current();
            if (!choose.empty()) {
                dummy->Item(choose.c_str())->trigger();
            }
            if (whileOpen) {
                whileOpen(menu);
            }
        };
        runners.Links = [](const QUrl&) {};
        dummy = std::make_unique<frmDummy>(book, actions, targets, messages, runners);
        dummy->PlaceDialogsBy(placement);
    }

    std::u16string Text(int page) const { return std::u16string(book.Store.PageText(page)); }

    RecordingMessageBox messages;
    Book book{messages};
    RecordingPageView left, right;
    RecordingMenuActions actions;
    FakeFontTargets targets;
    DialogScript dialogs;
    DialogPlacement placement{[](DialogPlacement::Source) { return QRect(); }};
    std::unique_ptr<frmDummy> dummy;

    std::string choose;
    // Runs while the menu is up (shown by popup(), not exec()).
    std::function<void(QMenu&)> whileOpen;
    std::string shownMenu;
    bool seenLeft = false;
    bool seenRight = false;
    DialogPlacement::Source seenSource = DialogPlacement::Source::Book;
};
