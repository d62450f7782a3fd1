#pragma once
// The display languages. Owned by GameManager (aliased there); kept apart so every per-language text
// record can include it without the shell object. JAPANESE is the base language of every text.
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_ELANG_VALUES(X_) \
    X_(JAPANESE, 0)         \
    X_(ENGLISH, 1)          \
    X_(FRENCH, 2)           \
    X_(CHINES_S, 3)         \
    X_(CHINES_T, 4)         \
    X_(KOREAN, 5)           \
    X_(DEUTSCH, 6)          \
    X_(BRAZILIAN, 7)        \
    X_(SPAINISH, 8)         \
    X_(HINDI, 9)            \
    X_(RUSSIAN, 10)         \
    X_(ITALIAN, 11)
// clang-format on
enum class ELANG : std::int32_t { SV_ELANG_VALUES(SV_ENUM_VALUE) };

template <>
struct EnumTraits<ELANG> {
    static std::span<const EnumEntry<ELANG>> Entries() {
        using E = ELANG;
        static constexpr EnumEntry<ELANG> entries[] = {SV_ELANG_VALUES(SV_ENUM_ENTRY)};
        return entries;
    }
};
