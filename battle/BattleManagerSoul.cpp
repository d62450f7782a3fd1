// The soul drive: its start (one member steps to the drive slot with five action points and a countdown, the
// others dim and slow, the enemies hold still, the bars close in and the backdrop turns violet) and its end,
// the driver's move, and the drive's automatic commit.
#include <string>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/BattleManagerTurnShared.h"
#include "battle/BcUiManager.h"
#include "battle/EnemyManager.h"
#include "battle/Status.h"
#include "battle/rules/SoulDriveCount.h"
#include "cards/SPManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/post/PostProcessLayer.h"
#include "engine/post/PostProcessVolume.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "world/BcManager.h"

using namespace battle_turn;

namespace {

// The first tint marks a running drive and the second the soul-limit count that can follow it. The
// label colour matches the one ShowBattleHud gives the clock.
constexpr Color kDriveTint{0.1f, 0, 0.4f, 1};
constexpr Color kLimitTint{0.8f, 0, 0.4f, 1};
constexpr Color kLimitLabelDim{1, 0, 0.4f, 0.4f};

void Sorting(const Ref<GameObject>& g, int order) {
    if (auto c = Part<Canvas>(g)) c->sortingOrder = order;
}
void GroupAlpha(const Ref<GameObject>& g, float a) {
    if (auto group = Part<CanvasGroup>(g)) group->alpha = a;
}
void BlocksTouches(const Ref<GameObject>& g, bool on) {
    if (auto group = Part<CanvasGroup>(g)) group->blocksRaycasts = on;
}
void Interactable(const Ref<GameObject>& g, bool on) {
    if (auto b = Part<Button>(g)) b->interactable = on;
}
void Speed(const Ref<GameObject>& actor, float speed) {
    if (auto anim = Part<Animator>(actor)) anim->SetFloat("SPEED", speed);
}
void Trigger(const Ref<GameObject>& actor, const char* trigger) {
    if (auto anim = Part<Animator>(actor)) anim->SetTrigger(trigger);
}
// The status is used without a test, so callers must check it first, as both soul-drive loops do.
// This switches the single cards of the hand, while BlocksTouches covers a whole member card.
void HandTakesTouches(const Ref<Status>& s, bool on) {
    for (const auto& c : s->SPPREFABs)
        if (auto trigger = Part<EventTrigger>(c)) trigger->SetEnabled(on);
}
// Every selected card of the hand (not the END marker) tapped again, so deselected.
void DeselectHand(const Ref<Status>& s) {
    // The loop runs over a copy because a tap may change the hand, and changing the list while
    // walking it would invalidate the loop.
    const std::vector<Ref<GameObject>> hand = s->SPPREFABs;
    for (const auto& c : hand)
        if (auto sp = CardOf(c); sp && sp->blnSelect && sp->eSPID != ESPID::END) sp->TouchSoulPanel();
}
void PlayFx(const Ref<GameObject>& fx, bool play) {
    auto ps = Part<ParticleSystem>(fx);
    if (!ps) return;
    if (play)
        ps->Play();
    else
        ps->Stop();
}

}  // namespace

// Both directions share one entry: a start ignores loseflg and an end ignores LV. The wait is not
// used here; WaitSDFade is the form that pauses.
void BattleManager::SDFade(bool FADEFLG, int SEQ, int LV, float wait, bool loseflg) {
    (void)wait;
    if (FADEFLG)
        StartSoulDrive(SEQ, LV);
    else
        EndSoulDrive(SEQ, loseflg);
}

// The backdrop's manager is searched for upwards from the director, since it sits on the event's
// root. Without one, nothing is painted.
void BattleManager::PaintBackdrop(Color color, bool subLayers) {
    auto bc = gameObject()->GetComponentInParent<BcManager>(true);
    if (!bc) return;
    std::vector<Ref<GameObject>> layers = {bc->BGB, bc->BGF};
    if (subLayers) layers.insert(layers.end(), {bc->BGB_SUB, bc->BGF_SUB});
    for (const auto& g : layers)
        if (auto sr = Part<SpriteRenderer>(g)) sr->color = color;
}

