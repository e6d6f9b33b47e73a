/*
 * Drives QtCommonDialog through real Qt dialogs, with a DialogScript answering each one in place
 * of the user and a temporary folder holding the files on offer. An answer either works the dialog
 * and accepts it or returns Rejected; once the script is empty every dialog is rejected, which
 * with CancelError set comes out as a RunError. The tests cover how the filter string becomes Qt
 * name filters, the width of the file dialogs' columns, cancel, the save checks for a missing
 * folder and an existing file, file names whose bytes are not UTF-8, and the font and colour
 * dialogs going in and coming back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QListView>
#include <QTreeView>
#include <QLabel>
#include <QFileDialog>
#include <QTemporaryDir>

#include "MenusFixture.h"
#include "fakes/RecordingMessageBox.h"
#include "menus/FontDialog.h"
#include "menus/QtCommonDialog.h"
#include "platform/NativeName.h"

#include <sys/stat.h>

namespace {

// Accepts a dialog the way its OK button does and gives back the result.
int Accept(QDialog& dialog)
{
    // accept() sets the result to Accepted, the value a runner returns when OK is pressed.
    dialog.accept();
    return dialog.result();
}

class QtCommonDialogTest : public ::testing::Test {
protected:
    QtCommonDialogTest()
    {
        TestApplication();
        // README has no dot, so it is listed only where the all-files filter also matches names
        // without one.
        for (const char* name : {"README", "book.txt"}) {
            std::ofstream(Path(name).toStdString()) << "x\r\n";
        }
        // Cancel must throw, so each test that rejects a dialog expects a RunError.
        cmdFile.CancelError = true;
        cmdFile.Filter = u"すべてのﾌｧｲﾙ (*.*)|*.*";
    }

    QString Path(const char* name) const { return QDir(folder.path()).filePath(QString::fromLatin1(name)); }

    // Answers the next dialog by choosing `name` in it.
    void Choose(QString name)
    {
        // The answer keeps its own copy of name, since it runs after Choose has returned.
        script.Answers.push_back([name](QDialog& dialog) {
            static_cast<QFileDialog&>(dialog).selectFile(name);
            return Accept(dialog);
        });
    }

    QTemporaryDir folder;
    RecordingMessageBox messages;
    DialogScript script;
    QtCommonDialog cmdFile{nullptr, messages, script.Runner()};
};

TEST_F(QtCommonDialogTest, AllFilesFilterListsNamesWithoutADot)
{
    // Captions and patterns alternate, split on "|"; "*.*" becomes "*" and the ";" between
    // patterns becomes a space, so "*.txt;*.kdt" gives "(*.txt *.kdt)".
    EXPECT_EQ(QtCommonDialog::NameFilters(u"すべてのﾌｧｲﾙ (*.*)|*.*"),
              QStringList{QStringLiteral("すべてのﾌｧｲﾙ (*.*) (*)")});
    EXPECT_EQ(QtCommonDialog::NameFilters(u"Text|*.txt;*.kdt|All|*.*"),
              (QStringList{QStringLiteral("Text (*.txt *.kdt)"), QStringLiteral("All (*)")}));

    // The open dialog must start in the folder of FileName.
    cmdFile.FileName = Path("book.txt").toStdU16String();
    QString shownFilter, startFolder;
    script.Answers.push_back([&](QDialog& dialog) {
        auto& files = static_cast<QFileDialog&>(dialog);
        startFolder = files.directory().absolutePath();
        if (auto* types = files.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
            shownFilter = types->currentText();
        }
        files.selectFile(QStringLiteral("README"));
        return Accept(dialog);
    });
    cmdFile.ShowOpen();
    EXPECT_EQ(startFolder, QDir(folder.path()).absolutePath());
    // The type list shows the caption as given, without the added (*) pattern.
    EXPECT_EQ(shownFilter, QStringLiteral("すべてのﾌｧｲﾙ (*.*)"));
    EXPECT_EQ(cmdFile.FileName, Path("README").toStdU16String());
}

// Shown as the user sees them, the open and save dialogs cut no column's
// caption or cell and no place in the side bar, and offer the one filter.
TEST_F(QtCommonDialogTest, FileDialogsOpenWideEnoughForTheirColumns)
{
    cmdFile.FileName = Path("book.txt").toStdU16String();
    for (bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "open");
        // This answer inspects the dialog as shown and then rejects it, so the Show call below
        // throws.
        script.Answers.push_back([&](QDialog& dialog) {
            auto& files = static_cast<QFileDialog&>(dialog);
            EXPECT_EQ(files.nameFilters(), QStringList{QStringLiteral("すべてのﾌｧｲﾙ (*.*) (*)")});
            files.show();
            auto* view = files.findChild<QTreeView*>(QStringLiteral("treeView"));
            auto* sideBar = files.findChild<QListView*>(QStringLiteral("sidebar"));
            if (view == nullptr || sideBar == nullptr) {
                ADD_FAILURE() << "no detail view or side bar";
                return static_cast<int>(QDialog::Rejected);
            }
            QElapsedTimer waited;
            waited.start();
            // The folder is listed in the background, so events are run until both files appear or
            // five seconds pass.
            while (view->model()->rowCount(view->rootIndex()) < 2 && waited.elapsed() < 5000) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
            }
            QCoreApplication::processEvents();
            const QHeaderView& header = *view->header();
            EXPECT_EQ(view->model()->rowCount(view->rootIndex()), 2);
            // Column 0, the names, is skipped; every other visible column must be at least as wide
            // as its caption and its widest cell.
            for (int column = 1; column < header.count(); ++column) {
                if (header.isSectionHidden(column)) {
                    continue;
                }
                const QString caption =
                    view->model()->headerData(column, Qt::Horizontal).toString();
                EXPECT_GE(header.sectionSize(column), header.sectionSizeHint(column)) << caption.toStdString();
                EXPECT_GE(header.sectionSize(column), static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(column)) << caption.toStdString();
            }
            // All the columns together must fit inside the view without a horizontal scroll.
            EXPECT_LE(header.length(), view->viewport()->width());
            EXPECT_GE(sideBar->viewport()->width(), sideBar->sizeHintForColumn(0));
            files.hide();
            return static_cast<int>(QDialog::Rejected);
        });
        EXPECT_THROW(save ? cmdFile.ShowSave() : cmdFile.ShowOpen(), RunError);
    }
}

TEST_F(QtCommonDialogTest, CancelFailsOnlyWhenCancelErrorIsSet)
{
    // The script is empty, so every dialog in this test is rejected.
    cmdFile.FileName = u"/kept/name.txt";
    EXPECT_THROW(
        {
            try {
                cmdFile.ShowOpen();
            } catch (const RunError& error) {
                // The error must carry DialogCancelled, and it is rethrown for the outer check.
                EXPECT_EQ(error.Number(), ErrorNumber::DialogCancelled);
                throw;
            }
        },
        RunError);
    EXPECT_THROW(cmdFile.ShowSave(), RunError);
    EXPECT_THROW(cmdFile.ShowFont(), RunError);
    EXPECT_THROW(cmdFile.ShowColor(), RunError);
    cmdFile.CancelError = false;
    // With CancelError off, a cancel returns quietly and leaves FileName as it was.
    EXPECT_NO_THROW(cmdFile.ShowOpen());
    EXPECT_EQ(cmdFile.FileName, u"/kept/name.txt");
}

TEST_F(QtCommonDialogTest, SaveRefusesAMissingFolder)
{
    cmdFile.FileName = Path("book.txt").toStdU16String();
    Choose(Path("missing/new.txt"));
    EXPECT_THROW(cmdFile.ShowSave(), RunError);  // the dialog stayed open, then Cancel
    // One box reports the missing folder, and FileName keeps the book's path because the save
    // ended in a cancel.
    ASSERT_EQ(messages.Boxes.size(), 1u);
    EXPECT_EQ(messages.Boxes[0].Style, MessageBox::OkOnly + MessageBox::Exclamation);
    EXPECT_EQ(cmdFile.FileName, Path("book.txt").toStdU16String());
}

TEST_F(QtCommonDialogTest, SaveAsksBeforeOverwriting)
{
    // Answering No leaves the dialog open, and the empty script then cancels it, so ShowSave
    // throws.
    messages.Answers = {MessageBox::No};
    Choose(Path("book.txt"));
    EXPECT_THROW(cmdFile.ShowSave(), RunError);
    ASSERT_EQ(messages.Boxes.size(), 1u);
    EXPECT_EQ(messages.Boxes[0].Style, MessageBox::YesNo + MessageBox::Exclamation);

    messages.Answers = {MessageBox::Yes};
    Choose(Path("book.txt"));
    cmdFile.ShowSave();
    EXPECT_EQ(cmdFile.FileName, Path("book.txt").toStdU16String());

    Choose(Path("fresh.txt"));  // a new name asks nothing
    cmdFile.ShowSave();
    // Still two boxes: the fresh name raised no question.
    EXPECT_EQ(messages.Boxes.size(), 2u);
    EXPECT_EQ(cmdFile.FileName, Path("fresh.txt").toStdU16String());
}

// Qt shows bytes that are no UTF-8 as U+FFFD; the name chosen must still be
// the file's own bytes, in the open dialog and in Save As.
TEST_F(QtCommonDialogTest, NamesThatAreNoUtf8AreChosenByTheirBytes)
{
    // Paths are built as raw bytes on the folder's native path.
    const std::string base = QFile::encodeName(folder.path()).toStdString();
    const std::string book = base + "/\x92\x50\x8c\xea.txt";
    const std::string shelf = base + "/\x83\x4a";  // a folder, "カ" in code page 932
    std::ofstream(book) << "x\r\n";
    ASSERT_EQ(::mkdir(shelf.c_str(), 0755), 0);
    std::ofstream(shelf + "/old.txt") << "x\r\n";

    // Qt's own clean-up cannot name these.
    struct Remove {
        std::string book, shelf;
        ~Remove() { std::filesystem::remove(book), std::filesystem::remove_all(shelf); }
    } remove{book, shelf};
    // Turns a byte path into the text Qt shows for it, which is the form a user would select in
    // the dialog.
    const auto shown = [](const std::string& bytes) { return QFile::decodeName(QByteArray::fromStdString(bytes)); };

    // Save As from a book in that folder, keeping the folder.
    cmdFile.FileName = FromNativeName(shelf + "/old.txt");
    Choose(shown(shelf) + QStringLiteral("/new.txt"));
    cmdFile.ShowSave();
    // The displayed name that was selected must map back to the folder's own bytes.
    ASSERT_EQ(NativeName(cmdFile.FileName), shelf + "/new.txt");
    // Over a file there, after the question that names it readably.
    messages.Answers = {MessageBox::Yes};
    Choose(shown(shelf) + QStringLiteral("/old.txt"));
    cmdFile.ShowSave();
    ASSERT_EQ(NativeName(cmdFile.FileName), shelf + "/old.txt");
    ASSERT_EQ(messages.Boxes.size(), 1u);
    // The question names only the file, without its folder.
    EXPECT_EQ(messages.Boxes[0].Text, u"old.txt は既に存在します。\n上書きしますか？");

    Choose(shown(book));
    cmdFile.ShowOpen();
    EXPECT_EQ(NativeName(cmdFile.FileName), book);

    // As offered, Open and Save As keep the book's folder, whichever folder
    // the dialog was in before.
    for (bool save : {false, true}) {
        SCOPED_TRACE(save ? "save" : "open");
        cmdFile.FileName = FromNativeName(shelf + "/old.txt");
        messages.Answers = {MessageBox::Yes};
        // This answer moves the dialog to the root folder and cancels, so the next Show follows a
        // dialog left somewhere else.
        script.Answers.push_back([](QDialog& dialog) {
            static_cast<QFileDialog&>(dialog).setDirectory(QDir::rootPath());
            return static_cast<int>(QDialog::Rejected);
        });
        EXPECT_THROW(save ? cmdFile.ShowSave() : cmdFile.ShowOpen(), RunError);
        const QString offered = shown(shelf) + QStringLiteral("/old.txt");
        script.Answers.push_back([&](QDialog& dialog) {
            // The dialog must still offer the book's file in the book's folder.
            EXPECT_EQ(static_cast<QFileDialog&>(dialog).selectedFiles().value(0).toStdString(), offered.toStdString());
            // Elsewhere Qt's own "not found" box would wait for an answer.
            return static_cast<QFileDialog&>(dialog).selectedFiles().value(0) == offered
                       ? Accept(dialog)
                       : static_cast<int>(QDialog::Rejected);
        });
        EXPECT_NO_THROW(save ? cmdFile.ShowSave() : cmdFile.ShowOpen());
        EXPECT_EQ(NativeName(cmdFile.FileName), shelf + "/old.txt");
    }
}

TEST_F(QtCommonDialogTest, FontDialogStartsFromThePropertiesAndReturnsTheChoice)
{
    const DialogFont preload{u"Noto Sans CJK JP", 10.5f, true, false, true, false,
                             static_cast<int32_t>(0x80000012)};
    // FontItalic and FontStrikethru are left as they stand.
    cmdFile.FontName = preload.Name;
    cmdFile.FontSize = preload.Size;
    cmdFile.FontBold = preload.Bold;
    cmdFile.FontUnderline = preload.Underline;
    cmdFile.Color = preload.Color;

    DialogFont shown;
    script.Answers.push_back([&](QDialog& dialog) {
        // Choice reads what the dialog shows before it is accepted, so it reflects the preload.
        shown = static_cast<FontDialog&>(dialog).Choice();
        return Accept(dialog);
    });
    cmdFile.ShowFont();
    EXPECT_EQ(shown, preload);
    EXPECT_EQ(cmdFile.Color, preload.Color);  // a system colour comes back unchanged

    const DialogFont chosen{u"Some Face", 72.0f, false, true, false, true, 0x0000FF};
    script.Answers.push_back([&](QDialog& dialog) {
        static_cast<FontDialog&>(dialog).SetChoice(chosen);
        return Accept(dialog);
    });
    cmdFile.ShowFont();
    // An accepted dialog copies every field of its choice back into the properties.
    EXPECT_EQ((DialogFont{cmdFile.FontName, cmdFile.FontSize, cmdFile.FontBold, cmdFile.FontItalic,
                          cmdFile.FontUnderline, cmdFile.FontStrikethru, cmdFile.Color}),
              chosen);
}

TEST_F(QtCommonDialogTest, FontDialogRefusesASizeThatIsNoNumber)
{
    // Letters, zero, 2000 and an empty box are each refused.
    for (const char* size : {"abc", "0", "2000", ""}) {
        SCOPED_TRACE(size);
        FontDialog dialog;
        dialog.SetChoice({u"Face", 12.0f, false, false, false, false, 0});
        dialog.findChild<QComboBox*>(QStringLiteral("size"))->setEditText(QString::fromLatin1(size));
        // accept() leaves the dialog open with a problem shown, so its result stays Rejected.
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_FALSE(dialog.findChild<QLabel*>(QStringLiteral("problem"))->text().isEmpty());
    }
}

TEST_F(QtCommonDialogTest, ColorDialogDoesNotStartOnTheCurrentColor)
{
    cmdFile.Color = 0x123456;
    QColor start;
    script.Answers.push_back([&](QDialog& dialog) {
        auto& colors = static_cast<QColorDialog&>(dialog);
        start = colors.currentColor();
        colors.setCurrentColor(QColor(1, 2, 3));
        return Accept(dialog);
    });
    cmdFile.ShowColor();
    // 0x123456 read with red in the low byte would be QColor(0x56, 0x34, 0x12), and the dialog
    // must not start on it.
    EXPECT_NE(start, QColor(0x56, 0x34, 0x12));
    // The choice comes back with red in the low byte: QColor(1, 2, 3) gives 0x030201.
    EXPECT_EQ(cmdFile.Color, 0x030201);
}

}
