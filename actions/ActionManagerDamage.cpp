// One hit of the card in play on one target: the scene around the damage rules (DamageFormula, HealAmount,
// CardModifiers, BadStatusDamage, FullCharge). It gathers the stats, applies what the rules say to HP, break
// gauge, guard and dodge cards and the modifier lists, starts the presentation and hands a fallen target to
// death handling. The guard and dodge reactions of the struck actor sit here too.
#include <algorithm>
#include <cmath>
#include <string>

#include "actions/ActionManager.h"
#include "actions/rules/BadStatusDamage.h"
#include "actions/rules/CardModifiers.h"
#include "actions/rules/DamageFormula.h"
#include "actions/rules/FullCharge.h"
#include "actions/rules/HealAmount.h"
#include "battle/ActorParts.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/CharaManager.h"
#include "battle/EnemyInfoManager.h"
#include "battle/Status.h"
#include "battle/WRIFxManager.h"
#include "battle/records/CData.h"
#include "cards/SPManager.h"
#include "cards/records/CardKindGroups.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

namespace {

using ActorParts::CardOf;
using CardKindGroups::IsIn;
using LongLived::Shell;
using LongLived::Word;

using V = ITEM::VALUTYPE;

// A popup word "DEF-": the word translated, its sign kept.
std::string SignedWord(const Ref<GameManager>& gm, const std::string& word) {
    // back() on an empty string is undefined, so this test has to come first.
    if (word.empty()) return {};
    const char sign = word.back();
    if (sign != '+' && sign != '-') return Word(gm, word);
    // The sign isn't part of the lookup key: "DEF-" is looked up as "DEF" and the minus is put
    // back after the translation.
    return Word(gm, word.substr(0, word.size() - 1)) + sign;
}

// These kinds give guardLevels in GatherHitStats and are the ones SpendStandingCard uses up. A
// guard kind missing here would neither reach the damage rules nor lose a count.
bool IsGuardCard(ESPID k) {
    using enum ESPID;
    return IsIn(k, {BGURD, BSTEPGURD, BHIGHGURD, BMIGHTYGURD, BCRYONICS, BCENTINEL, BGAIASHELD});
}
bool IsDodgeCard(ESPID k) { return k == ESPID::BDODGE || k == ESPID::BMIRAGE; }

// ApplyBuffHit asks this before IsSupportKind: a stance card can be switched off again, so it is
// handled by its guard flag.
bool IsStanceKind(ESPID k) { return CardKindGroups::IsGuard(k) || CardKindGroups::IsGuardBForm(k); }

bool IsSupportKind(ESPID k) {
    using enum ESPID;
    return IsIn(k, {CHARGE,     FULLCHARGE, BUSTER, RAGE,  GUTS,  SACRIFICE, SAVE,  AIM,  ALLWAKEUP, ALLSAVEUP,
                    PROMINENCE, DISCHARGE,  RGALL,  SVALL, WKALL, AMALL,     SWALL, WAKE, TRANCE,    TARGET,
                    ANALYSE,    FULLTARGET, RGUP,   WKUP,  SVUP,  AMUP,      SWUP,  SWIFT});
}

// The debuff kinds whose roll a story scene may force.
bool IsSureDebuffRow(ESPID k) {
    using enum ESPID;
    return IsIn(k, {BOMTOUCH, DEATHTOUCH, VMFANG, HEATFANG, ICEFANG, VOLTFANG});
}

// The element attack of a character for a hit's element, with its net modifier.
float ElementAttack(const CData& c, const Status& s, CharaData::EELEMNT e) {
    using E = CharaData::EELEMNT;
    // Base, extra and net modifier are summed and, for five elements, floored at 0: 10 + 5 - 20
    // gives 0 for flame. Light and dark have no floor, so the same numbers stay at -5.
    auto sum = [&](int a, int x, V t) { return static_cast<float>(a + x + ActionManager::CalcBuffDebuff(s, t)); };
    switch (e) {
        case E::FLAME:
            return std::max(0.0f, sum(c.ELEMF_ATK, c.ELEMFX_ATK, V::ELEMF_ATK));
        case E::ICE:
            return std::max(0.0f, sum(c.ELEMI_ATK, c.ELEMIX_ATK, V::ELEMI_ATK));
        case E::VOLT:
            return std::max(0.0f, sum(c.ELEMV_ATK, c.ELEMVX_ATK, V::ELEMV_ATK));
        case E::WIND:
            return std::max(0.0f, sum(c.ELEMW_ATK, c.ELEMWX_ATK, V::ELEMW_ATK));
        case E::GROUND:
            return std::max(0.0f, sum(c.ELEMG_ATK, c.ELEMGX_ATK, V::ELEMG_ATK));
        case E::LIGHT:
            return sum(c.ELEML_ATK, c.ELEMLX_ATK, V::ELEML_ATK);
        case E::DARK:
            return sum(c.ELEMD_ATK, c.ELEMDX_ATK, V::ELEMD_ATK);
        default:
            return 0;
    }
}

// The first guard (or dodge) card held in guard mode that is not broken loses one count; used up at 0.
Ref<SPManager> SpendStandingCard(const Status& target, bool dodge) {
    // Returns the card that paid, so the caller can show the bonus at its place, or an empty
    // reference when none stood. One call takes one count from one card, even if several are held.
    for (const auto& go : target.SPPREFABs) {
        auto sp = CardOf(go);
        if (!sp || !sp->GURD_FLG || sp->BREAK_FLG) continue;
        if (dodge ? !IsDodgeCard(sp->eSPID) : !IsGuardCard(sp->eSPID)) continue;
        sp->GURD_COUNT -= 1;
        if (sp->txtLv) sp->txtLv->text = std::to_string(sp->GURD_COUNT);
        // Runs after the count is lowered and shown, so a card with one count left is used up by
        // this very hit.
        if (sp->GURD_COUNT <= 0) sp->UsePanel(true, false);
        return sp;
    }
    return {};
}

}  // namespace