void BattleManager::RestoreBackdrop() {
    if (auto bc = gameObject()->GetComponentInParent<BcManager>(true)) bc->LordBGColor();
}

// The field points at the object that also carries this manager, so deactivating that object would
// switch the manager off along with the effect.
void BattleManager::SoulDriveLook(bool on) {
    // The director's volume is a component of the director's own object: switch the component, never the object.
    if (auto volume = Part<::PostProcessVolume>(PostProcessVolume)) volume->SetEnabled(on);
}

// SEQ is matched against PARTYSEQ, not against a place in BCHARs. Both refusals come before any
// state changes, so a rejected start leaves nothing to undo. After that the driver and the other
// members are set up in one pass, and the enemies and the backdrop follow.
void BattleManager::StartSoulDrive(int SEQ, int LV) {
    // One drive at a time: a second start would take the first driver's home slot with it.
    if (SOULDRIVEflg) {
        Debug::Log("BattleManager.SDFade: a soul drive runs already; slot " + std::to_string(SEQ) + " does not start");
        return;
    }
    Ref<GameObject> driver;
    for (const auto& go : BCHARs)
        if (auto s = StatusOf(go); s && s->charaData && s->charaData->PARTYSEQ == SEQ) driver = go;
    if (Dead(StatusOf(driver))) {
        Debug::LogError("BattleManager.SDFade: no living member in slot " + std::to_string(SEQ) + "; no soul drive");
        return;
    }

    if (Ref<GameObject> camera = GameObject::Find("Main Camera"))
        if (auto layer = camera->GetComponent<PostProcessLayer>()) layer->SetEnabled(true);
    // The screen effect depends on the save record's option, while EndSoulDrive switches it off
    // without asking, which does no harm if it was never on.
    if (auto record = Part<SoulData>(ItemManager); record && record->OP_PPSA) {
        OnPPS = true;
        SoulDriveLook(true);
    }
    ActionFin = false;
    SOULDRIVEflg = true;
    PlayFx(SOULDRIVEFX, true);
    // The bars stop at 1026 and -750; EndSoulDrive sends them back out to 2026 and -2026.
    if (OUGI_UP) Tween::LocalMove(OUGI_UP->transform(), {10, 1026, 0}, 0.15f).SetEase(Ease::OutCirc);
    if (OUGI_DOWN) Tween::LocalMove(OUGI_DOWN->transform(), {10, -750, 0}, 0.15f).SetEase(Ease::OutCirc);
    if (auto label = Part<Text>(UiSLCOUNTDOWN)) label->color = kLimitLabelDim;

    for (const auto& go : BCHARs) {
        auto s = StatusOf(go);
        auto a = ActorOf(go);
        if (!s || !s->charaData) continue;
        auto card = CardOfActor(go);
        if (go != driver) {
            // The others animate at a fifth of normal speed and the driver slightly above it, at
            // 1.05; a normal ending puts both back to 1.
            Speed(go, 0.2f);
            HandTakesTouches(s, false);
            if (card) {
                Sorting(card->UiFACE, 0);
                Sorting(card->UiSELECT, 1);
                for (const auto& b : {card->UiABI, card->TOUCHRELOADFX, card->UiSTORAGE}) Interactable(b, false);
                GroupAlpha(card->UiSELECT, 0);
                BlocksTouches(card->gameObject(), false);
            }
            if (a) a->SetSDMaterial(true);
            // This still works with the hand's touch triggers off, because it calls the cards
            // directly. It takes back selections made before the drive.
            DeselectHand(s);
            continue;
        }
        DeselectHand(s);
        // The home slot is saved before it is overwritten, and the drive slot is set before MoveSD
        // starts, because MoveSD reads its destination from BATTLEPOS.
        SDBackUP_BATTLEPOS = s->charaData->BATTLEPOS;
        s->charaData->BATTLEPOS = pos.GetPOS(EPOS::PT_SOULDRIVE, false);
        if (card) {
            Sorting(card->gameObject(), 4);
            Sorting(card->UiFACE, 5);
            if (card->UiSOULDRIVETEXT) card->UiSOULDRIVETEXT->SetActive(true);
            Sorting(card->UiSELECT, 6);
        }
        Speed(go, 1.05f);
        StartCoroutine(MoveSD(go, true));
        if (a) a->SDFLG = true;
        if (card) {
            card->SELECT = 5;
            card->SELECTED = 0;
            card->StartCoroutine(card->UpdateSELECT_RESET());
            // The count is derived from LV and stored before SDCountDown starts, so the countdown
            // does not begin from an old value.
            card->SDCOUNT = SoulDriveCount(LV);
            if (card->UiSDCOUNTDOWN) card->UiSDCOUNTDOWN->SetActive(true);
            card->SDflg = true;
            card->StartCoroutine(card->SDCountDown());
        }
        // SDC is how SDAuto and the lost-battle ending find the driver later.
        SDC = go;
    }
    for (const auto& e : BCHARENEMYs)
        if (auto idle = Part<EnemyManager>(e)) idle->SDflg = true;
    PaintBackdrop(kDriveTint, true);
}

