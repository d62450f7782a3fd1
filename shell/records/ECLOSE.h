#pragma once
// What the back key does for a screen on the back-key stack (BackManager::ECLOSE).
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_ECLOSE_VALUES(X_) \
    X_(CONFIRM_CLOSE, 0)     \
    X_(CONFIRM_CANCEL, 1)    \
    X_(CONFIRM_OK, 2)        \
    X_(SAVEDATA, 3)          \
    X_(NAVI, 4)              \
    X_(STORAGE, 5)           \
    X_(STORAGE_BATTLE, 6)    \
    X_(EQUIP, 7)             \
    X_(EQUIP_STATUS, 8)
// clang-format on
enum class ECLOSE : int { SV_ECLOSE_VALUES(SV_ENUM_VALUE) };

template <>
struct EnumTraits<ECLOSE> {
    static std::span<const EnumEntry<ECLOSE>> Entries() {
        using E = ECLOSE;
        static constexpr EnumEntry<E> kEntries[] = {SV_ECLOSE_VALUES(SV_ENUM_ENTRY)};
        return kEntries;
    }
};
