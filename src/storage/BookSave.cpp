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

bool Report(MessageBox& messages, const char16_t* tag, const RunError& error) {
    messages.Show(ErrorMessage(tag, error.Number()), MessageBox::OkOnly);
    return false;
}

}  // namespace

namespace BookSave {

bool Save(FileLayer& files, MessageBox& messages, PageStyleFile& styles, const std::string& textName,
          std::string textBytes, bool newText) {
    std::optional<AtomicFile::Pending> text;
    try {
        text.emplace(files, textName, std::move(textBytes), newText);
    } catch (const RunError& error) {
        return Report(messages, TextTag, error);
    }
    std::optional<AtomicFile::Pending> style;
    try {
        const std::string styleName = styles.StyleFileName();
        style.emplace(files, styleName, styles.StyleBytes());
    } catch (const RunError& error) {
        return Report(messages, StyleTag, error);
    }
    try {
        text->Commit();
    } catch (const RunError& error) {
        return Report(messages, TextTag, error);
    }
    try {
        style->Commit();
    } catch (const RunError& error) {
        return Report(messages, StyleTag, error);
    }
    try {
        text->SyncFolder();
    } catch (const RunError& error) {
        return Report(messages, TextTag, error);
    }
    try {
        style->SyncFolder();
    } catch (const RunError& error) {
        return Report(messages, StyleTag, error);
    }
    return true;
}

}  // namespace BookSave
