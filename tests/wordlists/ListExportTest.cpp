/*
 * Tests WordListExport::SaveAsList on a three-page fixture book. Exporting writes a list built
 * from the pages and leaves the book's name, edited flag, file and dialog settings as they were.
 * RecordingKvtml stands in for the codec so that kvtml output reads as a leaf count and a title.
 * ChoosingDialog lets a test pick the save dialog's filter index.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "storage/BookCommandsFixture.h"
#include "wordlists/KvtmlCodec.h"
#include "wordlists/WordListExport.h"

namespace {

// The title is narrowed one code unit per char, which keeps ASCII titles such as "book" readable.
class RecordingKvtml : public KvtmlCodec {
public:
    ListContent Read(std::string_view) const override { return {}; }
    std::string Write(const std::vector<ListLeaf>& leaves, std::u16string_view title) const override
    {
        return "kvtml " + std::to_string(leaves.size()) + " " + std::string(title.begin(), title.end());
    }
};

// Answers with the filter the user picked as well as the name.
class ChoosingDialog : public FakeCommonDialog {
public:
    // A ChosenFilter of 0 keeps whatever FilterIndex the base dialog left.
    void ShowSave() override
    {
        FakeCommonDialog::ShowSave();
        if (ChosenFilter != 0) FilterIndex = ChosenFilter;
    }
    int ChosenFilter = 0;
};

class ListExportTest : public BookCommandsFixture {
protected:
    ListExportTest()
    {
        // Three pages pair into "p1\tp2" and "p3\t" with an empty meaning, as the first test
        // expects.
        MakePages(3);
        bookFile.SetFileName(folder.File("book.txt"));
        book.Flags.BookEdited = true;
        chooser.Filter = u"すべてのﾌｧｲﾙ (*.*)|*.*";
        chooser.FileName = bookFile.FileName();
    }

    RecordingKvtml kvtml;
    ChoosingDialog chooser;
    // Declared after kvtml and chooser because members initialise in declaration order and the
    // export takes them as arguments.
    WordListExport listExport{book.Store, bookFile, chooser, messages, files, kvtml};
};

TEST_F(ListExportTest, WritesACopyAndLeavesTheBookAsItWas)
{
    chooser.ChosenFileName = folder.File("out.tsv");
    listExport.SaveAsList();

    EXPECT_EQ(folder.Read("out.tsv"), "#separator:tab\n#html:false\np1\tp2\np3\t\n");
    EXPECT_EQ(bookFile.FileName(), folder.File("book.txt"));
    EXPECT_TRUE(book.Flags.BookEdited);
    // The missing book.txt shows that exporting did not also save the book.
    EXPECT_FALSE(folder.Exists("book.txt"));
    // The book's own dialogs start where they were.
    EXPECT_EQ(chooser.Filter, u"すべてのﾌｧｲﾙ (*.*)|*.*");
    EXPECT_EQ(chooser.FileName, folder.File("book.txt"));
}

TEST_F(ListExportTest, TheFilterNamesTheFormatOfANameWithoutExtension)
{
    struct Choice {
        int filter;
        std::string chosen;
        std::string written;
        std::string start;
    };
    // Filter 2 adds ".csv" and filter 3 adds ".kvtml" to a bare name. "kvtml 2 book" is two leaves
    // from three pages, titled from book.txt. An explicit extension is kept as typed.
    const Choice choices[] = {{2, "plain", "plain.csv", "\xEF\xBB\xBFp1,p2\r\n"},
                              {3, "vocab", "vocab.kvtml", "kvtml 2 book"},
                              {1, "named.CSV", "named.CSV", "\xEF\xBB\xBF"}};
    for (const Choice& choice : choices) {
        chooser.ChosenFileName = folder.File(choice.chosen);
        chooser.ChosenFilter = choice.filter;
        listExport.SaveAsList();
        EXPECT_TRUE(folder.Read(choice.written).starts_with(choice.start)) << choice.written;
    }
}

TEST_F(ListExportTest, CancelWritesNothing)
{
    chooser.Cancel = true;
    const size_t before = folder.Entries();
    listExport.SaveAsList();
    EXPECT_EQ(folder.Entries(), before);
    EXPECT_TRUE(messages.Boxes.empty());
}

}  // namespace