// Gives one extra action point for a feat, once for as long as its flag stays up, and only to a
// character with TARGETFLG. The pointer to member lets every feat share these checks. Status and
// panel are raised together to keep their counts in step.
void ActionManager::GrantBonus(bool ActionManager::*flag, int kind, Vector3 at) {
    auto status = GetComponent<Status>();
    if (!status || !status->charaData || !status->charaData->TARGETFLG) return;
    // Points are refused once four are held, and the flag stays down in that case, so the same
    // feat can still pay after a reset.
    if (status->SELECTADD > 3 || this->*flag) return;
    this->*flag = true;
    status->SELECTADD += 1;
    if (auto card = ComponentOf<BcUiManager>(status->BCUI)) {
        card->SELECTADD += 1;
        card->UpdateSELECTADD(true, at, static_cast<ESELECTADD>(kind));
    }
}

// The hit in progress: the target, both actors' records, the attacker's and the target's stats, and the popup
// text and dodge the steps leave for the frame.
struct ActionManager::HitContext {
    // The struct lives for one CalcDamage call. It holds references into the card and both
    // characters, so steps that write HP, SP or the turn count change the live records and not
    // copies.
    bool flg;  // the target is a party member
    int seq;
    Ref<::BattleManager> bm;
    Ref<SPManager> card;
    Ref<Status> self, ts;   // the attacker's and the target's battle state
    Ref<ActionManager> ta;  // the target's runner
    Ref<::GameManager> gm;
    RandomSource& rng;
    SoulPanel& Data;
    CData& me;
    CData& you;
    Vector3 cardAt;
    bool partyAttacker = false;
    // The card's magnitude, or ExORMag when that is set to something other than 1.
    float mag = 1;
    // A, P, T and S are the attacker's effective ATK, PSY, TEC and SPD; D and Q are the target's
    // effective DEF and PSY.
    int A = 0, P = 0, T = 0, S = 0, D = 0, Q = 0;
    // E is the attack in the hit's element, H the healing counterpart, and F a factor that stays 1
    // for party attackers.
    float E = 0, H = 0, F = 0;
    int guardLevels = 0, dodgeLevels = 0;
    float range = 1;
    std::string text = {};
    bool dodged = false;
};

// Resolves one hit: checks the target, gathers stats into a HitContext, runs the branch for the
// hit's KIND and settles the target. The return value is the popup text; WR, debuff and eDAMGETYPE
// carry captions and colour type back to the caller. A missing actor, card or target gives an
// empty text and changes no HP.
std::string ActionManager::CalcDamage(bool flg, int seq, std::string& WR, std::string& debuff, int& eDAMGETYPE) {
    auto bm = Director();
    auto card = CardOf(SPact);
    auto self = GetComponent<Status>();
    if (!bm || !card || !self || !self->charaData) return {};
    const auto& side = flg ? bm->BCHARs : bm->BCHARENEMYs;
    if (seq < 0 || seq >= static_cast<int>(side.size()) || !side[seq]) {
        Debug::Log("CalcDamage: no target " + std::to_string(seq));
        return {};
    }
    Debug::Log("CalcDamage (flg, seq) = (" + std::to_string(flg) + ", " + std::to_string(seq) + ")");
    auto gm = Shell(GameManager);
    RandomSource& rng = Random::Source();
    SoulPanel& Data = card->Data;
    const Vector3 cardAt = SPact->transform()->position();

    // Common start.
    Data.TURN = BKTURN;
    // Only union cards and heals use the card's own Mag here; other cards start from 1.
    const float mag = card->blnUNION || Data.KIND == ::KIND::HEAL ? Data.Mag : 1.0f;
    // C is a member, and the helpers below as well as the effects they start read it, so it must
    // be set before any of them runs.
    C = side[seq];
    auto ts = C->GetComponent<Status>();
    auto ta = C->GetComponent<ActionManager>();
    if (!ts || !ts->charaData || !ta) return {};
    HitContext h{flg, seq, bm, card, self, ts, ta, gm, rng, Data, *self->charaData, *ts->charaData, cardAt};
    GatherHitStats(h, mag);

    switch (KIND) {
        case ::KIND::DMG:
        case ::KIND::DMG_DEBUFF:
            ApplyDamageHit(h, WR, debuff, eDAMGETYPE);
            break;
        case ::KIND::HEAL:
            ApplyHealHit(h);
            break;
        case ::KIND::BUF:
            ApplyBuffHit(h);
            break;
        case ::KIND::DEBUFF:
            ApplyDebuffHit(h);
            break;
        default:
            break;
    }

    // Common end.
    SettleStruckTarget(h);
    // A dodge wins over whatever text the branch left.
    return h.dodged ? Word(gm, "かいひ") : h.text;
}

