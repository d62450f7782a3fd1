// The small pieces of motion and show around an action: the dash start, footsteps, sprite fades, the hit
// blink, the target and link lines, battle barks, the animation events that change the time scale, and the
// pull of an enemy target.
#include <cmath>
#include <string>

#include "actions/ActionManager.h"

#include "battle/BattleManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "cards/SPManager.h"
#include "cutscenes/FukidashiManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/time/TimeScale.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

namespace {

using LongLived::Shell;

Ref<SpriteRenderer> SpriteOf(const Ref<GameObject>& go) { return ComponentOf<SpriteRenderer>(go); }

bool Made(const Template& t) { return !t.empty(); }

// An instance of `t` under `parent` at a local position, its particles played.
Ref<GameObject> Spawn(const Template& t, Transform* parent, Vector3 local) {
    // An unset template gives an empty reference rather than an error, so callers that use the
    // result test it first.
    if (!Made(t)) return {};
    auto fx = Instantiate(t, parent);
    if (!fx) return {};
    fx->transform()->localPosition = local;
    if (auto ps = fx->GetComponent<ParticleSystem>()) ps->Play();
    return fx;
}

// Tells TalkStart which languages need the union balloon further left, at x -155 instead of -110.
bool WideLanguage(ELANG lang) {
    switch (lang) {
        case ELANG::ENGLISH:
        case ELANG::FRENCH:
        case ELANG::DEUTSCH:
        case ELANG::ITALIAN:
        case ELANG::BRAZILIAN:
        case ELANG::SPAINISH:
        case ELANG::HINDI:
            return true;
        default:
            return false;
    }
}

}  // namespace

// The parameter hides the member of the same name, so the caller's argument decides here. A linked
// dash is spread over two short waits; an unlinked one triggers at once.
Routine ActionManager::GoDash(bool LINKD) {
    if (!LINKD) {
        SetAnimTrigger("DASH");
        co_return;
    }
    // Set before the first wait, so other code can see the linked move while the animation is
    // still pending.
    LINKMOVED = true;
    co_await Wait(0.02f);
    SetAnimTrigger("DASH");
    co_await Wait(0.02f);
}

Routine ActionManager::CoSteps(int count, float wait) {
    for (int i = 0; i < count; ++i) {
        // The first step sounds at once and the wait falls between steps: a count of 3 with a wait
        // of 0.2 plays at 0, 0.2 and 0.4 seconds.
        if (i > 0) co_await Wait(wait);
        auto gm = Shell(GameManager);
        const AudioClipPtr& clip = ALT_FLG ? ALTSTEPSE : STEPSE;
        const float volume = ALT_FLG ? 0.7f : 1.5f;
        // The shell adjusts the volume when there is one; without it the raw 0.7 or 1.5 is used.
        if (audioSource && clip) audioSource->PlayOneShot(clip, gm ? gm->GetVolume(volume) : volume);
    }
}

void ActionManager::DashCity(bool turn) {
    auto bm = Director();
    if (!bm || !bm->OP_FXFLG) return;
    const Vector3 here = gameObject()->transform()->localPosition;
    // The dust appears 10 units to one side: from x 100 it is placed at 110, or at 90 with the
    // other prefab when turned.
    Spawn(turn ? DASH_S_FX_Prefab_R : DASH_S_FX_Prefab, bm->gameObject()->transform(),
          {turn ? here.x - 10 : here.x + 10, here.y, 0});
}

// Fades a sprite out over `duration`, then makes it fully visible again after `wait`. The two
// times are independent, so a wait shorter than the duration cuts the fade short. The unnamed
// float is ignored.
Routine ActionManager::CoWaitFade(Ref<GameObject> C, float, float duration, float wait) {
    auto sr = SpriteOf(C);
    if (!sr) co_return;
    Tween::To<Color>(
        sr, [sr] { return sr ? sr->color : Color::white(); },
        [sr](const Color& c) {
            if (sr) sr->color = c;
        },
        Color(1, 1, 1, 0), duration, "color");
    co_await Wait(wait);
    if (sr) {
        // The tween must be stopped before the colour is restored, or one still running would
        // overwrite the white on its next update.
        Tween::Kill(sr);
        sr->color = Color::white();
    }
}

