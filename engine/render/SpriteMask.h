#pragma once
// Shows the sprites that are visible only inside masks, within its rectangle (its size, else the object's
// rectangle, else its sprite's size; clipped on the screen's axes). With a custom range it masks only the
// sprites whose sorting order lies above backSortingOrder and up to frontSortingOrder.
#include <memory>

#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

class SpriteMask : public Behaviour {
public:
    std::shared_ptr<Sprite> sprite;
    Vector2 size;
    bool isCustomRangeActive = false;
    int frontSortingOrder = 0;
    int backSortingOrder = 0;

    bool Masks(int sortingOrder) const {
        return !isCustomRangeActive || (sortingOrder > backSortingOrder && sortingOrder <= frontSortingOrder);
    }
    // Corners in world units: lower-left, upper-left, upper-right, lower-right.
    void WorldCorners(Vector2 out[4]) const;
};
