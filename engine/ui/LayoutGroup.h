#pragma once
// Base of the layout containers: they place their active children (in sibling order) inside their rectangle
// less the padding, aligned by childAlignment. Children keep their own sizes unless the group controls them.
#include "engine/scene/Behaviour.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextAnchor.h"

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public LayoutController {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    // The size the children need (padding included), for size fitters.
    virtual Vector2 preferredSize() const = 0;

protected:
    // Active children with rectangles, in order.
    std::vector<RectTransform*> LaidOutChildren() const;
    // Places a child so that its rectangle's lower-left corner is at (x, y) of this rectangle's space.
    static void PlaceChild(RectTransform* child, float x, float y);
    // Alignment as fractions: 0 left/bottom, 0.5 centre, 1 right/top.
    float alignX() const { return float(int(childAlignment) % 3) * 0.5f; }
    float alignY() const { return 1.0f - float(int(childAlignment) / 3) * 0.5f; }
};
