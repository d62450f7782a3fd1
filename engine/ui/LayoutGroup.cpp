/*
 * Picks the children a group arranges and sets one child's position from a wanted lower-left
 * corner; a child's size must be final before it is placed.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"

std::vector<RectTransform*> LayoutGroup::LaidOutChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* ch : transform()->children()) {
        GameObject* g = ch->gameObject();
        if (!g->activeSelf() || g->destroyPending()) continue;
        if (auto* rt = dynamic_cast<RectTransform*>(ch)) out.push_back(rt);
    }
    return out;
}

void LayoutGroup::PlaceChild(RectTransform* child, float x, float y) {
    // Skipping this would let a later FollowParent shift the placed child.
    child->FollowParent();  // placed against the parent's current rectangle
    Rect r = child->rect();
    Vector3 s = child->localScale;
    // A child 100 wide with pivot 0.5 and scale 2 reaches 100 left of its pivot, so x 10 gives
    // 110.
    child->localPosition.x = x - r.xMin() * s.x;
    child->localPosition.y = y - r.yMin() * s.y;
}
