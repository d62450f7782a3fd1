/*
 * Plays the soul object's reactions and then fits it to the saved soul. OnDrawEffect and
 * OnReloadEffect raise on_damage, start a tween and run WaitForIt, which lowers the flag after 0.2
 * s and sets size, x position and light from the save record. PopDamgeSOUL stands apart and builds
 * a pop-up on an object of its own.
 */
#include "battle/SoulActionManager.h"

#include "battle/BattleManager.h"
#include "battle/PDamage.h"
#include "battle/UtsuwaManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"

namespace {
// The director of the battle this soul belongs to, through the vessel among its parents.
Ref<BattleManager> DirectorOf(Transform* t) {
    // The walk starts at the object itself and ends at the root; without a vessel on the way the
    // result is empty.
    for (; t; t = t->parent())
        if (t->gameObject()->GetComponent<UtsuwaManager>()) return LongLived::Director();
    return {};
}
}  // namespace

void SoulActionManager::Awake() {
    v = transform()->localPosition;
    audioSource = GetComponent<AudioSource>();
    CharaManager = GameObject::Find("CharaManager");
    // The two effects start the routine by this name, so the strings must stay the same.
    DefineRoutine("WaitForIt", [this] { return WaitForIt(); });
}

float SoulActionManager::SoulScale(int soul, int maxSoul) {
    // A maximum of 0 or less counts as empty, which avoids the division. For 50 of 100, s is 0.5
    // and the result 0.5 + 0.5 * 0.7 = 0.85.
    const float s = maxSoul > 0 ? static_cast<float>(soul) / static_cast<float>(maxSoul) : 0.0f;
    return s + (1 - s) * 0.7f;
}

void SoulActionManager::PopDamgeSOUL(int Dmg, ::KIND kIND) {
    Ref<BattleManager> bm = DirectorOf(transform());
    auto holder = GameObject::Create("PopDamgeSOUL");
    auto pop = holder->AddComponent<PDamage>();
    pop->PopupString = std::to_string(Dmg);
    pop->PopupTextColor = kIND == ::KIND::HEAL ? Color(0.3f, 0.8f, 0.8f, 1) : Color::white();
    const Vector3 at = transform()->position();
    pop->PopupPosition = {at.x - 30, at.y + 80, -100};
    pop->PopupTextWidth = 20;
    // Without a director the pop-up keeps the canvas and text object PDamage starts with.
    if (bm) {
        pop->TargetCanvas = bm->DamageCanvas;
        pop->PopupTextObject = bm->DamageText;
    }
    pop->Popup();
}

void SoulActionManager::OnDrawEffect() {
    on_damage = true;
    Tween::PunchPosition(Ref<Transform>(transform()), {-10, 1, 0}, 0.3f, 10, 1);
    StartCoroutine("WaitForIt");
}

void SoulActionManager::OnReloadEffect() {
    on_damage = true;
    Tween::ShakePosition(Ref<Transform>(transform()), 1, {3, 3, 3}, 10, 90, true);
    StartCoroutine("WaitForIt");
}

Routine SoulActionManager::WaitForIt() {
    co_await Wait(0.2f);
    on_damage = false;
    if (Transform* parent = transform()->parent())
        if (auto sr = parent->gameObject()->GetComponent<SpriteRenderer>()) sr->color = Color::white();
    Ref<SoulData> record = LongLived::Record();
    // No record counts as full. With d at 0.85 the object is scaled to 0.85 and sits 4.25 left of
    // its starting x.
    const float d = record ? SoulScale(record->SOUL, record->MAXSOUL) : 1.0f;
    transform()->localScale = {d, d, 1};
    // Anchored at the place and the light it started with, so repeated reactions don't drift or dim further.
    transform()->localPosition = {v.x - 5 * d, transform()->localPosition.y, transform()->localPosition.z};
    if (soullight) {
        // A negative lightBase_ means the intensity hasn't been stored yet. It is taken before the
        // first scaling, so a light of 2 becomes 1.7 at d 0.85 however often this runs.
        if (lightBase_ < 0) lightBase_ = soullight->intensity;
        soullight->intensity = lightBase_ * d;
    }
}
