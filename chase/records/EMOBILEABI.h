#pragma once
// How an open parry of the chase ends (BikeShotManager::EMOBILEABI).
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_EMOBILEABI_VALUES(X_) X_(DEFLECT, 0) X_(DEFLECTCOUNTER, 1) X_(DEFLECTREVERSE, 2)
// clang-format on
enum class EMOBILEABI : std::int32_t { SV_EMOBILEABI_VALUES(SV_ENUM_VALUE) };

template <>
struct EnumTraits<EMOBILEABI> {
    static std::span<const EnumEntry<EMOBILEABI>> Entries() {
        using E = EMOBILEABI;
        static constexpr EnumEntry<E> k[] = {SV_EMOBILEABI_VALUES(SV_ENUM_ENTRY)};
        return k;
    }
};
