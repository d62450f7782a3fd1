// What a hit shows over the actors it concerns: the number or word in its kind's colour, stacked as pop-ups
// pile up on one actor, a short coloured label, and the struck actor's reaction.
#include <cmath>

#include "actions/ActionManager.h"
#include "actions/rules/HitReaction.h"
#include "actions/rules/PopupLook.h"
#include "battle/BattleManager.h"
#include "battle/EnemyManager.h"
#include "battle/PDamage.h"
#include "battle/Status.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/time/TimeScale.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "shell/GameManager.h"

namespace {

// Both kinds of pop-up end here. Popup() takes no arguments and has only the PDamage fields to go
// by, so each of them is filled before the call. The director arrives as a reference because the
// callers have already checked that there is one.
void Show(const ::BattleManager& bm, const char* name, const std::string& text, Color colour, float width, float scale,
          float speed, Vector3 at) {
    auto holder = GameObject::Create(name);
    auto pop = holder->AddComponent<PDamage>();
    pop->TargetCanvas = bm.DamageCanvas;
    pop->PopupTextObject = bm.DamageText;
    pop->PopupString = text;
    pop->PopupTextColor = colour;
    pop->PopupTextWidth = width;
    pop->PopupTextScale = scale;
    pop->PopupSpeed = speed;
    pop->PopupPosition = at;
    pop->Popup();
}

}  // namespace

// True picks the party list, false the enemies. A missing director and a seat outside the list
// both give an empty reference, so callers need one test: with three enemies, seq 3 or -1 yields
// nothing.
Ref<GameObject> ActionManager::ActorAt(bool flg, int seq) {
    auto bm = Director();
    if (!bm) return {};
    const auto& list = flg ? bm->BCHARs : bm->BCHARENEMYs;
    if (seq < 0 || seq >= static_cast<int>(list.size())) return {};
    return list[static_cast<size_t>(seq)];
}

// Runs on the striking actor, while `am` is the struck actor's own manager. The number appears at
// once, the flinch follows if the hit earned one, and the label is left to CoPopDamgeAfter.
void ActionManager::PopDamge(const DamagePopup& p) {
    auto bm = Director();
    Ref<GameObject> target = ActorAt(p.flg, p.seq);
    if (!bm || !target) return;
    auto status = target->GetComponent<Status>();
    auto am = target->GetComponent<ActionManager>();
    PopupLook::NumberInput in;
    in.party = p.flg;
    in.text = p.Dmg;
    in.kind = p.kIND;
    in.status = p.eSPSTATUS;
    in.element = p.eELEMNT;
    in.caption = p.WR;
    in.hatePlus = HitWord("HATE") + "+";
    in.broken = status && status->BREAKTURN > 0;
    in.local = target->transform()->localPosition;
    // Without a Status the actor's present x stands in for its home, so it counts as not
    // displaced.
    in.homeX = status ? status->BATTLEPOS_LIVE.x : in.local.x;
    in.shooting = p.shooting;
    in.damageCount = am ? am->DamageCount : 0;
    const auto look = PopupLook::NumberOf(in);
    Show(*bm, "PopDamge", p.Dmg, look.color, look.width, look.scale, 0.05f, look.at);
    // The count lives on the struck actor, so the next number on it starts from where this one
    // left the pile. Go and GoE set it back to 0.
    if (am) am->DamageCount = look.damageCountAfter;

    // A damaging hit that shows "0", the dodge word or the guard label still gets its pop-up, but
    // the actor does not flinch.
    const bool reacts =
        PopupLook::Damaging(p.kIND) && p.Dmg != "0" && p.Dmg != HitWord("かいひ") && p.DS != HitWord("ガード");
    if (reacts && am) {
        if (p.flg)
            am->OnDamageEffect(p.eDAMGETYPE, p.shakewait, p.cracktype);
        else if (!blnRotateflg && !blnJumpflg)  // the hit's own throw or spin replaces the flinch
            am->OnDamageEffect(p.eDAMGETYPE, 0.2f, p.cracktype);
    }
    StartCoroutine(CoPopDamgeAfter(p));
}

// The popup is taken by value because the coroutine outlives the PopDamge call, and the target is
// looked up again after the wait.
Routine ActionManager::CoPopDamgeAfter(DamagePopup p) {
    co_await Wait(p.wait);
    Ref<GameObject> target = ActorAt(p.flg, p.seq);
    auto am = ComponentOf<ActionManager>(target);
    // Debuffs other than OTD flinch here. OTD has its own reaction type and plays it on enemies
    // alone, so a party member with OTD gets none from this step.
    if (am && p.kIND == ::KIND::DEBUFF && p.eSPSTATUS != ESPSTATUS::OTD)
        am->OnDamageEffect(EDAMGETYPE::NOMAL, 0.2f, ECRACKTYPE::NO);
    else if (am && p.eSPSTATUS == ESPSTATUS::OTD && !p.flg)
        am->OnDamageEffect(EDAMGETYPE::DEBUFF, 0.2f, ECRACKTYPE::NO);
    // The label comes 0.2 s after this wait: with p.wait at 0.3 it shows 0.5 s after the number.
    // An empty label shows nothing.
    if (!p.DS.empty()) PopOther(p.flg, p.seq, p.DS, p.kIND, 0.2f, 0, 1.8f, 26, 0.05f);
}

