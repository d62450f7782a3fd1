// The hit frames of the card an actor plays: which targets a hit strikes, where its effect shows, each
// target's result through the damage formula with its pop-up, extra hits, secondary effect steps and the
// hit stop. A party member's hits are animation events; an enemy's hit routine is started by the runner.
#include <algorithm>

#include "actions/ActionManager.h"
#include "actions/HitPresentation.h"
#include "actions/rules/EffectPlacement.h"
#include "actions/rules/PopupLook.h"
#include "actions/rules/SoulAttack.h"
#include "actions/rules/SpPaidHeal.h"
#include "battle/ActorParts.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"

namespace {

using ActorParts::CardOf;
using ActorParts::Dead;

// Gives 0 for a missing object or one without a RectTransform, so placement treats such an actor
// as having no height.
float HeightOf(const Ref<GameObject>& go) {
    if (auto rt = go ? RectTransform::Of(go.get()) : nullptr) return rt->size().y;
    return 0;
}

// Falls back to the director's own transform when no scene canvas is linked, so callers always
// have a parent to give their effects.
Transform* CanvasOf(const ::BattleManager& bm) {
    return bm.SceneCanvas ? bm.SceneCanvas->transform() : bm.gameObject()->transform();
}

// Puts an effect where its placement says, then (unless it follows its target) under the battle canvas
// keeping its place on screen.
void Put(const Ref<GameObject>& fx, const EffectPlacement::Place& p, const Ref<GameObject>& self,
         const Ref<GameObject>& target, Transform* canvas) {
    if (!fx) return;
    using A = EffectPlacement::Anchor;
    switch (p.anchor) {
        case A::NONE:
            // Leaves the effect under the parent it was made with; the move to the canvas at the
            // end is skipped too.
            return;
        case A::SELF:
        case A::TARGET: {
            const Ref<GameObject>& on = p.anchor == A::SELF ? self : target;
            if (!on) return;
            // Read before the parent changes, so the offset is the one the effect was built with.
            // It is put back when the placement asks for the template's offset; otherwise p.at is
            // used as a position local to the actor.
            const Vector3 own = fx->transform()->localPosition;
            fx->transform()->SetParent(on->transform(), false);
            fx->transform()->localPosition = p.templateOffset ? own : p.at;
            break;
        }
        case A::STAGE:
            fx->transform()->SetParent(canvas, true);
            // Here p.at is a point in world space, unlike the actor anchors above, where it is
            // local to the actor.
            fx->transform()->SetPosition(p.at);
            break;
    }
    // The world position is kept while the parent changes, so the effect stays where the hit
    // landed even if the actor then moves away.
    if (!p.follows) fx->transform()->SetParent(canvas, true);
}

void PutLocal(const Ref<GameObject>& fx, Transform* parent, Vector3 at) {
    if (!fx || !parent) return;
    fx->transform()->SetParent(parent, false);
    fx->transform()->localPosition = at;
}

}  // namespace

// Loads the working fields of hit n: first the card's own values, then those of the first FXEXs
// entry whose ExHitNumber is n.
void ActionManager::ChangeEX(const SoulPanel& card, int n) {
    auto apply = [this](const SoulPanel& r) {
        KIND = r.KIND;
        STATE = r.STATE;
        ELEMENT = r.ELEMNT;
        SPSTATUS = r.ESPSTATUS;
        CRUSH = r.CRUSH;
        CRACK = r.CRACKTYPE;
        DAMAGETYPE = r.EDAMGETYPE;
        Range = r.Range;
        Out = r.Out;
        actclip = HitPresentation::Clip(r.SE);
        eFXPOS = r.EFXPOS;
        blnHitStopFlg = r.HitStopFlg;
        blnJumpflg = r.JumpFlg;
        JumpY = r.JumpY;
        JumpDuration = r.JumpDuration;
        blnRotateflg = r.RotateFlg;
        RotateZ = r.RotateZ;
        RotateDuration = r.RotateDuration;
        blnShakeflg = r.ShakeFlg;
        ShakeDuration = r.ShakeDuration;
        ShakeStrentgh = r.ShakeStrentgh;
        ShakeVibration = r.ShakeVibration;
    };
    auto bm = Director();
    Transform* canvas = bm ? CanvasOf(*bm) : nullptr;
    // The base values go in first on every call, so nothing from an earlier extra hit lingers. If
    // only hit 2 has an entry, hit 3 is back on the card's own KIND, ELEMENT and motion settings.
    apply(card);
    // An ordinary hit has a magnification of 1; only a matching extra hit replaces it.
    ExORMag = 1;
    hitEffect_ = HitPresentation::CardEffect(card.Effect);
    effect = HitPresentation::Make(hitEffect_, canvas);
    for (const auto& ex : card.FXEXs) {
        if (ex.ExHitNumber != n) continue;
        apply(ex);
        // The card's basic effect was created just above, so it has to be destroyed before the
        // extra hit's effect takes over the field, or it would be left in the scene.
        if (effect) Destroy(effect);
        hitEffect_ = HitPresentation::CardEffect(ex.Effect);
        effect = HitPresentation::Make(hitEffect_, canvas);
        ExORMag = ex.ExORMag;
        // Later entries with the same hit number are ignored.
        break;
    }
}

