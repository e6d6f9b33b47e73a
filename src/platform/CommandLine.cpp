/*
 * Splits the program's arguments into Qt's leading options and either a book name or a request for
 * help, the version or a misuse message, and builds the text each of those cases prints. Parse
 * takes Qt options only from the front of the list. It then treats everything left as one name
 * joined by blanks, unless the rest begins with "--". UsageText fills in the settings, books and
 * state folders from ProgramFolders through NativeName, and MisuseText repeats the arguments Parse
 * kept as offending.
 */
#include "platform/CommandLine.h"

#include <filesystem>

#include "platform/NativeName.h"
#include "platform/Version.h"

namespace {

// Puts one blank between neighbours and none at the ends, so {"My", "book.txt"} gives "My
// book.txt" and an empty range gives an empty string.
std::string Joined(std::vector<std::string>::const_iterator first,
                   std::vector<std::string>::const_iterator last)
{
    std::string text;
    for (auto it = first; it != last; ++it) {
        if (it != first) {
            text += ' ';
        }
        text += *it;
    }
    return text;
}

// rfind from position 0 tests for a prefix, so "--", "--help" and "--x" count, while a single-dash
// Qt option such as "-style" does not.
bool IsOption(const std::string& argument) { return argument.rfind("--", 0) == 0; }

// The options QGuiApplication, QApplication and the X11 platform take out of
// the arguments, by how many arguments each takes.
constexpr const char* QtOptionsWithValue[] = {
    "-platform", "-platformpluginpath", "-platformtheme", "-plugin", "-qwindowgeometry", "-qwindowicon",
    "-qwindowtitle", "-session", "-display", "-name", "-geometry", "-title", "-icon", "-style", "-stylesheet"};
constexpr const char* QtOptionsAlone[] = {"-reverse", "-nograb", "-dograb", "-sync", "-widgetcount", "-testability"};

// How many arguments from this one on are a Qt option: 0 for none.
size_t QtOptionLength(const std::string& argument)
{
    // A bare option takes the next argument as its value, so "-style" "fusion" counts 2, while
    // "-style=fusion" carries its value and counts 1.
    for (const char* option : QtOptionsWithValue) {
        if (argument == option) return 2;
        // -style=fusion, -qmljsdebugger=port:1234 and the like.
        if (argument.rfind(std::string(option) + "=", 0) == 0) return 1;
    }
    for (const char* option : QtOptionsAlone)
        if (argument == option) return 1;
    // -qmljsdebugger is listed with no bare form, so only its "=" form is taken.
    return argument.rfind("-qmljsdebugger=", 0) == 0 ? 1 : 0;
}

}  // namespace

CommandLine CommandLine::Parse(const std::vector<std::string>& all)
{
    CommandLine line;
    size_t start = 0;
    // Only a leading run of Qt options is taken: the first argument that is none ends the run, so
    // a Qt option written after the name becomes part of the name.
    while (start < all.size()) {
        const size_t length = QtOptionLength(all[start]);
        // A valued option at the very end without its value, such as a lone "-session", stops the
        // run and is left to the name.
        if (length == 0 || start + length > all.size()) break;
        line.QtArguments.insert(line.QtArguments.end(), all.begin() + static_cast<long>(start),
                                all.begin() + static_cast<long>(start + length));
        start += length;
    }
    const std::vector<std::string> arguments(all.begin() + static_cast<long>(start), all.end());
    // With no arguments left, BookText is empty; otherwise {"-session", "abc", "My", "book"} gives
    // QtArguments {"-session", "abc"} and BookText "My book".
    if (arguments.empty() || !IsOption(arguments.front())) {
        line.BookText = Joined(arguments.begin(), arguments.end());
        return line;
    }
    const std::string& first = arguments.front();
    // "--" ends option handling, so {"--", "--name"} opens the book "--name".
    if (first == "--") {
        line.BookText = Joined(arguments.begin() + 1, arguments.end());
        return line;
    }
    // Help and version are honoured only as the sole argument; "--help x" falls through to
    // Misused.
    if (arguments.size() == 1 && first == "--help") {
        line.What = Action::Help;
        return line;
    }
    if (arguments.size() == 1 && first == "--version") {
        line.What = Action::Version;
        return line;
    }
    // "--help" with more after it, or an option the program does not know:
    // opening a book by that name would only end in a message about a file
    // the user never meant.
    line.What = Action::Misused;
    // Offending keeps every remaining argument, so MisuseText can show the whole would-be name,
    // e.g. "--foo bar", in its ./ and -- forms.
    line.Offending = Joined(arguments.begin(), arguments.end());
    return line;
}

