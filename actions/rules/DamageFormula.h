#pragma once
// The arithmetic of one damage hit, without a scene: the caller (ActionManager::CalcDamage) gathers the two
// actors' effective stats, the card and the target's hand into a DamageHit, and after the call shows what the
// DamageOutcome says (weak/resist marks, break, critical flash, guard and dodge reactions, barks).
// The random source is drawn in a fixed order: spread, dirty-debuff roll, debuff roll, critical roll.
#include <span>
#include <string>

#include "battle/records/CharaData.h"
#include "cards/records/ESPID.h"
#include "cards/records/ESPSTATUS.h"
#include "cards/records/ESPTYPE.h"
#include "shell/records/EGAMEMODE.h"

class RandomSource;

struct DamageHit {
    // Attacker: effective ATK, PSY, TEC, SPD (each at least 1), element attack E, power factor F.
    bool partyAttacker = true;
    int A = 1, P = 1, T = 1, S = 1;
    float E = 0;
    float F = 1;
    int critThreshold = 0;  // from CriticalThreshold
    bool openingBattle = false;
    // Target: effective DEF and PSY, weaknesses, break state, the guard and dodge levels held in hand.
    bool partyTarget = false;
    int D = 1, Q = 1;
    std::span<const CharaData::WeakCrush> weakCrushes;
    std::span<const CharaData::WeakElement> weakElements;
    bool broken = false;  // BREAKTURN > 0
    bool boss = false;    // race type ENEMY_BOSS
    int guardLevels = 0;
    int dodgeLevels = 0;
    // Card.
    ESPID eSPID = ESPID::PUNCH;
    ESPID SPID = ESPID::PUNCH;  // the working record's SPID
    ESPSTATUS status = ESPSTATUS::ATK;
    ESPTYPE type = ESPTYPE::NORMAL;
    CharaData::EELEMNT element = CharaData::EELEMNT::NO;
    CharaData::ECRUSH crush = CharaData::ECRUSH::NO;
    bool debuffCard = false;  // KIND DMG_DEBUFF
    bool unionCard = false;
    float mag = 1;  // already the union's Mag or the ExORMag override
    float TotalMag = 0;
    int LV = 1;
    int TotalHit = 1;             // the record's
    int Totalhit = 1;             // the action's count for this card
    int BREAK = 0;                // a union card's break gain
    float range = 1;              // 0.5 when an item forced the range
    bool guardCaptionIn = false;  // the debuff text passed in is the translated "ガード"
    // Running state.
    int hit = 1;
    int CHARGELV = 0;
    bool SDFLG = false, LINKD = false;
    bool sbBonus = false;
    int deckCount = 0;
    EGAMEMODE mode = EGAMEMODE::NORMAL;
};

struct DamageOutcome {
    float damage = 0;  // after difficulty and clamps; may carry a fraction
    float WR = 1;
    std::string WRText;  // "INVAILD", "WEAK", "RESIST" or empty
    int turnDelta = 0;   // added to the card's TURN (INVAILD sets it to 0: turnToZero)
    bool turnToZero = false;
    int breakGain = 0;  // 0 for a party target or a broken one
    float burst = 1, guard = 1, crit = 1;
    float multiplier = 1;  // the hit counter's m
    bool dodged = false, guarded = false, critical = false;
    bool dirtyDebuff = false;    // the dirty card's stat-down roll came up
    bool debuffApplies = false;  // a damage-with-debuff card's roll came up
};

class DamageFormula {
public:
    static DamageOutcome Compute(const DamageHit& hit, RandomSource& rng);

    // The weakness factor of the hit's crush class, then element: 0.8 per resistance, 0 for immunity,
    // 1.2 per weakness; the last matching entry decides.
    static float CrushMath(std::span<const CharaData::WeakCrush> list, CharaData::ECRUSH crush, float factor);
    static float ElmentMath(std::span<const CharaData::WeakElement> list, CharaData::EELEMNT element, float factor);

    // An effective stat: the sum, at least 1, times 1.25 in the alternate form.
    static int EffectiveStat(int base, int equipment, int net, bool alternate);
    // The critical threshold out of 512 from the record's TEC and LUK (no modifiers).
    static int CriticalThreshold(int TEC, int TECX, int LUK, int LUKX, bool unionCard, bool headShot);
    // The debuff roll's threshold of a damage-with-debuff card.
    static float DebuffThreshold(ESPID SPID, bool boss);
    // Break gauge gain of a hit on an unbroken enemy.
    static int BreakGain(const DamageHit& hit, float WR);

    // The alternate-form tutorial: wave 2 never kills a member, nor an enemy but by the form.
    struct Tutorial {
        bool altanation = false, altanation2 = false, altanation3 = false;
        int wave = 0;
    };
    static float TutorialClamp(float damage, const Tutorial& t, bool partyTarget, int targetHP, bool attackerAlternate,
                               ESPID eSPID);

    // The HP after a hit: before the card's last hit a lethal one leaves 1 and marks the death; the last hit
    // on a marked target ends it whatever it deals.
    struct HPResult {
        int HP = 0;
        bool death = false;
    };
    static HPResult ApplyHP(int HP, float damage, int coshit, int Totalhit, bool marked = false);
};
