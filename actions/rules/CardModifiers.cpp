/*
 * Translates a card's ESPID into a list of stat modifiers and touches no character; the caller
 * applies the list. Stance and Support scale the card's VALUE through LevelValue and leave `turns`
 * at 0, so the card's own TURN applies. DirtyDebuff uses a fixed rate and its own turn counts
 * instead. A card outside a function's table yields an empty list, so a caller can loop over the
 * result without checking the kind first.
 */
#include "actions/rules/CardModifiers.h"

namespace {

using VT = ITEM::VALUTYPE;
using CAT = CharaData::EBUFFCATEGORY;

// Adds the "+" itself, so callers pass the bare word. The 0 is `turns`, and the final false marks
// the popup as not a debuff.
CardModifier Buff(bool onUser, VT type, float rate, const char* word, float y) {
    return {onUser, CAT::BUFF, type, rate, 0, std::string(word) + "+", y, false};
}

}  // namespace

// The tenth is an integer division made before the multiplication: VALUE 25 at LV 3 gives 25 + 2 *
// 2 = 29, not 30. A VALUE below 10 does not grow with level.
int CardModifiers::LevelValue(int VALUE, int LV) { return LV > 1 ? VALUE + (VALUE / 10) * (LV - 1) : VALUE; }

// Every stance modifier lands on the user, including the DEF loss that pays for a dodge. Where a
// stance has several modifiers, `y` places the stat words at 50 and the element word at 25.
std::vector<CardModifier> CardModifiers::Stance(ESPID eSPID, int VALUE, int LV) {
    const float v = static_cast<float>(LevelValue(VALUE, LV));
    switch (eSPID) {
        case ESPID::BDODGE:
            return {{true, CAT::DEBUFF, VT::DEF, v, 0, "DEF-", 25, false}};
        case ESPID::BSTEPGURD:
            return {Buff(true, VT::SPD, v, "SPD", 25)};
        case ESPID::BMIGHTYGURD:
            return {Buff(true, VT::DEF, v, "DEF", 25)};
        case ESPID::BCRYONICS:
            return {Buff(true, VT::PSY, v, "PSY", 50), Buff(true, VT::ELEMI_ATK, v, "こおり", 25)};
        case ESPID::BCENTINEL:
            return {Buff(true, VT::DEF, v, "DEF", 50), Buff(true, VT::ELEMG_ATK, v, "だいち", 25)};
        case ESPID::BMIRAGE: {
            // The mirage's own defence falls less as it grows.
            const float down = static_cast<float>(VALUE - (VALUE / 10) * (LV - 1));
            // With VALUE 30 at LV 3, DEF falls by 24 while the wind attack rises by 36; at LV 1
            // both are 30.
            return {{true, CAT::DEBUFF, VT::DEF, down, 0, "DEF-", 50, true}, Buff(true, VT::ELEMW_ATK, v, "か ぜ", 25)};
        }
        case ESPID::BGAIASHELD:
            return {Buff(true, VT::PSY, v, "PSY", 50), Buff(true, VT::DEF, v, "DEF", 50),
                    Buff(true, VT::ELEMG_ATK, v, "だいち", 25)};
        default:
            return {};
    }
}

// Most kinds act on the hit's target, and several ESPIDs share one effect by falling through to
// the same return. Words of a multi-stat card are stacked 30 apart so each has its own height.
std::vector<CardModifier> CardModifiers::Support(ESPID eSPID, int VALUE, int LV) {
    const float v = static_cast<float>(LevelValue(VALUE, LV));
    switch (eSPID) {
        case ESPID::CHARGE:
            return {Buff(false, VT::ATK, v, "ATK", 0), Buff(false, VT::PSY, v, "PSY", 30)};
        case ESPID::RAGE:
        case ESPID::RGALL:
        case ESPID::RGUP:
            return {Buff(false, VT::ATK, v, "ATK", 0)};
        case ESPID::SAVE:
        case ESPID::ALLSAVEUP:
        case ESPID::SVALL:
        case ESPID::SVUP:
            return {Buff(false, VT::DEF, v, "DEF", 0)};
        case ESPID::AIM:
        case ESPID::AMALL:
        case ESPID::AMUP:
            return {Buff(false, VT::TEC, v, "TEC", 0)};
        case ESPID::ALLWAKEUP:
        case ESPID::WKALL:
        case ESPID::WAKE:
        case ESPID::WKUP:
            return {Buff(false, VT::PSY, v, "PSY", 0)};
        // This kind and DISCHARGE strengthen the user instead of the target, and add an attack
        // element to ATK and PSY.
        case ESPID::PROMINENCE:
            return {Buff(true, VT::ATK, v, "ATK", 0), Buff(true, VT::PSY, v, "PSY", 30),
                    Buff(true, VT::ELEMF_ATK, v, "ほのお", 60)};
        case ESPID::DISCHARGE:
            return {Buff(true, VT::ATK, v, "ATK", 0), Buff(true, VT::PSY, v, "PSY", 30),
                    Buff(true, VT::ELEMV_ATK, v, "でんき", 60)};
        case ESPID::SWALL:
        case ESPID::SWUP:
        case ESPID::SWIFT:
            return {Buff(false, VT::SPD, v, "SPD", 0)};
        case ESPID::TARGET:
            return {Buff(false, VT::TEC, v, "TEC", 0), Buff(false, VT::SPD, v, "SPD", 30)};
        default:
            return {};
    }
}

// Neither VALUE nor level enters here, so a dirty hit costs the same 8 at any card strength.
// Whether the hit is dirty at all is for the caller to settle beforehand.
std::vector<CardModifier> CardModifiers::DirtyDebuff(ESPID SPID) {
    // Builds the single record for the hit's target and appends the "-", so the table below passes
    // bare words.
    auto down = [](VT type, int turns, const char* word, float y) {
        return std::vector<CardModifier>{{false, CAT::DEBUFF, type, 8, turns, std::string(word) + "-", y, true}};
    };
    switch (SPID) {
        // The basic blows last 2 turns; the other kinds in this table last 3.
        case ESPID::PUNCH:
        case ESPID::PUNCH_SUDE:
        case ESPID::KICK:
        case ESPID::KICK_SUDE:
            return down(VT::DEF, 2, "DEF", -50);
        case ESPID::STRIKE:
            return down(VT::DEF, 3, "DEF", -50);
        case ESPID::SLASH:
            return down(VT::ATK, 3, "ATK", -50);
        case ESPID::THRUST:
            return down(VT::PSY, 3, "PSY", -5);
        // An elemental card lowers the attack of a different element, not its own: heat lowers
        // wind, ice lowers flame, volt lowers ice, gale lowers ground and rock lowers volt. The
        // word must name the lowered element, not the card's.
        case ESPID::HEAT:
            return down(VT::ELEMW_ATK, 3, "か ぜ", -50);
        case ESPID::ICE:
            return down(VT::ELEMF_ATK, 3, "ほのお", -50);
        case ESPID::VOLT:
            return down(VT::ELEMI_ATK, 3, "こおり", -50);
        case ESPID::GALE:
            return down(VT::ELEMG_ATK, 3, "だいち", -50);
        case ESPID::ROCK:
            return down(VT::ELEMV_ATK, 3, "でんき", -50);
        case ESPID::SHOT:
            return down(VT::TEC, 3, "TEC", -50);
        default:
            return {};
    }
}
