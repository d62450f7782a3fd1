// Hits, parries and the cinematic bars: a shot touching a character of the other side damages it and may end
// the wave or the chase; a parry opens a short window in which the driver answers with a counter shot or a
// reversal.
#include <string>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/EffectManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "chase/BikeShotManager.h"
#include "chase/BikeUIManager.h"
#include "chase/ShotDestruct.h"
#include "chase/rules/ShotDamage.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/fx/CircleCollider2D.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "shell/GameManager.h"
#include "world/BcManager.h"

namespace {

// The fields are named by pointer to member, so LookOf needs no object and OnParticleCollision
// reads them through this->*. That caller tests fx alone, so a look that sets fx must set se as
// well.
struct HitLook {
    Template BikeShotManager::*fx = nullptr;
    AudioClipPtr BikeShotManager::*se = nullptr;
};

HitLook LookOf(ESHOTTYPE type) {
    using B = BikeShotManager;
    switch (type) {
        case ESHOTTYPE::HANDGUN:
            return {&B::HitHandGunFXprefab, &B::HitHandGunSE};
        case ESHOTTYPE::PSYKICK_FLAME:
        case ESHOTTYPE::E_VOLCAN:
            return {&B::HitPsyFlameFXprefab, &B::HitPsyFlameSE};
        case ESHOTTYPE::SLASH:
            return {&B::HitSlashFXprefab, &B::HitSlashSE};
        case ESHOTTYPE::E_BEAM:
            return {&B::Hit_BEAMFX_Pprefab, &B::Hit_BEAMFSE};
        default:
            // An empty look costs only the picture and the sound; the damage of such a shot still
            // counts.
            return {};
    }
}

std::string Word(const Ref<GameObject>& shell, const char* text) {
    Ref<GameManager> gm = ComponentOf<GameManager>(shell);
    return gm ? gm->ConvT_WORD(text) : std::string(text);
}

// Entries without a Status or a record count as fallen, so an empty list gives false and the wave
// counts as over.
bool AnyEnemyAlive(const BattleManager& bm) {
    for (const Ref<GameObject>& e : bm.BCHARENEMYs) {
        Ref<Status> s = ComponentOf<Status>(e);
        if (s && s->charaData && !s->charaData->DEATH) return true;
    }
    return false;
}

}  // namespace

void BikeShotManager::HitEffectAt(const Template& fx) {
    Ref<GameObject> o = Instantiate(fx, transform());
    if (!o) return;
    // Zeroed while the effect is still a child of this character, which puts it on the character;
    // after the move to the canvas the same zero would mean the canvas's own origin.
    o->transform()->localPosition = {0, 0, 0};
    if (Ref<::BattleManager> bm = Director(); bm && bm->SceneCanvas)
        o->transform()->SetParent(bm->SceneCanvas->transform(), true);
    if (auto ps = o->GetComponent<ParticleSystem>()) ps->Play();
}

// Runs on the character that was touched. A shot of its own side, one marked Death, or one that
// arrives during HitWait returns before Destroy, so it flies on unspent.
void BikeShotManager::OnParticleCollision(Ref<GameObject> other) {
    Ref<ShotDestruct> shot = ComponentOf<ShotDestruct>(other);
    if (!shot || HitWaitFLG || shot->Death) return;
    std::shared_ptr<CData> c = Record();
    if (!c || c->DEATH || shot->Shoter == c->TARGETFLG || c->ID == 0) return;
    Debug::Log("Enemy hit!");
    Ref<::BattleManager> bm = Director();
    Ref<BikeUIManager> panel = bm ? ComponentOf<BikeUIManager>(bm->UiBIKE) : Ref<BikeUIManager>{};
    const BikePanelStats stats = panel ? panel->Stats() : BikePanelStats{};
    // Rolled once and kept, so the popup and the HP loss agree. Without a panel the roll works
    // from default stats.
    const int damage = RollShotDamage(shot->type, stats, shot->Counter, Random::Source());
    const HitLook look = LookOf(shot->type);
    if (look.fx) {
        HitEffectAt(this->*look.fx);
        PlayClip(this->*look.se, 0.25f);
    }
    if (shot->Counter) HitEffectAt(HitCounterFXprefab);

    Ref<ActionManager> am = GetComponent<ActionManager>();
    if (am) {
        ActionManager::DamagePopup p;
        p.flg = c->TARGETFLG;
        p.seq = c->PARTYSEQ;
        p.Dmg = std::to_string(damage);
        p.shakewait = 0.1f;
        p.eDAMGETYPE = EDAMGETYPE::SHOOTING;
        p.shooting = true;
        am->PopDamge(p);
    }
    // A hit equal to the remaining HP is fatal: with HP 30, damage 12 leaves 18, while 30 or 45
    // takes the other branch and sets exactly 0. The zero test below relies on that.
    if (damage < c->HP) {
        c->HP -= damage;
        if (c->TARGETFLG) {
            StartCoroutine(HitWait());
            if (bm) bm->ShakeCamera(0.3f, 50, 30);
        }
    } else {
        c->HP = 0;
    }
    // The card keeps its own HP value, so it is refreshed once both branches are done.
    if (Ref<Status> s = GetComponent<Status>(); s && s->BCUI)
        if (auto card = s->BCUI->GetComponent<BcUiManager>()) card->HP = c->HP;

    if (c->HP == 0) {
        if (c->TARGETFLG) StopChaseOnDriverFall();
        if (auto circle = GetComponent<CircleCollider2D>()) circle->SetEnabled(false);
        // This has to come before the wave check, because AnyEnemyAlive looks at DEATH and not at
        // HP.
        if (am) am->DoDeath(false, true, false);
        // Only an enemy's fall can end the wave: a fallen driver loses the chase, whatever is left of the wave.
        if (bm && !c->TARGETFLG && !AnyEnemyAlive(*bm)) {
            if (bm->UiBIKE)
                if (auto group = bm->UiBIKE->GetComponent<CanvasGroup>()) group->interactable = false;
            bm->RestartMobileFlg = true;
        }
    }
    Destroy(other);
}

