/*
 * Turns the numbers of one hit into its damage and the reactions that go with it, keeping no state
 * between calls. Compute leads: it takes a raw value from BaseDamage, spreads it at random, works
 * out the weakness factor, settles break, guard, dodge and the rolls, then multiplies everything
 * into one capped figure. The critical threshold is read from the hit, so it has to be worked out
 * beforehand. TutorialClamp and ApplyHP take a finished damage value and weigh it against the
 * target's HP.
 */
#include "actions/rules/DamageFormula.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace {

using EWEAK = CharaData::EWEAK;

// Scales the factor it is given instead of returning a fresh one, so crush and element grades
// chain: 1 through WEAK and then REGIST gives 1.2 * 0.8 = 0.96. The MID and HIGH grades weigh the
// same as the plain ones.
float ApplyWeak(EWEAK w, float factor) {
    switch (w) {
        case EWEAK::REGIST:
        case EWEAK::MID_REGIST:
        case EWEAK::HIGH_REGIST:
            return factor * 0.8f;
        case EWEAK::INVAILD:
            return factor * 0.0f;
        case EWEAK::WEAK:
        case EWEAK::MID_WEAK:
        case EWEAK::HIGH_WEAK:
            return factor * 1.2f;
        default:
            return factor;
    }
}

bool IsIn(ESPID id, std::initializer_list<ESPID> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Spells whose base uses the psychic line with double element weight for the party.
bool IsSpell(ESPID id) {
    return IsIn(id, {ESPID::BLAZE, ESPID::IRAPTION, ESPID::FREEZE, ESPID::BREZARD, ESPID::SPARK, ESPID::IMPULSE,
                     ESPID::BLAST, ESPID::CYCLON, ESPID::GLAVE, ESPID::GROUNDIA, ESPID::BRISER, ESPID::FERISER,
                     ESPID::SPRISER, ESPID::STRISER, ESPID::GRISER});
}

// The raw value before spread and multipliers. A party attacker's stat sum is halved, an enemy's
// is not: with A 100, E 20, S 40, D 60 and F 1 an ATK card gives 10 + 60 - 20 = 50 for the party
// and 110 for an enemy. High defence can push the result below zero; Compute lifts it to 1.
float BaseDamage(const DamageHit& h) {
    const float A = float(h.A), P = float(h.P), T = float(h.T), S = float(h.S), D = float(h.D), Q = float(h.Q);
    const float E = h.E, F = h.F;
    const float hf = h.partyAttacker ? 0.5f : 1.0f;
    // Tested before the status switch, so a listed spell ignores its card's status.
    if (IsSpell(h.eSPID)) {
        if (h.partyAttacker) return (P + 2 * E) * 0.5f * F - (0.3f * Q + 0.5f * D) / 3;
        return (P + E) * F - (0.3f * Q + 0.5f * D) / 3;
    }
    // These three use the attacker's best stat and are halved for either side.
    if (IsIn(h.eSPID, {ESPID::ALT_MEGIDFLAME, ESPID::ALT_HELLDIVE, ESPID::ALT_DEATHHEIL}))
        return 0.25f * S + F * ((E + std::max({A, P, T})) * 0.5f) - D / 3;
    switch (h.status) {
        case ESPSTATUS::ATK:
            return 0.25f * S + (A + E) * hf * F - D / 3;
        case ESPSTATUS::PSY:
            return (P + E) * hf * F - (0.3f * Q + 0.5f * D) / 3;
        case ESPSTATUS::TEC:
            return (T + E) * hf * F - D / 3;
        default:
            return 0;
    }
}

// Extra mag that Compute adds, on top of a flat 0.5, when the record's TotalHit is above 5; an
// unlisted card still gets the 0.5.
float ManyHitExtra(ESPID id) {
    if (IsIn(id, {ESPID::UTSUSEMIXFIRE, ESPID::SHIRANUI, ESPID::HYOURIN, ESPID::JINRAI, ESPID::ZETSUMEI})) return 0.3f;
    if (IsIn(id, {ESPID::ATandD, ESPID::MUSOUTENKETSU, ESPID::SYOURYUSEN, ESPID::ASHURA, ESPID::SN_BSLA, ESPID::SN_BSHA,
                  ESPID::SN_BWHE, ESPID::SN_BSHT, ESPID::SN_BSHEAT, ESPID::SN_BSICE, ESPID::SN_BSROCK, ESPID::SN_BWGALE,
                  ESPID::SN_BSVOLT, ESPID::XFIRE}))
        return 0.2f;
    if (id == ESPID::TENIMUHOU) return 0.4f;
    if (id == ESPID::TERPSICHORE) return 0.1f;
    if (IsIn(id, {ESPID::RVSLASH, ESPID::RVTHURUST, ESPID::RVSTRIKE, ESPID::RVSHOT})) return 0.35f;
    return 0;
}

float SpeedFactor(ESPTYPE t) {
    switch (t) {
        case ESPTYPE::DIRTY:
            return 0.7f;
        case ESPTYPE::HEAVY:
            return 1.5f;
        case ESPTYPE::QUICK:
            return 0.3f;
        default:
            return 1.0f;
    }
}

}  // namespace

