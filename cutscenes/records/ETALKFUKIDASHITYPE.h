/*
 * Declares the balloon kinds and their name table from one list; BalloonLayoutFor then gives each
 * kind its layout.
 */
#pragma once
// Talk balloon shapes.
#include "engine/io/EnumTraits.h"

namespace CUT {

// clang-format off
#define SV_ETALKFUKIDASHITYPE_VALUES(X_)                                                             \
    X_(NORMAL, 0) X_(ROUND, 1) X_(TOGE, 2) X_(PSY, 3) X_(MIND, 4) X_(S, 5)                           \
    X_(M, 6) X_(L, 7) X_(X, 8) X_(S_R, 9) X_(M_R, 10) X_(L_R, 11)                                    \
    X_(X_R, 12) X_(S_TOGE, 13) X_(M_TOGE, 14) X_(L_TOGE, 15) X_(X_TOGE, 16) X_(S_TELCK, 17)          \
    X_(M_TELCK, 18) X_(L_TELCK, 19) X_(X_TELCK, 20) X_(S_MIND, 21) X_(M_MIND, 22) X_(L_MIND, 23)     \
    X_(X_MIND, 24) X_(OBJ, 25) X_(OBJ_MI, 26) X_(OBJ_HEAL, 27) X_(OBJ_WEAPON, 28) X_(OBJ_ARMMOR, 29) \
    X_(OBJ_ACCE, 30) X_(OBJ_ITEM, 31) X_(OBJ_SHOP, 32) X_(OBJ_ARTS, 33)
// clang-format on
enum class ETALKFUKIDASHITYPE : int { SV_ETALKFUKIDASHITYPE_VALUES(SV_ENUM_VALUE) };

}  // namespace CUT

template <>
struct EnumTraits<CUT::ETALKFUKIDASHITYPE> {
    static std::span<const EnumEntry<CUT::ETALKFUKIDASHITYPE>> Entries() {
        using E = CUT::ETALKFUKIDASHITYPE;
        // A kind added to the list compiles without a case in BalloonLayoutFor and falls to the
        // default there, which yields Look::Template. NORMAL, ROUND, TOGE, PSY, MIND, X_R, X_TOGE
        // and X_MIND take that path.
        static constexpr EnumEntry<E> kEntries[] = {SV_ETALKFUKIDASHITYPE_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