void ActionManager::PlayActionSE(bool range) {
    HitPresentation::Sound(GameManager, audioSource, actclip, range ? 0.4f : 0.5f);
}

// Plays one target's share of a range hit after its delay. The director and its effects option are
// looked up after the wait, so a change made meanwhile counts. The sound plays even when effects
// are switched off.
Routine ActionManager::PlayRangeFX(Ref<GameObject> fx, float wait) {
    co_await Wait(wait);
    auto bm = Director();
    if (bm && bm->OP_FXFLG) HitPresentation::Play(fx);
    PlayActionSE(true);
}

// Makes one target's copy of the hit effect, using the general hit effect when the card has none.
// The scale is taken from `effect`, so any resizing of it must be done before the copies are made.
Ref<GameObject> ActionManager::RangeCopy(Transform* parent) {
    Ref<GameObject> copy =
        HitPresentation::Make(hitEffect_.empty() ? Template(HitPresentation::kHitFX) : hitEffect_, parent);
    if (copy && effect) copy->transform()->localScale = effect->transform()->localScale;
    return copy;
}

std::string ActionManager::Strike(bool flg, int seq, std::string& WR, std::string& debuff, EDAMGETYPE& type) {
    // CalcDamage takes the damage type as an int it may change, so the value goes in as a number
    // and is cast back for the caller.
    int t = static_cast<int>(DAMAGETYPE);
    std::string text = CalcDamage(flg, seq, WR, debuff, t);
    type = static_cast<EDAMGETYPE>(t);
    return text;
}

// Strikes one target and shows the result. The popup is built from what the strike returned,
// including a damage type that may differ from the card's, while element, kind and status are the
// caller's choice.
void ActionManager::StrikeAndPop(bool flg, int seq, CharaData::EELEMNT element, ::KIND kind, ESPSTATUS status,
                                 float shakewait) {
    std::string WR, debuff;
    EDAMGETYPE type = DAMAGETYPE;
    DamagePopup p;
    p.Dmg = Strike(flg, seq, WR, debuff, type);
    if (!ActorAt(flg, seq)) return;  // the target object is gone: no pop-up
    p.flg = flg;
    p.seq = seq;
    p.eELEMNT = element;
    p.kIND = kind;
    p.eSPSTATUS = status;
    p.WR = WR;
    p.shakewait = shakewait;
    p.DS = debuff;
    p.eDAMGETYPE = type;
    p.cracktype = CRACK;
    PopDamge(p);
}