float DamageFormula::CrushMath(std::span<const CharaData::WeakCrush> list, CharaData::ECRUSH crush, float factor) {
    // Starting from NO means a list without a matching entry returns the factor unchanged.
    EWEAK w = EWEAK::NO;
    for (const auto& e : list)
        if (e.eCRUSH == crush) w = e.eWEAK;
    return ApplyWeak(w, factor);
}

float DamageFormula::ElmentMath(std::span<const CharaData::WeakElement> list, CharaData::EELEMNT element,
                                float factor) {
    EWEAK w = EWEAK::NO;
    for (const auto& e : list)
        if (e.eELEMNT == element) w = e.eWEAK;
    return ApplyWeak(w, factor);
}

int DamageFormula::EffectiveStat(int base, int equipment, int net, bool alternate) {
    // The floor of 1 comes before the form bonus, so heavy penalties still leave 1 (1.25 truncates
    // to 1). A sum of 13 becomes 16 in the alternate form.
    int v = std::max(1, base + equipment + net);
    // The form bonus truncates like the stored integer it lands in.
    return alternate ? static_cast<int>(static_cast<float>(v) * 1.25f) : v;
}

int DamageFormula::CriticalThreshold(int TEC, int TECX, int LUK, int LUKX, bool unionCard, bool headShot) {
    const float d = unionCard ? 3.0f : 2.0f;
    // nearbyint follows the rounding mode, by default halves to even: TEC 50 and TECX 5 give 27.5,
    // so 28, while a sum of 53 gives 26.5, so 26. LUK and LUKX are added undivided.
    int t = static_cast<int>(std::nearbyint(static_cast<float>(TEC + TECX) / d)) + LUK + LUKX;
    return headShot ? t + 400 : t;
}

// Compute applies the debuff when a roll between 0 and 1 is above this value, so a higher
// threshold means a rarer debuff: 0.1 lets about nine in ten through, 0.7 about three in ten. A
// boss is harder to affect in each group.
float DamageFormula::DebuffThreshold(ESPID SPID, bool boss) {
    if (IsIn(SPID, {ESPID::THUNDERSMASH, ESPID::FROSTSMASH, ESPID::BEESTHINGER, ESPID::THUNDERSHOOT, ESPID::VMWAVE,
                    ESPID::FRZSHOOT, ESPID::VMSHOOT, ESPID::STEAMBURST, ESPID::BURNINGSHOT}))
        return boss ? 0.7f : 0.5f;
    if (SPID == ESPID::VMRISER) return boss ? 0.5f : 0.3f;
    if (IsIn(SPID,
             {ESPID::BOMTOUCH, ESPID::DEATHTOUCH, ESPID::VMFANG, ESPID::HEATFANG, ESPID::ICEFANG, ESPID::VOLTFANG}))
        return boss ? 0.4f : 0.2f;
    return boss ? 0.3f : 0.1f;
}

