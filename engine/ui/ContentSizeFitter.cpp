/*
 * Asks the layout group or the text on its object for a preferred size and applies it to the axes
 * that aren't unconstrained.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

void ContentSizeFitter::ApplyLayout() {
    RectTransform* rt = RectTransform::Of(this);
    if (!rt) return;
    Vector2 want;
    bool have = false;
    // An enabled layout group wins over text.
    if (auto g = GetComponent<LayoutGroup>(); g && g->enabled()) {
        want = g->preferredSize();
        have = true;
    } else if (auto t = GetComponent<Text>()) {
        want = Vector2(t->preferredWidth(), 0);
        if (verticalFit != FitMode::Unconstrained) {
            // The width goes in before the height is asked for, so a height that depends on it
            // fits the new width.
            if (horizontalFit != FitMode::Unconstrained)
                rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, want.x);
            want.y = t->preferredHeight();
        }
        have = true;
    }
    if (!have) return;
    if (horizontalFit != FitMode::Unconstrained) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, want.x);
    if (verticalFit != FitMode::Unconstrained) rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, want.y);
}