void ActionManager::Event_Effect() {
    auto bm = Director();
    // Animation events keep firing during a cut-in or cutscene, so hits arriving then are dropped
    // rather than counted.
    if ((bm && bm->CUTNOW) || CutSceneFLG || !bm) return;
    // A member struck at home replays its guard clip, whose hit event would strike with its last card again.
    if (!acting_) return;
    auto card = CardOf(SPact);
    if (!card) return;
    SoulPanel& data = card->Data;
    // Ends the card's hits once the count is reached. With TotalHit 3, the third damaging event
    // brings coshit to 3 and a fourth event in the clip does nothing.
    if (data.TotalHit == coshit) return;
    BKTURN = data.TURN;
    // KIND is tested before ChangeEX can replace it, so whether this event counts as a hit depends
    // on the values loaded earlier.
    if (PopupLook::Damaging(KIND)) {
        ++hit;
        ++coshit;
        if (!data.FXEXs.empty()) ChangeEX(data, coshit);
    }
    Transform* canvas = CanvasOf(*bm);
    // Must follow ChangeEX, which may have created a new effect, and come before the range
    // methods, whose copies take over the scale set here.
    ShapeBySpeedType(*card, canvas);

    bool empty = false;
    // Such a card pays its COST on every hit. What Pay returns is written back to the member's SP
    // and to the card's Mag, so the strikes below work with the paid-for strength. When the SP
    // does not suffice, `empty` mutes the effects further on.
    if (SpPaidHeal::PaysPerHit(data.KIND, data.SPID)) {
        auto status = GetComponent<Status>();
        if (status && status->charaData) {
            const auto paid = SpPaidHeal::Pay(status->charaData->SP, data.COST, data.Mag);
            status->charaData->SP = paid.sp;
            data.Mag = paid.mag;
            empty = paid.empty;
            HitPresentation::Scale(effect, paid.effectScale);
            if (empty) PopOther(true, PartySEQ, "EMPTY", ::KIND::BUF, 0, 0, 1.8f, 26, 0.05f);
            // The battle UI keeps its own SP figure, so it is brought into line after each
            // payment.
            if (status->BCUI)
                if (auto ui = status->BCUI->GetComponent<BcUiManager>()) ui->SP = status->charaData->SP;
        }
    }

    if (Range && FxFLG) {
        RangeOnParty(*bm, *card, empty, canvas);
    } else if (Range) {
        RangeOnEnemies(*bm, *card, empty, canvas);
    } else {
        SingleTarget(*bm, *card, empty, canvas);
    }
    if (blnHitStopFlg) StartCoroutine(CoHitStop(0.01f));
}

void ActionManager::ShapeBySpeedType(SPManager& card, Transform* canvas) {
    switch (card.Data.SPTYPE) {
        case ESPTYPE::DIRTY:
            if (effect) {
                // Only width and height shrink; depth keeps its value.
                effect->transform()->localScale = {effect->transform()->localScale.x * 0.85f,
                                                   effect->transform()->localScale.y * 0.85f,
                                                   effect->transform()->localScale.z};
                if (auto ps = effect->GetComponent<ParticleSystem>()) ps->main.startColor = Palette::COLROR_BLUEDARK;
            }
            break;
        case ESPTYPE::HEAVY:
            if (card.eSPID != ESPID::ICE) HitPresentation::Scale(effect, 1.5f);
            break;
        case ESPTYPE::QUICK:
            if (card.eSPID == ESPID::SLASH) {
                // A quick slash has an effect of its own, so the one already made is destroyed and
                // replaced instead of being scaled to 0.65 like other quick cards.
                if (effect) Destroy(effect);
                effect = HitPresentation::Make(QUICKSLASH_prefab, canvas);
            } else {
                HitPresentation::Scale(effect, 0.65f);
            }
            break;
        default:
            break;
    }
}

