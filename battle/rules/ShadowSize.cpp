/*
 * Picks a shadow's width and height by size class, from scaled or fixed measures.
 */
#include "battle/rules/ShadowSize.h"

Vector2 ShadowSize(CharaData::ESIZE size, bool rider, int characterId, float w, float h) {
    using S = CharaData::ESIZE;
    switch (size) {
        case S::SS:
            return {0.5f * w, 0.4f * h};
        case S::S:
            // The 20 is added, not multiplied: w 100 and h 40 give 120 x 20 without a rider.
            return rider ? Vector2{200, 0.45f * h} : Vector2{w + 20, 0.5f * h};
        case S::M:
        case S::L:
        case S::LL:
        case S::XL:
            // The id matters only in these four classes.
            return characterId == 1610 ? Vector2{700, 270} : Vector2{w, 0.6f * h};
        case S::OBJ:
            return {w, 1.6f * h};
    }
    return {w, h};
}