void ActionManager::PopOther(bool flg, int seq, std::string Dmg, ::KIND kIND, float wait, float posy, float scale,
                             float textwidth, float popupspeed) {
    StartCoroutine(CoPopOther(flg, seq, std::move(Dmg), kIND, wait, posy, scale, textwidth, popupspeed));
}

Routine ActionManager::CoPopOther(bool flg, int seq, std::string Dmg, ::KIND kIND, float wait, float posy, float scale,
                                  float textwidth, float popupspeed) {
    co_await Wait(wait);
    auto bm = Director();
    Ref<GameObject> target = ActorAt(flg, seq);
    if (!bm || !target) co_return;
    auto status = target->GetComponent<Status>();
    const Vector3 local = target->transform()->localPosition;
    const Color colour = PopupLook::LabelColour(kIND, Dmg, HitWord("DEF") + "-", HitWord("ぼうぎょ"));
    const Vector3 at = PopupLook::LabelPosition(flg, local, status ? status->BATTLEPOS_LIVE.x : local.x, posy);
    Show(*bm, "PopOther", Dmg, colour, textwidth, scale, popupspeed, at);
}

// Runs on the struck actor, marks it as hit, plays its side's reaction and lets CoEndReaction
// clear the mark. An actor without a Status or record is handled as an enemy.
void ActionManager::OnDamageEffect(EDAMGETYPE type, float shakewait, ECRACKTYPE cracktype) {
    auto status = GetComponent<Status>();
    const bool party = status && status->charaData && status->charaData->TARGETFLG;
    const bool dead = status && status->charaData && status->charaData->DEATH;
    // Played ahead of the cancel check, so a cancelled reaction still shows its crack.
    if (cracktype != ECRACKTYPE::NO) Event_CrackFX(party, cracktype);
    if (blnOnDamageCancel) {
        Debug::Log("注意！ダメージエフェクトキャンセルされたよ！");
        return;
    }
    on_damage = true;
    on_damage_type = type;
    float duration = shakewait;
    if (!party) {
        const auto r = HitReaction::OfEnemy(type, shakewait);
        // Death holds back an enemy's dust but not the punch below.
        if (!dead && r.dust) Event_DashFX(true, *r.dust, false, 0, 0);
        duration = r.duration;
        if (type != EDAMGETYPE::SHOOTING)
            Tween::PunchPosition(gameObject()->transform(), r.punch, r.duration, r.vibrato, 1);
    } else if (!dead) {
        const auto r = HitReaction::OfParty(type);
        if (r.dust) Event_DashFX(false, *r.dust, true, r.dustX, 0);
        if (!r.trigger.empty())
            if (auto anim = GetComponent<Animator>()) anim->SetTrigger(r.trigger);
        if (r.shake) ShakeCamera(0.2f, 20, 20);
        // The opacity depends on the moment of the hit: 0 at time 0, full at about 0.26 s, as 6 x
        // 0.26 is close to a quarter turn.
        if (auto sprite = GetComponent<SpriteRenderer>())
            sprite->color = Color(0.8f, 0.5f, 0.5f, std::fabs(std::sin(6.0f * Time::time())));
    }
    // A dead actor gets no end to its reaction, so on_damage stays set.
    if (!dead) StartCoroutine(CoEndReaction(duration));
}

Routine ActionManager::CoEndReaction(float wait) {
    co_await Wait(wait);
    auto status = GetComponent<Status>();
    // Death may also come during the wait, and then the mark and the tint are kept.
    if (status && status->charaData && status->charaData->DEATH) co_return;
    on_damage = false;
    if (auto sprite = GetComponent<SpriteRenderer>()) sprite->color = Color::white();
}

// Holds an enemy's idle motion for the length of the stop. A target without an EnemyManager is
// merely waited out.
Routine ActionManager::HitStop(Ref<GameObject> C, float wait) {
    if (auto e = ComponentOf<EnemyManager>(C)) e->blnAction = true;
    co_await Wait(wait);
    auto s = ComponentOf<Status>(C);
    if (s && s->charaData && s->charaData->DEATH) co_return;  // struck down: it keeps still
    if (auto e = ComponentOf<EnemyManager>(C)) e->blnAction = false;
}

// Despite its name it lowers the flag, after which OnDamageEffect plays reactions again.
void ActionManager::SetOnDamageCancel() { blnOnDamageCancel = false; }

void ActionManager::ShakeCamera(float dur, float str, int vib) {
    if (auto bm = Director()) bm->ShakeCamera(dur, str, vib);
}

// The blow first runs 0.1 s at the current speed, then time drops to a tenth until the wait is
// over. Both calls use the same label, so the slowdown and its release belong together.
Routine ActionManager::CoHitStop(float wait) {
    co_await Wait(0.1f);
    TimeScale::Set(0.1f, "hit stop");
    co_await Wait(wait);
    TimeScale::Set(1, "hit stop");
}
