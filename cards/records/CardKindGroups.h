#pragma once
// The groups of card kinds that rules name by kind.
#include <initializer_list>

#include "cards/records/ESPID.h"

namespace CardKindGroups {
// Whether the kind is one of `kinds`.
constexpr bool IsIn(ESPID kind, std::initializer_list<ESPID> kinds) {
    for (ESPID k : kinds)
        if (k == kind) return true;
    return false;
}

// Stay in the hand after use and turn into their B form.
constexpr bool IsGuard(ESPID k) {
    using enum ESPID;
    return IsIn(k,
                {GURD, PARRY, HIGHGURD, MIGTYGURD, STEPGURD, DUALGURD, MIRAGE, CENTINEL, CRYONICS, GAIASHELD, DODGE});
}

// Standing guards: not counted toward the selection limit; own face colours and guard effect.
constexpr bool IsGuardBForm(ESPID k) {
    using enum ESPID;
    return IsIn(k,
                {BGURD, BDODGE, BPARRY, BSTEPGURD, BHIGHGURD, BMIGHTYGURD, BCRYONICS, BCENTINEL, BMIRAGE, BGAIASHELD});
}

// Bad-status cards that carry a face effect.
constexpr bool IsBadStatusWithFaceEffect(ESPID k) {
    using enum ESPID;
    return IsIn(k, {DBOM, DDEATH, DPOISON, DSLIP, DYAKEDO, DTOKETSU, DKANDEN, DSOULWORM});
}

// Arts of the alternate form: own face icon; using one sets the user's return flag.
constexpr bool IsAlternateFormArt(ESPID k) { return k >= ESPID::ALT_MEGIDFLAME && k <= ESPID::ALT_V04; }

// Heal cards whose face shows "SP" and their cost.
constexpr bool IsHealShowingCost(ESPID k) {
    using enum ESPID;
    return IsIn(k, {CLEARMIND, HLWAVE, HEAL, MEGAHEAL, TERAHEAL, MEGAHLWAVE});
}

// Item heal cards: the face shows "HP" followed by "+".
constexpr bool IsItemHeal(ESPID k) { return k == ESPID::FOODVALUEHEAL || k == ESPID::REPAIRKIT; }

// Value 10 when born from an ability, half the value when placed by a replacing item.
constexpr bool IsAbilityValueCard(ESPID k) { return k == ESPID::CHARGE || k == ESPID::TARGET; }

// The user's hate is multiplied by 20 on use.
constexpr bool IsHighHate(ESPID k) { return k == ESPID::RGBLOW || k == ESPID::EARTHKICK; }

// The empty slot and end of an action queue.
constexpr bool IsEndMarker(ESPID k) { return k == ESPID::END; }
}  // namespace CardKindGroups
