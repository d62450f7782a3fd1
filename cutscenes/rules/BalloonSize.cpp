#include "cutscenes/rules/BalloonSize.h"

#include "engine/core/Utf16.h"

using K = CUT::ETALKFUKIDASHITYPE;

CUT::ETALKFUKIDASHITYPE BalloonSize(std::string_view text, K type) {
    const size_t n = Utf16::Length(text);
    const int band = n <= 4 ? 0 : n <= 9 ? 1 : n <= 17 ? 2 : 3;
    // Per band: short, medium, long, extra long. TOGE stops at medium, ROUND and MIND at long.
    static constexpr K kNormal[] = {K::S, K::M, K::L, K::X};
    static constexpr K kRound[] = {K::S_R, K::M_R, K::L_R, K::L_R};
    static constexpr K kToge[] = {K::S_TOGE, K::M_TOGE, K::M_TOGE, K::M_TOGE};
    static constexpr K kPsy[] = {K::S_TELCK, K::M_TELCK, K::L_TELCK, K::X_TELCK};
    static constexpr K kMind[] = {K::S_MIND, K::M_MIND, K::L_MIND, K::L_MIND};
    static constexpr K kOther[] = {K::S, K::M, K::L, K::L};
    switch (type) {
        case K::NORMAL:
            return kNormal[band];
        case K::ROUND:
            return kRound[band];
        case K::TOGE:
            return kToge[band];
        case K::PSY:
            return kPsy[band];
        case K::MIND:
            return kMind[band];
        default:
            break;
    }
    const int v = static_cast<int>(type);
    // A marker keeps its icon only for a short text.
    if (band == 0 && v >= static_cast<int>(K::OBJ) && v <= static_cast<int>(K::OBJ_ARTS)) return type;
    return kOther[band];
}
