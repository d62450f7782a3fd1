/*
 * Scales the object from its own rectangle and places it by Chara, first in Init and then on each
 * Update while BATTLE_FLG is set, where Init's offset of 2 and -60 no longer applies.
 */
#include "battle/UtsuwaShadowManager.h"

#include "engine/ui/RectTransform.h"
#include "shell/GameManager.h"

void UtsuwaShadowManager::Start() { gameManager = GameObject::Find("GameManager"); }

void UtsuwaShadowManager::Resize() {
    const RectTransform* rt = RectTransform::Of(gameObject());
    const Vector2 size = rt ? rt->size() : Vector2{0, 0};
    // A 100 by 60 rectangle gives scale 50 by 10; no rectangle gives zero.
    transform()->localScale = {size.x * 0.5f, size.y / 6, 0};
}

void UtsuwaShadowManager::Init() {
    if (!Chara) return;
    const Vector3 at = Chara->transform()->position();
    y = at.y;
    Resize();
    transform()->SetParent(Chara->transform(), true);
    transform()->SetPosition({at.x + 2, at.y - 60, 0});
}

void UtsuwaShadowManager::Update() {
    auto gm = ComponentOf<GameManager>(gameManager);
    if (!Chara || !gm || !gm->BATTLE_FLG) return;
    Resize();
    const Vector3 at = Chara->transform()->position();
    transform()->SetPosition({at.x, at.y, 0});
}
