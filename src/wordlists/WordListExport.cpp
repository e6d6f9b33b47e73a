/*
 * Saves the book's pages as a TSV, CSV or kvtml file through the shared save dialog. SaveAsList
 * keeps the dialog's settings in a DialogSettings, sets the list filters and a default name, shows
 * the dialog, settles the format from the chosen name and filter, and calls Write. Write builds
 * the leaves, encodes them and hands the bytes to AtomicFile, turning allocation and run errors
 * into a message box. The dialog's settings are put back on every way out of SaveAsList,
 * exceptions included.
 */
#include "wordlists/WordListExport.h"

#include <new>

#include "platform/CommonDialog.h"
#include "platform/MessageBox.h"
#include "platform/NativeName.h"
#include "platform/RunError.h"
#include "storage/AtomicFile.h"
#include "storage/ErrorMessage.h"
#include "storage/clsFileManage.h"
#include "wordlists/KvtmlCodec.h"
#include "wordlists/ListWriters.h"

namespace {

// In the order of the filters, from 1.
enum Format { Tsv = 1, Csv, Kvtml };

// Name and pattern pairs in the same order as Format and Extensions, so a FilterIndex from 1 picks
// the matching entry of each.
constexpr const char16_t* ListFilters =
    u"TSV (*.tsv)|*.tsv|CSV (*.csv)|*.csv|KWordQuiz, Parley (*.kvtml)|*.kvtml";
constexpr const char16_t* Extensions[] = {u".tsv", u".csv", u".kvtml"};
// The folder must exist, and an existing file is overwritten only when confirmed.
constexpr int32_t SaveDialogFlags = 0x802;

// ASCII-only case-insensitive match; the name must be longer than the extension.
bool EndsWith(const std::u16string& name, std::u16string_view extension)
{
    if (name.size() <= extension.size()) return false;
    for (size_t i = 0; i < extension.size(); ++i) {
        char16_t c = name[name.size() - extension.size() + i];
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
        if (c != extension[i]) return false;
    }
    return true;
}

// The format the name's extension names; a name without one gets the
// extension of the chosen filter.
int FormatOf(std::u16string& fileName, int filter)
{
    // An extension typed in the name wins over the filter: "words.csv" saved under the TSV filter
    // is written as CSV.
    for (int format = Tsv; format <= Kvtml; ++format) {
        if (EndsWith(fileName, Extensions[format - 1])) return format;
    }
    // A filter outside 1 to 3 falls back to TSV; "words" under filter 3 becomes "words.kvtml".
    const int format = filter >= Tsv && filter <= Kvtml ? filter : Tsv;
    fileName += Extensions[format - 1];
    return format;
}

// The dialog's settings that the book's own commands rely on.
struct DialogSettings {
    // Copies the five settings on construction and writes them back on destruction, so every
    // return or exception leaving SaveAsList restores them.
    explicit DialogSettings(CommonDialog& dialog)
        : dialog_(dialog), cancelError_(dialog.CancelError), flags_(dialog.Flags), filter_(dialog.Filter),
          fileName_(dialog.FileName), filterIndex_(dialog.FilterIndex) {}
    ~DialogSettings()
    {
        dialog_.CancelError = cancelError_;
        dialog_.Flags = flags_;
        dialog_.Filter = filter_;
        dialog_.FileName = fileName_;
        dialog_.FilterIndex = filterIndex_;
    }
    DialogSettings(const DialogSettings&) = delete;
    DialogSettings& operator=(const DialogSettings&) = delete;

private:
    CommonDialog& dialog_;
    bool cancelError_;
    int32_t flags_;
    std::u16string filter_;
    std::u16string fileName_;
    int32_t filterIndex_;
};

}  // namespace

WordListExport::WordListExport(const PageStore& store, const clsFileManage& bookFile, CommonDialog& dialog,
                               MessageBox& messages, FileLayer& files, const KvtmlCodec& kvtml)
    : store_(store), bookFile_(bookFile), dialog_(dialog), messages_(messages), files_(files), kvtml_(kvtml) {}

void WordListExport::SaveAsList()
{
    // Constructed before any setting is changed, so that it holds the settings of the book's own
    // commands.
    const DialogSettings kept(dialog_);
    dialog_.CancelError = true;
    dialog_.Flags = SaveDialogFlags;
    dialog_.Filter = ListFilters;
    dialog_.FilterIndex = Tsv;
    // The default name is the book's path and name with the TSV extension.
    dialog_.FileName = bookFile_.Path() + bookFile_.Name() + Extensions[Tsv - 1];
    // Any std::exception from showing the dialog ends the command with nothing written.
    try {
        dialog_.ShowSave();
    } catch (const std::exception&) {
        return;
    }
    std::u16string fileName = dialog_.FileName;
    if (fileName.empty()) return;
    // FormatOf may append an extension to fileName, and the file is written under the name with
    // it.
    const int format = FormatOf(fileName, dialog_.FilterIndex);
    Write(fileName, format);
}

bool WordListExport::Write(const std::u16string& fileName, int format)
{
    try {
        const std::vector<ListLeaf> leaves = ListWriters::LeavesOf(store_);
        std::string bytes = format == Csv     ? ListWriters::Csv(leaves)
                            : format == Kvtml ? kvtml_.Write(leaves, bookFile_.Name())
                                              : ListWriters::Tsv(leaves);
        AtomicFile::Pending pending(files_, NativeName(fileName), std::move(bytes));
        // Commit comes before SyncFolder; a RunError from either is reported like any failed save.
        pending.Commit();
        pending.SyncFolder();
        return true;
    } catch (const std::bad_alloc&) {
        messages_.Show(ErrorMessage(u"File_Save Error-", ErrorNumber::OutOfMemory, NativeName(fileName)), MessageBox::OkOnly);
    } catch (const RunError& error) {
        messages_.Show(ErrorMessage(u"File_Save Error-", error.Number(), NativeName(fileName)), MessageBox::OkOnly);
    }
    return false;
}