std::string UsageText(const ProgramFolders& folders)
{
    // The empty last component of the books and state paths makes a trailing separator, so those
    // lines read as folders.
    const std::string settings =
        (std::filesystem::path(NativeName(folders.Settings)) / "Default.ini").string();
    const std::string books =
        (std::filesystem::path(NativeName(folders.Books)) / "Data" / "").string();
    const std::string state = (std::filesystem::path(NativeName(folders.State)) / "").string();
    return "使い方: cardtsuzuri [本のファイル名]\n"
           "Usage:  cardtsuzuri [BOOK]\n"
           "\n"
           "名前を付けた本（1行1ページの Shift-JIS テキスト）を開きます。名前がなければ\n"
           "新しい本「新規カード.txt」で始めます。空白を含む名前も引用符なしで一つの名前\n"
           "です。-- で始まる名前は ./--名前 か -- --名前 と書きます。\n"
           "Opens the named book (a Shift-JIS text file, one page per line), or starts\n"
           "a new book, 新規カード.txt, without a name. Everything after the program's\n"
           "name is one name, blanks included; write a name that begins with -- as\n"
           "./--name or after --.\n"
           "\n"
           "ファイル / Files:\n"
           "  本.kdt            本のページの書式（本と同じフォルダー）\n"
           "                    each page's font and colour, beside the book\n"
           "  " + settings + "\n"
           "                    設定 / settings\n"
           "  " + books + "\n"
           "                    新しい本の保存先 / where new books are saved\n"
           "  " + state + "\n"
           "                    保存していない変更の復元用コピー / recovery copies of unsaved changes\n"
           "  単語.tsv, 単語.csv, 単語.kvtml\n"
           "                    単語リスト: 1行1枚（単語と意味）の新しい本 単語.txt として開く\n"
           "                    a word list: opens as the new book 単語.txt, a leaf a row\n"
           "\n"
           "キー / Keys (in a page):\n"
           "  Ctrl+F            本の中を検索 / find a word in the book\n"
           "  F3, Shift+F3      次を検索、前を検索 / find again, forward or backward\n"
           "  F5, Shift+F5      右（左）ページを隠す / hide the right (left) pages to practise\n"
           "  F6, Shift+F6      復習を始める / a review round of the leaves due\n"
           "  F9                ページを読み上げる、もう一度で止める\n"
           "                    speak the page (espeak-ng), F9 again stops\n"
           "  Shift+F9          練習で新しい頁を読み上げる（入/切）\n"
           "                    speak each new leaf in practice (on/off)\n"
           "  Ctrl+I            ページの挿入（Insert と同じ） / insert a page, as Insert does\n"
           "  Ctrl+S, Ctrl+O, Ctrl+N   保存、開く、新規 / save, open, new\n"
           "  Ctrl+Z, Ctrl+Shift+Z   ページの編集を元に戻す、やり直す / undo, redo a page\n"
           "                    insert or delete (once the page's typing has no undo left)\n"
           "  Ctrl+Shift+E      単語リストとして保存 / save the book as a word list\n"
           "                    (.tsv, .csv, .kvtml)\n"
           "  Esc               終了 / end\n"
           "\n"
           "  -session ID など  Qt のオプション（名前の前のみ）/ Qt's options, before the name\n"
           "  --help            この説明 / this text\n"
           "  --version         版 / the version\n"
           "\n"
           "詳しくは / More: man cardtsuzuri\n";
}

std::string VersionText()
{
    return NativeName(Version::Title) + " " + std::to_string(Version::Major) + "." +
           std::to_string(Version::Minor) + "." + std::to_string(Version::Revision) + "\n";
}

std::string MisuseText(const CommandLine& line)
{
    const std::string& name = line.Offending;
    return "cardtsuzuri: 分からないオプションです / unknown option: " + name + "\n"
           "その名前の本は ./" + name + " か -- " + name + " と書いて開きます\n"
           "a book of that name opens as ./" + name + " or -- " + name + "\n"
           "使い方 / usage: cardtsuzuri --help\n";
}