// Plays the card over the whole party: one lead effect, then a copy and a strike for each living
// member.
void ActionManager::RangeOnParty(::BattleManager& bm, SPManager& card, bool empty, Transform* canvas) {
    if (effect_re) {
        PutLocal(effect_re, canvas, {200, 55, -100});
        if (!empty) {
            if (bm.OP_FXFLG) HitPresentation::Play(effect_re);
            PlayActionSE(true);
        }
    }
    Ref<GameObject> target = ActorAt(true, FxSEQ);
    if (FxPOS == EFXPOS::TARGET && target)
        PutLocal(effect, target->transform(), {});
    else if (FxPOS == EFXPOS::NEAR)
        PutLocal(effect, gameObject()->transform(), {-100, 0, 0});
    else
        PutLocal(effect, canvas, {200, 300, 0});
    // Starts the count anew for this range hit.
    DamageCount = 0;
    const bool wave = card.eSPID == ESPID::HLWAVE || card.eSPID == ESPID::MEGAHLWAVE;
    float delay = 0;
    // A copy of the list, so the loop stays valid if a strike alters BCHARs.
    const auto members = bm.BCHARs;
    for (const auto& member : members) {
        if (Dead(member)) continue;
        // A healing wave that could not be paid for reaches nobody. Other cards carry on with
        // their strikes and lose only the lead effect and its sound.
        if (wave && empty) continue;
        Ref<GameObject> copy = RangeCopy(member->transform());
        if (copy) copy->transform()->localPosition = {};
        StartCoroutine(PlayRangeFX(copy, delay));
        // Only the effects are staggered: three living members see theirs at 0, 0.1 and 0.2
        // seconds, while all strikes are worked out in this same pass.
        delay += 0.1f;
        // Members are addressed by PARTYSEQ, not by their place in the list, as strikes on the
        // party expect.
        const int seq = member->GetComponent<Status>()->charaData->PARTYSEQ;
        StrikeAndPop(true, seq, card.Data.ELEMNT, card.Data.KIND, card.Data.ESPSTATUS, 0.1f);
    }
}

// The counterpart for the enemy side, with the lead effect at x -200 instead of 200 and targets
// addressed by list index.
void ActionManager::RangeOnEnemies(::BattleManager& bm, SPManager& card, bool empty, Transform* canvas) {
    if (effect_re) {
        PutLocal(effect_re, canvas, {-200, 55, -100});
        if (!empty) {
            PlayActionSE(true);
            const ESPID e = card.eSPID;
            // These cards keep the sound but do not play the lead effect.
            const bool silent = e == ESPID::BSLASH || e == ESPID::BSWING || e == ESPID::BWHEEL || e == ESPID::BSHEAT ||
                                e == ESPID::BSICE;
            if (!silent && bm.OP_FXFLG) HitPresentation::Play(effect_re);
        }
    }
    Ref<GameObject> target = ActorAt(false, FxSEQ);
    if (FxPOS == EFXPOS::NEAR) {
        PutLocal(effect, gameObject()->transform(), {-100, 0, 0});
    } else if (FxPOS == EFXPOS::TARGET && target) {
        PutLocal(effect, target->transform(), {});
    } else if (FxPOS == EFXPOS::SELF_RANGE && effect) {
        effect->transform()->SetParent(canvas, true);
        // An offset from the actor in world space, set after the effect has moved to the canvas.
        effect->transform()->SetPosition(gameObject()->transform()->position() + Vector3{30, -150, 0});
    } else {
        PutLocal(effect, canvas, {-200, 300, 0});
    }
    float delay = 0;
    const auto enemies = bm.BCHARENEMYs;
    for (size_t i = 0; i < enemies.size(); ++i) {
        if (Dead(enemies[i])) continue;
        Ref<GameObject> copy = RangeCopy(enemies[i]->transform());
        StartCoroutine(PlayRangeFX(copy, delay));
        delay += 0.1f;
        // The index is the enemy's place in the full list, and the dead are skipped without
        // renumbering. With enemy 1 of three dead, 0 and 2 are struck, their effects at 0 and 0.1
        // seconds.
        StrikeAndPop(false, static_cast<int>(i), card.Data.ELEMNT, card.Data.KIND, card.Data.ESPSTATUS, 0.1f);
    }
    // Called once, after the loop, so the counter is updated for the range hit as a whole and not
    // per enemy.
    bm.ShowHitCounter(hit, totaldmg, true, 1, false);
}