// Turns the sprite grey and takes its opacity down in four steps over 0.3 seconds. It ends
// invisible, and nothing here brings the colour back. The sprite is looked up at each step, as it
// may vanish between them.
Routine ActionManager::Fade(Ref<GameObject> C) {
    const float alphas[] = {1.0f, 2.0f / 3.0f, 1.0f / 3.0f, 0.0f};
    for (int i = 0; i < 4; ++i) {
        if (i > 0) co_await Wait(0.1f);
        if (auto sr = SpriteOf(C)) sr->color = Color(0.5f, 0.5f, 0.5f, alphas[i]);
    }
}

// Pulses the sprite's opacity while on_damage is set. It needs to be called repeatedly, since each
// call sets the colour for the current moment only.
void ActionManager::HitBlink() {
    if (!on_damage) return;
    auto status = GetComponent<Status>();
    const bool dead = status && status->charaData && status->charaData->DEATH;
    if (dead) {
        // A dead party member stops blinking for good; a dead enemy keeps the flag but is no
        // longer recoloured.
        if (PartyActor()) on_damage = false;
        return;
    }
    // The absolute sine runs from 0 to 1 and back about every half second of game time (pi / 6,
    // roughly 0.52).
    if (auto sr = GetComponent<SpriteRenderer>())
        sr->color = Color(0.8f, 0.5f, 0.5f, std::fabs(std::sin(6.0f * Time::time())));
}

Routine ActionManager::WaitForIt(float wait) {
    auto status = GetComponent<Status>();
    // A dead actor is left as it is: neither the flag nor the colour is reset here.
    if (status && status->charaData && status->charaData->DEATH) co_return;
    co_await Wait(wait);
    // Cleared before the colour is restored, so HitBlink does not tint the sprite again
    // afterwards.
    on_damage = false;
    if (auto sr = GetComponent<SpriteRenderer>()) sr->color = Color::white();
}

// ---- lines ----

void ActionManager::PlayTargetLineFX(Ref<GameObject> ToCharaObj) {
    auto status = GetComponent<Status>();
    if (!status) return;
    int count = 0;
    for (const auto& c : status->SPPREFABs)
        if (auto sp = ComponentOf<SPManager>(c); sp && sp->blnSelect && sp->Data.FORCEENEMYTARGET) ++count;
    // The number of matching cards does not matter: one selected card that forces an enemy target
    // is enough for a single line.
    if (count > 0 && ToCharaObj) StartCoroutine(CoTargetLine(ToCharaObj));
}

Routine ActionManager::CoTargetLine(Ref<GameObject> ToCharaObj) {
    auto bm = Director();
    if (!bm || !bm->OP_FXFLG || !ToCharaObj) co_return;
    Transform* parent = bm->gameObject()->transform();
    if (auto line = Spawn(TARGET_LINEPrefab, parent, gameObject()->transform()->localPosition))
        Tween::LocalMove(line->transform(), ToCharaObj->transform()->localPosition, 0.025f).SetEase(Ease::OutCirc);
    // Twice the line's travel time of 0.025, so the standby mark appears after the line has
    // arrived.
    co_await Wait(0.05f);
    // The director and the target may have gone during the wait, so both are checked again before
    // the mark is placed.
    bm = Director();
    if (bm && ToCharaObj)
        Spawn(TARGET_STANDBYPrefab, bm->gameObject()->transform(), ToCharaObj->transform()->localPosition);
}

void ActionManager::PlayLinkLineFX(Ref<GameObject> ToCharaObj) { StartCoroutine(CoLinkLine(ToCharaObj)); }