// Fills the context with effective stats, meaning base plus extra plus the net of buffs and
// debuffs. It must run before the KIND branches, which read nothing but these results.
void ActionManager::GatherHitStats(HitContext& h, float mag) {
    const bool muteki = h.gm && h.gm->MUTEKI_DEBUG_MODE;
    const CData& me = h.me;
    const CData& you = h.you;
    h.partyAttacker = me.TARGETFLG;
    auto mine = [&](int base, int x, V t) {
        // In the debug mode hits on enemies use 30000 for the attacker's stats, and the two
        // defences of a party target become 10000 below.
        if (muteki && !h.flg) return 30000;
        return DamageFormula::EffectiveStat(base, x, CalcBuffDebuff(*h.self, t), ALT_FLG);
    };
    h.A = mine(me.ATK, me.ATKX, V::ATK);
    h.P = mine(me.PSY, me.PSYX, V::PSY);
    h.T = mine(me.TEC, me.TECX, V::TEC);
    h.S = mine(me.SPD, me.SPDX, V::SPD);
    h.D =
        muteki && h.flg ? 10000 : DamageFormula::EffectiveStat(you.DEF, you.DEFX, CalcBuffDebuff(*h.ts, V::DEF), false);
    h.Q =
        muteki && h.flg ? 10000 : DamageFormula::EffectiveStat(you.PSY, you.PSYX, CalcBuffDebuff(*h.ts, V::PSY), false);
    h.E = ElementAttack(me, *h.self, ELEMENT);
    h.H = static_cast<float>(me.ELEMH_ATK + me.ELEMHX_ATK + CalcBuffDebuff(*h.self, V::ELEMH_ATK));
    // An enemy's factor grows with the card's total: a TotalMag of 20 gives 20 / 10 + 1 = 3.
    h.F = h.partyAttacker ? 1.0f : h.Data.TotalMag / 10 + 1;
    for (const auto& go : h.ts->SPPREFABs) {
        auto sp = CardOf(go);
        if (!sp || !sp->GURD_FLG) continue;
        if (IsGuardCard(sp->eSPID)) h.guardLevels += sp->Data.LV;
        if (IsDodgeCard(sp->eSPID)) h.dodgeLevels += sp->Data.LV;
    }
    h.range = h.card->OWRange ? 0.5f : 1.0f;
    h.mag = mag;
    // 1 means no override; any other value replaces the magnitude instead of multiplying it.
    if (ExORMag != 1) {
        h.mag = ExORMag;
        Debug::Log("ExORMag " + std::to_string(ExORMag));
    }
}

// Shared by damage and debuff hits. The target's own runner plays the dodge and receives the
// bonus, not the attacker's. The effect moves to the scene canvas with its world position kept, so
// it doesn't follow the target as it steps aside.
void ActionManager::DodgeHit(HitContext& h) {
    StartCoroutine(TalkStart(C, CUT::ETALKTIMING::TALK_BATTLE_COOLs, 1, false, true));
    if (effect && h.bm->SceneCanvas) effect->transform()->SetParent(h.bm->SceneCanvas->transform(), true);
    h.ta->StartCoroutine(h.ta->Dodge());
    auto spent = SpendStandingCard(*h.ts, true);
    h.ta->GrantBonus(&ActionManager::Add_DodgeFlg, static_cast<int>(ESELECTADD::DODGE),
                     spent ? spent->gameObject()->transform()->position() : h.cardAt);
    h.dodged = true;
}

// ---- a damage hit ----

void ActionManager::ApplyDamageHit(HitContext& h, std::string& WR, std::string& debuff, int& eDAMGETYPE) {
    // The order matters: the input is taken while debuff still holds the incoming caption, the
    // gauge and reactions follow from the computed outcome, and HP changes last, so every earlier
    // step sees the target as it stood before the hit.
    eDAMGETYPE = static_cast<int>(h.Data.EDAMGETYPE);
    const DamageHit in = DamageInput(h, debuff);
    const DamageOutcome out = DamageFormula::Compute(in, h.rng);

    // A factor of exactly 1 is a neutral hit and shows no caption.
    if (out.WR != 1) ShowWeakness(h, out, WR);
    SayAttackLine(h);
    if (!h.flg && h.ts->BREAKTURN <= 0) FillBreakGauge(h, out);
    // Dodge and guard cards held by the target.
    bool guarded = false;
    // Dodge is asked first, so a hit spends a dodge card or a guard card but not both.
    if (out.dodged) {
        DodgeHit(h);
    } else if (out.guarded) {
        auto spent = SpendStandingCard(*h.ts, false);
        h.ta->GrantBonus(&ActionManager::Add_GurdFlg, static_cast<int>(ESELECTADD::GURD),
                         spent ? spent->gameObject()->transform()->position() : h.cardAt);
        guarded = true;
    }
    if (out.dirtyDebuff) ApplyDirtyDebuff(h);
    // The roll is skipped for a dodged hit and for one that arrived with the guard caption, so a
    // guarding target doesn't catch the card's debuff.
    if (in.debuffCard && !out.dodged && !in.guardCaptionIn) RollHitDebuff(h, out, debuff);
    if (out.critical) ShowCritical(h);
    DealDamage(h, out, guarded, debuff, eDAMGETYPE);
}