// Stops what would go on without the driver: the backdrop, the StopCoEB routine of each enemy that
// has a bike, and the player's held buttons.
void BikeShotManager::StopChaseOnDriverFall() {
    Ref<::BattleManager> bm = Director();
    if (!bm) return;
    bm->ShakeCamera(0.6f, 70, 60);
    if (Ref<BcManager> backdrop = bm->GetComponentInParent<BcManager>(true)) backdrop->Stop(0);
    for (const Ref<GameObject>& e : bm->BCHARENEMYs)
        if (Ref<BikeShotManager> b = ComponentOf<BikeShotManager>(e)) b->StopCoEB();
    if (Ref<BikeUIManager> panel = ComponentOf<BikeUIManager>(bm->UiBIKE)) panel->LockButtons();
}

// One second during which OnParticleCollision ignores shots. It is started only for a driver who
// survives a hit, so enemies can be struck again at once.
Routine BikeShotManager::HitWait() {
    HitWaitFLG = true;
    co_await Wait(1);
    HitWaitFLG = false;
}

// DEFLECT opens the parry window, and DefelectType then records how it is answered until
// ReMoveDeflectOBJ reads it. A type without a banner still sends an empty message.
void BikeShotManager::ShowMobileAbi(EMOBILEABI type) {
    DefelectType = type;
    const char* banner = "";
    if (type == EMOBILEABI::DEFLECT) {
        DEFLECT = true;
        // Releases a trigger held from before the parry. Otherwise BikeUIManager::Update would
        // take it for an answer in its next frame, and the player would not have to press again.
        if (Ref<BikeUIManager> p = Panel()) p->shooting = false;
        banner = "パリィ";
    } else if (type == EMOBILEABI::DEFLECTCOUNTER) {
        COUNTERSHOT = true;
        banner = "カウンターショット";
    } else if (type == EMOBILEABI::DEFLECTREVERSE) {
        banner = "リバーサルアタック";
    }
    if (Ref<::BattleManager> bm = Director()) {
        ::BattleManager::MessageOptions o;
        o.abi = true;
        o.wait = 0.1f;
        bm->ShowMessage(*banner ? Word(GameManager, banner) : std::string(), o);
    }
}

