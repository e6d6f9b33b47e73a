#pragma once

#include <string>
#include <vector>

struct ChangeFlags;
class DropOpener;
class MessageBox;

// Opens the files of one drop: all of them on the left page, the first on
// the right. Unsaved changes are asked about once for the whole drop.
class DropSequence {
public:
    DropSequence(const ChangeFlags& flags, MessageBox& messages, DropOpener& opener);

    void OpenFiles(const std::vector<std::u16string>& paths, bool everyFile);

private:
    bool MayDropBook();

    const ChangeFlags& flags_;
    MessageBox& messages_;
    DropOpener& opener_;
};
