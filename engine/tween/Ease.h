#pragma once
// Named eases. Unset means the default ease, OutQuad.
#include <span>

#include "engine/io/EnumTraits.h"

enum class Ease {
    Unset = 0,
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBounce, OutBounce, InOutBounce,
};

class Easing {
public:
    static constexpr Ease Default = Ease::OutQuad;
    // t in [0, 1] -> eased progress; 0 gives 0 and 1 gives 1 for every ease.
    static float Evaluate(Ease ease, float t);
};

template <>
struct EnumTraits<Ease> {
    static std::span<const EnumEntry<Ease>> Entries();
};