// Closes the parry window according to DefelectType. If it is still DEFLECT, no answer came and
// the parried shot is just removed. With no window open the call does nothing, so a repeated call
// is harmless.
void BikeShotManager::ReMoveDeflectOBJ() {
    if (!DEFLECT) return;
    Ref<::BattleManager> bm = Director();
    Ref<GameObject> parried = DeflectOtherObj;
    if (parried) PlayAt(HIT_DF_Pprefab, parried->transform()->localPosition);
    const Vector3 me = transform()->localPosition;
    Ref<ActionManager> am = GetComponent<ActionManager>();
    auto bark = [&] {
        if (am) am->StartCoroutine(am->TalkStart(gameObject(), CUT::ETALKTIMING::TALK_BATTLE_ATTACKs, 1, false, false));
    };
    auto banner = [&](const char* text) {
        if (!bm) return;
        ::BattleManager::MessageOptions o;
        o.abi = true;
        o.wait = 0.1f;
        bm->ShowMessage(Word(GameManager, text), o);
    };
    if (DefelectType == EMOBILEABI::DEFLECTREVERSE) {
        if (bm) bm->MOBILEFADE_FLG = false;
        bark();
        PlayAt(HIT_DFREVERSE_Pprefab, {me.x - 75, me.y, 0});
        PlayClip(HIT_DFREVERSE_SE, 1);
        banner("リバーサルアタック");
        if (parried) {
            if (auto sd = parried->GetComponent<ShotDestruct>()) {
                // The shot changes sides: with Shoter true it passes the driver and can strike
                // enemies. Clearing Death matters too, since OnParticleCollision skips shots that
                // carry it.
                sd->Shoter = true;
                sd->Death = false;
            }
            // The particles are stopped around EnemyInit and started again afterwards, so the
            // flight back begins with the new setup.
            if (auto ps = parried->GetComponent<ParticleSystem>()) ps->Stop();
            if (auto mirror = parried->GetComponent<EffectManager>()) mirror->EnemyInit();
            if (auto ps = parried->GetComponent<ParticleSystem>()) ps->Play();
            const Vector3 at = parried->transform()->localPosition;
            // Lower x is toward the enemies: a shot parried at x 300 ends at -900 half a second
            // later.
            Tweener back = Tween::LocalMove(parried->transform(), {at.x - 1200, at.y, 0}, 0.5f);
            if (auto sd = parried->GetComponent<ShotDestruct>()) sd->tweener = back;
        }
    } else if (DefelectType == EMOBILEABI::DEFLECTCOUNTER) {
        if (bm) bm->MOBILEFADE_FLG = false;
        bark();
        PlayAt(HIT_DFCOUNTER_Pprefab, {me.x - 100, me.y, 0});
        PlayClip(HIT_DFCOUNTER_SE, 1);
        banner("カウンターショット");
        if (parried) {
            // Switched off first, so it is out of play at once, whenever Destroy takes effect.
            parried->SetActive(false);
            Destroy(parried);
        }
    } else {
        if (bm) bm->MOBILEFADE_FLG = false;
        if (parried) {
            parried->SetActive(false);
            Destroy(parried);
        }
    }
    // Reset last, because the branches above still read the type. DEFLECT is also the value that
    // means unanswered for the next window.
    DefelectType = EMOBILEABI::DEFLECT;
    DEFLECT = false;
    COUNTERSHOT = false;
}

// With wait 0.5 the bars slide in over 0.25 seconds, stand until one second has passed, then slide
// out. If they are already in, the entry is not replayed and they stay one more second.
Routine BikeShotManager::MobileFade(float wait, bool) {
    Ref<::BattleManager> bm = Director();
    if (!bm) co_return;
    if (!bm->FADE_FLG) {
        bm->FADE_FLG = true;
        if (bm->OUGIFX)
            if (auto ps = bm->OUGIFX->GetComponent<ParticleSystem>()) ps->Play();
        if (bm->OUGI_UP) Tween::LocalMove(bm->OUGI_UP->transform(), {10, 1026, 0}, wait / 2).SetEase(Ease::OutCirc);
        if (bm->OUGI_DOWN) Tween::LocalMove(bm->OUGI_DOWN->transform(), {10, -750, 0}, wait / 2).SetEase(Ease::OutCirc);
        bm->StartCoroutine(bm->UnionFadeBG(wait));
        co_await Wait(2 * wait);
    } else {
        co_await Wait(1);
    }
    // Fetched again because the battle may have ended during the wait.
    bm = Director();
    if (!bm) co_return;
    ChaseBarsOut(*bm, wait);
}

// Also used by BikeUIManager::MobileFade. FADE_FLG drops at once, while the bars are still sliding
// for wait / 2, so a MobileFade in that time starts a new entry.
void ChaseBarsOut(BattleManager& bm, float wait) {
    if (bm.OUGIFX)
        if (auto ps = bm.OUGIFX->GetComponent<ParticleSystem>()) ps->Stop();
    if (bm.OUGI_UP) Tween::LocalMove(bm.OUGI_UP->transform(), {10, 2026, 0}, wait / 2).SetEase(Ease::InCirc);
    if (bm.OUGI_DOWN) Tween::LocalMove(bm.OUGI_DOWN->transform(), {10, -2026, 0}, wait / 2).SetEase(Ease::InCirc);
    bm.FADE_FLG = false;
}
