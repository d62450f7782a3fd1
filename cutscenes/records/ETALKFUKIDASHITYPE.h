#pragma once
// Talk balloon shapes.
#include "engine/io/EnumTraits.h"

namespace CUT {

enum class ETALKFUKIDASHITYPE : int {
    NORMAL = 0, ROUND = 1, TOGE = 2, PSY = 3, MIND = 4, S = 5,
    M = 6, L = 7, X = 8, S_R = 9, M_R = 10, L_R = 11,
    X_R = 12, S_TOGE = 13, M_TOGE = 14, L_TOGE = 15, X_TOGE = 16, S_TELCK = 17,
    M_TELCK = 18, L_TELCK = 19, X_TELCK = 20, S_MIND = 21, M_MIND = 22, L_MIND = 23,
    X_MIND = 24, OBJ = 25, OBJ_MI = 26, OBJ_HEAL = 27, OBJ_WEAPON = 28, OBJ_ARMMOR = 29,
    OBJ_ACCE = 30, OBJ_ITEM = 31, OBJ_SHOP = 32, OBJ_ARTS = 33,
};

}  // namespace CUT

template <>
struct EnumTraits<CUT::ETALKFUKIDASHITYPE> {
    static std::span<const EnumEntry<CUT::ETALKFUKIDASHITYPE>> Entries() {
        using E = CUT::ETALKFUKIDASHITYPE;
        static constexpr EnumEntry<E> kEntries[] = {
            {E::NORMAL, "NORMAL"}, {E::ROUND, "ROUND"}, {E::TOGE, "TOGE"},
            {E::PSY, "PSY"}, {E::MIND, "MIND"}, {E::S, "S"},
            {E::M, "M"}, {E::L, "L"}, {E::X, "X"},
            {E::S_R, "S_R"}, {E::M_R, "M_R"}, {E::L_R, "L_R"},
            {E::X_R, "X_R"}, {E::S_TOGE, "S_TOGE"}, {E::M_TOGE, "M_TOGE"},
            {E::L_TOGE, "L_TOGE"}, {E::X_TOGE, "X_TOGE"}, {E::S_TELCK, "S_TELCK"},
            {E::M_TELCK, "M_TELCK"}, {E::L_TELCK, "L_TELCK"}, {E::X_TELCK, "X_TELCK"},
            {E::S_MIND, "S_MIND"}, {E::M_MIND, "M_MIND"}, {E::L_MIND, "L_MIND"},
            {E::X_MIND, "X_MIND"}, {E::OBJ, "OBJ"}, {E::OBJ_MI, "OBJ_MI"},
            {E::OBJ_HEAL, "OBJ_HEAL"}, {E::OBJ_WEAPON, "OBJ_WEAPON"}, {E::OBJ_ARMMOR, "OBJ_ARMMOR"},
            {E::OBJ_ACCE, "OBJ_ACCE"}, {E::OBJ_ITEM, "OBJ_ITEM"}, {E::OBJ_SHOP, "OBJ_SHOP"},
            {E::OBJ_ARTS, "OBJ_ARTS"},
        };
        return kEntries;
    }
};
