#pragma once

#include <string>

class QTextDocument;

// The page's own text beside the document that shows it. The document turns
// a few characters (U+2029, U+FDD0, U+FDD1, CR, LF) into paragraph breaks,
// which would come back as line ends and split the page in the file. Each
// character stays one position of the document, so edits are followed
// position by position and what the user did not touch is kept.
class KeptPageText {
public:
    explicit KeptPageText(const QTextDocument& document) : document_(document) {}

    // After the document was given text: kept as it is while the document
    // holds as many positions.
    void Shown(const std::u16string& text);
    // The text as the page holds it, with the user's edits.
    std::u16string Text() const;
    // The document's contentsChange.
    void Follow(int position, int removed, int added);

private:
    const QTextDocument& document_;
    std::u16string text_;
};