void ActionManager::SingleTarget(::BattleManager& bm, SPManager& card, bool empty, Transform* canvas) {
    Ref<GameObject> target = ActorAt(FxFLG, FxSEQ);
    // A missing or dead target ends the hit here, with no effect, sound or popup.
    if (!target || Dead(target)) return;
    EffectPlacement::Actors a;
    a.self = gameObject()->transform()->position();
    a.selfHeight = HeightOf(gameObject());
    a.target = target->transform()->position();
    a.targetOnParty = FxFLG;
    const auto place = EffectPlacement::PartyHit(FxPOS, a, Random::Source());
    if (place.resetsDamageCount) DamageCount = 0;
    // Remembered for an effect that has to travel from the actor to its target.
    if (place.travels) selftotargetOBJ = target;
    Put(effect, place, gameObject(), target, canvas);
    // An unpaid hit is silent and shows no effect, but it still goes on to the strike below.
    if (!empty) {
        HitPresentation::Play(effect);
        PlayActionSE(false);
    }
    (void)bm;
    // A petrified card breaks instead of striking: BREAK appears over the party member numbered
    // BCharaID and no damage is worked out.
    if (card.PETRO_FLG) {
        PopOther(true, card.BCharaID, HitWord("BREAK"), ::KIND::DEBUFF, 0.2f, 0, 1.8f, 26, 0.05f);
        return;
    }
    // Passes the working fields rather than the card's data, so the popup of an extra hit shows
    // that hit's own element, kind and status.
    StrikeAndPop(FxFLG, FxSEQ, ELEMENT, KIND, SPSTATUS, 0.1f);
}

std::string ActionManager::HitWord(const std::string& text) const {
    // The shell linked at set-up only: none found by name.
    return LongLived::Word(ComponentOf<::GameManager>(GameManager), text);
}

// One hit of an enemy's card, run as a routine. With `next` set it returns right after the strike
// and the caller goes on; otherwise it waits out `wait` and calls Event_Action itself.
Routine ActionManager::Event_Effect_Enemy(float wait, bool next, bool first) {
    (void)first;
    auto card = CardOf(SPact);
    auto bm = Director();
    if (!card || !bm) co_return;
    if (PopupLook::Damaging(KIND)) {
        ++hit;
        ++coshit;
        if (!card->Data.FXEXs.empty()) ChangeEX(card->Data, coshit);
    }
    BKTURN = card->Data.TURN;
    Transform* canvas = CanvasOf(*bm);
    // A third of the card's effect wait delays the target's shake: 0.6 gives 0.2 seconds.
    const float reaction = card->Data.ENEMYEFFECTWAIT / 3;

    if (SoulAttack::IsSoulAttack(card->eSPID)) {
        bm->StartCoroutine(bm->EnemyFade(true, PartySEQ, FxSEQ, false, false, wait, false));
        co_await Wait(0.3f);
        // Both are fetched again because the director or the card may be gone after the wait;
        // using the earlier references would risk a dead object.
        bm = Director();
        card = CardOf(SPact);
        if (!bm || !card) co_return;
        if (effect && bm->UTSUWASOUL) {
            effect->transform()->SetParent(CanvasOf(*bm), true);
            effect->transform()->SetPosition(bm->UTSUWASOUL->transform()->position() - Vector3{10, 10, 0});
        }
        if (bm->OP_FXFLG) HitPresentation::Play(effect);
        PlayActionSE(false);
        // A soul attack works out its damage here and does not go through StrikeAndPop.
        CalcSoulDamage(card, wait);
    } else if (Range) {
        if (!card->OWRange && effect_re) {
            PutLocal(effect_re, canvas, FxFLG ? Vector3{200, 55, -100} : Vector3{-200, 55, -100});
            PlayActionSE(true);
            if (bm->OP_FXFLG) HitPresentation::Play(effect_re);
        }
        float delay = 0;
        const auto side = FxFLG ? bm->BCHARs : bm->BCHARENEMYs;
        for (size_t i = 0; i < side.size(); ++i) {
            if (Dead(side[i])) continue;
            Ref<GameObject> copy = RangeCopy(canvas);
            // These copies hang from the canvas, not from the target, so they are set to its world
            // position and do not follow it.
            if (copy) copy->transform()->SetPosition(side[i]->transform()->position());
            StartCoroutine(PlayRangeFX(copy, delay));
            delay += 0.1f;
            // The two sides are numbered differently: a party member by PARTYSEQ, an enemy by its
            // place in the list.
            const int seq = FxFLG ? side[i]->GetComponent<Status>()->charaData->PARTYSEQ : static_cast<int>(i);
            StrikeAndPop(FxFLG, seq, card->Data.ELEMNT, card->Data.KIND, card->Data.ESPSTATUS, reaction);
        }
    } else {
        // A heal meant for a fallen ally turns to the caster. The change is written to FxPOS and
        // FxSEQ, so it must come before the target is looked up and it holds for the card's later
        // hits as well.
        if (card->Data.KIND == ::KIND::HEAL && !FxFLG && Dead(ActorAt(false, FxSEQ))) {
            FxPOS = EFXPOS::SELF;
            FxSEQ = PartySEQ;
        }
        Ref<GameObject> target = ActorAt(FxFLG, FxSEQ);
        EffectPlacement::Actors a;
        a.self = gameObject()->transform()->position();
        a.selfHeight = HeightOf(gameObject());
        // With no target the actor's own position stands in, so the effect can still be placed,
        // although the strike further down is skipped.
        a.target = target ? target->transform()->position() : a.self;
        a.targetOnParty = FxFLG;
        Put(effect, EffectPlacement::EnemyHit(FxPOS, a), gameObject(), target, canvas);
        if (bm->OP_FXFLG) HitPresentation::Play(effect);
        PlayActionSE(false);
        if (target) StrikeAndPop(FxFLG, FxSEQ, card->Data.ELEMNT, card->Data.KIND, card->Data.ESPSTATUS, reaction);
    }

    if (next) co_return;
    if (blnHitStopFlg) StartCoroutine(CoHitStop(0.01f));
    co_await Wait(wait);
    Event_Action();
}

