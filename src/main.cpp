#include <QApplication>
#include <QFont>
#include <QString>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/InterfaceLanguage.h"
#include "app/PlatformChoice.h"
#include "app/Program.h"
#include "platform/CommandLine.h"
#include "platform/NativeName.h"
#include "platform/ProgramFolders.h"
#include "windows/FontFinder.h"

namespace {

bool HasDisplay(const CommandLine& line)
{
    for (const std::string& argument : line.QtArguments)
        if (argument == "-display" || argument == "-platform") return true;
    return std::getenv("QT_QPA_PLATFORM") != nullptr || std::getenv("DISPLAY") != nullptr
        || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// The program splits a name without a folder into an empty folder, which
// would put the book at the root; the user means the folder started from.
// Inside the quotes, which the program takes off the first and last place.
std::u16string FromCurrentFolder(std::u16string text)
{
    const size_t start = !text.empty() && text.front() == u'"' ? 1 : 0;
    if (text.size() > start && text[start] != u'/') {
        // Qt's own current path would lose a folder name that is no UTF-8.
        std::unique_ptr<char, decltype(&std::free)> folder(getcwd(nullptr, 0), &std::free);
        if (folder != nullptr) {
            text.insert(start, FromNativeName(folder.get()) + u'/');
        }
    }
    return text;
}

// The bytes are the file system's: a name that is no UTF-8 must still open.
std::u16string BookNameText(const std::string& typed)
{
    return FromCurrentFolder(FromNativeName(typed));
}

// --help and --version answer without a display, as every command does.
std::optional<int> AnswerOptions(const CommandLine& line)
{
    switch (line.What) {
    case CommandLine::Action::Help:
        std::fputs(UsageText(ChooseProgramFolders(ProgramFolderFacts())).c_str(), stdout);
        return 0;
    case CommandLine::Action::Version:
        std::fputs(VersionText().c_str(), stdout);
        return 0;
    case CommandLine::Action::Misused:
        std::fputs(MisuseText(line).c_str(), stderr);
        return 2;
    case CommandLine::Action::OpenBook: break;
    }
    return std::nullopt;
}

}  // namespace

int main(int argc, char** argv)
{
    const CommandLine line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (const std::optional<int> answered = AnswerOptions(line)) {
        return *answered;
    }
    ChoosePlatform();
    if (!HasDisplay(line)) {
        std::fputs("cardtsuzuri: no display to show the book on (neither DISPLAY nor "
                    "WAYLAND_DISPLAY is set)\n",
                    stderr);
        return 1;
    }
    // Taken before QApplication, which would remove arguments it knows.
    const std::u16string commandLine = BookNameText(line.BookText);

    // Qt takes it out of the environment as it connects to the display.
    const QByteArray startupId = qgetenv("DESKTOP_STARTUP_ID");
    // Qt sees its own options and nothing of the book's name, which it would
    // otherwise take apart wherever a word of it looks like one of them.
    std::vector<char*> qtArguments{argv[0]};
    for (const std::string& argument : line.QtArguments) qtArguments.push_back(const_cast<char*>(argument.c_str()));
    qtArguments.push_back(nullptr);
    int qtCount = static_cast<int>(qtArguments.size()) - 1;
    QApplication app(qtCount, qtArguments.data());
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
    if (folders.Settings.empty()) {
        std::fputs("cardtsuzuri: no home folder (HOME is unset, empty, relative or missing, and "
                   "XDG_CONFIG_HOME is not set): settings will not be kept\n",
                   stderr);
    }
    Program program(Program::Options{folders, {}, {}, startupId});
    program.Main(commandLine);
    if (program.HasEnded()) {
        return 0;
    }
    return QApplication::exec();
}
