/*
 * Works out sorting and nesting by walking the parent transforms on each call, with nothing
 * cached, so a canvas that is moved or disabled counts at once.
 */
#include "engine/ui/Canvas.h"

#include "engine/render/SceneRenderer.h"
#include "engine/scene/GameObject.h"

namespace {
Canvas* EnabledCanvasAbove(const Transform* t) {
    for (const Transform* p = t ? t->parent() : nullptr; p; p = p->parent())
        if (auto c = p->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c.get();
    return nullptr;
}
}  // namespace

bool Canvas::isRootCanvas() const { return EnabledCanvasAbove(transform()) == nullptr; }

Canvas* Canvas::rootCanvas() const {
    Canvas* c = const_cast<Canvas*>(this);
    while (Canvas* up = EnabledCanvasAbove(c->transform())) c = up;
    return c;
}

int Canvas::renderOrder() const {
    // A nested canvas asks the one above: under an overriding canvas of order 5 it gets 5.
    if (overrideSorting || isRootCanvas()) return sortingOrder;
    Canvas* up = EnabledCanvasAbove(transform());
    return up ? up->renderOrder() : sortingOrder;
}

float Canvas::scaleFactor() const { return SceneRenderer::viewport().scale(); }
