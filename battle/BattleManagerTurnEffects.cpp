// The battle's short screen effects: the stage shake, the post-processing flash, slow motion, the hit
// counter, the soul-drive cut-in and the stage darkening of a soul-damage attack.
#include "battle/BattleManager.h"
#include "battle/BattleManagerTurnShared.h"
#include "battle/CutinManager.h"
#include "battle/HitManager.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/post/PostProcessVolume.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/TimeScale.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "world/BcManager.h"
#include "world/CityManager.h"

using namespace battle_turn;

namespace {
void Tint(const Ref<GameObject>& actor, Color c) {
    if (auto sr = Part<SpriteRenderer>(actor)) sr->color = c;
}
// A backdrop layer may be drawn by a sprite renderer or by a UI image, so both are tried and
// whichever exists is tinted.
void TintLayer(const Ref<GameObject>& layer, Color c) {
    if (auto sr = Part<SpriteRenderer>(layer)) sr->color = c;
    if (auto image = Part<Image>(layer)) image->color = c;
}
void Slide(const Ref<GameObject>& bar, Vector3 to, Ease ease) {
    if (bar) Tween::LocalMove(Ref<Transform>(bar->transform()), to, 0.15f).SetEase(ease);
}
void PlayFx(const Ref<GameObject>& fx, bool on) {
    if (auto ps = Part<ParticleSystem>(fx)) {
        if (on)
            ps->Play();
        else
            ps->Stop();
    }
}
// The backdrop on the running event's copy.
Ref<BcManager> Backdrop(const Ref<GameObject>& cityObject) {
    auto city = Part<::CityManager>(cityObject);
    return city ? ComponentOf<BcManager>(city->BPrefab) : Ref<BcManager>{};
}
constexpr Color kSoulDamageTint{0.8f, 0, 0.4f, 1};
}  // namespace

// ShakeFLG admits one shake at a time: a call made while one runs is dropped, not queued. The flag
// is raised even when there is no town copy to shake, and CancelShakeCamera lowers it after dur.
void BattleManager::ShakeCamera(float dur, float str, int vib) {
    if (ShakeFLG) return;
    ShakeFLG = true;
    auto city = Part<::CityManager>(CityManager);
    if (city && city->BPrefab) Tween::ShakePosition(Ref<Transform>(city->BPrefab->transform()), dur, str, vib, 0, true);
    StartCoroutine(CancelShakeCamera(dur));
}

Routine BattleManager::CancelShakeCamera(float wait) {
    co_await Wait(wait);
    ShakeFLG = false;
}

// Switches the post-processing volume on for the given wait. It does nothing unless effects are
// on, the record allows it through OP_PPSA and no flash is running; OnPPS makes overlapping
// requests drop out, so a second flash does not lengthen the first.
Routine BattleManager::CoPPS(float wait) {
    Ref<SoulData> record = Part<SoulData>(ItemManager);
    if (!OP_FXFLG || !record || !record->OP_PPSA || OnPPS) co_return;
    OnPPS = true;
    if (auto volume = Part<::PostProcessVolume>(PostProcessVolume)) volume->SetEnabled(true);
    co_await Wait(wait);
    // The volume is looked up again because it may have gone during the wait; OnPPS is lowered
    // either way, or no later flash could start.
    if (auto volume = Part<::PostProcessVolume>(PostProcessVolume)) volume->SetEnabled(false);
    OnPPS = false;
}

Routine BattleManager::WaitSlow(float wait, float scale) {
    TimeScale::Set(scale, "slow motion");
    co_await Wait(wait);
    TimeScale::Reset();
}

// Slow motion for the end of a battle, followed by its music. The waitslow flag drops a second
// call while one runs. A win ignores the scale and wait arguments and uses 0.2 for both; a defeat
// uses the caller's, which Lose gives as 0.1 and 0.2.
Routine BattleManager::WaitSlow(bool winflg, float scale, float wait) {
    if (waitslow) co_return;
    waitslow = true;
    if (winflg) {
        TimeScale::Set(0.2f, "win");
        co_await Wait(0.2f);
        // In the battle marked by OpeningFLG_8 the win keeps its slow motion but does not start
        // the victory music.
        if (!OpeningFLG_8)
            if (auto gm = Part<::GameManager>(GameManager)) gm->PlaySubBgm(EBGM::WIN, 1, true);
    } else {
        TimeScale::Set(scale, "defeat");
        co_await Wait(wait);
        if (auto gm = Part<::GameManager>(GameManager)) gm->PlaySubBgm(EBGM::LOSE, 1, true);
    }
    TimeScale::Reset();
    waitslow = false;
}