// Undoes StartSoulDrive. On a normal end the driver is found by SEQ, not through SDC, so the
// caller must pass the slot the drive was started with; otherwise the real driver would be treated
// as one of the others and not sent home.
void BattleManager::EndSoulDrive(int SEQ, bool loseflg) {
    // Ending a drive that does not run would restore a stale home slot and start a second soul-limit count.
    if (!SOULDRIVEflg) {
        Debug::Log("BattleManager.SDFade: no soul drive runs; nothing to end");
        return;
    }
    OnPPS = false;
    SoulDriveLook(false);
    SOULDRIVEflg = false;
    // Cleared together with the running flag, so the next drive starts without a pending request.
    SDFADEZEROFLG = false;  // meant for this drive: left set, it would cut the next drive short
    PlayFx(SOULDRIVEFX, false);
    if (OUGI_UP) Tween::LocalMove(OUGI_UP->transform(), {10, 2026, 0}, 0.15f).SetEase(Ease::InCirc);
    if (OUGI_DOWN) Tween::LocalMove(OUGI_DOWN->transform(), {10, -2026, 0}, 0.15f).SetEase(Ease::InCirc);

    if (loseflg) {
        // The lost battle keeps its look: only the driver leaves the drive.
        if (auto card = CardOfActor(SDC)) {
            card->SDflg = false;
            card->SDCOUNT = 0;
        }
        if (auto a = ActorOf(SDC)) a->SDFLG = false;
    } else {
        auto gm = Part<::GameManager>(GameManager);
        for (const auto& go : BCHARs) {
            auto s = StatusOf(go);
            auto a = ActorOf(go);
            if (!s || !s->charaData) continue;
            auto card = CardOfActor(go);
            if (card) {
                Sorting(card->UiFACE, 2);
                Sorting(card->UiSELECT, 3);
            }
            if (s->charaData->PARTYSEQ != SEQ) {
                Speed(go, 1);
                HandTakesTouches(s, true);
                if (card) {
                    for (const auto& b : {card->UiABI, card->TOUCHRELOADFX, card->UiSTORAGE}) Interactable(b, true);
                    GroupAlpha(card->UiSELECT, 1);
                    BlocksTouches(card->gameObject(), true);
                }
                if (a) a->SetSDMaterial(false);
                continue;
            }
            s->charaData->BATTLEPOS = SDBackUP_BATTLEPOS;
            // The driver returns to one action point plus any bonus: with SELECTADD at 2 the card
            // shows 3. The bonus is therefore read before it is zeroed on the status and the card.
            s->SELECT = 1;
            if (card) {
                card->SELECT = s->SELECT + s->SELECTADD;
                card->SELECTED = 0;
            }
            s->SELECTADD = 0;
            if (card) {
                card->SELECTADD = 0;
                card->StartCoroutine(card->UpdateSELECT_RESET());
            }
            if (a) a->ResetSELECT();
            if (card) {
                GroupAlpha(card->UiSELECT, 1);
                if (card->UiSOULDRIVETEXT) card->UiSOULDRIVETEXT->SetActive(false);
                card->SDflg = false;
                card->SDCOUNT = 0;
                if (auto t = Part<Text>(card->UiSDCOUNTDOWN)) t->text.clear();
                if (card->UiSDCOUNTDOWN) card->UiSDCOUNTDOWN->SetActive(false);
                Sorting(card->gameObject(), 0);
            }
            Speed(go, 1);
            if (a) {
                a->PlaySOULDRIVE_END_SE();
                a->SDFLG = false;
                a->audioSource = a->GetComponent<AudioSource>();
                if (a->audioSource) {
                    a->audioSource->Stop();  // the heartbeat of the drive
                    // The end sound comes after Stop, which would otherwise cut it off. Without a
                    // game manager it plays at full volume.
                    if (a->SOULDRIVE_SE_END)
                        a->audioSource->PlayOneShot(a->SOULDRIVE_SE_END, gm ? gm->GetVolume(1) : 1);
                }
            }
            // Started only after the home slot is back in BATTLEPOS, so the same move routine now
            // carries the driver home.
            StartCoroutine(MoveSD(go, false));
        }
    }
    for (const auto& e : BCHARENEMYs)
        if (auto idle = Part<EnemyManager>(e)) idle->SDflg = false;
    // The limit count starts over after each drive while the limit is armed and the battle is not
    // won. The old count is stopped first, so two never run at once. Otherwise the backdrop gets
    // its normal colours back.
    if (SLflg && !WINFLG) {
        StopCoroutine(soulLimitCount_);
        soulLimitCount_ = StartCoroutine(SoulLimitCountDown());
        PaintBackdrop(kLimitTint, true);
    } else {
        RestoreBackdrop();
    }
    // Cleared last, because the lost-battle branch above still needs it.
    SDC = {};
}

