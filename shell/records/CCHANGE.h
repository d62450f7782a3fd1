#pragma once
// One row of a word table: the Japanese base text and its translations.
#include <string>
#include <vector>

#include "shell/records/CWORD.h"

class CCHANGE {
public:
    std::string BASEWORD;
    std::vector<CWORD> WORDs;

    template <class V>
    void Fields(V& v) {
        v("BASEWORD", BASEWORD);
        v("WORDs", WORDs);
    }
    bool operator==(const CCHANGE&) const = default;
};