// Only reads, so the damage rules work on plain values and need no scene. A new input of the rules
// has to be filled in here, or it keeps its default.
DamageHit ActionManager::DamageInput(const HitContext& h, const std::string& debuff) const {
    const CData& me = h.me;
    const CData& you = h.you;
    DamageHit in;
    in.partyAttacker = h.partyAttacker;
    in.A = h.A, in.P = h.P, in.T = h.T, in.S = h.S, in.E = h.E, in.F = h.F;
    // Works from the base and extra values, so buffs and debuffs on TEC don't move the critical
    // threshold.
    in.critThreshold = DamageFormula::CriticalThreshold(me.TEC, me.TECX, me.LUK, me.LUKX, h.card->blnUNION,
                                                        h.card->eSPID == ESPID::HEADSHOT);
    in.openingBattle = h.bm->OpeningFLG_8;
    in.partyTarget = h.flg;
    in.D = h.D, in.Q = h.Q;
    in.weakCrushes = you.WEAKCRUSHs;
    in.weakElements = you.WEAKELEMENTs;
    in.broken = h.ts->BREAKTURN > 0;
    in.boss = you.TYPE == CharaData::ERACETYPE::ENEMY_BOSS;
    in.guardLevels = h.guardLevels;
    in.dodgeLevels = h.dodgeLevels;
    in.eSPID = h.card->eSPID;
    in.SPID = h.Data.SPID;
    in.status = SPSTATUS;
    in.type = h.Data.SPTYPE;
    in.element = ELEMENT;
    in.crush = CRUSH;
    in.debuffCard = KIND == ::KIND::DMG_DEBUFF;
    in.unionCard = h.card->blnUNION;
    in.mag = h.mag;
    in.TotalMag = h.Data.TotalMag;
    in.LV = h.Data.LV;
    in.TotalHit = h.Data.TotalHit;
    // Two different counts: TotalHit comes from the card's record, Totalhit from this runner, the
    // same one that coshit is compared with.
    in.Totalhit = Totalhit;
    in.BREAK = h.Data.BREAK;
    in.range = h.range;
    in.guardCaptionIn = debuff == Word(h.gm, "ガード");
    in.hit = hit;
    in.CHARGELV = CHARGELV;
    in.SDFLG = SDFLG;
    in.LINKD = LINKD;
    in.sbBonus = h.self->SBBONUS_FLG;
    in.deckCount = static_cast<int>(me.DECKs.size());
    in.mode = h.gm ? h.gm->GAMEMODE : EGAMEMODE::NORMAL;
    return in;
}

// The weakness outcome moves the card's count and is shown on the target.
void ActionManager::ShowWeakness(HitContext& h, const DamageOutcome& out, std::string& WR) {
    // Moves the turn count for this hit: from 3, a turnDelta of -1 leaves 2, while turnToZero
    // drops it to 0 whatever it was. A debuff set later in the same hit comes after this change.
    h.Data.TURN = out.turnToZero ? 0 : h.Data.TURN + out.turnDelta;
    WR = out.WRText;
    // The factor picks the look: 0 is invalid, above 1 is weak, and what remains, such as 0.5, is
    // resisted. The caption and the sound repeat the same split and must change with it.
    const Template* fx = out.WR == 0 ? &INVAILD_EFFECT : out.WR > 1 ? &WEAK_EFFECT : &REGIST_EFFECT;
    const char* caption = out.WR == 0 ? "INVALID" : out.WR > 1 ? "WEAK" : "REGIST";
    if (!fx->empty()) {
        wei = Instantiate(*fx, C->transform());
        if (wei) {
            if (auto w = wei->GetComponent<WRIFxManager>()) w->Set(Word(h.gm, caption));
            if (auto ps = wei->GetComponent<ParticleSystem>(); ps && h.bm->OP_FXFLG) ps->Play();
        }
    }
    if (out.WR == 0)
        PlayInvaildSE();
    else if (out.WR > 1)
        PlayWeakSE();
    else
        PlayRegistSE();
    if (out.WR > 1) GrantBonus(&ActionManager::Add_WeakFlg, static_cast<int>(ESELECTADD::WEAK), h.cardAt);
}

// A party attacker's attack line.
void ActionManager::SayAttackLine(const HitContext& h) {
    if (!h.partyAttacker || h.flg) return;
    // With blnMsgloop the line is started on each hit; otherwise blnMsgloopOne limits it to the
    // first. A union card speaks no line but still uses up that first chance.
    if (blnMsgloop) {
        if (!h.card->blnUNION)
            StartCoroutine(TalkStart(gameObject(), CUT::ETALKTIMING::TALK_BATTLE_ATTACKs, 0.7f, false, false));
    } else if (!blnMsgloopOne) {
        blnMsgloopOne = true;
        if (!h.card->blnUNION)
            StartCoroutine(TalkStart(gameObject(), CUT::ETALKTIMING::TALK_BATTLE_ATTACKs, 0.7f, false, false));
    }
}