// Plays one secondary step per animation event, with fxI as the cursor. The lists run in parallel
// and may be shorter than effect_subs_fx: a missing position means SELF, a missing duration 0, and
// a missing sound silence.
void ActionManager::Event_Effect_Sub() {
    if (CutSceneFLG || fxI >= static_cast<int>(effect_subs_fx.size())) return;
    auto bm = Director();
    if (!bm) return;
    const size_t i = static_cast<size_t>(fxI);
    const EFXPOS pos = i < effect_subs_pos.size() ? effect_subs_pos[i] : EFXPOS::SELF;
    Transform* canvas = CanvasOf(*bm);
    Ref<GameObject> fx = HitPresentation::Make(effect_subs_fx[i], canvas);
    Ref<GameObject> target = ActorAt(FxFLG, FxSEQ);
    EffectPlacement::Actors a;
    a.self = gameObject()->transform()->position();
    a.selfHeight = HeightOf(gameObject());
    a.target = target ? target->transform()->position() : a.self;
    a.targetOnParty = FxFLG;
    const auto place = EffectPlacement::SubStep(pos, a);
    if (place.travels) selftotargetOBJ = target;
    Put(fx, place, gameObject(), target, canvas);
    if (bm->OP_FXFLG) {
        HitPresentation::Play(fx);
        if (place.travels && fx && target) {
            Vector3 T = target->transform()->position();
            // Flights at an enemy aim 10 units above its position; those at a party member go to
            // the position itself.
            if (!FxFLG) T.y += 10;
            const float duration = i < effect_subs_selftotargetwait.size() ? effect_subs_selftotargetwait[i] : 0;
            auto card = CardOf(SPact);
            const auto flight =
                EffectPlacement::FlightOf(pos, card ? card->eSPID : e, a.self, T, FxFLG, Random::Source());
            // Overrides the place Put has just given, because a flight begins at a point of its
            // own.
            fx->transform()->SetPosition(flight.start);
            if (flight.straight)
                Tween::Move(fx->transform(), T, duration).SetEase(Ease::InExpo);
            else
                Tween::Path(fx->transform(), flight.points, duration, PathType::CatmullRom, 10);
        }
        AudioClipPtr se = i < effect_subs_se.size() ? effect_subs_se[i] : AudioClipPtr{};
        // The alternate form swaps only the landing sound; other step sounds play unchanged.
        if (se && se->name() == "landing1" && ALT_FLG) se = ALTSTEPSE;
        HitPresentation::Sound(GameManager, audioSource, se, 1);
    }
    // Moves on even when effects are off, so later events still match their own steps.
    ++fxI;
}
