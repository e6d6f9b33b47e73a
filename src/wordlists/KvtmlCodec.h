#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "wordlists/ListContent.h"

// The XML word list of the KDE vocabulary programs (.kvtml, version 2),
// read and written by the Qt layer, which has an XML reader.
class KvtmlCodec {
public:
    virtual ~KvtmlCodec() = default;
    // Each entry's first two translations. XML that breaks off keeps the
    // entries before the break and names its line as unreadable.
    virtual ListContent Read(std::string_view bytes) const = 0;
    // UTF-8; title names the vocabulary.
    virtual std::string Write(const std::vector<ListLeaf>& leaves, std::u16string_view title) const = 0;
};