// The break gauge of an unbroken enemy.
void ActionManager::FillBreakGauge(HitContext& h, const DamageOutcome& out) {
    // The comparison is with the exact text the damage rules return, so its spelling must match
    // theirs; a corrected spelling on one side alone would let invalid hits fill the gauge.
    h.ts->BREAK += out.WRText == "INVAILD" ? 0 : out.breakGain;
    auto info = ComponentOf<EnemyInfoManager>(h.bm->Info);
    if (info) info->SetBreak();
    // A gauge without capacity never fills: such an enemy doesn't break.
    if (h.ts->MAXBREAK > 0 && h.ts->BREAK >= h.ts->MAXBREAK) {
        // Shows a full gauge as exactly 100, even when the hit went past MAXBREAK.
        if (info) info->SetBreak(100);
        ShowBreak(h);
    }
}

// Breaks the target: its pending cards are taken back, its action is cancelled, and the effect,
// camera shake and sound follow. The bonus goes to the attacker.
void ActionManager::ShowBreak(HitContext& h) {
    const Ref<ActionManager>& ta = h.ta;
    for (const auto& go : ta->SP) {
        // Takes back only cards that are chosen, not yet used and not locked by a debuff; the
        // others stay as they are.
        auto sp = CardOf(go);
        if (sp && sp->blnSelect && !sp->blnUsed && !sp->DEBUFF_LOCK && sp->eSPID != ESPID::END) sp->TouchCancel();
    }
    ta->blnCancel = true;
    ta->LINKD = false;
    // Sorted by the time of choice after the cancelling above. Entries without a card count as
    // latest and sink to the end, and the stable sort keeps the order of equal times.
    std::stable_sort(ta->SP.begin(), ta->SP.end(), [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
        auto sa = CardOf(a), sb = CardOf(b);
        return (sa ? sa->timeSelectedTime : DateTime::MaxValue()) < (sb ? sb->timeSelectedTime : DateTime::MaxValue());
    });
    h.bm->StartCoroutine(h.bm->WaitSlow_2(0.2f, 0.4f));
    if (!ta->BREAKFXPrefab.empty()) {
        ta->BREAKFX = Instantiate(ta->BREAKFXPrefab, C->transform());
        if (ta->BREAKFX) {
            ta->BREAKFX->transform()->localPosition = {0, 0, 0};
            if (auto w = ta->BREAKFX->GetComponent<WRIFxManager>()) w->Set(Word(h.gm, "BREAK"));
            if (auto ps = ta->BREAKFX->GetComponent<ParticleSystem>(); ps && h.bm->OP_FXFLG) ps->Play();
        }
    }
    // Once above 0, ApplyDamageHit stops filling the gauge and the damage rules are told that the
    // target is broken.
    h.ts->BREAKTURN += 1;
    ShakeCamera(0.4f, 60, 50);
    GrantBonus(&ActionManager::Add_BurstFlg, static_cast<int>(ESELECTADD::BREAK), h.cardAt);
    if (audioSource && BREAKSE) audioSource->PlayOneShot(BREAKSE, h.gm ? h.gm->GetVolume(1) : 1);
    Debug::Log(h.you.NAME + "がブレイク！行動キャンセル");
}

// A dirty hit's stat-down.
void ActionManager::ApplyDirtyDebuff(const HitContext& h) {
    h.bm->StartCoroutine(h.bm->WaitSlow_2(0.2f, 0.4f));
    AddDebuffBonus();
    // Each modifier is both set on the target and shown, at its own height so that the words of
    // one hit don't cover each other.
    for (const CardModifier& m : CardModifiers::DirtyDebuff(h.Data.SPID)) {
        SetBuffDebuff(CharaData::EBUFFCATEGORY::DEBUFF, C, m.type, m.turns, 8);
        PopOther(h.flg, h.seq, SignedWord(h.gm, m.word), ::KIND::DEBUFF, 0.3f, m.y, 1.8f, 26, 0.05f);
    }
}

// A damage-with-debuff card's roll.
void ActionManager::RollHitDebuff(const HitContext& h, const DamageOutcome& out, std::string& debuff) {
    bool applies = out.debuffApplies;
    // The item check comes before the scene's forcing, so a scene that forces the debuff overrides
    // it.
    if (h.card->eSPID == ESPID::DEATHTOUCH && h.flg && h.you.ACCE_1.ITEMID == 3087) applies = false;
    if (!applies && IsSureDebuffRow(h.Data.SPID) && h.bm->CUTSUB_FLG && h.bm->CUTDATASUB &&
        static_cast<int>(h.bm->CUTDATASUB->CID) == 3) {
        Debug::Log("イベント強制毒付与!");
        applies = true;
    }
    // Without a success the caller's debuff text is left as it came in.
    if (applies) debuff = SetDEBUFF(h.flg, h.seq, C);
}

// A critical hit.
void ActionManager::ShowCritical(const HitContext& h) {
    if (h.bm->OP_FXFLG && !CriticalFX.empty()) {
        if (auto fx = Instantiate(CriticalFX, C->transform())) {
            fx->transform()->localPosition = {0, 0, 0};
            // Made under the target to take its place, then moved to the director's object with
            // the world position kept, so the target's jump doesn't carry it along.
            fx->transform()->SetParent(h.bm->gameObject()->transform(), true);
            if (auto ps = fx->GetComponent<ParticleSystem>()) ps->Play();
        }
    }
    ShakeCamera(0.2f, 100, 60);
    h.bm->StartCoroutine(h.bm->CoPPS(0.2f));
    GrantBonus(&ActionManager::Add_CriticalFlg, static_cast<int>(ESELECTADD::CRITICAL), h.cardAt);
}

