#include "storage/AtomicFileTemp.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <unistd.h>
#include <vector>

#include "platform/FileLayer.h"
#include "storage/AtomicFileSteps.h"

namespace {

const std::string Prefix = ".cardtsuzuri-";
const std::string Suffix = ".tmp";
constexpr size_t HexDigits = 8;

uint32_t Fnv1a(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return hash;
}

std::string Hex(uint32_t value) {
    char digits[HexDigits + 1];
    std::snprintf(digits, sizeof digits, "%08x", static_cast<unsigned>(value));
    return digits;
}

std::string BaseName(const std::string& path) {
    std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// A folder shared over the network may hold temporary files of processes on
// other machines; their numbers say nothing about the processes here.
uint32_t MachineHash() {
    char name[256] = {};
    if (::gethostname(name, sizeof name - 1) != 0) return 0;
    return Fnv1a(name);
}

// Everything of the name but the process number.
std::string Stem(const std::string& target) {
    return Prefix + Hex(Fnv1a(BaseName(target))) + "-" + Hex(MachineHash()) + "-";
}

// The process number in a temporary name of target, or 0 when name is none.
pid_t ProcessOf(const std::string& name, const std::string& stem) {
    if (name.size() != stem.size() + HexDigits + Suffix.size() || name.compare(0, stem.size(), stem) != 0 ||
        name.compare(name.size() - Suffix.size(), Suffix.size(), Suffix) != 0)
        return 0;
    uint32_t pid = 0;
    for (size_t i = stem.size(); i < stem.size() + HexDigits; ++i) {
        char c = name[i];
        int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        if (digit < 0) return 0;
        pid = pid * 16 + static_cast<uint32_t>(digit);
    }
    return pid > 0 && pid <= 0x7fffffff ? static_cast<pid_t>(pid) : 0;
}

bool IsGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

namespace AtomicFileTemp {

std::string NameFor(const std::string& target, pid_t pid) {
    std::string folder = AtomicFileSteps::FolderOf(target);
    std::string prefix = target.find('/') == std::string::npos ? "" : (folder == "/" ? "/" : folder + "/");
    return prefix + Stem(target) + Hex(static_cast<uint32_t>(pid)) + Suffix;
}

void RemoveLeftovers(FileLayer& files, const std::string& target) {
    std::string folder = AtomicFileSteps::FolderOf(target);
    std::vector<std::string> names;
    if (files.ListFolder(folder, names) < 0) return;
    std::string stem = Stem(target);
    for (const std::string& name : names) {
        pid_t pid = ProcessOf(name, stem);
        if (pid != 0 && IsGone(pid)) files.Unlink(folder + "/" + name);
    }
}

}  // namespace AtomicFileTemp
