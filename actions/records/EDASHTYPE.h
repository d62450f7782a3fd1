#pragma once
// Size of a dash-dust effect. Owned by ActionManager (aliased there).
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_EDASHTYPE_VALUES(X_) \
    X_(S, 0)                    \
    X_(M, 1)                    \
    X_(L, 2)                    \
    X_(M2, 3)
// clang-format on
enum class EDASHTYPE : std::int32_t { SV_EDASHTYPE_VALUES(SV_ENUM_VALUE) };

template <>
struct EnumTraits<EDASHTYPE> {
    static std::span<const EnumEntry<EDASHTYPE>> Entries() {
        using E = EDASHTYPE;
        static constexpr EnumEntry<EDASHTYPE> entries[] = {SV_EDASHTYPE_VALUES(SV_ENUM_ENTRY)};
        return entries;
    }
};