void ActionManager::DealDamage(HitContext& h, const DamageOutcome& out, bool guarded, std::string& debuff,
                               int& eDAMGETYPE) {
    CData& you = h.you;
    float damage = out.damage;
    if (!h.partyAttacker && h.flg && damage > 0)
        StartCoroutine(TalkStart(C, CUT::ETALKTIMING::TALK_BATTLE_DAMAGEs, 0.2f, false, true));
    // The score takes the damage before the tutorial limit below, so it can exceed the number
    // shown.
    if (h.partyAttacker) h.bm->SCORE += static_cast<int>(damage);
    {
        auto cm = ComponentOf<::CharaManager>(h.bm->CharaManager);
        DamageFormula::Tutorial t{h.bm->TR_ALTANATION_FLG, h.bm->TR_ALTANATION2_FLG, h.bm->TR_ALTANATION3_FLG,
                                  cm ? cm->Wave : 0};
        damage = DamageFormula::TutorialClamp(damage, t, h.flg, you.HP, ALT_FLG, h.card->eSPID);
    }
    // The popup truncates, so 57.9 is shown as 57, while ApplyHP receives the untruncated value.
    const int d = static_cast<int>(damage);
    h.text = std::to_string(d);
    const int hpBefore = you.HP;
    // Must come before HP is written: the reactions and the camera depend on what the target had
    // before the hit.
    ShowStruck(h, out, damage, hpBefore);
    const auto hp = DamageFormula::ApplyHP(you.HP, damage, coshit, Totalhit, h.ta->DEATHFLG);
    // A target felled before the last hit is marked, and the mark is fed back into ApplyHP on the
    // hits that follow.
    if (hp.death && coshit < Totalhit) {
        h.ta->DEATHFLG = true;
        Debug::Log("オーバーキル！");
    }
    you.HP = hp.HP;
    if (guarded) {
        debuff = Word(h.gm, "ぼうぎょ");
        eDAMGETYPE = static_cast<int>(EDAMGETYPE::GURD);
        // A member who survived plays the guard pose; one who fell gets only the guard effect, so
        // the pose doesn't cover the fall.
        if (h.flg) h.ta->StartCoroutine(h.ta->Gurd(you.HP > 0));
    }
    if (!h.flg && you.HP == 0 && damage > 0)
        GrantBonus(&ActionManager::Add_FinishFlg, static_cast<int>(ESELECTADD::FINISH), h.cardAt);
}

// Hit reaction and the hit counter, and the camera's shake for a party member's heavy loss.
void ActionManager::ShowStruck(const HitContext& h, const DamageOutcome& out, float damage, int hpBefore) {
    const int d = static_cast<int>(damage);
    // Range hits add to the total but don't drive the hit counter. Otherwise a target with HP left
    // gets counter and reaction, and one already at 0 gets just the counter, passed as finished.
    if (Range) {
        if (!h.flg) {
            StartCoroutine(HitStop(C, JumpDuration + 0.1f));
            ReactToHit(h);
        }
        if (blnShakeflg) ShakeCamera(ShakeDuration, ShakeStrentgh, ShakeVibration);
        totaldmg += d;
    } else if (hpBefore != 0) {
        totaldmg += d;
        if (h.partyAttacker) h.bm->ShowHitCounter(hit, totaldmg, coshit >= Totalhit, out.multiplier, LINKD);
        if (!h.flg) {
            StartCoroutine(HitStop(C, JumpDuration + 0.1f));
            ReactToHit(h);
        }
        if (blnShakeflg) ShakeCamera(ShakeDuration, ShakeStrentgh, ShakeVibration);
    } else if (h.partyAttacker) {
        totaldmg += d;
        h.bm->ShowHitCounter(hit, totaldmg, true, out.multiplier, LINKD);
    }
    // A blow that takes all remaining HP shakes hardest. Below that, a loss above 30 percent of
    // MAXHP shakes too: with 200, a hit of 70 does (0.35) and one of 50 doesn't (0.25).
    if (h.flg && damage > 0) {
        if (d >= hpBefore)
            ShakeCamera(0.6f, 70, 60);
        else if (h.you.MAXHP > 0 && damage / static_cast<float>(h.you.MAXHP) > 0.3f)
            out.critical ? ShakeCamera(0.5f, 80, 50) : ShakeCamera(0.5f, 50, 30);
    }
}

// The struck enemy's jump and turn.
void ActionManager::ReactToHit(const HitContext& h) {
    if (blnJumpflg) {
        // Raised for the length of the jump and handed to SetOnDamageCancel on landing. The
        // callback owns its own reference, because C may name another target by then.
        h.ta->blnOnDamageCancel = true;
        Ref<ActionManager> target = h.ta;
        auto landed = [target] {
            if (target) target->SetOnDamageCancel();
        };
        // The jump ends at the battle position and not at the current one, so quick hits in a row
        // can't push the enemy away from its place.
        Tween::LocalJump(C->transform(), h.ts->BATTLEPOS_LIVE, JumpY, 1, JumpDuration)
            .SetEase(Ease::Linear)
            .OnComplete(landed);
    }
    if (blnRotateflg) Tween::LocalRotate(C->transform(), {0, 0, RotateZ}, RotateDuration, RotateMode::FastBeyond360);
}

