#pragma once
// One translated item description; filled by the translation import.
#include <string>

#include "shell/records/ELANG.h"

namespace ITEM {
struct CDESCRIPTION {
    ELANG LANG = ELANG::JAPANESE;
    std::string DESC;

    template <class V>
    void Fields(V& v) {
        v("LANG", LANG);
        v("DESC", DESC);
    }
    bool operator==(const CDESCRIPTION&) const = default;
};
}  // namespace ITEM
