/*
 * Measures and arranges children along one line, with vertical_ choosing which axis is "along" and
 * which "across". ApplyLayout sizes the children first where the flags ask for it, then adds up
 * their scaled sizes, and finally walks the line placing each one. The sum has to follow the
 * sizing, or the alignment would use stale sizes.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace {
// The room a child takes in the group's space: 100 wide at scale 0.5 takes 50.
Vector2 ScaledSize(const RectTransform* rt) {
    Vector2 s = rt->size();
    return {s.x * rt->localScale.x, s.y * rt->localScale.y};
}
}  // namespace

Vector2 HorizontalOrVerticalLayoutGroup::preferredSize() const {
    auto kids = LaidOutChildren();
    float along = 0, across = 0;
    for (auto* k : kids) {
        Vector2 s = ScaledSize(k);
        along += vertical_ ? s.y : s.x;
        across = std::max(across, vertical_ ? s.x : s.y);
    }
    // size() is unsigned, so without the check an empty group would wrap size() - 1 to a huge
    // count.
    if (kids.size() > 1) along += spacing * float(kids.size() - 1);
    return vertical_ ? Vector2(across + padding.horizontal(), along + padding.vertical())
                     : Vector2(along + padding.horizontal(), across + padding.vertical());
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout() {
    RectTransform* self = RectTransform::Of(this);
    if (!self) return;
    auto kids = LaidOutChildren();
    if (kids.empty()) return;
    Rect r = self->rect();
    Rect inner(r.x + padding.left, r.y + padding.bottom, r.width - padding.horizontal(), r.height - padding.vertical());
    float innerAlong = vertical_ ? inner.height : inner.width;
    float innerAcross = vertical_ ? inner.width : inner.height;
    bool controlAlong = vertical_ ? childControlHeight : childControlWidth;
    bool expandAlong = vertical_ ? childForceExpandHeight : childForceExpandWidth;
    bool controlAcross = vertical_ ? childControlWidth : childControlHeight;
    bool expandAcross = vertical_ ? childForceExpandWidth : childForceExpandHeight;

    float gaps = spacing * float(kids.size() - 1);
    if (controlAlong && expandAlong) {
        // With 300 free, 3 children and spacing 15, the gaps take 30 and each child gets 90. When
        // the gaps alone exceed the space, the size stops at 0 instead of going negative.
        float each = std::max(0.0f, (innerAlong - gaps) / float(kids.size()));
        for (auto* k : kids)
            k->SetSizeWithCurrentAnchors(vertical_ ? RectTransform::Axis::Vertical : RectTransform::Axis::Horizontal,
                                         each);
    }
    if (controlAcross && expandAcross)
        for (auto* k : kids)
            k->SetSizeWithCurrentAnchors(vertical_ ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical,
                                         innerAcross);

    float total = gaps;
    for (auto* k : kids) total += vertical_ ? ScaledSize(k).y : ScaledSize(k).x;
    // Negative when the children overflow; centred alignment then lets them stick out equally at
    // both ends. With 300 free and a total of 200, a centred row starts 50 in.
    float slackAlong = innerAlong - total;
    if (vertical_) {
        // Top down: alignment y 1 starts at the top.
        float y = inner.yMax() - slackAlong * (1 - alignY());
        for (auto* k : kids) {
            Vector2 s = ScaledSize(k);
            // The height comes off before placing because PlaceChild takes the lower edge, while y
            // so far marks the child's top.
            y -= s.y;
            float x = inner.x + (inner.width - s.x) * alignX();
            PlaceChild(k, x, y);
            y -= spacing;
        }
    } else {
        float x = inner.x + slackAlong * alignX();
        for (auto* k : kids) {
            Vector2 s = ScaledSize(k);
            float y = inner.y + (inner.height - s.y) * alignY();
            PlaceChild(k, x, y);
            x += s.x + spacing;
        }
    }
}
