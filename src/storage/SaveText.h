#pragma once

#include <optional>
#include <string>
#include <string_view>

class AnsiCodec;
class BookSource;
class MessageBox;
class PageStore;

// The bytes a save writes. A book in the code page that holds characters
// the code page cannot is not written before the user chooses: UTF-8 with
// a mark (the book stays UTF-8), the code page with "?" for each, or no save.
namespace SaveText {

struct Prepared {
    std::string Bytes;
    // The bytes hold "?" for characters of the pages: once they are written,
    // the pages should show what the file holds.
    bool PagesDiffer = false;
};

// Empty when the user cancelled. source.Format becomes UTF-8 with a mark
// when the user chose it.
std::optional<Prepared> Prepare(const PageStore& store, BookSource& source, MessageBox& messages,
                                AnsiCodec& codec);

// Every page holding characters the code page cannot hold gets "?" for each.
void ShowWhatWasSaved(PageStore& store, AnsiCodec& codec);

// "このカード綴には Shift-JIS で保存できない文字（é 😀）があります。UTF-8 で保存しますか？",
// naming the first few different characters of unholdable.
std::u16string Question(std::u16string_view unholdable);

}  // namespace SaveText
