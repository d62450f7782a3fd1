/*
 * Init runs after Chara is set and does nothing without it. A rect of 100 by 40 gives a scale of
 * 100 by 10.
 */
#include "battle/ShadowManager2.h"

#include "engine/ui/RectTransform.h"

void ShadowManager2::Init() {
    if (!Chara) return;
    transform()->SetParent(Chara->transform(), false);
    transform()->localPosition = {0, -70, 0};
    RectTransform* own = RectTransform::Of(gameObject());
    Vector2 size = own ? own->size() : Vector2{1, 1};
    transform()->localScale = {size.x, size.y * 0.25f, 0};
}
