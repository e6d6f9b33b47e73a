#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "MenusFixture.h"
#include "fakes/RecordingMessageBox.h"
#include "menus/QtCommonDialog.h"
#include "menus/QtMessageBox.h"
#include "menus/frmAbout.h"
#include "platform/Version.h"

namespace {

// Every text a user reads in a shown dialog: its title, captions, buttons,
// group titles, column headings, closed lists and tool tips. Names of
// files, folders and fonts are the user's own and are left out, as is what
// a text box holds.
QStringList VisibleTexts(const QWidget& dialog)
{
    QStringList texts{dialog.windowTitle()};
    for (const QWidget* widget : dialog.findChildren<QWidget*>()) {
        if (!widget->isVisible()) {
            continue;
        }
        texts << widget->toolTip();
        if (auto* label = qobject_cast<const QLabel*>(widget)) {
            texts << label->text();
        } else if (auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            texts << button->text();
        } else if (auto* group = qobject_cast<const QGroupBox*>(widget)) {
            texts << group->title();
        } else if (auto* combo = qobject_cast<const QComboBox*>(widget); combo && !combo->isEditable()) {
            texts << combo->currentText();
        } else if (auto* header = qobject_cast<const QHeaderView*>(widget); header && header->model()) {
            for (int section = 0; section < header->count(); ++section) {
                if (!header->isSectionHidden(section)) {
                    texts << header->model()->headerData(section, header->orientation()).toString();
                }
            }
        }
    }
    return texts;
}

// Runs of Latin letters, mnemonics taken out; "OK" is the Japanese desktop's
// own word for the button, and "HTML" names the notation of a colour code.
std::string EnglishWords(const QStringList& texts, const std::set<QString>& designed = {})
{
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{2,}"));
    QStringList found;
    for (QString text : texts) {
        if (text.startsWith(u'/')) {
            continue;  // a folder's path
        }
        text.remove(u'&');
        for (const QRegularExpressionMatch& match : word.globalMatch(text)) {
            const QString w = match.captured();
            if (w != QStringLiteral("OK") && w != QStringLiteral("HTML") && designed.count(w) == 0) {
                found << w + QStringLiteral(" in \"") + text + u'"';
            }
        }
    }
    return found.join(QStringLiteral("; ")).toStdString();
}

class DialogLanguageTest : public ::testing::Test {
protected:
    DialogLanguageTest()
    {
        TestApplication();
        std::ofstream(QDir(folder.path()).filePath(QStringLiteral("book.txt")).toStdString()) << "x\r\n";
        cmdFile.CancelError = false;
        cmdFile.Filter = u"すべてのﾌｧｲﾙ (*.*)|*.*";
        cmdFile.FileName = QDir(folder.path()).filePath(QStringLiteral("book.txt")).toStdU16String();
    }

    // Shows the dialog as the user would see it, reads it and cancels it.
    template <class Dialog>
    int Read(Dialog& dialog)
    {
        dialog.show();
        QCoreApplication::processEvents();
        texts = VisibleTexts(dialog);
        dialog.hide();
        return QDialog::Rejected;
    }

    QTemporaryDir folder;
    RecordingMessageBox messages;
    QStringList texts;
    QtCommonDialog cmdFile{nullptr, messages, [this](QDialog& dialog) { return Read(dialog); }};
};

TEST_F(DialogLanguageTest, CommonDialogsSpeakJapanese)
{
    struct Case {
        const char* Name;
        void (QtCommonDialog::*Show)();
        std::set<QString> Designed;
    };
    const Case cases[] = {
        {"open", &QtCommonDialog::ShowOpen, {}},
        {"save", &QtCommonDialog::ShowSave, {}},
        {"font", &QtCommonDialog::ShowFont, {QStringLiteral("Aa")}},  // the sample of the chosen face
        {"colour", &QtCommonDialog::ShowColor, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        texts.clear();
        (cmdFile.*c.Show)();
        EXPECT_GT(texts.size(), 3);
        EXPECT_EQ(EnglishWords(texts, c.Designed), "");
    }
}

TEST_F(DialogLanguageTest, MessageBoxesSpeakJapanese)
{
    QtMessageBox boxes(nullptr, [this](QMessageBox& box) { return Read(box); });
    for (int style : {MessageBox::OkOnly + MessageBox::Exclamation, MessageBox::OkCancel + MessageBox::Question,
                      MessageBox::YesNo + MessageBox::Question, MessageBox::YesNoCancel + MessageBox::Exclamation}) {
        SCOPED_TRACE(style);
        boxes.Show(u"ページを削除しますか？", style);
        EXPECT_EQ(EnglishWords(texts), "");
    }
}

TEST_F(DialogLanguageTest, AboutWindowSpeaksJapaneseBesideItsDesignedCaptions)
{
    frmAbout about(nullptr, [](const QUrl&) {});
    Read(about);
    // The author's addresses, and "E_Mail" and "Web" as the window was drawn.
    texts.removeAll(QString::fromUtf8(Version::MailAddress));
    texts.removeAll(QString::fromUtf8(Version::WebAddress));
    EXPECT_EQ(EnglishWords(texts, {QStringLiteral("Mail"), QStringLiteral("Web")}), "");
}

}
