// An actor's readiness countdown in the countdown battle modes, its action points and its soul points.
#include <algorithm>

#include "actions/ActionManager.h"
#include "actions/rules/ActionPoints.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/CharaManager.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"

namespace {

// Any missing link on the way to the save gives NORMAL. The callers treat NORMAL as having no
// countdown, so an incomplete scene starts none.
EBATTLEMODE ModeOf(const Ref<::BattleManager>& bm) {
    if (!bm || !bm->CharaManager) return EBATTLEMODE::NORMAL;
    auto cm = bm->CharaManager->GetComponent<::CharaManager>();
    auto save = cm ? cm->GetSoulData() : Ref<SoulData>{};
    return save ? save->BATTLEMODE : EBATTLEMODE::NORMAL;
}

void SetActive(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void SetButton(const Ref<GameObject>& go, bool on) {
    if (!go) return;
    if (auto b = go->GetComponent<Button>()) b->interactable = on;
}

}  // namespace

// Called when a card is chosen or given back. The countdown starts once the allowance is spent or
// the whole hand is chosen: with SELECT 3 and a hand of 2, the second choice starts it although 3
// and 2 differ, while one choice leaves both tests unequal and cancels.
void ActionManager::ChangeSELECT(bool SW, bool turn) {
    auto status = GetComponent<Status>();
    if (!status) return;
    auto card = ComponentOf<BcUiManager>(status->BCUI);
    const int d = SW ? 1 : -1;
    status->SELECTED += d;
    // Status and the card panel each keep a count, moved together here; when the panel exists its
    // numbers decide below.
    if (card) {
        card->SELECTED += d;
        if (!turn) card->UpdateSELECT();
    }
    int hand = 0;
    // Entries with the kind END don't count as cards in hand; counting them would keep a small
    // hand from ever being fully chosen.
    for (const auto& go : status->SPPREFABs) {
        auto sp = ComponentOf<SPManager>(go);
        if (sp && sp->eSPID != ESPID::END) ++hand;
    }
    const int select = card ? card->SELECT : status->SELECT;
    const int selected = card ? card->SELECTED : status->SELECTED;
    // An actor already standing by passes false, so the cancel also sends the READY trigger and
    // takes it out of its pose; one still counting keeps its animation.
    if (select != selected && hand != selected)
        CoAutoActionCancel(!StandByFLG);
    else
        CountDownAction(false, false);
}

// The handle kept in CoAutoActionCD is what the force and cancel methods stop. An accelerated
// count waits 0.005 per step instead of 0.1, a twentieth of the usual wait.
void ActionManager::CountDownAction(bool, bool accelcount) {
    if (ModeOf(BattleManager) == EBATTLEMODE::NORMAL) return;
    SetActive(UiReady, false);
    CountDownFLG = true;
    CoAutoActionCD = StartCoroutine(CoCountDown(false, accelcount ? 0.005f : 0.1f));
}

void ActionManager::CountDownActionEnemy() {
    if (ModeOf(BattleManager) == EBATTLEMODE::NORMAL) return;
    SetActive(UiReady, false);
    CountDownFLG = true;
    CoAutoActionCD = StartCoroutine(CoCountDown(true, 0.1f));
}

// Fills the slider from 0 to COUNTDOWNMAX in steps of one, so the waits add up to COUNTDOWNMAX
// times step: a maximum of 30 would take 3 at a step of 0.1. When full, it marks the actor ready,
// shows that and asks the director to check for the automatic action.
Routine ActionManager::CoCountDown(bool enemy, float step) {
    if (enemy && ModeOf(BattleManager) == EBATTLEMODE::NORMAL) co_return;
    // Locks the party member's ability, deck and storage buttons while it counts;
    // CoAutoActionCancel unlocks them.
    if (!enemy) ChangeABIandSOTRAGE(false);
    SetActive(UiReady, false);
    if (UiAutoActionSlider) UiAutoActionSlider->gameObject()->SetActive(true);
    StandByFLG = false;
    if (UiAutoActionSlider) {
        UiAutoActionSlider->SetMaxValue(COUNTDOWNMAX);
        UiAutoActionSlider->SetValue(0);
    }
    // Progress lives in this local and not in the slider, so the countdown also finishes for an
    // actor without one.
    float value = 0;
    while (value < COUNTDOWNMAX) {
        value += 1;
        if (UiAutoActionSlider) UiAutoActionSlider->SetValue(value);
        DebugUpdateCountDown();
        co_await Wait(step);
    }
    if (!enemy) PlayTargetLineFX(TargetOBJ);
    // The ready time and flags are set before CheckAutoAction is called at the end, so the
    // director's check finds this actor already standing by.
    StandByTime = DateTime::Stamp();
    StandByFLG = true;
    CountDownFLG = false;
    DebugUpdateStandby(true);
    if (enemy) Event_DashFX(true, EDASHTYPE::S, false, 0, 0);
    const Template& fx = enemy ? STANDBYENEMY_FX : STANDBY_FX;
    auto bm = BattleManager;
    if (bm && bm->OP_FXFLG && !fx.empty()) {
        if (auto made = Instantiate(fx, bm->gameObject()->transform())) {
            made->transform()->SetPosition(gameObject()->transform()->position());
            if (auto ps = made->GetComponent<ParticleSystem>()) ps->Play();
        }
    }
    auto gm = ComponentOf<::GameManager>(GameManager);
    if (audioSource && STANDBY_SE) audioSource->PlayOneShot(STANDBY_SE, gm ? gm->GetVolume(0.2f) : 0.2f);
    SetActive(UiReady, true);
    // Pending triggers are cleared first, so that one left over can't pull the animator out of the
    // STANDBY pose just requested.
    if (!enemy) {
        ::BattleManager::ResetTriggers(gameObject());
        if (auto anim = GetComponent<Animator>()) anim->SetTrigger("STANDBY");
    }
    if (UiAutoActionSlider) UiAutoActionSlider->gameObject()->SetActive(false);
    if (bm) bm->CheckAutoAction(false);
}

// Needs a countdown handle and no forced fill under way. The ordinary coroutine is stopped before
// the fast one starts, otherwise both would drive the slider and each would announce the actor as
// ready.
void ActionManager::ForceCountDown(float wait, bool finish) {
    if (!CoAutoActionCD || ForceCountDownFLG) return;
    ForceCountDownFLG = true;
    StopCoroutine(CoAutoActionCD);
    StartCoroutine(CoForceCountDown(false, wait, finish));
}

void ActionManager::ForceCountDownEnemy(float wait, bool finish) {
    if (!CoAutoActionCD || ForceCountDownFLG) return;
    ForceCountDownFLG = true;
    StopCoroutine(CoAutoActionCD);
    StartCoroutine(CoForceCountDown(true, wait, finish));
}

Routine ActionManager::CoForceCountDown(bool enemy, float wait, bool finish) {
    // Goes on from what the slider shows, or from 0 without a slider, so the bar doesn't jump
    // back.
    float value = UiAutoActionSlider ? UiAutoActionSlider->value() : 0;
    while (value < COUNTDOWNMAX) {
        // The finishing fill moves three at a time and is capped: with a maximum of 30, a value of
        // 28 becomes 30 and not 31.
        value = std::min(value + (finish ? 3.0f : 1.0f), COUNTDOWNMAX);
        if (UiAutoActionSlider) UiAutoActionSlider->SetValue(value);
        co_await Wait(wait);
    }
    StandByTime = DateTime::Stamp();
    StandByFLG = true;
    CountDownFLG = false;
    if (!enemy) ForceCountDownFLG = false;
    auto gm = ComponentOf<::GameManager>(GameManager);
    if (audioSource && STANDBY_SE) audioSource->PlayOneShot(STANDBY_SE, gm ? gm->GetVolume(0.2f) : 0.2f);
    SetActive(UiReady, true);
    if (UiAutoActionSlider) UiAutoActionSlider->gameObject()->SetActive(false);
    if (auto bm = BattleManager) bm->CheckAutoAction(false);
}

void ActionManager::CancelCountDownEnemy() {
    if (!CoAutoActionCD) return;
    StopCoroutine(CoAutoActionCD);
    auto bm = BattleManager;
    if (bm && bm->OP_FXFLG && !STANDBYENEMY_FX.empty())
        if (auto made = Instantiate(STANDBYENEMY_FX, bm->gameObject()->transform()))
            made->transform()->SetPosition(gameObject()->transform()->position());
    auto gm = ComponentOf<::GameManager>(GameManager);
    if (audioSource && STANDBY_SE) audioSource->PlayOneShot(STANDBY_SE, gm ? gm->GetVolume(0.2f) : 0.2f);
}

// Takes the actor back to the unready state: buttons unlocked, flags down, coroutine stopped,
// slider emptied and hidden. With union_ true the animator is left alone.
void ActionManager::CoAutoActionCancel(bool union_) {
    if (ModeOf(BattleManager) == EBATTLEMODE::NORMAL) return;
    ChangeABIandSOTRAGE(true);
    if (!union_)
        if (auto anim = GetComponent<Animator>()) anim->SetTrigger("READY");
    CountDownFLG = false;
    // The sentinel replaces the old ready time, so a cancelled actor doesn't keep the stamp of an
    // earlier standby.
    StandByTime = StandBySentinel();
    StandByFLG = false;
    if (CoAutoActionCD) StopCoroutine(CoAutoActionCD);
    // An empty handle makes ForceCountDown and the enemy methods return at once until a new
    // countdown starts.
    CoAutoActionCD = {};
    if (UiAutoActionSlider) {
        UiAutoActionSlider->SetMaxValue(COUNTDOWNMAX);
        UiAutoActionSlider->SetValue(0);
        UiAutoActionSlider->gameObject()->SetActive(false);
    }
    SetActive(UiReady, false);
}

// Gives the look and sound of standing by without a countdown: StandByFLG and StandByTime stay as
// they are and the director isn't asked to check.
void ActionManager::StandbyNormal() {
    auto bm = BattleManager;
    if (bm && bm->OP_FXFLG && !STANDBY_FX.empty())
        if (auto made = Instantiate(STANDBY_FX, bm->gameObject()->transform()))
            made->transform()->SetPosition(gameObject()->transform()->position());
    auto gm = ComponentOf<::GameManager>(GameManager);
    if (audioSource && STANDBY_SE) audioSource->PlayOneShot(STANDBY_SE, gm ? gm->GetVolume(0.1f) : 0.1f);
    ::BattleManager::ResetTriggers(gameObject());
    if (auto anim = GetComponent<Animator>()) anim->SetTrigger("STANDBY");
}

void ActionManager::ResetSELECT() {
    auto status = GetComponent<Status>();
    if (!status) return;
    auto card = ComponentOf<BcUiManager>(status->BCUI);
    // The rule must read SELECTADD before it is zeroed below. It returns two numbers: select goes
    // back to Status, while the panel gets allowance, so the two SELECT fields may differ after a
    // reset.
    const auto r = ResetActionPoints({status->SELECT, status->SELECTADD, status->AWAKEAP_FLG});
    status->SELECT = r.select;
    status->AWAKEAP_FLG = r.awakeBonus;
    status->SELECTED = 0;
    status->SELECTADD = 0;
    if (card) {
        card->SELECTED = 0;
        card->SELECT = r.allowance;
        card->SELECTADD = 0;
        card->UpdateSELECTADD(false, {}, ESELECTADD::FINISH);
        card->StartCoroutine(card->UpdateSELECT_RESET());
    }
}

// SoulfulFLG makes the full-gauge effect and sound play once on reaching MAXSP; further gains stay
// quiet until ChangeSP_Reload lowers the flag.
void ActionManager::ChangeSP(int sp) {
    auto status = GetComponent<Status>();
    if (!status || !status->charaData) return;
    auto& c = *status->charaData;
    c.SP = SoulPointsAfterChange(c.SP, sp, c.MAXSP);
    if (c.SP >= c.MAXSP && !SoulfulFLG) {
        SoulfulFLG = true;
        auto bm = BattleManager;
        if (bm && bm->OP_FXFLG && !SOULFUL_EFFECT.empty())
            if (auto made = Instantiate(SOULFUL_EFFECT, gameObject()->transform()))
                if (auto ps = made->GetComponent<ParticleSystem>()) ps->Play();
        StartCoroutine(SEPlaySoulful());
    }
    if (auto card = ComponentOf<BcUiManager>(status->BCUI)) card->SP = c.SP;
}

void ActionManager::ChangeSP_Reload() {
    auto status = GetComponent<Status>();
    if (status && status->charaData && status->charaData->SP != 0) {
        SoulfulFLG = false;
        // Integer halving rounds down, so 75 becomes 37. At 0 points the block is skipped, and the
        // flag with it, but the sound still plays.
        status->charaData->SP /= 2;
        if (auto card = ComponentOf<BcUiManager>(status->BCUI)) card->SP = status->charaData->SP;
    }
    StartCoroutine(SEPlayChangeSPReload());
}

// SW true spends the points, false gives them. The limit handed to the rule is raised so that a
// gain isn't cut at MAXSP: with 90 of 100 points and sp 30 it is 120. A later ChangeSP passes
// plain MAXSP again.
void ActionManager::ChangeSPUseSB(bool SW, int sp) {
    auto status = GetComponent<Status>();
    if (sp == 0 || !status || !status->charaData) return;
    auto& c = *status->charaData;
    c.SP = SoulPointsAfterChange(c.SP, SW ? -sp : sp, std::max(c.MAXSP, c.SP + std::max(sp, 0)));
    if (auto card = ComponentOf<BcUiManager>(status->BCUI)) card->SP = c.SP;
}

Routine ActionManager::SEPlaySoulful() {
    auto gm = ComponentOf<::GameManager>(GameManager);
    if (audioSource && soulfulSE) audioSource->PlayOneShot(soulfulSE, gm ? gm->GetVolume(1) : 1);
    co_await NextFrame();
}

Routine ActionManager::SEPlayChangeSPReload() {
    // The random delay spreads the sound when several actors reload in the same moment.
    co_await Wait(Random::Range(0.0f, 0.2f));
    auto gm = ComponentOf<::GameManager>(GameManager);
    if (audioSource && ChangeSPReloadSE) audioSource->PlayOneShot(ChangeSPReloadSE, gm ? gm->GetVolume(0.5f) : 0.5f);
}

// Locks or unlocks the panel's controls as one step. The reload button is touched only while a
// reload is offered, and is dimmed to half when locked.
void ActionManager::ChangeABIandSOTRAGE(bool flg) {
    auto status = GetComponent<Status>();
    auto card = status ? ComponentOf<BcUiManager>(status->BCUI) : Ref<BcUiManager>{};
    if (!card) return;
    SetButton(card->UiABI, flg);
    SetButton(card->UiDECK, flg);
    SetButton(card->UiSTORAGE, flg);
    if (card->RELOADFLG && card->TOUCHRELOADFX) {
        SetButton(card->TOUCHRELOADFX, flg);
        if (auto g = card->TOUCHRELOADFX->GetComponent<CanvasGroup>()) g->alpha = flg ? 1.0f : 0.5f;
    }
    card->ChangeAbiLabel(flg);
    card->ChangeItemLabel(flg);
    if (flg && status->charaData) card->SetBS(status->charaData->BS, false);
}

// Unlike ChangeABIandSOTRAGE, this leaves the ability button and its label alone and dims the
// reload button further, to 0.2.
void ActionManager::ChangeABIandSOTRAGE_ALT(bool flg) {
    auto status = GetComponent<Status>();
    auto card = status ? ComponentOf<BcUiManager>(status->BCUI) : Ref<BcUiManager>{};
    if (!card) return;
    SetButton(card->UiDECK, flg);
    if (card->RELOADFLG && card->TOUCHRELOADFX) {
        SetButton(card->TOUCHRELOADFX, flg);
        if (auto g = card->TOUCHRELOADFX->GetComponent<CanvasGroup>()) g->alpha = flg ? 1.0f : 0.2f;
    }
    SetButton(card->UiSTORAGE, flg);
    card->ChangeItemLabel(flg);
}

void ActionManager::PlayRELOAD() {
    auto bm = BattleManager;
    if (!bm || !bm->OP_FXFLG || RELOADDAMAGE_Prefab.empty()) return;
    // Made under the actor, so the effect follows it, and the offset below is relative to the
    // actor.
    RELOAD = Instantiate(RELOADDAMAGE_Prefab, gameObject()->transform());
    if (!RELOAD) return;
    RELOAD->transform()->localPosition = {-5, -60, -10};
    if (auto ps = RELOAD->GetComponent<ParticleSystem>()) ps->Play();
}