int DamageFormula::BreakGain(const DamageHit& h, float WR) {
    if (WR == 0) return 0;  // an immune target's gauge never moves
    int gain = 0;
    // A union card fills the gauge with its first hit only; later hits get neither BREAK nor the
    // weakness bonus.
    const bool laterUnionHit = h.unionCard && h.hit != 1;
    if (h.unionCard) {
        gain = laterUnionHit ? 0 : h.BREAK;
    } else {
        switch (h.type) {
            case ESPTYPE::NORMAL:
                gain = 3;
                break;
            case ESPTYPE::QUICK:
                gain = 7;
                break;
            case ESPTYPE::HEAVY:
                gain = 0;
                break;
            case ESPTYPE::DIRTY:
                gain = 1;
                break;
        }
    }
    // A weakness adds 2 even to a type that gains nothing itself: HEAVY gives 0 + 2, QUICK 7 + 2.
    if (WR > 1 && !laterUnionHit) gain += 2;
    return gain;
}

DamageOutcome DamageFormula::Compute(const DamageHit& h, RandomSource& rng) {
    DamageOutcome out;
    float mag = h.mag;
    // A guard stance: 0.5 off, then 0.03 more per level of guard cards held.
    const float guardPlus = h.guardLevels > 0 ? 0.5f + 0.03f * static_cast<float>(h.guardLevels) : 0.0f;

    float base = BaseDamage(h);
    if (base < 1) base = 1;
    // Levels above 1 add half a percent of TotalMag each, shared over the action's hits: TotalMag
    // 60 at LV 3 over 2 hits adds 0.3 to each. The Totalhit test also prevents a division by zero.
    if (h.LV > 1 && h.Totalhit > 0)
        mag += h.TotalMag * 0.5f / 100 * static_cast<float>(h.LV - 1) / static_cast<float>(h.Totalhit);
    if (h.TotalHit > 5) mag += ManyHitExtra(h.eSPID) + 0.5f;
    base = rng.Range(0.8f * base, 1.2f * base);
    base *= SpeedFactor(h.type);
    if (h.SPID == ESPID::PUNCH_SUDE || h.SPID == ESPID::KICK_SUDE) base *= 0.6f;
    // Floored a second time because the spread and the type factor can take a small base below 1:
    // a base of 1 on a QUICK card would be at most 0.36.
    if (base < 1) base = 1;

    // The crush result is the starting factor of the element check, so immunity on either side
    // makes the product 0. A weakness and a resistance together give 0.96, which counts as RESIST
    // below.
    const float WR = ElmentMath(h.weakElements, h.element, CrushMath(h.weakCrushes, h.crush, 1));
    out.WR = WR;
    if (WR == 0) {
        out.WRText = "INVAILD";
        out.turnToZero = true;
    } else if (WR > 1) {
        out.WRText = "WEAK";
        out.turnDelta = 1;
    } else if (WR < 1) {
        out.WRText = "RESIST";
        out.turnDelta = -1;
    }

    // A broken enemy takes the burst factor instead of more gauge, so breakGain stays 0 for it.
    if (!h.partyTarget) {
        if (h.broken)
            out.burst = 1.5f;
        else
            out.breakGain = BreakGain(h, WR);
    }
    // Three guard levels take off 0.59 and leave a factor of 0.41. From 17 levels on the sum
    // passes 1, and without the max the damage would turn negative.
    if (guardPlus != 0) out.guard = std::max(0.0f, 1 - guardPlus);

    // Dodge wins over guard: the zero base carries through the product to zero damage, and guarded
    // stays false even though out.guard was set.
    if (h.dodgeLevels >= 1) {
        base = 0;
        out.dodged = true;
    } else if (guardPlus > 0 && base > 0) {
        out.guarded = true;
    }

    // This roll and the next are drawn only if the tests before them pass, since && stops early.
    // Moving a test behind its draw would shift the random sequence for later rolls.
    if (!out.dodged && h.type == ESPTYPE::DIRTY && !h.guardCaptionIn) out.dirtyDebuff = rng.Range(0, 10) >= 3;
    if (h.debuffCard && !out.dodged && !h.guardCaptionIn)
        out.debuffApplies = rng.Range(0.0f, 1.0f) > DebuffThreshold(h.SPID, h.boss);
    // The draw stands before the openingBattle test, so it is consumed even when a critical is
    // ruled out. A threshold of 64 gives 64 in 512, one in eight.
    if (rng.Range(0, 512) < h.critThreshold && !h.openingBattle) {
        out.crit = 2;
        out.critical = true;
    }

    const float hitF = h.hit > 1 ? 1 + 0.01f * static_cast<float>(h.hit - 1) : 1.0f;
    const float chargeF = h.CHARGELV >= 1 ? 1 + 0.3f * static_cast<float>(h.CHARGELV) : 1.0f;
    const float sdF = h.SDFLG ? 1.5f : 1.0f;
    const float lvF = h.LV == 0 ? 0.6f : 1.0f;
    const float linkF = h.LINKD ? 1.2f : 1.0f;
    const float sbF = h.sbBonus ? 1 + static_cast<float>(h.deckCount) / 100 : 1.0f;

    float damage =
        sbF * (out.crit * (linkF * (base * WR * mag * out.burst * h.range * out.guard * hitF * chargeF * sdF * lvF)));
    // Rounding comes before the difficulty factor, so an enemy's 5 on EASY ends as 2.5, and a 1
    // becomes 0.5 and is raised back to 1 below. A zero from a dodge or immunity stays zero.
    damage = std::nearbyint(damage);
    if (!h.partyAttacker && h.partyTarget && damage > 0) {
        if (h.mode == EGAMEMODE::EASY)
            damage *= 0.5f;
        else if (h.mode == EGAMEMODE::NORMAL)
            damage *= 0.75f;
    }
    if (damage > 0 && damage < 1) damage = 1;
    if (damage > 9999) damage = 9999;
    out.damage = damage;
    // Leaves out base, mag and range, so a dodged hit can still report a multiplier above 0.
    out.multiplier = sbF * out.crit * linkF * lvF * sdF * chargeF * hitF * out.guard * out.burst * WR;
    return out;
}