Routine ActionManager::CoLinkLine(Ref<GameObject> ToCharaObj) {
    auto bm = Director();
    if (!bm) co_return;
    if (bm->OP_FXFLG) Spawn(LINKSTARTPrefab, bm->gameObject()->transform(), gameObject()->transform()->localPosition);
    co_await Wait(0.05f);
    bm = Director();
    if (!bm || !bm->OP_FXFLG || !ToCharaObj) co_return;
    // Kept in a member because the line outlives this routine; ClearLine needs it to remove the
    // object.
    sref = Spawn(LINK_LINE_FXPrefab, bm->gameObject()->transform(), gameObject()->transform()->localPosition);
    if (!sref) co_return;
    // The callback holds a checked reference instead of a bare pointer, so an actor destroyed
    // while the line is in flight is simply skipped.
    Ref<ActionManager> self(this);
    auto arrived = [self] {
        if (self) self->StartCoroutine(self->ClearLine());
    };
    Tween::LocalMove(sref->transform(), ToCharaObj->transform()->localPosition, 0.1f)
        .SetEase(Ease::OutCirc)
        .OnComplete(arrived);
}

// Started when the line arrives, it leaves the line up for one more second, then drops the
// reference so that nobody uses the destroyed object.
Routine ActionManager::ClearLine() {
    co_await Wait(1.0f);
    if (sref) Destroy(sref);
    sref = {};
}

// ---- barks ----

Routine ActionManager::TalkStart(Ref<GameObject> C, ETALKTIMING timing, float prob, bool union_, bool stay) {
    // Creates the balloon as a child of the speaker, places it and hands it to BattleTalk. An
    // ordinary balloon remains a child and moves with the speaker; union balloons, and those with
    // `stay` set, are moved to the canvas.
    auto bm = Director();
    if (!C) co_return;
    // The actor's own balloon, else the director's.
    const Template& balloonTemplate = Made(FukidashiPrefab) || !bm ? FukidashiPrefab : bm->FukidashiPrefab;
    if (!Made(balloonTemplate)) co_return;
    const bool death = timing == CUT::ETALKTIMING::TALK_BATTLE_DEATHs;
    Fukidashi = Instantiate(balloonTemplate, C->transform());
    if (!Fukidashi) co_return;
    Transform* balloon = Fukidashi->transform();
    balloon->localPosition = death ? Vector3{-10, 40, 0} : Vector3{-30, 110, 0};
    Transform* canvas = bm && bm->SceneCanvas ? bm->SceneCanvas->transform() : nullptr;
    auto type = CUT::ETALKFUKIDASHITYPE::NORMAL;
    if (union_) {
        auto gm = Shell(GameManager);
        const float x = gm && WideLanguage(gm->LANG) ? -155.0f : -110.0f;
        // Set while the balloon is still the speaker's child, so the offset is measured from the
        // speaker. The move to the canvas then keeps that place on screen.
        balloon->localPosition = {x, 75, 0};
        if (canvas) balloon->SetParent(canvas, true);
        // Cancels any rotation inherited from the speaker, so the balloon stands upright.
        balloon->SetRotation(Quaternion::identity());
        type = CUT::ETALKFUKIDASHITYPE::TOGE;
    } else if (stay && canvas) {
        balloon->SetParent(canvas, true);
    }
    if (auto fm = Fukidashi->GetComponent<FukidashiManager>()) fm->BattleTalk(C, timing, prob, type, false);
    co_await NextFrame();
}

// The card clips are shared by single and union cards: their union events act only for a union card.
void ActionManager::Event_STARTTALK() {
    auto bm = Director();
    if ((bm && bm->CUTNOW) || !blnSc) return;
    // Healing and buffing unions use the support lines, all others the union start lines.
    const bool support = KIND == ::KIND::HEAL || KIND == ::KIND::BUF;
    StartCoroutine(TalkStart(
        gameObject(), support ? CUT::ETALKTIMING::TALK_BATTLE_SUPPORTs : CUT::ETALKTIMING::TALK_BATTLE_UNIONSTARTs, 1,
        true, false));
}

void ActionManager::Event_STARTTALK_SUPPORT() {
    StartCoroutine(TalkStart(gameObject(), CUT::ETALKTIMING::TALK_BATTLE_SUPPORTs, 1, true, false));
}

