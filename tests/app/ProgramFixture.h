/*
 * Gives each app test a whole Program in a temporary folder of its own. Every message box, dialog
 * and popup menu is caught through callbacks set in Program::Options. The constructor makes the
 * folder and sets Folders; a test may change Folders, then call Start, which builds the program
 * and runs Main with a command line. Message box texts pile up in Boxes. AnswerBox, AnswerDialog
 * and ChooseItem decide the answers when set; otherwise boxes get Ok, dialogs Rejected and menus
 * no choice.
 */
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Program.h"

// Reuses the running QApplication, or else creates one that lives until the process ends. argc and
// argv are static because QApplication keeps references to them.
inline QApplication& TestApplication()
{
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) {
        return *app;
    }
    static int argc = 1;
    static char name[] = "app_tests";
    static char* argv[] = {name, nullptr};
    return *new QApplication(argc, argv);
}

// The whole program in a program folder of its own, with every message box,
// dialog and popup answered by the test.
class ProgramFixture : public ::testing::Test {
protected:
    ProgramFixture()
    {
        TestApplication();
        // The process id and a counter give each fixture a folder of its own, even when tests run
        // in parallel processes.
        folder_ = std::filesystem::temp_directory_path()
            / ("cardtsuzuri-app-" + std::to_string(::getpid()) + "-" + std::to_string(counter_++));
        std::filesystem::create_directories(folder_ / "Data");
        Folders = {folder_.u16string(), folder_.u16string()};
    }

    ~ProgramFixture() override
    {
        // The program is destroyed first, so none of it still holds files in the folder when the
        // folder is removed. The error code keeps a failed removal from throwing.
        program.reset();
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }

    void Start(const std::u16string& commandLine = u"")
    {
        Program::Options options;
        options.Folders = Folders;
        options.Boxes = [this](QMessageBox& box) {
            Boxes.push_back(box.text().toStdU16String());
            // Each box text is recorded before it is answered, so tests can count and read the
            // questions asked.
            return AnswerBox ? AnswerBox(box) : static_cast<int>(QMessageBox::Ok);
        };
        options.Runners.Dialogs = [this](QDialog& dialog) {
            return AnswerDialog ? AnswerDialog(dialog) : static_cast<int>(QDialog::Rejected);
        };
        options.Runners.Menus = [this](QMenu& menu, const QPoint&) {
            if (ChooseItem) {
                ChooseItem(menu);
            }
        };
        program = std::make_unique<Program>(std::move(options));
        program->Main(commandLine);
    }

    std::filesystem::path Folder() const { return folder_; }

    // Sends the key press straight to the widget, without going through focus. The return value is
    // whether the widget accepted the press.
    static bool Key(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
                    const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        QCoreApplication::sendEvent(target, &press);
        return press.isAccepted();
    }

    Book& TheBook() { return program->TheBook(); }

    std::unique_ptr<Program> program;
    // Both beside the program, unless a test chooses otherwise before Start.
    ProgramFolders Folders;
    std::vector<std::u16string> Boxes;
    std::function<int(QMessageBox&)> AnswerBox;
    std::function<int(QDialog&)> AnswerDialog;
    std::function<void(QMenu&)> ChooseItem;

private:
    std::filesystem::path folder_;
    // One counter is shared by every fixture in the process, and it numbers the folders.
    static inline int counter_ = 0;
};
