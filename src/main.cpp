#include <QApplication>
#include <QDir>
#include <QFont>
#include <QString>

#include <cstdio>
#include <cstdlib>

#include "app/FontConfigWarmUp.h"
#include "app/InterfaceLanguage.h"
#include "app/PlatformChoice.h"
#include "app/Program.h"
#include "platform/ProgramFolders.h"
#include "windows/FontFinder.h"

namespace {

bool HasDisplay()
{
    return std::getenv("QT_QPA_PLATFORM") != nullptr || std::getenv("DISPLAY") != nullptr
        || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// The program splits a name without a folder into an empty folder, which
// would put the book at the root; the user means the folder started from.
// Inside the quotes, which the program takes off the first and last place.
QString FromCurrentFolder(QString text)
{
    const qsizetype start = text.startsWith(u'"') ? 1 : 0;
    if (text.size() > start && !text.mid(start).startsWith(u'/')) {
        text.insert(start, QDir::currentPath() + u'/');
    }
    return text;
}

// Everything after the program's name is one book file name, as typed
// names with blanks arrive split into several arguments.
std::u16string CommandLineText(int argc, char** argv)
{
    QString text;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) {
            text += u' ';
        }
        text += QString::fromLocal8Bit(argv[i]);
    }
    return FromCurrentFolder(text).toStdU16String();
}

}  // namespace

int main(int argc, char** argv)
{
    ChoosePlatform();
    if (!HasDisplay()) {
        std::fputs("cardtsuzuri: no display to show the book on (neither DISPLAY nor "
                    "WAYLAND_DISPLAY is set)\n",
                    stderr);
        return 1;
    }
    // Taken before QApplication, which would remove arguments it knows.
    const std::u16string commandLine = CommandLineText(argc, argv);

    FontConfigWarmUp fontConfig;
    QApplication app(argc, argv);
    fontConfig.Finish();
    QApplication::setQuitOnLastWindowClosed(false);
    // No display name: Qt would append it to every window's title, and the
    // titles are the program's own ("フォント", "カード綴のﾊﾞｰｼﾞｮﾝ情報").
    QApplication::setApplicationName(QStringLiteral("cardtsuzuri"));
    if (!InterfaceLanguage::Install(app)) {
        std::fputs("cardtsuzuri: Qt's Japanese translations (qtbase_ja.qm) are not installed; "
                   "Qt's own dialogs show English texts\n",
                   stderr);
    }
    // The program speaks Japanese, and its pages and cover draw from the
    // Japanese font anyway: the page numbers, menus and dialogs use it too
    // instead of loading the desktop's Latin font beside it.
    QFont interfaceFont = QApplication::font();
    interfaceFont.setFamilies({FontFinder::JapaneseSans()});
    QApplication::setFont(interfaceFont);

    const ProgramFolders folders = ChooseProgramFolders(ProgramFolderFacts());
    CreateProgramFolders(folders);
    Program program(Program::Options{folders, {}, {}});
    program.Main(commandLine);
    if (program.HasEnded()) {
        return 0;
    }
    return QApplication::exec();
}