float DamageFormula::TutorialClamp(float damage, const Tutorial& t, bool partyTarget, int HP, bool attackerAlternate,
                                   ESPID eSPID) {
    if (!t.altanation) return damage;
    const float hp = static_cast<float>(HP);
    if (t.wave == 2) {
        if (partyTarget) {
            // Before altanation2 a survivable hit on a member is replaced by 35% of the current
            // HP, whatever it dealt: 10 damage at 200 HP becomes 70. A lethal hit becomes HP - 1
            // instead.
            if (!t.altanation2 && damage < hp) return std::max(0.0f, hp * 0.35f);
            if (damage >= hp) return std::max(0.0f, hp - 1);
            return damage;
        }
        if (!attackerAlternate && damage >= hp) return std::max(0.0f, hp - 1);
    }
    // The form's finisher always finishes in its own lesson.
    if (t.altanation3 && !partyTarget && eSPID == ESPID::ALT_MEGIDFLAME && damage < hp) return hp;
    return damage;
}

DamageFormula::HPResult DamageFormula::ApplyHP(int HP, float damage, int coshit, int Totalhit, bool marked) {
    // The fraction that difficulty may leave is dropped here, so 2.5 takes 2 HP.
    const int d = static_cast<int>(damage);
    const bool lethal = d >= HP;
    if (coshit < Totalhit) {
        if (lethal) return {1, true};
        return {HP - d, false};
    }
    // Hits before the last hold a doomed target at 1 HP, so the caller has to pass the mark on: 30
    // HP hit for 50 on hit 1 of 3 gives 1 and death, and hit 3 then gives 0. An unmarked target
    // felled by the last hit returns HP 0 with death false.
    if (marked && coshit == Totalhit) return {0, true};
    return {lethal ? 0 : HP - d, false};
}