Routine BattleManager::ShowCounter(int hit, int dmg, bool Last, float math, bool link) {
    co_await NextFrame();
    // The previous counter is faded before the new one takes its place in prevhitcounter. That
    // field is the link between calls: each counter is faded by the next call.
    if (auto old = Part<HitManager>(prevhitcounter)) old->Fade();
    HitCounter = Instantiate(HitCounterPrefab, SceneCanvas ? SceneCanvas->transform() : nullptr);
    prevhitcounter = HitCounter;
    if (auto hm = Part<HitManager>(HitCounter)) hm->ShowHit(hit, dmg, Last, math, link);
}

Routine BattleManager::CutIn(Ref<GameObject> C) {
    Ref<GameObject> cut = Instantiate(CUTIN, MainManager ? MainManager->transform() : nullptr);
    if (!cut) co_return;
    if (auto canvas = cut->GetComponent<Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = 200;
    }
    // The cut-in is placed far to the right before its own routine starts. CutinManager::CutIn
    // runs on the new object, while this routine only keeps its lifetime.
    cut->transform()->localPosition = {2000, 400, 0};
    std::shared_ptr<Sprite> face;
    // The face comes from the actor's battle card. Without a card or an image it stays null, and
    // the cut-in is started with that.
    if (auto card = CardOfActor(C))
        if (auto image = Part<Image>(card->UiFACE)) face = image->sprite;
    if (auto cutin = cut->GetComponent<CutinManager>()) cutin->StartCoroutine(cutin->CutIn(face));
    co_await Wait(3);
    // The object may have been destroyed during the three seconds, hence the test.
    if (cut) Destroy(cut);
}

// Darkens the stage for an attack, waits, and restores it. Effects that are switched off skip the
// visuals but not the wait, so the length of the attack is the same for a caller that awaits it.
Routine BattleManager::EnemyFade(bool souldamageflg, int SEQ, int TARGETSEQ, bool ALL, bool ALLENEMY, float wait,
                                 bool FORCETARGETPT) {
    (void)souldamageflg;
    (void)TARGETSEQ;
    (void)ALLENEMY;
    (void)FORCETARGETPT;
    if (OP_FXFLG) {
        PlayFx(SOULDAMAGEFX, true);
        Slide(OUGI_UP, {10, 1026, 0}, Ease::OutCirc);
        Slide(OUGI_DOWN, {10, -750, 0}, Ease::OutCirc);
        // Unless the attack hits all, enemies other than SEQ are dimmed. With SEQ 2 and enemies 1,
        // 2 and 3, enemies 1 and 3 turn half grey and half transparent.
        if (!ALL)
            for (const auto& e : BCHARENEMYs) {
                auto s = StatusOf(e);
                if (s && s->charaData && s->charaData->PARTYSEQ != SEQ) Tint(e, Color(0.5f, 0.5f, 0.5f, 0.5f));
            }
        StartCoroutine(EnemyFadeBG(wait));
    }
    co_await Wait(wait);
    if (!OP_FXFLG) co_return;
    PlayFx(SOULDAMAGEFX, false);
    Slide(OUGI_UP, {10, 2026, 0}, Ease::InCirc);
    Slide(OUGI_DOWN, {10, -2026, 0}, Ease::InCirc);
    // Every enemy goes back to white, dimmed or not, whereas fallen party members are passed over
    // and keep their present tint.
    for (const auto& e : BCHARENEMYs) Tint(e, Color::white());
    for (const auto& p : BCHARs)
        if (!Dead(StatusOf(p))) Tint(p, Color::white());
}

Routine BattleManager::EnemyFadeBG(float wait) {
    co_await Wait(0.1f);
    if (auto bc = Backdrop(CityManager)) {
        TintLayer(bc->BGB, kSoulDamageTint);
        TintLayer(bc->BGF, kSoulDamageTint);
    }
    co_await Wait(wait);
    // Fetched anew, since the event's copy can be gone by now.
    auto bc = Backdrop(CityManager);
    if (!bc) co_return;
    // While SLflg is up the backdrop keeps the tint; otherwise LordBGColor takes over. Lose lowers
    // SLflg, so a fade that outlasts a defeat normally ends in the second branch.
    if (SLflg) {
        TintLayer(bc->BGB, kSoulDamageTint);
        TintLayer(bc->BGF, kSoulDamageTint);
    } else {
        bc->LordBGColor();
    }
}
