#pragma once

#include <QString>
#include <string>

// Qt reads file names as UTF-8 and shows a byte that is none as U+FFFD, so
// a Shift-JIS name from a Windows archive reaches its dialogs changed. These
// turn the program's names (their bytes kept, see NativeName) into what the
// dialog shows, and what the dialog gives back into the name on disk.
namespace DialogFileName {

// The name as Qt's file dialog lists it.
QString Shown(const std::u16string& name);

// Where the dialog opens for a name: Qt cannot enter a folder whose name it
// shows with U+FFFD and would stay in whatever folder it was in before, so
// such folders become part of the file's name, which the dialog resolves
// against the nearest folder above them that it can enter.
struct Start {
    QString Folder;
    QString File;
};
Start StartOf(const std::u16string& name);

// The file the dialog's choice names: a part of it that is not on disk under
// its UTF-8 bytes is the one entry of its folder that Qt shows the same
// way; a part with no such entry (a new name) stays as typed.
std::u16string Chosen(const QString& chosen);

}  // namespace DialogFileName
