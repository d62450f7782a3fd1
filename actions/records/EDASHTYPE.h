#pragma once
// Size of a dash-dust effect. Owned by ActionManager (aliased there).
#include <cstdint>
#include <span>

#include "engine/io/EnumTraits.h"

enum class EDASHTYPE : std::int32_t { S = 0, M = 1, L = 2, M2 = 3 };

template <>
struct EnumTraits<EDASHTYPE> {
    static std::span<const EnumEntry<EDASHTYPE>> Entries() {
        static constexpr EnumEntry<EDASHTYPE> entries[] = {
            {EDASHTYPE::S, "S"}, {EDASHTYPE::M, "M"}, {EDASHTYPE::L, "L"}, {EDASHTYPE::M2, "M2"}};
        return entries;
    }
};
