/*
 * Shows a drop icon for a moment and then removes it. MakeDropItem builds it with its four
 * pictures, SetItem picks one, and Start launches CoDropFade, whose last tween destroys the
 * object. The caller therefore has to choose the picture soon after making the icon and must not
 * count on the icon staying alive.
 */
#include "items/DropItemManager.h"

#include "engine/core/Random.h"
#include "engine/io/Resources.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "shell/LongLivedObjects.h"

void DropItemManager::SetItem(EDROPITEMRARE eDROPITEMRARE) {
    if (!image) return;
    switch (eDROPITEMRARE) {
        case EDROPITEMRARE::N:
            image->sprite = N;
            break;
        case EDROPITEMRARE::R:
            image->sprite = R;
            break;
        case EDROPITEMRARE::SR:
            image->sprite = SR;
            break;
        case EDROPITEMRARE::UR:
            image->sprite = UR;
            break;
        default:
            break;
    }
}

void DropItemManager::DropFade() { StartCoroutine(CoDropFade()); }

void DropItemManager::SelfDestruct() { Destroy(gameObject()); }

Routine DropItemManager::CoDropFade() {
    co_await Wait(Random::Range(1.3f, 1.6f));
    Ref<Transform> t(transform());
    // Only the width goes to 0, so the icon narrows to an upright line. This tween, the move and
    // the fade start together.
    Tween::Scale(t, Vector3{0, 1, 0}, 0.5f).SetEase(Ease::OutSine);
    Vector3 p = t->position();
    float rise = static_cast<float>(Random::Range(150, 300));
    // The target is taken from the position after the pause: from y 100 with a rise of 200 the
    // icon ends at y 300.
    Tween::Move(t, {p.x, p.y + rise, 0}, Random::Range(0.2f, 0.4f)).SetEase(Ease::InSine);
    Ref<CanvasGroup> g = group;
    Ref<DropItemManager> self(this);
    // The 0.7 s fade outlasts the 0.5 s squash and the move of at most 0.4 s, so the object goes
    // after both. The Ref is tested in case the icon was destroyed earlier.
    LongLived::FadeGroup(g, 0, 0.7f).OnComplete([self] {
        if (self) self->SelfDestruct();
    });
}

Ref<GameObject> MakeDropItem(Transform* parent, const Vector3& at) {
    auto root = ObjectBuilder::With<RectTransform>("DropItem", parent).At(at);
    RectTransform::Of(root.object().get())->SetSize({90, 90});
    Ref<Image> image = root.Add<Image>();
    image->raycastTarget = false;
    Ref<CanvasGroup> group = root.Add<CanvasGroup>();
    // The icon lets taps through to whatever is behind it.
    group->blocksRaycasts = false;
    Ref<DropItemManager> icon = root.Add<DropItemManager>();
    icon->N = Resources::LoadSprite("UI/DropItem_N");
    icon->R = Resources::LoadSprite("UI/DropItem_R");
    icon->SR = Resources::LoadSprite("UI/DropItem_SR");
    icon->UR = Resources::LoadSprite("UI/DropItem_UR");
    // A default picture, which stays if SetItem is not called or gets an unknown value.
    image->sprite = icon->N;
    icon->image = image;
    icon->group = group;
    return root.object();
}
