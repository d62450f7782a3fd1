#pragma once
// The transition wipes (FadeManager::EFADETYPE).
#include <span>

#include "engine/io/EnumTraits.h"

enum class EFADETYPE : int {
    BATTLEIN = 0,
    BATTLEOUT = 1,
    EVENTIN = 2,
    EVENTOUT = 3,
    DUNGEONMOVE = 4,
};

template <>
struct EnumTraits<EFADETYPE> {
    static std::span<const EnumEntry<EFADETYPE>> Entries() {
        using E = EFADETYPE;
        static constexpr EnumEntry<E> kEntries[] = {
            {E::BATTLEIN, "BATTLEIN"}, {E::BATTLEOUT, "BATTLEOUT"}, {E::EVENTIN, "EVENTIN"},
            {E::EVENTOUT, "EVENTOUT"}, {E::DUNGEONMOVE, "DUNGEONMOVE"},
        };
        return kEntries;
    }
};
