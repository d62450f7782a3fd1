#pragma once
// The display languages. Owned by GameManager (aliased there); kept apart so every per-language text
// record can include it without the shell object. JAPANESE is the base language of every text.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

enum class ELANG : std::int32_t {
    JAPANESE = 0,
    ENGLISH = 1,
    FRENCH = 2,
    CHINES_S = 3,
    CHINES_T = 4,
    KOREAN = 5,
    DEUTSCH = 6,
    BRAZILIAN = 7,
    SPAINISH = 8,
    HINDI = 9,
    RUSSIAN = 10,
    ITALIAN = 11,
};

template <>
struct EnumTraits<ELANG> {
    static std::span<const EnumEntry<ELANG>> Entries() {
        static constexpr EnumEntry<ELANG> entries[] = {
            {ELANG::JAPANESE, "JAPANESE"},
            {ELANG::ENGLISH, "ENGLISH"},
            {ELANG::FRENCH, "FRENCH"},
            {ELANG::CHINES_S, "CHINES_S"},
            {ELANG::CHINES_T, "CHINES_T"},
            {ELANG::KOREAN, "KOREAN"},
            {ELANG::DEUTSCH, "DEUTSCH"},
            {ELANG::BRAZILIAN, "BRAZILIAN"},
            {ELANG::SPAINISH, "SPAINISH"},
            {ELANG::HINDI, "HINDI"},
            {ELANG::RUSSIAN, "RUSSIAN"},
            {ELANG::ITALIAN, "ITALIAN"},
        };
        return entries;
    }
};
