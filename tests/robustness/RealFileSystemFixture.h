#pragma once

// The real file system, as root and as the user "nobody": saves run in a
// child process, which may become another user or take limits.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <grp.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "RobustFixture.h"

namespace fs = std::filesystem;

inline constexpr uid_t Nobody = 65534;

class RealFileSystemTest : public RobustFixture {
protected:
    // Runs body in a child process and returns what it returns, or a note
    // of how the child ended otherwise.
    static std::string InChild(const std::function<std::string()>& body)
    {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0) return "no pipe";
        pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            std::string result = body();
            ssize_t written = ::write(pipeEnds[1], result.data(), result.size());
            ::_exit(written == static_cast<ssize_t>(result.size()) ? 0 : 1);
        }
        ::close(pipeEnds[1]);
        std::string result;
        char buffer[256];
        ssize_t n;
        while ((n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0) result.append(buffer, static_cast<size_t>(n));
        ::close(pipeEnds[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child ended with status " + std::to_string(status);
        return result;
    }

    // The book's save and the settings' save in a child; what it showed.
    std::string SaveBoth()
    {
        return InChild([this] {
            const bool saved = commands.SaveBook(false);
            settings.SaveSettings();
            return Messages() + (saved ? " saved" : "") + (book.Flags.BookEdited ? " edited" : "");
        });
    }

    void WriteOldFiles(const std::string& base = "b")
    {
        MakePages(300, u"ページ");
        bookFile.SetFileName(folder.File(base + ".txt"));
        book.Flags.BookEdited = true;
        folder.Write(base + ".txt", oldText);
        folder.Write(base + ".kdt", oldStyles);
        folder.Write("Default.ini", oldSettings);
    }

    void ExpectOldFiles() const
    {
        EXPECT_EQ(folder.Read("b.txt"), oldText);
        EXPECT_EQ(folder.Read("b.kdt"), oldStyles);
        EXPECT_EQ(folder.Read("Default.ini"), oldSettings);
        EXPECT_EQ(folder.Entries(), 3u) << "a temporary file is left";
    }

    const std::string oldText = "old\r\n";
    const std::string oldStyles = std::string(29 * 3, '\x11');
    const std::string oldSettings = "[DefaultColor]\r\nColor=255\r\n";
};

class AsNobodyTest : public RealFileSystemTest {
protected:
    void SetUp() override
    {
        if (::geteuid() != 0) GTEST_SKIP() << "needs root to become another user";
        fs::permissions(folder.Path(), fs::perms(0755));
    }

    // The save as the user nobody, who may write only what it owns; with a
    // file-size limit of sizeLimit bytes unless that is 0.
    std::string SaveAsNobody(rlim_t sizeLimit = 0)
    {
        return InChild([this, sizeLimit] {
            if (sizeLimit != 0) {
                ::signal(SIGXFSZ, SIG_IGN);
                const rlimit limit{sizeLimit, sizeLimit};
                ::setrlimit(RLIMIT_FSIZE, &limit);
            }
            if (::setgroups(0, nullptr) != 0 || ::setresgid(Nobody, Nobody, Nobody) != 0 ||
                ::setresuid(Nobody, Nobody, Nobody) != 0)
                return std::string("cannot become nobody");
            return SaveBoth();
        });
    }

    static void GiveToNobody(const fs::path& path)
    {
        ASSERT_EQ(::chown(path.c_str(), Nobody, Nobody), 0);
    }
};