// ---- heal, buff and debuff hits ----

void ActionManager::ApplyHealHit(HitContext& h) {
    CData& you = h.you;
    HealInput in;
    in.eSPID = h.card->eSPID;
    in.P = h.P;
    in.H = h.H;
    in.mag = h.mag;
    in.range = h.range;
    in.LV = h.Data.LV;
    in.TotalHit = h.Data.TotalHit;
    in.coshit = coshit;
    in.TotalMag = h.Data.TotalMag;
    in.VALUE = h.Data.VALUE;
    in.sbBonus = h.self->SBBONUS_FLG;
    in.deckCount = static_cast<int>(h.me.DECKs.size());
    const float finalMag = HealAmount::Mag(in);
    const int amount = HealAmount::Compute(in, h.rng);
    // A magnitude of 0 leaves the popup empty and also skips the clearing that CLEARMIND does.
    if (finalMag != 0) {
        h.text = std::to_string(amount);
        Debug::Log(you.NAME + "を" + h.text + "回復");
        if (h.card->eSPID == ESPID::CLEARMIND) {
            h.ta->ClearDebuff();
            PopOther(h.flg, h.seq, "CLEAR", ::KIND::BUF, 0.2f, 0, 1.8f, 26, 0.05f);
        }
    }
    if (h.partyAttacker && h.flg && !h.card->blnUNION)
        StartCoroutine(TalkStart(gameObject(), CUT::ETALKTIMING::TALK_BATTLE_SUPPORTs, 0.7f, false, false));
    const int maxHP = you.MAXHP + you.HPX;
    // Tested before HP is raised: a member already full earns the healer no bonus, and after the
    // next step this could no longer be told.
    if (h.flg && you.HP < maxHP && amount > 0)
        GrantBonus(&ActionManager::Add_HealFlg, static_cast<int>(ESELECTADD::HEAL), h.cardAt);
    you.HP = HealAmount::Apply(you.HP, amount, maxHP);
}

// A stance card whose guard flag is down was just switched off, so it shows the release word and
// sets nothing. Other cards apply the modifiers their rules return.
void ActionManager::ApplyBuffHit(HitContext& h) {
    const Ref<SPManager>& card = h.card;
    auto apply = [&](const std::vector<CardModifier>& mods) {
        for (const CardModifier& m : mods) {
            const ::KIND kind = m.debuffPopup ? ::KIND::DEBUFF : ::KIND::BUF;
            PopOther(h.flg, h.seq, SignedWord(h.gm, m.word), kind, 0, m.y, 1.8f, 26, 0.05f);
            // A modifier with its own turns keeps them, and one with 0 takes the card's count:
            // with TURN 3 it lasts 3. onUser sends it to the attacker instead of the target.
            SetBuffDebuff(m.category, m.onUser ? gameObject() : C, m.type, m.turns > 0 ? m.turns : h.Data.TURN, m.rate);
        }
    };
    if (IsStanceKind(card->eSPID)) {
        if (!card->GURD_FLG) {
            h.text = Word(h.gm, "かいじょ");
        } else {
            h.text = h.gm ? h.gm->ConvT_SBName(h.Data.SPID_EXCHANGE) : std::string{};
            apply(CardModifiers::Stance(card->eSPID, h.Data.VALUE, h.Data.LV));
        }
    } else if (IsSupportKind(card->eSPID)) {
        apply(CardModifiers::Support(card->eSPID, h.Data.VALUE, h.Data.LV));
        const bool full = card->eSPID == ESPID::FULLCHARGE || card->eSPID == ESPID::FULLTARGET;
        if (h.partyAttacker && full) {
            // The raise may be more than one point, so the panel is stepped one by one: going from
            // 1 to 4 shows three additions. Setting Add_BuffFlg by hand keeps GrantBonus from
            // paying the same feat again.
            const int before = h.self->SELECTADD;
            h.self->SELECTADD = FullCharge::RaiseSelectAdd(before);
            Add_BuffFlg = true;
            if (auto ui = ComponentOf<BcUiManager>(h.self->BCUI))
                for (int i = before; i < h.self->SELECTADD; ++i) {
                    ui->SELECTADD += 1;
                    ui->UpdateSELECTADD(true, h.cardAt, ESELECTADD::CHARGE);
                }
        } else if (h.partyAttacker) {
            GrantBonus(&ActionManager::Add_BuffFlg, static_cast<int>(ESELECTADD::CHARGE), h.cardAt);
        } else if (card->eSPID == ESPID::FULLCHARGE) {
            // For an enemy user the card changes what it is weak to, so the info panel has to be
            // given the data again or it would show the old weaknesses.
            FullCharge::SwapWeaknesses(h.me.WEAKCRUSHs, h.me.WEAKELEMENTs);
            if (auto info = ComponentOf<EnemyInfoManager>(h.bm->Info)) info->SetData(gameObject());
        }
    }
}

