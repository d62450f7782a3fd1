#pragma once
// One translation of a base text.
#include <string>

#include "shell/records/ELANG.h"

class CWORD {
public:
    ELANG LANG = ELANG::JAPANESE;
    std::string WORD;

    template <class V>
    void Fields(V& v) {
        v("LANG", LANG);
        v("WORD", WORD);
    }
    bool operator==(const CWORD&) const = default;
};
