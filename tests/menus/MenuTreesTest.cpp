/*
 * Checks the popup menus that frmDummy builds against a table listing every item in order, with
 * its object name, its caption or a separator, and whether it starts visible and enabled. Each
 * submenu is a QMenu named after the item that opens it, so one lookup by name finds every tree,
 * and no item may carry a key binding. A second test checks that the cover items follow whether
 * the book is open, while help stays off.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DummyFixture.h"

namespace {

// One menu item: Menu names the QMenu that holds it and Name is the item's object name.
struct Row {
    const char* Menu;
    const char* Name;
    const char16_t* Text;  // nullptr for a separator
    // Visible and Enabled give the state straight after the menus are made.
    bool Visible;
    bool Enabled;
};

// Both menus item by item; shortcuts shown at the right edge follow a tab.
const Row Rows[] = {
    {"frm_Click", "mnu_File_New", u"カード綴新規作成\tCtrl+N", true, true},
    {"frm_Click", "mnu_File_Open", u"カード綴を開く\tCtrl+O", true, true},
    {"frm_Click", "mnu_File_Save", u"上書き保存\tCtrl+S", true, true},
    {"frm_Click", "mnu_File_SaveAs", u"名前を付けて保存", true, true},
    {"frm_Click", "mnu_Bar1", nullptr, true, true},
    {"frm_Click", "mnu_Page", u"ページ切替え", true, true},
    {"frm_Click", "mnu_Bar2", nullptr, false, true},
    {"frm_Click", "mnu_Page_Insert", u"ページの挿入\tShift+Ins", true, true},
    {"frm_Click", "mnu_Page_Delete", u"このページを削除\tShift+Del", true, true},
    {"frm_Click", "mnu_Bar3", nullptr, true, true},
    {"frm_Click", "mnu_Bar4", nullptr, false, true},
    {"frm_Click", "mnu_Font_Setting", u"フォントの変更", true, true},
    {"frm_Click", "mnu_BackColor_Setting", u"背景色の変更", true, true},
    {"frm_Click", "mnu_Setting", u"カード綴の設定", false, true},
    {"frm_Click", "mnu_Bar5", nullptr, true, true},
    {"frm_Click", "mnu_Help", u"ヘルプ", true, false},
    {"frm_Click", "mnu_About", u"バージョン情報", true, true},
    {"frm_Click", "mnu_Bar6", nullptr, true, true},
    {"frm_Click", "mnu_End", u"終了           Esc", true, true},
    {"mnu_Page", "mnu_Index", u"表紙ページ   Ctrl + Shift + ↑", true, false},
    {"mnu_Page", "mnu_PageBar1", nullptr, true, true},
    {"mnu_Page", "mnu_Page_BeforeDouble", u"１枚もどす(２ページ前）  Ctrl + ←", true, true},
    {"mnu_Page", "mnu_Page_NextDouble", u"１枚めくる(２ページ後） \u3000Ctrl + →", true, true},
    {"mnu_Page", "mnu_PageBar2", nullptr, true, true},
    {"mnu_Page", "mnu_Page_Before", u"前のページ   Ctrl + Shift + ←", true, true},
    {"mnu_Page", "mnu_Page_Next", u"次のページ   Ctrl + Shift + →", true, true},
    {"mnu_Page", "mnu_PageBar3", nullptr, true, true},
    {"mnu_Page", "mnu_Page_Top", u"先頭ページ   Ctrl + ↑", true, true},
    {"mnu_Page", "mnu_Page_End", u"最終ページ   Ctrl + ↓", true, true},
    {"mnu_Font_Setting", "mnu_oddFont_Setting", u"奇数ページ", true, true},
    {"mnu_Font_Setting", "mnu_evenFont_Setting", u"偶数ページ", true, true},
    {"mnu_Font_Setting", "mnu_FontBar1", nullptr, true, true},
    {"mnu_Font_Setting", "mnu_thisFont_Setting", u"このページ", true, true},
    {"mnu_Font_Setting", "mnu_allFont_Setting", u"すべてのページ", true, true},
    {"mnu_Font_Setting", "mnu_indexFont_Setting", u"表紙", true, true},
    {"mnu_BackColor_Setting", "mnu_oddBackColor_Setting", u"奇数ページ", true, true},
    {"mnu_BackColor_Setting", "mnu_evenBackColor_Setting", u"偶数ページ", true, true},
    {"mnu_BackColor_Setting", "mnu_BackColorBar1", nullptr, true, true},
    {"mnu_BackColor_Setting", "mnu_thisBackColor_Setting", u"このページ", true, true},
    {"mnu_BackColor_Setting", "mnu_allBackColor_Setting", u"すべてのページ", true, true},
    {"mnu_BackColor_Setting", "mnu_indexBackColor_Setting", u"表紙", true, true},
    {"TrayIcon_Click", "Tmnu_Setting", u"カード綴の設定", false, true},
    {"TrayIcon_Click", "Tmnu_Help", u"ヘルプ", true, false},
    {"TrayIcon_Click", "Tmnu_About", u"バージョン情報", true, true},
    {"TrayIcon_Click", "Tmnu_Bar1", nullptr, true, true},
    {"TrayIcon_Click", "Tmnu_Index", u"表紙ページ   Ctrl + Shift + ↑", true, false},
    {"TrayIcon_Click", "Tmnu_End", u"終了           Esc", true, true},
};

using MenuTreesTest = DummyFixture;

TEST_F(MenuTreesTest, EveryItemInOrderWithCaptionAndFirstState)
{
    dummy->MakeMenus();
    // Each submenu, such as mnu_Page, is found as a child QMenu by the name of the item that opens
    // it.
    for (const char* menuName :
         {"frm_Click", "mnu_Page", "mnu_Font_Setting", "mnu_BackColor_Setting", "TrayIcon_Click"}) {
        SCOPED_TRACE(menuName);
        auto* menu = dummy->findChild<QMenu*>(QString::fromLatin1(menuName));
        ASSERT_NE(menu, nullptr);
        // The rows for this menu, kept in table order, since items are compared by position.
        std::vector<const Row*> expected;
        for (const Row& row : Rows) {
            if (std::string(row.Menu) == menuName) {
                expected.push_back(&row);
            }
        }
        const QList<QAction*> items = menu->actions();
        // A count mismatch stops this menu before the loop below could index past the end of
        // either list.
        ASSERT_EQ(static_cast<std::size_t>(items.size()), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            const Row& row = *expected[i];
            const QAction* item = items[static_cast<qsizetype>(i)];
            SCOPED_TRACE(row.Name);
            EXPECT_EQ(item->objectName().toStdString(), row.Name);
            EXPECT_EQ(item->isSeparator(), row.Text == nullptr);
            if (row.Text != nullptr) {
                // Captions are compared character for character, ordinary and full-width spaces
                // included.
                EXPECT_EQ(item->text().toStdU16String(), std::u16string(row.Text));
            }
            EXPECT_EQ(item->isVisible(), row.Visible);
            if (row.Visible) {  // Qt reports every hidden action as disabled
                EXPECT_EQ(item->isEnabled(), row.Enabled);
            }
            // Any shortcut text lives only in the caption, after a tab or spaces; the action
            // itself must have no key.
            EXPECT_TRUE(item->shortcut().isEmpty()) << "no key may be bound to a menu item";
        }
    }
}

TEST_F(MenuTreesTest, CoverItemsFollowWhetherTheBookIsOpen)
{
    // Going true, false and back to true shows that both cover items switch each way and come back
    // on.
    for (bool open : {true, false, true}) {
        dummy->SetIndexItemsEnabled(open);
        EXPECT_EQ(dummy->Item("mnu_Index")->isEnabled(), open);
        EXPECT_EQ(dummy->Item("Tmnu_Index")->isEnabled(), open);
    }
    // SetIndexItemsEnabled touches only the cover items: help stays disabled and the tray settings
    // item stays hidden.
    EXPECT_FALSE(dummy->Item("mnu_Help")->isEnabled());
    EXPECT_FALSE(dummy->Item("Tmnu_Setting")->isVisible());
}

}
