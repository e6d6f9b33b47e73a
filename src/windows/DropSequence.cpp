#include "windows/DropSequence.h"

#include "core/ChangeFlags.h"
#include "platform/MessageBox.h"
#include "windows/DropOpener.h"

DropSequence::DropSequence(const ChangeFlags& flags, MessageBox& messages, DropOpener& opener)
    : flags_(flags), messages_(messages), opener_(opener)
{
}

void DropSequence::OpenFiles(const std::vector<std::u16string>& paths, bool everyFile)
{
    if (paths.empty() || !MayDropBook()) {
        return;
    }
    for (const std::u16string& path : paths) {
        // Each book opens from a clean slate, whichever page took the drop,
        // so nothing of the book before survives in it.
        opener_.OpenDroppedFile(path, true);
        if (!everyFile) {
            break;
        }
    }
}

bool DropSequence::MayDropBook()
{
    if (!flags_.Any()) {
        return true;
    }
    const int answer = messages_.Show(u"ファイルが変更されています。変更を保存しますか？",
                                      MessageBox::YesNoCancel);
    if (answer == MessageBox::Yes) {
        return opener_.SaveBook();
    }
    return answer == MessageBox::No;
}
