// One hit of the card in play on one target: the scene around the damage rules (DamageFormula, HealAmount,
// CardModifiers, BadStatusDamage, FullCharge). It gathers the stats, applies what the rules say to HP, break
// gauge, guard and dodge cards and the modifier lists, starts the presentation and hands a fallen target to
// death handling. The guard and dodge reactions of the struck actor sit here too.
#include <algorithm>
#include <cmath>
#include <string>

#include "actions/ActionLookups.h"
#include "actions/ActionManager.h"
#include "actions/rules/BadStatusDamage.h"
#include "actions/rules/CardModifiers.h"
#include "actions/rules/DamageFormula.h"
#include "actions/rules/FullCharge.h"
#include "actions/rules/HealAmount.h"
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

namespace {

using action_lookup::CardOf;
using action_lookup::IsIn;
using action_lookup::Shell;
using action_lookup::Word;

using V = ITEM::VALUTYPE;

// A popup word "DEF-": the word translated, its sign kept.
std::string SignedWord(const Ref<GameManager>& gm, const std::string& word) {
    if (word.empty()) return {};
    const char sign = word.back();
    if (sign != '+' && sign != '-') return Word(gm, word);
    return Word(gm, word.substr(0, word.size() - 1)) + sign;
}

bool IsGuardCard(ESPID k) {
    using enum ESPID;
    return IsIn(k, {BGURD, BSTEPGURD, BHIGHGURD, BMIGHTYGURD, BCRYONICS, BCENTINEL, BGAIASHELD});
}
bool IsDodgeCard(ESPID k) { return k == ESPID::BDODGE || k == ESPID::BMIRAGE; }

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
    for (const auto& go : target.SPPREFABs) {
        auto sp = CardOf(go);
        if (!sp || !sp->GURD_FLG || sp->BREAK_FLG) continue;
        if (dodge ? !IsDodgeCard(sp->eSPID) : !IsGuardCard(sp->eSPID)) continue;
        sp->GURD_COUNT -= 1;
        if (sp->txtLv) sp->txtLv->text = std::to_string(sp->GURD_COUNT);
        if (sp->GURD_COUNT <= 0) sp->UsePanel(true, false);
        return sp;
    }
    return {};
}

}  // namespace

