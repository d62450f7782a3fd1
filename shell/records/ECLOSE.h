#pragma once
// What the back key does for a screen on the back-key stack (BackManager::ECLOSE).
#include <span>

#include "engine/io/EnumTraits.h"

enum class ECLOSE : int {
    CONFIRM_CLOSE = 0,
    CONFIRM_CANCEL = 1,
    CONFIRM_OK = 2,
    SAVEDATA = 3,
    NAVI = 4,
    STORAGE = 5,
    STORAGE_BATTLE = 6,
    EQUIP = 7,
    EQUIP_STATUS = 8,
};

template <>
struct EnumTraits<ECLOSE> {
    static std::span<const EnumEntry<ECLOSE>> Entries() {
        using E = ECLOSE;
        static constexpr EnumEntry<E> kEntries[] = {
            {E::CONFIRM_CLOSE, "CONFIRM_CLOSE"}, {E::CONFIRM_CANCEL, "CONFIRM_CANCEL"},
            {E::CONFIRM_OK, "CONFIRM_OK"},       {E::SAVEDATA, "SAVEDATA"},
            {E::NAVI, "NAVI"},                   {E::STORAGE, "STORAGE"},
            {E::STORAGE_BATTLE, "STORAGE_BATTLE"}, {E::EQUIP, "EQUIP"},
            {E::EQUIP_STATUS, "EQUIP_STATUS"},
        };
        return kEntries;
    }
};
