#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <QApplication>
#include <QDialog>

#include "app/InterfaceLanguage.h"
#include "menus/DialogFont.h"
#include "menus/DialogRunner.h"
#include "menus/FontTargets.h"
#include "menus/MenuActions.h"
#include "platform/RunError.h"

inline QApplication& TestApplication()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return *app;
    }
    static int argc = 1;
    static char name[] = "menus_tests";
    static char* argv[] = {name, nullptr};
    auto* app = new QApplication(argc, argv);
    // As the program runs: Qt's own dialogs in Japanese.
    InterfaceLanguage::Install(*app);
    return *app;
}

// Answers modal dialogs in turn from a queue of answers; an empty queue
// answers Cancel. Records the class name of every dialog it was given.
class DialogScript {
public:
    using Answer = std::function<int(QDialog&)>;

    DialogRunner Runner()
    {
        return [this](QDialog& dialog) {
            Shown.push_back(dialog.metaObject()->className());
            if (Answers.empty()) {
                return static_cast<int>(QDialog::Rejected);
            }
            Answer answer = std::move(Answers.front());
            Answers.pop_front();
            return answer(dialog);
        };
    }

    std::deque<Answer> Answers;
    std::vector<std::string> Shown;
};

class RecordingMenuActions : public MenuActions {
public:
    void NewBook() override { Calls.push_back("NewBook"); }
    void OpenBook() override { Calls.push_back("OpenBook"); }
    void SaveBook(bool saveAs) override
    {
        Calls.push_back(saveAs ? "SaveAs" : "Save");
        if (WhileSaving) {
            WhileSaving();
        }
    }
    void CloseBook() override { Calls.push_back("CloseBook"); }
    void End() override
    {
        Calls.push_back("End");
        if (WhileEndAsks) {
            WhileEndAsks();
        }
    }

    std::vector<std::string> Calls;
    // Runs inside End, where the End question would wait for its answer.
    std::function<void()> WhileEndAsks;
    std::function<void()> WhileSaving;
};

// Text boxes and a cover that report fixed fonts and record what they get.
class FakeFontTargets : public FontTargets {
public:
    DialogFont TextBoxFont(bool left) const override { return left ? LeftFont : RightFont; }
    DialogFont CoverFont() const override { return Cover; }
    void SetCoverFont(const DialogFont& font) override
    {
        if (RefuseCover) {
            throw RunError(ErrorNumber::InvalidPropertyValue);
        }
        Cover = font;
        ++CoverSets;
    }
    void ApplyIndexColor(int32_t color) override { Applied.push_back(color); }

    DialogFont LeftFont{u"Left Face", 12.0f, true, false, false, false, 0x0000FF};
    DialogFont RightFont{u"Right Face", 20.0f, false, true, true, false, 0x00FF00};
    DialogFont Cover{u"Cover Face", 24.0f, false, false, false, true, static_cast<int32_t>(0x80000012)};
    bool RefuseCover = false;
    int CoverSets = 0;
    std::vector<int32_t> Applied;
};