void ActionManager::Event_FINISHTALK() {
    if (!blnSc) return;
    StartCoroutine(TalkStart(gameObject(), CUT::ETALKTIMING::TALK_BATTLE_FINISHs, 1, false, false));
}

void ActionManager::Event_ReturnLive() {
    // The last argument keeps the balloon where it appeared, on the canvas, while the actor goes
    // back to its ready pose.
    StartCoroutine(TalkStart(gameObject(), CUT::ETALKTIMING::TALK_BATTLE_SUPPORTHXs, 1, false, true));
    SetAnimTrigger("READY");
}

// ---- time scale, art cut-in and the pull ----

void ActionManager::Event_TimeSlow() { TimeScale::Set(0.1f, "Event_TimeSlow"); }
void ActionManager::Event_TimeSlow_ALT() { TimeScale::Set(0.2f, "Event_TimeSlow_ALT"); }
// Undoes either slow event. Neither of them restores the scale itself, so a clip that slows time
// needs this event later on.
void ActionManager::Event_TimeNormal() { TimeScale::Set(1, "Event_TimeNormal"); }

void ActionManager::Event_UnionFade() {
    auto bm = Director();
    if (!bm || bm->CUTNOW || !blnSc) return;
    auto card = ComponentOf<SPManager>(SPact);
    if (!card) return;
    const SoulPanel& d = card->Data;
    const ESPID k = card->eSPID;
    // The range test depends on the order in which ESPID is declared: a value inserted between
    // BMIGHTYGURD and BGAIASHELD would count as a guard art too, and get the fixed 2 seconds
    // instead of the card's MsgWaitDuration.
    const bool guardArt = k == ESPID::BHIGHGURD || (k >= ESPID::BMIGHTYGURD && k <= ESPID::BGAIASHELD);
    auto status = GetComponent<Status>();
    // Prefers the number in the character's record and uses the actor's own PartySEQ when there is
    // no record.
    const int seq = status && status->charaData ? status->charaData->PARTYSEQ : PartySEQ;
    // Started on the director, so the fade is run by it and not by the actor.
    bm->StartCoroutine(bm->UnionFade(seq, FxSEQ, d.Range && d.FORCEPARTYTARGET, d.Range && d.FORCEENEMYTARGET,
                                     guardArt ? 2.0f : d.MsgWaitDuration, d.FORCEPARTYTARGET || d.FORCESELFTARGET,
                                     ALT_FLG));
}

void ActionManager::Event_Pick() {
    if (FxFLG) return;
    auto bm = Director();
    // FxSEQ is used as a list index below, so a value outside the enemy list has to be turned away
    // first.
    if (!bm || FxSEQ < 0 || FxSEQ >= static_cast<int>(bm->BCHARENEMYs.size())) return;
    auto enemy = bm->BCHARENEMYs[FxSEQ];
    if (!enemy) return;
    const Vector3 here = gameObject()->transform()->localPosition;
    // Draws the enemy to a point 120 units left of the actor and level with it: an actor at x 300
    // pulls it to 180.
    Tween::LocalMove(enemy->transform(), {here.x - 120, here.y, 0}, 0.4f).SetEase(Ease::OutSine);
}

// Sends the pulled enemy back to its BATTLEPOS_LIVE. The enemy is found through FxSEQ again, so
// that number must not change between the pull and the return.
void ActionManager::Event_Pick_Back() {
    if (FxFLG) return;
    auto bm = Director();
    if (!bm || FxSEQ < 0 || FxSEQ >= static_cast<int>(bm->BCHARENEMYs.size())) return;
    auto enemy = bm->BCHARENEMYs[FxSEQ];
    auto status = ComponentOf<Status>(enemy);
    if (!status) return;
    Tween::LocalMove(enemy->transform(), {status->BATTLEPOS_LIVE.x, status->BATTLEPOS_LIVE.y, 0}, 0.35f)
        .SetEase(Ease::OutCirc);
}
