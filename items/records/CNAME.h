#pragma once
// One translated item name; filled by the translation import.
#include <string>

#include "shell/records/ELANG.h"

namespace ITEM {
struct CNAME {
    ELANG LANG = ELANG::JAPANESE;
    std::string NAME;

    template <class V>
    void Fields(V& v) {
        v("LANG", LANG);
        v("NAME", NAME);
    }
    bool operator==(const CNAME&) const = default;
};
}  // namespace ITEM
