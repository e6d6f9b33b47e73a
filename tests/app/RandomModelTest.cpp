// Thousands of random commands on the real windows and menus, each checked
// against a small model of the book.
#include "BookModel.h"
#include "ProgramFixture.h"

#include <cstdlib>
#include <random>
#include <sstream>

#include <QPushButton>

#include "windows/PageTextBox.h"

namespace {

// A key press that turns pages. Code is the model's turn code, and Times is how often the model
// applies it, so Ctrl+Right counts as two single turns.
struct KeyTurn {
    int Key;
    Qt::KeyboardModifiers Modifiers;
    int Code;
    int Times;
};

// The codes match menuTurns: 1 goes with the next items, 2 with the before items, 3 with top and 4
// with end.
const KeyTurn keyTurns[] = {
    {Qt::Key_Right, Qt::ControlModifier | Qt::ShiftModifier, 1, 1},
    {Qt::Key_Right, Qt::ControlModifier, 1, 2},
    {Qt::Key_Left, Qt::ControlModifier | Qt::ShiftModifier, 2, 1},
    {Qt::Key_Left, Qt::ControlModifier, 2, 2},
    {Qt::Key_Up, Qt::ControlModifier, 3, 1},
    {Qt::Key_Down, Qt::ControlModifier, 4, 1},
};

struct MenuTurn {
    const char* Item;
    int Code;
    int Times;
};

const MenuTurn menuTurns[] = {
    {"mnu_Page_Next", 1, 1}, {"mnu_Page_NextDouble", 1, 2}, {"mnu_Page_Before", 2, 1},
    {"mnu_Page_BeforeDouble", 2, 2}, {"mnu_Page_Top", 3, 1}, {"mnu_Page_End", 4, 1},
};

// Style commands run only for their side effects. The model does not follow them, so ExpectShown
// checks that the pages and texts stay as they were.
const char* const styleItems[] = {
    "mnu_oddFont_Setting",      "mnu_evenFont_Setting",     "mnu_thisFont_Setting",
    "mnu_allFont_Setting",      "mnu_oddBackColor_Setting", "mnu_evenBackColor_Setting",
    "mnu_thisBackColor_Setting", "mnu_allBackColor_Setting",
};

// The empty word makes the typing step erase the page with Backspace.
const QString words[] = {QStringLiteral("りんご"), QStringLiteral("apple"), QStringLiteral("〜波"),
                         QStringLiteral("ＭＳ"), QStringLiteral("ｶﾀｶﾅ"), QStringLiteral("")};

class RandomModelTest : public ProgramFixture {
protected:
    // The seed comes from CARDTSUZURI_MODEL_SEED when that is set, so a failing sequence can be
    // repeated. Otherwise a fixed seed gives the same command sequence on every run.
    void SetUp() override
    {
        const char* seed = std::getenv("CARDTSUZURI_MODEL_SEED");
        rng_.seed(seed ? std::strtoul(seed, nullptr, 10) : 20261212u);
        Start();
        // Boxes with only Ok are always acknowledged. Questions with Yes get Yes or No, and any
        // others get Ok or Cancel, as agree_ says.
        AnswerBox = [this](QMessageBox& box) {
            const bool hasYes = box.standardButtons().testFlag(QMessageBox::Yes);
            if (box.standardButtons() == QMessageBox::Ok) {
                return static_cast<int>(QMessageBox::Ok);
            }
            if (hasYes) {
                return static_cast<int>(agree_ ? QMessageBox::Yes : QMessageBox::No);
            }
            return static_cast<int>(agree_ ? QMessageBox::Ok : QMessageBox::Cancel);
        };
        AnswerDialog = [this](QDialog&) {
            return static_cast<int>(agree_ ? QDialog::Accepted : QDialog::Rejected);
        };
        // The cover is opened before any step, so that the text boxes are shown.
        Key(program->Left().txtMain, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_TRUE(program->Left().IsBookOpen());
    }

    // Returns a uniform pick from 0 to count - 1.
    int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(rng_); }

    PageWindow& Side(bool left)
    {
        return left ? static_cast<PageWindow&>(program->Left()) : program->Right();
    }

    // The popup runner calls ChooseItem where the menu would be open, and that triggers the named
    // item. Clearing ChooseItem afterwards leaves later popups unanswered.
    void ChooseFromMainMenu(bool left, const char* item)
    {
        ChooseItem = [this, item](QMenu&) { program->Dummy().Item(item)->trigger(); };
        program->Dummy().PopUpMainMenu(left);
        ChooseItem = nullptr;
    }

