#pragma once

#include <map>
#include <vector>
#include <string>

#include "platform/FontFamilies.h"

// Latin names of the families it is told about; records what it was asked.
class FakeFontFamilies : public FontFamilies {
public:
    std::u16string LatinName(const std::u16string& family) override
    {
        Asked.push_back(family);
        auto found = Names.find(family);
        return found == Names.end() ? std::u16string() : found->second;
    }

    std::map<std::u16string, std::u16string> Names{{u"나눔고딕", u"NanumGothic"}, {u"사랑체", u"사랑"}};
    std::vector<std::u16string> Asked;
};
