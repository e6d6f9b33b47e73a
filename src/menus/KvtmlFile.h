#pragma once

#include "wordlists/KvtmlCodec.h"

// .kvtml word lists through Qt's XML stream reader and writer.
class KvtmlFile : public KvtmlCodec {
public:
    ListContent Read(std::string_view bytes) const override;
    std::string Write(const std::vector<ListLeaf>& leaves, std::u16string_view title) const override;
};
