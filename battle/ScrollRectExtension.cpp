/*
 * Turns a target row's place inside the content into a normalized scroll position and applies it
 * to the view.
 */
#include "battle/ScrollRectExtension.h"

#include "battle/rules/ScrollToCore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

float ScrollRectExtension::ScrollToCore(Ref<ScrollRect> view, Ref<GameObject> target, float align) {
    if (!view || !view->content || !target) return 0;
    // A view with no viewport of its own is measured by its own rect.
    RectTransform* viewport = view->viewport ? view->viewport.get() : RectTransform::Of(view.get());
    RectTransform* row = RectTransform::Of(target.get());
    if (!viewport || !row) return 0;
    float content = view->content->height();
    float y = row->localPosition.y + row->rect().y;
    float p = ::ScrollToCore(content, viewport->height(), row->height(), y, align);
    // Content that fits the viewport isn't scrolled, yet p is still returned.
    if (content > viewport->height()) view->SetVerticalNormalizedPosition(p);
    return p;
}
