/*
 * Reads and writes KDE's kvtml 2.0 vocabulary XML as a two-column word list. Read streams the
 * document and hands only the <entry> elements inside <entries> to ReadEntry. ReadEntry turns each
 * entry into one ListLeaf and records an OddRow for an entry with fewer than two texts. Read also
 * records an OddRow when the XML cannot be parsed. Write emits the header, two identifiers, one
 * entry per leaf with two translations, and a single lesson that lists every entry id, numbering
 * entries by their index in leaves.
 */
#include "menus/KvtmlFile.h"

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// A page is one line: the line breaks an entry's text may hold become spaces.
std::u16string OneLine(const QString& text)
{
    QString line = text;
    // "\r\n" is replaced first so a CRLF pair becomes one space rather than two: "a\r\nb" becomes
    // "a b".
    line.replace(QLatin1String("\r\n"), QLatin1String(" "));
    line.replace(QLatin1Char('\r'), QLatin1Char(' '));
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return line.toStdU16String();
}

// One <entry>: the texts of its first two translations, in the order written.
void ReadEntry(QXmlStreamReader& xml, ListContent& content)
{
    // The line of the <entry> start tag, reported in the OddRow for a one-column entry.
    const size_t line = static_cast<size_t>(xml.lineNumber());
    std::vector<std::u16string> texts;
    // Depth 1 is inside <entry>, 2 inside a <translation>, and 3 a child of a translation. Only
    // <text> at depth 3 counts; a <text> at any other depth is skipped.
    int depth = 1;
    // The atEnd check stops the loop on a truncated document before the entry's end tag is seen.
    while (depth > 0 && !xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            ++depth;
            if (xml.name() == QLatin1String("text") && depth == 3) {
                // readElementText consumes everything through the matching end tag, so that end
                // token never reaches readNext; the depth is lowered here instead. Translation ids
                // are not read: the order in the file decides Word and Meaning, and texts after
                // the second are dropped.
                texts.push_back(OneLine(xml.readElementText(QXmlStreamReader::IncludeChildElements)));
                --depth;
            }
        } else if (token == QXmlStreamReader::EndElement) {
            --depth;
        }
    }
    // Every entry yields a leaf, even one with no text, which gets an empty Word and Meaning plus
    // a OneColumn row.
    ListLeaf& leaf = content.Leaves.emplace_back();
    if (!texts.empty()) leaf.Word = std::move(texts[0]);
    if (texts.size() > 1) {
        leaf.Meaning = std::move(texts[1]);
    } else {
        content.Odd.push_back({line, OddRow::Reason::OneColumn});
    }
}

}  // namespace

ListContent KvtmlFile::Read(std::string_view bytes) const
{
    ListContent content;
    QXmlStreamReader xml(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
    bool inEntries = false;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement) {
            // Only entries inside <entries> are read. Write also puts empty <entry id> elements
            // under <lessons>, and without this flag they would become empty leaves.
            if (xml.name() == QLatin1String("entries")) {
                inEntries = true;
            } else if (inEntries && xml.name() == QLatin1String("entry")) {
                ReadEntry(xml, content);
            }
        } else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("entries")) {
            inEntries = false;
        }
    }
    // A parse error adds one Unreadable row at the line where the reader stopped; leaves read
    // before that point are kept.
    if (xml.hasError() && xml.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
        content.Odd.push_back({static_cast<size_t>(xml.lineNumber()), OddRow::Reason::Unreadable});
    } else if (xml.hasError()) {
        content.Odd.push_back({static_cast<size_t>(xml.lineNumber()), OddRow::Reason::Unreadable});
    }
    return content;
}

std::string KvtmlFile::Write(const std::vector<ListLeaf>& leaves, std::u16string_view title) const
{
    QByteArray bytes;
    QXmlStreamWriter xml(&bytes);
    xml.setAutoFormatting(true);
    // Nested elements are indented by one space.
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    xml.writeDTD(QStringLiteral(
        "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">"));
    xml.writeStartElement(QStringLiteral("kvtml"));
    xml.writeAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    xml.writeStartElement(QStringLiteral("information"));
    xml.writeTextElement(QStringLiteral("generator"), QStringLiteral("cardtsuzuri"));
    xml.writeTextElement(QStringLiteral("title"), QString::fromStdU16String(std::u16string(title)));
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("identifiers"));
    // Identifiers 0 and 1 match the translation ids written for each entry below, so Word is
    // translation 0 and Meaning is translation 1.
    for (int column = 0; column < 2; ++column) {
        xml.writeStartElement(QStringLiteral("identifier"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(column));
        xml.writeTextElement(QStringLiteral("name"), column == 0 ? QStringLiteral("Word") : QStringLiteral("Meaning"));
        xml.writeTextElement(QStringLiteral("locale"), QStringLiteral("xx"));
        xml.writeEndElement();
    }
    xml.writeEndElement();
    xml.writeStartElement(QStringLiteral("entries"));
    for (size_t i = 0; i < leaves.size(); ++i) {
        xml.writeStartElement(QStringLiteral("entry"));
        // The id is the leaf's index, which the lesson below refers to.
        xml.writeAttribute(QStringLiteral("id"), QString::number(i));
        // Pointers let the column loop reach both fields without copying the strings.
        const std::u16string* texts[] = {&leaves[i].Word, &leaves[i].Meaning};
        for (int column = 0; column < 2; ++column) {
            xml.writeStartElement(QStringLiteral("translation"));
            xml.writeAttribute(QStringLiteral("id"), QString::number(column));
            xml.writeTextElement(QStringLiteral("text"), QString::fromStdU16String(*texts[column]));
            xml.writeEndElement();
        }
        xml.writeEndElement();
    }
    xml.writeEndElement();
    // The vocabulary programs practise the entries of a lesson: all go in one.
    xml.writeStartElement(QStringLiteral("lessons"));
    xml.writeStartElement(QStringLiteral("container"));
    xml.writeTextElement(QStringLiteral("name"), QStringLiteral("Lesson 1"));
    xml.writeTextElement(QStringLiteral("inpractice"), QStringLiteral("true"));
    // The lesson lists each entry id again, 0 to leaves.size() - 1, as empty elements.
    for (size_t i = 0; i < leaves.size(); ++i) {
        xml.writeEmptyElement(QStringLiteral("entry"));
        xml.writeAttribute(QStringLiteral("id"), QString::number(i));
    }
    xml.writeEndElement();
    xml.writeEndElement();
    // This closes <kvtml>, after the lesson container and <lessons> were closed above.
    xml.writeEndElement();
    xml.writeEndDocument();
    return bytes.toStdString();
}
