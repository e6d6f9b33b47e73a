/*
 * Saves the book's text file and its style file as six steps joined by &&, so the first step that
 * throws RunError shows its message and the later steps never run. Each step names the tag and the
 * file it touches, and the lambdas share the two pending files by reference.
 */
#include "storage/BookSave.h"

#include <optional>

#include "platform/MessageBox.h"
#include "platform/RunError.h"
#include "storage/AtomicFile.h"
#include "storage/ErrorMessage.h"
#include "storage/PageStyleFile.h"

namespace {

constexpr const char16_t* TextTag = u"File_Save Error-";
constexpr const char16_t* StyleTag = u"BinarySave Error-";

// Runs one step of the save; a failure shows its message under the tag of
// the file the step was writing, and ends the save.
template <typename Step>
bool Run(MessageBox& messages, const char16_t* tag, const std::string& fileName, Step step) {
    try {
        step();
        return true;
    } catch (const RunError& error) {
        messages.Show(ErrorMessage(tag, error.Number(), fileName), MessageBox::OkOnly);
        return false;
    }
}

}  // namespace

namespace BookSave {

bool Save(FileLayer& files, MessageBox& messages, PageStyleFile& styles, const std::string& textName,
          std::string textBytes, bool newText, FileIdentity* written) {
    // Kept empty until built inside its own step, so that a RunError thrown while building one is
    // caught by Run and shown with that file's tag.
    std::optional<AtomicFile::Pending> text;
    std::optional<AtomicFile::Pending> style;
    const std::string styleName = styles.StyleFileName();
    // Both pending files are built before either commits, and the text commits before the styles.
    // A failure while building either one therefore leaves neither committed.
    return Run(messages, TextTag, textName, [&] { text.emplace(files, textName, std::move(textBytes), newText); })
           && Run(messages, StyleTag, styleName, [&] { style.emplace(files, styleName, styles.StyleBytes()); })
           && Run(messages, TextTag, textName, [&] {
                  text->Commit();
                  if (written) *written = text->Written();
              })
           && Run(messages, StyleTag, styleName, [&] { style->Commit(); })
           && Run(messages, TextTag, textName, [&] { text->SyncFolder(); })
           && Run(messages, StyleTag, styleName, [&] { style->SyncFolder(); });
}

}  // namespace BookSave