void ActionManager::GrantBonus(bool ActionManager::*flag, int kind, Vector3 at) {
    auto status = GetComponent<Status>();
    if (!status || !status->charaData || !status->charaData->TARGETFLG) return;
    if (status->SELECTADD > 3 || this->*flag) return;
    this->*flag = true;
    status->SELECTADD += 1;
    if (auto card = ComponentOf<BcUiManager>(status->BCUI)) {
        card->SELECTADD += 1;
        card->UpdateSELECTADD(true, at, static_cast<ESELECTADD>(kind));
    }
}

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
    float mag = card->blnUNION || Data.KIND == ::KIND::HEAL ? Data.Mag : 1.0f;
    C = side[seq];
    auto ts = C->GetComponent<Status>();
    auto ta = C->GetComponent<ActionManager>();
    if (!ts || !ts->charaData || !ta) return {};
    CData& me = *self->charaData;
    CData& you = *ts->charaData;
    const bool partyAttacker = me.TARGETFLG;
    const bool muteki = gm && gm->MUTEKI_DEBUG_MODE;
    auto mine = [&](int base, int x, V t) {
        if (muteki && !flg) return 30000;
        return DamageFormula::EffectiveStat(base, x, CalcBuffDebuff(*self, t), ALT_FLG);
    };
    const int A = mine(me.ATK, me.ATKX, V::ATK), P = mine(me.PSY, me.PSYX, V::PSY), T = mine(me.TEC, me.TECX, V::TEC),
              S = mine(me.SPD, me.SPDX, V::SPD);
    const int D =
        muteki && flg ? 10000 : DamageFormula::EffectiveStat(you.DEF, you.DEFX, CalcBuffDebuff(*ts, V::DEF), false);
    const int Q =
        muteki && flg ? 10000 : DamageFormula::EffectiveStat(you.PSY, you.PSYX, CalcBuffDebuff(*ts, V::PSY), false);
    const float E = ElementAttack(me, *self, ELEMENT);
    const float H = static_cast<float>(me.ELEMH_ATK + me.ELEMHX_ATK + CalcBuffDebuff(*self, V::ELEMH_ATK));
    const float F = partyAttacker ? 1.0f : Data.TotalMag / 10 + 1;
    int guardLevels = 0, dodgeLevels = 0;
    for (const auto& go : ts->SPPREFABs) {
        auto sp = CardOf(go);
        if (!sp || !sp->GURD_FLG) continue;
        if (IsGuardCard(sp->eSPID)) guardLevels += sp->Data.LV;
        if (IsDodgeCard(sp->eSPID)) dodgeLevels += sp->Data.LV;
    }
    const float range = card->OWRange ? 0.5f : 1.0f;
    if (ExORMag != 1) {
        mag = ExORMag;
        Debug::Log("ExORMag " + std::to_string(ExORMag));
    }

    std::string text;
    bool dodged = false;
    auto dodge = [&] {
        StartCoroutine(TalkStart(C, CUT::ETALKTIMING::TALK_BATTLE_COOLs, 1, false, true));
        if (effect && bm->SceneCanvas) effect->transform()->SetParent(bm->SceneCanvas->transform(), true);
        ta->StartCoroutine(ta->Dodge());
        auto spent = SpendStandingCard(*ts, true);
        ta->GrantBonus(&ActionManager::Add_DodgeFlg, static_cast<int>(ESELECTADD::DODGE),
                       spent ? spent->gameObject()->transform()->position() : cardAt);
        dodged = true;
    };

    switch (KIND) {
        case ::KIND::DMG:
        case ::KIND::DMG_DEBUFF: {
            eDAMGETYPE = static_cast<int>(Data.EDAMGETYPE);
            DamageHit h;
            h.partyAttacker = partyAttacker;
            h.A = A, h.P = P, h.T = T, h.S = S, h.E = E, h.F = F;
            h.critThreshold = DamageFormula::CriticalThreshold(me.TEC, me.TECX, me.LUK, me.LUKX, card->blnUNION,
                                                               card->eSPID == ESPID::HEADSHOT);
            h.openingBattle = bm->OpeningFLG_8;
            h.partyTarget = flg;
            h.D = D, h.Q = Q;
            h.weakCrushes = you.WEAKCRUSHs;
            h.weakElements = you.WEAKELEMENTs;
            h.broken = ts->BREAKTURN > 0;
            h.boss = you.TYPE == CharaData::ERACETYPE::ENEMY_BOSS;
            h.guardLevels = guardLevels;
            h.dodgeLevels = dodgeLevels;
            h.eSPID = card->eSPID;
            h.SPID = Data.SPID;
            h.status = SPSTATUS;
            h.type = Data.SPTYPE;
            h.element = ELEMENT;
            h.crush = CRUSH;
            h.debuffCard = KIND == ::KIND::DMG_DEBUFF;
            h.unionCard = card->blnUNION;
            h.mag = mag;
            h.TotalMag = Data.TotalMag;
            h.LV = Data.LV;
            h.TotalHit = Data.TotalHit;
            h.Totalhit = Totalhit;
            h.BREAK = Data.BREAK;
            h.range = range;
            h.guardCaptionIn = debuff == Word(gm, "ガード");
            h.hit = hit;
            h.CHARGELV = CHARGELV;
            h.SDFLG = SDFLG;
            h.LINKD = LINKD;
            h.sbBonus = self->SBBONUS_FLG;
            h.deckCount = static_cast<int>(me.DECKs.size());
            h.mode = gm ? gm->GAMEMODE : EGAMEMODE::NORMAL;
            const DamageOutcome out = DamageFormula::Compute(h, rng);

            // The weakness outcome moves the card's count and is shown on the target.
            if (out.WR != 1) {
                Data.TURN = out.turnToZero ? 0 : Data.TURN + out.turnDelta;
                WR = out.WRText;
                const Template* fx = out.WR == 0 ? &INVAILD_EFFECT : out.WR > 1 ? &WEAK_EFFECT : &REGIST_EFFECT;
                const char* caption = out.WR == 0 ? "INVALID" : out.WR > 1 ? "WEAK" : "REGIST";
                if (!fx->empty() && fx->registered()) {
                    wei = Instantiate(*fx, C->transform());
                    if (wei) {
                        if (auto w = wei->GetComponent<WRIFxManager>()) w->Set(Word(gm, caption));
                        if (auto ps = wei->GetComponent<ParticleSystem>(); ps && bm->OP_FXFLG) ps->Play();
                    }
                }
                if (out.WR == 0)
                    PlayInvaildSE();
                else if (out.WR > 1)
                    PlayWeakSE();
                else
                    PlayRegistSE();
                if (out.WR > 1) GrantBonus(&ActionManager::Add_WeakFlg, static_cast<int>(ESELECTADD::WEAK), cardAt);
            }
            // A party attacker's attack line.
            if (partyAttacker && !flg) {
                if (blnMsgloop) {
                    if (!card->blnUNION)
                        StartCoroutine(
                            TalkStart(gameObject(), CUT::ETALKTIMING::TALK_BATTLE_ATTACKs, 0.7f, false, false));
                } else if (!blnMsgloopOne) {
                    blnMsgloopOne = true;
                    if (!card->blnUNION)
                        StartCoroutine(
                            TalkStart(gameObject(), CUT::ETALKTIMING::TALK_BATTLE_ATTACKs, 0.7f, false, false));
                }
            }
            // The break gauge of an unbroken enemy.
            if (!flg && ts->BREAKTURN <= 0) {
                ts->BREAK += out.WRText == "INVAILD" ? 0 : out.breakGain;
                auto info = ComponentOf<EnemyInfoManager>(bm->Info);
                if (info) info->SetBreak();
                // A gauge without capacity never fills: such an enemy doesn't break.
                if (ts->MAXBREAK > 0 && ts->BREAK >= ts->MAXBREAK) {
                    if (info) info->SetBreak(100);
                    for (const auto& go : ta->SP) {
                        auto sp = CardOf(go);
                        if (sp && sp->blnSelect && !sp->blnUsed && !sp->DEBUFF_LOCK && sp->eSPID != ESPID::END)
                            sp->TouchCancel();
                    }
                    ta->blnCancel = true;
                    ta->LINKD = false;
                    std::stable_sort(ta->SP.begin(), ta->SP.end(),
                                     [](const Ref<GameObject>& a, const Ref<GameObject>& b) {
                                         auto sa = CardOf(a), sb = CardOf(b);
                                         return (sa ? sa->timeSelectedTime : DateTime::MaxValue()) <
                                                (sb ? sb->timeSelectedTime : DateTime::MaxValue());
                                     });
                    bm->StartCoroutine(bm->WaitSlow_2(0.2f, 0.4f));
                    if (!ta->BREAKFXPrefab.empty() && ta->BREAKFXPrefab.registered()) {
                        ta->BREAKFX = Instantiate(ta->BREAKFXPrefab, C->transform());
                        if (ta->BREAKFX) {
                            ta->BREAKFX->transform()->localPosition = {0, 0, 0};
                            if (auto ps = ta->BREAKFX->GetComponent<ParticleSystem>(); ps && bm->OP_FXFLG) ps->Play();
                        }
                    }
                    ts->BREAKTURN += 1;
                    ShakeCamera(0.4f, 60, 50);
                    GrantBonus(&ActionManager::Add_BurstFlg, static_cast<int>(ESELECTADD::BREAK), cardAt);
                    if (audioSource && BREAKSE) audioSource->PlayOneShot(BREAKSE, gm ? gm->GetVolume(1) : 1);
                    Debug::Log(you.NAME + "がブレイク！行動キャンセル");
                }
            }
            // Dodge and guard cards held by the target.
            bool guarded = false;
            if (out.dodged) {
                dodge();
            } else if (out.guarded) {
                auto spent = SpendStandingCard(*ts, false);
                ta->GrantBonus(&ActionManager::Add_GurdFlg, static_cast<int>(ESELECTADD::GURD),
                               spent ? spent->gameObject()->transform()->position() : cardAt);
                guarded = true;
            }
            // A dirty hit's stat-down.
            if (out.dirtyDebuff) {
                bm->StartCoroutine(bm->WaitSlow_2(0.2f, 0.4f));
                AddDebuffBonus();
                for (const CardModifier& m : CardModifiers::DirtyDebuff(Data.SPID)) {
                    SetBuffDebuff(CharaData::EBUFFCATEGORY::DEBUFF, C, m.type, m.turns, 8);
                    PopOther(flg, seq, SignedWord(gm, m.word), ::KIND::DEBUFF, 0.3f, m.y, 1.8f, 26, 0.05f);
                }
            }
            // A damage-with-debuff card's roll.
            if (h.debuffCard && !out.dodged && !h.guardCaptionIn) {
                bool applies = out.debuffApplies;
                if (card->eSPID == ESPID::DEATHTOUCH && flg && you.ACCE_1.ITEMID == 3087) applies = false;
                if (!applies && IsSureDebuffRow(Data.SPID) && bm->CUTSUB_FLG && bm->CUTDATASUB &&
                    static_cast<int>(bm->CUTDATASUB->CID) == 3) {
                    Debug::Log("イベント強制毒付与!");
                    applies = true;
                }
                if (applies) debuff = SetDEBUFF(flg, seq, C);
            }
            // A critical hit.
            if (out.critical) {
                if (bm->OP_FXFLG && !CriticalFX.empty() && CriticalFX.registered()) {
                    if (auto fx = Instantiate(CriticalFX, C->transform())) {
                        fx->transform()->localPosition = {0, 0, 0};
                        fx->transform()->SetParent(bm->gameObject()->transform(), true);
                        if (auto ps = fx->GetComponent<ParticleSystem>()) ps->Play();
                    }
                }
                ShakeCamera(0.2f, 100, 60);
                bm->StartCoroutine(bm->CoPPS(0.2f));
                GrantBonus(&ActionManager::Add_CriticalFlg, static_cast<int>(ESELECTADD::CRITICAL), cardAt);
            }
            float damage = out.damage;
            if (!partyAttacker && flg && damage > 0)
                StartCoroutine(TalkStart(C, CUT::ETALKTIMING::TALK_BATTLE_DAMAGEs, 0.2f, false, true));
            if (partyAttacker) bm->SCORE += static_cast<int>(damage);
            {
                auto cm = ComponentOf<::CharaManager>(bm->CharaManager);
                DamageFormula::Tutorial t{bm->TR_ALTANATION_FLG, bm->TR_ALTANATION2_FLG, bm->TR_ALTANATION3_FLG,
                                          cm ? cm->Wave : 0};
                damage = DamageFormula::TutorialClamp(damage, t, flg, you.HP, ALT_FLG, card->eSPID);
            }
            const int d = static_cast<int>(damage);
            text = std::to_string(d);
            // Hit reaction and the hit counter.
            const int hpBefore = you.HP;
            auto react = [&] {
                if (blnJumpflg) {
                    ta->blnOnDamageCancel = true;
                    Ref<ActionManager> target = ta;
                    auto landed = [target] {
                        if (target) target->SetOnDamageCancel();
                    };
                    Tween::LocalJump(C->transform(), ts->BATTLEPOS_LIVE, JumpY, 1, JumpDuration)
                        .SetEase(Ease::Linear)
                        .OnComplete(landed);
                }
                if (blnRotateflg)
                    Tween::LocalRotate(C->transform(), {0, 0, RotateZ}, RotateDuration, RotateMode::FastBeyond360);
            };
            if (Range) {
                if (!flg) {
                    StartCoroutine(HitStop(C, JumpDuration + 0.1f));
                    react();
                }
                if (blnShakeflg) ShakeCamera(ShakeDuration, ShakeStrentgh, ShakeVibration);
                totaldmg += d;
            } else if (hpBefore != 0) {
                totaldmg += d;
                if (partyAttacker) bm->ShowHitCounter(hit, totaldmg, coshit >= Totalhit, out.multiplier, LINKD);
                if (!flg) {
                    StartCoroutine(HitStop(C, JumpDuration + 0.1f));
                    react();
                }
                if (blnShakeflg) ShakeCamera(ShakeDuration, ShakeStrentgh, ShakeVibration);
            } else if (partyAttacker) {
                totaldmg += d;
                bm->ShowHitCounter(hit, totaldmg, true, out.multiplier, LINKD);
            }
            if (flg && damage > 0) {
                if (d >= hpBefore)
                    ShakeCamera(0.6f, 70, 60);
                else if (you.MAXHP > 0 && damage / static_cast<float>(you.MAXHP) > 0.3f)
                    out.critical ? ShakeCamera(0.5f, 80, 50) : ShakeCamera(0.5f, 50, 30);
            }
            const auto hp = DamageFormula::ApplyHP(you.HP, damage, coshit, Totalhit, ta->DEATHFLG);
            if (hp.death && coshit < Totalhit) {
                ta->DEATHFLG = true;
                Debug::Log("オーバーキル！");
            }
            you.HP = hp.HP;
            if (guarded) {
                debuff = Word(gm, "ぼうぎょ");
                eDAMGETYPE = static_cast<int>(EDAMGETYPE::GURD);
                if (flg) ta->StartCoroutine(ta->Gurd(you.HP > 0));
            }
            if (!flg && you.HP == 0 && damage > 0)
                GrantBonus(&ActionManager::Add_FinishFlg, static_cast<int>(ESELECTADD::FINISH), cardAt);
            break;
        }
        case ::KIND::HEAL: {
            HealInput in;
            in.eSPID = card->eSPID;
            in.P = P;
            in.H = H;
            in.mag = mag;
            in.range = range;
            in.LV = Data.LV;
            in.TotalHit = Data.TotalHit;
            in.coshit = coshit;
            in.TotalMag = Data.TotalMag;
            in.VALUE = Data.VALUE;
            in.sbBonus = self->SBBONUS_FLG;
            in.deckCount = static_cast<int>(me.DECKs.size());
            const float finalMag = HealAmount::Mag(in);
            const int amount = HealAmount::Compute(in, rng);
            if (finalMag != 0) {
                text = std::to_string(amount);
                Debug::Log(you.NAME + "を" + text + "回復");
                if (card->eSPID == ESPID::CLEARMIND) {
                    ta->ClearDebuff();
                    PopOther(flg, seq, "CLEAR", ::KIND::BUF, 0.2f, 0, 1.8f, 26, 0.05f);
                }
            }
            if (partyAttacker && flg && !card->blnUNION)
                StartCoroutine(TalkStart(gameObject(), CUT::ETALKTIMING::TALK_BATTLE_SUPPORTs, 0.7f, false, false));
            const int maxHP = you.MAXHP + you.HPX;
            if (flg && you.HP < maxHP && amount > 0)
                GrantBonus(&ActionManager::Add_HealFlg, static_cast<int>(ESELECTADD::HEAL), cardAt);
            you.HP = HealAmount::Apply(you.HP, amount, maxHP);
            break;
        }
        case ::KIND::BUF: {
            auto apply = [&](const std::vector<CardModifier>& mods) {
                for (const CardModifier& m : mods) {
                    const ::KIND kind = m.debuffPopup ? ::KIND::DEBUFF : ::KIND::BUF;
                    PopOther(flg, seq, SignedWord(gm, m.word), kind, 0, m.y, 1.8f, 26, 0.05f);
                    SetBuffDebuff(m.category, m.onUser ? gameObject() : C, m.type, m.turns > 0 ? m.turns : Data.TURN,
                                  m.rate);
                }
            };
            if (IsStanceKind(card->eSPID)) {
                if (!card->GURD_FLG) {
                    text = Word(gm, "かいじょ");
                } else {
                    text = gm ? gm->ConvT_SBName(Data.SPID_EXCHANGE) : std::string{};
                    apply(CardModifiers::Stance(card->eSPID, Data.VALUE, Data.LV));
                }
            } else if (IsSupportKind(card->eSPID)) {
                apply(CardModifiers::Support(card->eSPID, Data.VALUE, Data.LV));
                const bool full = card->eSPID == ESPID::FULLCHARGE || card->eSPID == ESPID::FULLTARGET;
                if (partyAttacker && full) {
                    const int before = self->SELECTADD;
                    self->SELECTADD = FullCharge::RaiseSelectAdd(before);
                    Add_BuffFlg = true;
                    if (auto ui = ComponentOf<BcUiManager>(self->BCUI))
                        for (int i = before; i < self->SELECTADD; ++i) {
                            ui->SELECTADD += 1;
                            ui->UpdateSELECTADD(true, cardAt, ESELECTADD::CHARGE);
                        }
                } else if (partyAttacker) {
                    GrantBonus(&ActionManager::Add_BuffFlg, static_cast<int>(ESELECTADD::CHARGE), cardAt);
                } else if (card->eSPID == ESPID::FULLCHARGE) {
                    FullCharge::SwapWeaknesses(me.WEAKCRUSHs, me.WEAKELEMENTs);
                    if (auto info = ComponentOf<EnemyInfoManager>(bm->Info)) info->SetData(gameObject());
                }
            }
            break;
        }
        case ::KIND::DEBUFF: {
            using enum ESPID;
            const ESPID k = card->eSPID;
            if (IsIn(k, {FIRE, FROZEN, SHOCK, PPOISON, SOULWORM})) {
                if (dodgeLevels >= 1)
                    dodge();
                else
                    text = SetDEBUFF(flg, seq, C);
            } else if (k == TTABENOKOSHI) {
                for (int i = 0; i < Data.TURN; ++i)
                    ts->TMPDECKs.insert(ts->TMPDECKs.begin(), SPOWData(ESPID::DSLIP, Data.LV, ESPTYPE::NORMAL));
                ts->RECIVEHANDADD = Data.TURN;
                text = "スリップ" + std::to_string(Data.TURN);
            } else {
                BadStatusTarget t{you.HP, you.MAXHP + you.HPX, you.SP, you.MAXSP};
                const BadStatusResult r = BadStatusDamage::Compute(k, Data.LV, card->DEBUFF_LOCK, t, rng);
                if (r.handled) {
                    you.HP = r.HP;
                    you.SP = r.SP;
                    text = r.text;
                }
            }
            break;
        }
        default:
            break;
    }

    // Common end.
    if (auto ui = ComponentOf<BcUiManager>(ts->BCUI)) {
        ui->HP = you.HP;
        if (flg) ui->SP = you.SP;
    }
    if (!you.DEATH && you.HP == 0) {
        if (!flg) TargetChange = true;
        Debug::Log(you.NAME + "はたおれた");
        ta->DoDeath(false, false, false);
        if (flg && KIND == ::KIND::DEBUFF) {
            bm->TurnEndCharCount += 1;
            bm->StartActionFlg = true;
        }
        bm->UPDLiveSEQ();
        auto cm = ComponentOf<::CharaManager>(bm->CharaManager);
        if (bm->LiveEnemySEQs.empty() && (!cm || cm->Wave == cm->WaveALL)) {
            bm->StartCoroutine(bm->WaitSlow(true, 0.1f, 0.2f));
            SetAnimTrigger("READY");
            // The ready pose cuts the card's motion short, and with it the action event at its end: a member
            // still acting ends its action here, so its return lets the director start the win.
            if (PartyActor() && acting_) EndWithNoEnemyLeft();
        }
    }
    return dodged ? Word(gm, "かいひ") : text;
}

// ---- the struck actor's reactions ----

Routine ActionManager::Dodge() {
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
    if (!bm || !bm->OP_FXFLG || GURDFXprefab.empty() || !GURDFXprefab.registered()) co_return;
    GURDFX = Instantiate(GURDFXprefab, gameObject()->transform());
    if (!GURDFX) co_return;
    GURDFX->transform()->localPosition = {-50, 0, 0};
    if (bm->SceneCanvas) GURDFX->transform()->SetParent(bm->SceneCanvas->transform(), true);
    if (auto ps = GURDFX->GetComponent<ParticleSystem>()) ps->Play();
}
