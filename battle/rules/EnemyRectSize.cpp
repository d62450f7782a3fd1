/*
 * Multiplies the rectangle's sides by factors chosen from the size class.
 */
#include "battle/rules/EnemyRectSize.h"

Vector2 EnemyRectSize(CharaData::ESIZE size, Vector2 rect) {
    using S = CharaData::ESIZE;
    switch (size) {
        case S::S:
            return {rect.x, rect.y * 1.2f};
        case S::M:
            return {rect.x * 2.8f, rect.y * 1.2f};
        case S::L:
        case S::OBJ:
            return {rect.x * 3, rect.y};
        case S::LL:
            return {rect.x * 4, rect.y};
        // These classes keep the rectangle as it is. They are listed instead of using a default,
        // so a compiler can warn when a new class is left out.
        case S::SS:
        case S::XL:
            break;
    }
    return rect;
}
