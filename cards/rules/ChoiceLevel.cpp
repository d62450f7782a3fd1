/*
 * Stateless arithmetic: one function works out a card's new level by ability kind, the other looks
 * up a volume factor.
 */
#include "cards/rules/ChoiceLevel.h"

std::optional<int> ChoiceLevel(ITEM::ESOULABITYPE kind, int level, int value) {
    using enum ITEM::ESOULABITYPE;
    switch (kind) {
        case LV:
            return level + value;
        case LVx:
            return level * value;
        case LVD:
            return level - value;
        case LVDx:
            // Integer division by zero is undefined, hence the test; 7 / 2 gives 3.
            return value == 0 ? 0 : level / value;
        default:
            return std::nullopt;
    }
}

float ChoiceVolumeFactor(int count) {
    static constexpr float kFactors[] = {0.6f, 0.4f, 0.3f, 0.2f, 0.1f};
    return count >= 1 && count <= 5 ? kFactors[count - 1] : 0.0f;
}
