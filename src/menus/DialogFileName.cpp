/*
 * Converts between the program's file names, whose bytes are kept as on disk, and the QStrings
 * that Qt's file dialog shows and returns. Shown turns a name into its native bytes and decodes
 * them the way Qt does. StartOf moves folders that Qt cannot enter into the file part. Chosen maps
 * the dialog's answer back to bytes, replacing each part shown with U+FFFD by the one entry of its
 * folder that decodes to it.
 */
#include "menus/DialogFileName.h"

#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <dirent.h>
#include <sys/stat.h>

#include "platform/NativeName.h"

namespace {

bool Exists(const std::string& path)
{
    struct stat status {};
    // lstat counts a dangling symbolic link as present, since it does not follow the link.
    return ::lstat(path.c_str(), &status) == 0;
}

// The one entry of folder that Qt shows as part, or nothing.
std::string EntryShownAs(const std::string& folder, const QString& part)
{
    // An empty folder is the root, since splitting an absolute path at '/' leaves an empty first
    // part.
    DIR* dir = ::opendir(folder.empty() ? "/" : folder.c_str());
    if (dir == nullptr) {
        return {};
    }
    std::string found;
    int matches = 0;
    while (const dirent* entry = ::readdir(dir)) {
        if (QFile::decodeName(entry->d_name) == part) {
            found = entry->d_name;
            ++matches;
        }
    }
    ::closedir(dir);
    // Two entries that decode alike are ambiguous, so neither is taken.
    return matches == 1 ? found : std::string();
}

}  // namespace

namespace DialogFileName {

QString Shown(const std::u16string& name)
{
    const std::string bytes = NativeName(name);
    return QFile::decodeName(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

Start StartOf(const std::u16string& name)
{
    const QFileInfo shown(Shown(name));
    Start start{shown.absolutePath(), shown.fileName()};
    while (start.Folder.contains(QChar::ReplacementCharacter) && !QFileInfo(start.Folder).isDir()) {
        const QFileInfo folder(start.Folder);
        start.File = folder.fileName() + QLatin1Char('/') + start.File;
        start.Folder = folder.path();
    }
    return start;
}

std::u16string Chosen(const QString& chosen)
{
    const QByteArray whole = QFile::encodeName(chosen);
    if (!chosen.contains(QChar::ReplacementCharacter) || Exists(whole.toStdString())) {
        return FromNativeName(whole.toStdString());
    }
    std::string path;
    const QStringList parts = chosen.split(u'/');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0) {
            path += '/';
        }
        const QString& part = parts[i];
        std::string bytes = QFile::encodeName(part).toStdString();
        // The path so far already holds the resolved bytes of the earlier parts.
        if (part.contains(QChar::ReplacementCharacter) && !Exists(path + bytes)) {
            const std::string entry = EntryShownAs(path, part);
            if (!entry.empty()) {
                bytes = entry;
            }
        }
        path += bytes;
    }
    return FromNativeName(path);
}

}  // namespace DialogFileName
