#pragma once
// The experience table: the experience each level needs for the next. Authored for the designers' balancing
// sheets; nothing in the game reads it.
#include <vector>

namespace EXP {
struct EXP {
    int LV = 0;
    int NEXTEXP = 0;

    template <class V>
    void Fields(V& v) {
        v("LV", LV);
        v("NEXTEXP", NEXTEXP);
    }
};

class EXPObject {
public:
    std::vector<EXP> eXPs;

    template <class V>
    void Fields(V& v) {
        v("eXPs", eXPs);
    }
};
}  // namespace EXP
