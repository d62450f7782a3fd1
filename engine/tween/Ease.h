#pragma once
// Named eases. Unset means the default ease, OutQuad.
#include <span>

#include "engine/io/EnumTraits.h"

// clang-format off
#define SV_EASE_VALUES(X_)                                 \
    X_(Unset, 0)                                           \
    X_(Linear, 1)                                          \
    X_(InSine, 2) X_(OutSine, 3) X_(InOutSine, 4)          \
    X_(InQuad, 5) X_(OutQuad, 6) X_(InOutQuad, 7)          \
    X_(InCubic, 8) X_(OutCubic, 9) X_(InOutCubic, 10)      \
    X_(InQuart, 11) X_(OutQuart, 12) X_(InOutQuart, 13)    \
    X_(InExpo, 14) X_(OutExpo, 15) X_(InOutExpo, 16)       \
    X_(InCirc, 17) X_(OutCirc, 18) X_(InOutCirc, 19)       \
    X_(InBounce, 20) X_(OutBounce, 21) X_(InOutBounce, 22)
// clang-format on
enum class Ease { SV_EASE_VALUES(SV_ENUM_VALUE) };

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