// Lets a caller await the fade. It passes false for loseflg, so a lost battle has to call SDFade
// directly.
Routine BattleManager::WaitSDFade(bool FADEFLG, int SEQ, int LV, float wait) {
    (void)LV;
    SDFade(FADEFLG, SEQ, 1, wait, false);
    co_await Wait(wait);
}

// Moves an actor to whatever BATTLEPOS holds, so the caller must set that first. The slide takes
// 0.2 and the STOP trigger follows after 0.8, which leaves the pose time to play. The actor is
// tested again after the wait because it may be gone by then.
Routine BattleManager::MoveSD(Ref<GameObject> C, bool Fade) {
    if (!C) co_return;
    if (Fade) {
        StartCoroutine(CutIn(C));
        if (auto a = ActorOf(C)) a->ActionFlg = false;
        Trigger(C, "USE_SOULDRIVE");
    } else {
        Trigger(C, "USE_SOULDRIVEOVER");
    }
    if (auto s = StatusOf(C); s && s->charaData)
        Tween::LocalMove(C->transform(), s->charaData->BATTLEPOS, 0.2f).SetEase(Ease::InSine);
    co_await Wait(0.8f);
    if (C) Trigger(C, "STOP");
}

Routine BattleManager::SDAuto() {
    if (!SDC) co_return;
    co_await Wait(0.5f);
    if (auto s = StatusOf(SDC)) {
        const std::vector<Ref<GameObject>> hand = s->SPPREFABs;
        // Only unselected cards are tapped, since a tap on a selected one would deselect it. The
        // player's own choices stay in, the rest of the hand is added and the END marker is left
        // alone.
        for (const auto& c : hand)
            if (auto sp = CardOf(c); sp && sp->eSPID != ESPID::END && !sp->blnSelect) sp->TouchSoulPanel();
    }
    // A short pause separates the last tap from the commit.
    co_await Wait(0.1f);
    ActionStart();
}
