/*
 * Checks where the program keeps its settings, books and state. ChooseProgramFolders turns a
 * FolderFacts value, which ProgramFolderFacts reads from the system, into a ProgramFolders value
 * without touching the disk. CreateProgramFolders then makes the settings folder and a Data folder
 * under the books folder. IsUsersFolder decides whether the program's own folder may hold them.
 * The disk tests share one temporary folder per process, and one test changes HOME and another the
 * working directory, each restoring what it changed.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>

#include <filesystem>
#include <string>

#include "platform/NativeName.h"
#include "platform/ProgramFolders.h"

namespace {

// The facts are, in order: the program's folder, whether that folder is the user's, the home, and
// the configuration, data and state base directories as set.
struct FolderChoice {
    const char* what;
    FolderFacts facts;
    std::u16string settings;
    std::u16string books;
    bool besideProgram;
};

class ChooseFolders : public ::testing::TestWithParam<FolderChoice> {};

TEST_P(ChooseFolders, KeepsSettingsAndBooksWhereTheUserMayWrite)
{
    const FolderChoice& choice = GetParam();
    SCOPED_TRACE(choice.what);
    const ProgramFolders folders = ChooseProgramFolders(choice.facts);
    EXPECT_EQ(folders.Settings, choice.settings);
    EXPECT_EQ(folders.Books, choice.books);
    EXPECT_EQ(folders.BesideProgram, choice.besideProgram);
}

// When the program's folder is the user's, both settings and books go there. Otherwise a base
// directory counts only if it is absolute, else a folder under the home is used, and without a
// home the folder stays empty rather than relative. For example, an empty home with data base "/d"
// gives books "/d/cardtsuzuri" and no settings folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChooseFolders,
    ::testing::Values(
        FolderChoice{"the user's program folder wins over the base directories",
                     {"/home/u/.local/bin", true, "/home/u", "/home/u/cfg", "/home/u/dat", ""},
                     u"/home/u/.local/bin", u"/home/u/.local/bin", true},
        FolderChoice{"a system folder without base directories uses their defaults",
                     {"/usr/bin", false, "/home/u", "", "", ""},
                     u"/home/u/.config/cardtsuzuri", u"/home/u/.local/share/cardtsuzuri", false},
        FolderChoice{"base directories set are used, a trailing separator or not",
                     {"/usr/bin", false, "/home/u", "/etc/u/", "/srv/u", ""},
                     u"/etc/u/cardtsuzuri", u"/srv/u/cardtsuzuri", false},
        FolderChoice{"relative base directories are ignored",
                     {"/usr/bin", false, "/home/u", "cfg", "./dat", ""},
                     u"/home/u/.config/cardtsuzuri", u"/home/u/.local/share/cardtsuzuri", false},
        FolderChoice{"a home with a Japanese name and a trailing separator",
                     {"/usr/bin", false, "/home/単語/", "", "", ""},
                     u"/home/単語/.config/cardtsuzuri", u"/home/単語/.local/share/cardtsuzuri",
                     false},
        FolderChoice{"without a home the base directories set still count",
                     {"/usr/bin", false, "", "/c", "/d", ""}, u"/c/cardtsuzuri", u"/d/cardtsuzuri", false},
        FolderChoice{"without a home, one base directory: the other folder is none",
                     {"/usr/bin", false, "", "", "/d", ""}, u"", u"/d/cardtsuzuri", false},
        FolderChoice{"without any home nothing is kept, least of all under /usr",
                     {"/usr/bin", false, "", "", "", ""}, u"", u"", false},
        FolderChoice{"a relative home is no home",
                     {"/opt/k", false, "home", "", "dat", ""}, u"", u"", false}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// What the program keeps for itself about books goes where neither the
// settings nor the books are, and never under /usr.
TEST(StateFolder, IsBesideTheProgramElseInTheUsersStateHome)
{
    // State follows the same rule with its own base directory, plus a State subfolder beside the
    // program. For example, "/var/st/" gives "/var/st/cardtsuzuri" with the trailing separator
    // dropped.
    struct Case {
        FolderFacts facts;
        std::u16string state;
    } cases[] = {
        {{"/home/u/bin", true, "/home/u", "", "", "/home/u/st"}, u"/home/u/bin/State"},
        {{"/usr/bin", false, "/home/u", "", "", ""}, u"/home/u/.local/state/cardtsuzuri"},
        {{"/usr/bin", false, "/home/u", "", "", "/var/st/"}, u"/var/st/cardtsuzuri"},
        {{"/usr/bin", false, "/home/u", "", "", "st"}, u"/home/u/.local/state/cardtsuzuri"},
        {{"/usr/bin", false, "", "", "", ""}, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChooseProgramFolders(c.facts).State, c.state) << NativeName(c.state);
}

class ProgramFoldersOnDisk : public ::testing::Test {
protected:
    // The folder name carries the process id, so parallel test runs do not share it. Anything left
    // from an earlier run with the same id is removed first.
    ProgramFoldersOnDisk()
        : root_(std::filesystem::temp_directory_path()
                / ("cardtsuzuri-folders-" + std::to_string(::getpid())))
    {
        std::filesystem::remove_all(root_);
        std::filesystem::create_directories(root_);
    }
    ~ProgramFoldersOnDisk() override { std::filesystem::remove_all(root_); }

    std::filesystem::path root_;
};

TEST_F(ProgramFoldersOnDisk, OnlyAWritableFolderOutsideUsrIsTheUsers)
{
    EXPECT_TRUE(IsUsersFolder(root_.string()));
    EXPECT_FALSE(IsUsersFolder((root_ / "missing").string()));
    // Root may write there, but the package manager owns it.
    EXPECT_FALSE(IsUsersFolder("/usr/bin"));
    EXPECT_FALSE(IsUsersFolder("/usr"));
    // Root ignores the write bit, so the unwritable case is checked only for other users.
    if (::geteuid() != 0) {
        std::filesystem::permissions(root_, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::remove);
        EXPECT_FALSE(IsUsersFolder(root_.string()));
        // Write permission is given back so the destructor can remove the folder.
        std::filesystem::permissions(root_, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
    }
}

TEST_F(ProgramFoldersOnDisk, TheUsersFoldersAreMadeOnFirstUse)
{
    const std::filesystem::path settings = root_ / "config" / "cardtsuzuri";
    const std::filesystem::path books = root_ / "share" / "cardtsuzuri";
    // The braced values are the settings folder, the books folder and whether they are beside the
    // program.
    CreateProgramFolders({FromNativeName(settings.string()), FromNativeName(books.string()), false});
    EXPECT_TRUE(std::filesystem::is_directory(settings));
    EXPECT_TRUE(std::filesystem::is_directory(books / "Data"));
    // Made again over what is there, nothing fails.
    CreateProgramFolders({FromNativeName(settings.string()), FromNativeName(books.string()), false});
    EXPECT_TRUE(std::filesystem::is_directory(books / "Data"));
}

// A home that is no folder is no home: the password database's, if that
// one is a folder, or none at all.
TEST_F(ProgramFoldersOnDisk, OnlyAnExistingAbsoluteHomeCounts)
{
    const char* saved = std::getenv("HOME");
    const std::string before = saved ? saved : "";
    // The fallback is read with HOME unset, so every case without a usable home must give that
    // same result.
    const std::string fallback = [] {
        ::unsetenv("HOME");
        return ProgramFolderFacts().Home;
    }();
    EXPECT_TRUE(fallback.empty() || (fallback.front() == '/' && std::filesystem::is_directory(fallback)));
    const struct {
        std::string home;
        std::string expected;
    } cases[] = {{root_.string(), root_.string()}, {"", fallback}, {"home", fallback},
                 {(root_ / "missing").string(), fallback}};
    // Only an absolute, existing HOME is taken as it is; an empty, relative or missing one gives
    // the fallback.
    for (const auto& c : cases) {
        ::setenv("HOME", c.home.c_str(), 1);
        EXPECT_EQ(ProgramFolderFacts().Home, c.expected) << c.home;
    }
    // HOME is restored whether or not it was set before, so later tests see the environment as it
    // was.
    if (saved) {
        ::setenv("HOME", before.c_str(), 1);
    } else {
        ::unsetenv("HOME");
    }
}

TEST_F(ProgramFoldersOnDisk, NoFolderIsMadeWhereThereIsNone)
{
    const std::filesystem::path books = root_ / "share";
    const std::filesystem::path before = std::filesystem::current_path();
    // The working directory moves into the test folder, so any folder made from an empty or
    // relative path would show up there and fail the last checks.
    std::filesystem::current_path(root_);
    CreateProgramFolders({u"", FromNativeName(books.string()), false});
    CreateProgramFolders({u"", u"", false});
    std::filesystem::current_path(before);
    EXPECT_TRUE(std::filesystem::is_directory(books / "Data"));
    EXPECT_FALSE(std::filesystem::exists(root_ / "Data"));
    EXPECT_FALSE(std::filesystem::exists(root_ / "cardtsuzuri"));
}

TEST_F(ProgramFoldersOnDisk, NothingIsMadeBesideTheProgram)
{
    const std::u16string beside = FromNativeName((root_ / "prog").string());
    // With the folders beside the program, nothing is created, even when they are missing.
    CreateProgramFolders({beside, beside, true});
    EXPECT_FALSE(std::filesystem::exists(root_ / "prog"));
}

}  // namespace