    void Step(std::ostringstream& log)
    {
        // Questions are agreed to in two cases out of three.
        agree_ = Pick(3) != 0;
        const bool left = Pick(2) == 0;
        const int current = model_.CurrentPage;
        switch (Pick(8)) {
        case 0: {
            const KeyTurn& turn = keyTurns[Pick(std::size(keyTurns))];
            log << "key " << turn.Key << " agree " << agree_;
            Key(Side(left).txtMain, turn.Key, turn.Modifiers);
            for (int i = 0; i < turn.Times; ++i) {
                model_.Turn(turn.Code, agree_);
            }
            break;
        }
        case 1: {
            const MenuTurn& turn = menuTurns[Pick(std::size(menuTurns))];
            log << turn.Item << " agree " << agree_;
            ChooseFromMainMenu(left, turn.Item);
            for (int i = 0; i < turn.Times; ++i) {
                model_.Turn(turn.Code, agree_);
            }
            break;
        }
        case 2: {
            const bool byKey = Pick(2) == 0;
            log << (byKey ? "Insert key" : "Insert item") << " left " << left;
            if (byKey) {
                Key(Side(left).txtMain, Qt::Key_Insert);
            } else {
                ChooseFromMainMenu(left, "mnu_Page_Insert");
            }
            // The key, and the menu item from the left window, insert at the left page; the right
            // window's item inserts at the right page, current + 1.
            model_.Insert(byKey || left ? current : current + 1);
            break;
        }
        case 3: {
            const bool byKey = Pick(2) == 0;
            log << (byKey ? "Delete key" : "Delete item") << " left " << left << " agree " << agree_;
            if (byKey) {
                Key(Side(left).txtMain, Qt::Key_Delete);
            } else {
                ChooseFromMainMenu(left, "mnu_Page_Delete");
            }
            // The model deletes only when more than two pages remain and the question was agreed
            // to.
            if (model_.PageCount > 2 && agree_) {
                model_.Delete(byKey || left ? current : current + 1);
            }
            break;
        }
        case 4: {
            const QString& word = words[Pick(std::size(words))];
            log << "type left " << left;
            PageTextBox* box = Side(left).txtMain;
            // Typed characters replace the whole selection. For the empty word, Backspace erases
            // it instead.
            box->selectAll();
            if (word.isEmpty()) {
                Key(box, Qt::Key_Backspace);
            }
            for (const QChar c : word) {
                Key(box, Qt::Key_unknown, Qt::NoModifier, QString(c));
            }
            // Typing on the left fills the current page, and typing on the right fills the page
            // after it.
            model_.Slots[left ? current : current + 1] = word.toStdU16String();
            break;
        }
        case 5: {
            const char* item = styleItems[Pick(std::size(styleItems))];
            log << item << " agree " << agree_;
            ChooseFromMainMenu(left, item);
            break;
        }
        case 6: {
            // Pages turned or read again under the closed cover reach the
            // windows when the cover opens.
            const MenuTurn& turn = menuTurns[Pick(std::size(menuTurns))];
            log << "close, " << turn.Item << " agree " << agree_ << ", open";
            // Ctrl+Shift+Up closes the cover, so the page turn that follows runs against a closed
            // book.
            Key(Side(left).txtMain, Qt::Key_Up, Qt::ControlModifier | Qt::ShiftModifier);
            ASSERT_FALSE(program->Left().IsBookOpen());
            ChooseFromMainMenu(left, turn.Item);
            for (int i = 0; i < turn.Times; ++i) {
                model_.Turn(turn.Code, agree_);
            }
            if (Pick(2) == 0) {
                SaveAndReopen();
            }
            // After the cover opens again, the next ExpectShown checks that the windows caught up
            // with the turns made while it was closed.
            Key(program->Left().opbSplash, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);
            ASSERT_TRUE(program->Left().IsBookOpen());
            break;
        }
        default:
            log << "save and reopen";
            SaveAndReopen();
            break;
        }
    }

    // Saves to model.txt, which must clear every change flag. It then opens the file again and
    // compares every page with the model.
    void SaveAndReopen()
    {
        const std::u16string name = (Folder() / "model.txt").u16string();
        program->BookFile().SetFileName(name);
        ASSERT_TRUE(program->Commands().SaveBook(false));
        EXPECT_FALSE(TheBook().Flags.Any());
        program->Commands().OpenFile(name);
        model_.Reopened();
        ExpectWholeBook();
    }

    // Checks after each step that there are at least two pages and no more than MaxPages, and that
    // the current page leaves room for a right page. It also checks that both windows show the
    // texts held by the store and by the model.
    void ExpectShown()
    {
        const PageStore& store = TheBook().Store;
        ASSERT_GE(store.PageCount, 2);
        ASSERT_LE(store.PageCount, MaxPages);
        ASSERT_GE(store.CurrentPage, 1);
        // The current page is at most PageCount - 1, so the right page, current + 1, always
        // exists.
        ASSERT_LE(store.CurrentPage, store.PageCount - 1);
        ASSERT_EQ(store.PageCount, model_.PageCount);
        ASSERT_EQ(store.CurrentPage, model_.CurrentPage);
        for (bool left : {true, false}) {
            const int page = store.CurrentPage + (left ? 0 : 1);
            ASSERT_EQ(Side(left).txtMain->toPlainText().toStdU16String(), store.PageText(page));
            ASSERT_EQ(store.PageText(page), model_.Slots[page]) << "page " << page;
        }
    }

    void ExpectWholeBook()
    {
        const PageStore& store = TheBook().Store;
        ASSERT_EQ(store.PageCount, model_.PageCount);
        for (int page = 1; page <= store.PageCount; ++page) {
            ASSERT_EQ(store.PageText(page), model_.Slots[page]) << "page " << page;
        }
    }

    BookModel model_;
    std::mt19937 rng_;
    bool agree_ = true;
};

TEST_F(RandomModelTest, ThousandsOfCommandsKeepTheBookAsTheModelSays)
{
    // The trace names the step and its command on any failure in ExpectShown. The loop stops at
    // the first fatal failure so that later steps do not pile errors onto a broken state.
    for (int step = 0; step < 3000; ++step) {
        std::ostringstream log;
        Step(log);
        SCOPED_TRACE("step " + std::to_string(step) + ": " + log.str());
        ExpectShown();
        if (HasFatalFailure()) {
            return;
        }
    }
    // A final save and reopen checks every page, not only the two shown.
    SaveAndReopen();
}

}  // namespace
