#pragma once
// Scrolls a scroll view so a target row shows at its top, bottom or centre (room objects, event icons).
#include "engine/scene/Ref.h"

class GameObject;
class ScrollRect;

class ScrollRectExtension {
public:
    static float ScrollToBeTop(Ref<ScrollRect> view, Ref<GameObject> target) { return ScrollToCore(view, target, 1); }
    static float ScrollToBeBottom(Ref<ScrollRect> view, Ref<GameObject> target) {
        return ScrollToCore(view, target, 0);
    }
    static float ScrollToCentering(Ref<ScrollRect> view, Ref<GameObject> target) {
        return ScrollToCore(view, target, 0.5f);
    }
    static float ScrollToCore(Ref<ScrollRect> view, Ref<GameObject> target, float align);
};