void ActionManager::ApplyDebuffHit(HitContext& h) {
    using enum ESPID;
    CData& you = h.you;
    const ESPID k = h.card->eSPID;
    if (IsIn(k, {FIRE, FROZEN, SHOCK, PPOISON, SOULWORM})) {
        // For these five kinds any held dodge card is enough to avoid the status; there is no roll
        // here.
        if (h.dodgeLevels >= 1)
            DodgeHit(h);
        else
            h.text = SetDEBUFF(h.flg, h.seq, C);
    } else if (k == TTABENOKOSHI) {
        // Puts TURN slip cards at the front of the target's temporary deck, ahead of what is
        // there, each with this card's level; RECIVEHANDADD records the same number.
        for (int i = 0; i < h.Data.TURN; ++i)
            h.ts->TMPDECKs.insert(h.ts->TMPDECKs.begin(), SPOWData(ESPID::DSLIP, h.Data.LV, ESPTYPE::NORMAL));
        h.ts->RECIVEHANDADD = h.Data.TURN;
        h.text = Word(h.gm, "スリップ") + std::to_string(h.Data.TURN);
    } else {
        BadStatusTarget t{you.HP, you.MAXHP + you.HPX, you.SP, you.MAXSP};
        const BadStatusResult r = BadStatusDamage::Compute(k, h.Data.LV, h.card->DEBUFF_LOCK, t, h.rng);
        // A kind the rule doesn't handle leaves HP, SP and text untouched.
        if (r.handled) {
            you.HP = r.HP;
            you.SP = r.SP;
            h.text = r.text;
        }
    }
}

// The target's card shows its HP (and a member's SP); a target that falls goes to death handling, and the
// last enemy of the last wave to the win.
void ActionManager::SettleStruckTarget(const HitContext& h) {
    CData& you = h.you;
    if (auto ui = ComponentOf<BcUiManager>(h.ts->BCUI)) {
        ui->HP = you.HP;
        if (h.flg) ui->SP = you.SP;
    }
    // The DEATH test keeps a later hit of the same card from sending the fallen target to death
    // handling again.
    if (you.DEATH || you.HP != 0) return;
    if (!h.flg) TargetChange = true;
    Debug::Log(you.NAME + "はたおれた");
    h.ta->DoDeath(false, false, false);
    // A member felled by a debuff is counted as done with its turn, and the director is told to go
    // on; otherwise the turn could wait for an actor that no longer acts.
    if (h.flg && KIND == ::KIND::DEBUFF) {
        h.bm->TurnEndCharCount += 1;
        h.bm->StartActionFlg = true;
    }
    // The list of living enemies must be refreshed before it is tested for being empty. Without a
    // CharaManager the current wave counts as the last.
    h.bm->UPDLiveSEQ();
    auto cm = ComponentOf<::CharaManager>(h.bm->CharaManager);
    if (h.bm->LiveEnemySEQs.empty() && (!cm || cm->Wave == cm->WaveALL)) {
        h.bm->StartCoroutine(h.bm->WaitSlow(true, 0.1f, 0.2f));
        SetAnimTrigger("READY");
        // The ready pose cuts the card's motion short, and with it the action event at its end: a member
        // still acting ends its action here, so its return lets the director start the win.
        if (PartyActor() && acting_) EndWithNoEnemyLeft();
    }
}

// ---- the struck actor's reactions ----

Routine ActionManager::Dodge() {
    // The height is stored before the wait, while the actor still stands where the dodge found it.
    cY = gameObject()->transform()->localPosition.y;
    ActionFlg_DODGE = true;
    co_await NextFrame();
    SetAnimTrigger("DODGE2");
    auto gm = Shell(GameManager);
    if (audioSource && DodgeSE) audioSource->PlayOneShot(DodgeSE, gm ? gm->GetVolume(1) : 1);
}

Routine ActionManager::LinkDodge() {
    cY = gameObject()->transform()->localPosition.y;
    ActionFlg_DODGE = true;
    co_await NextFrame();
    auto bm = Director();
    const int links = bm ? bm->LINKCOUNT : 0;
    // The second link takes the second motion and the first link the first; any other count picks
    // one of the two at random with even odds.
    if (links == 2)
        SetAnimTrigger("LINKDODGE2");
    else if (links == 1 || Random::Range(0.0f, 1.0f) > 0.5f)
        SetAnimTrigger("LINKDODGE");
    else
        SetAnimTrigger("LINKDODGE2");
}

Routine ActionManager::Gurd(bool anim) {
    co_await NextFrame();
    if (anim)
        SetAnimTrigger("GURD");
    else
        Event_GURD();
    auto gm = Shell(GameManager);
    if (audioSource && GurdSE) audioSource->PlayOneShot(GurdSE, gm ? gm->GetVolume(1) : 1);
}

void ActionManager::Event_GURD() { StartCoroutine(PlayGurd()); }

Routine ActionManager::PlayGurd() {
    co_await NextFrame();
    auto bm = Director();
    if (!bm || !bm->OP_FXFLG || GURDFXprefab.empty()) co_return;
    // Made under the actor so that the offset is relative to it, then moved to the scene canvas
    // with its world position kept.
    GURDFX = Instantiate(GURDFXprefab, gameObject()->transform());
    if (!GURDFX) co_return;
    GURDFX->transform()->localPosition = {-50, 0, 0};
    if (bm->SceneCanvas) GURDFX->transform()->SetParent(bm->SceneCanvas->transform(), true);
    if (auto ps = GURDFX->GetComponent<ParticleSystem>()) ps->Play();
}
