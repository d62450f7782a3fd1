#pragma once
// The rules of the vessel's soul flow in battle: whether a press fires or is refused, which hand cards a card
// power-up marks, the heal amounts, the buff rates and the share of filled vessel option slots.
//
//   switch (SoulFlowVerdict(selected, mode, record.S5FLG, record.SOULBIT5.UID, record.SOUL)) { ... }
#include <cstdint>
#include <vector>

#include "items/records/ESOULABITYPE.h"
#include "items/records/SOULABI.h"
#include "items/rules/CardChoiceRules.h"
#include "shell/records/EBATTLEMODE.h"

// What a press of the soul-ability button comes to, in the order the checks are made.
enum class SoulFlowOutcome {
    RefusedWhileSelecting,  // cards are selected in a countdown battle mode
    NoAbility,              // the soul-flow slot is locked or empty: nothing at all happens
    RefusedGaugeShort,      // the gauge is not full
    Fire,
};
SoulFlowOutcome SoulFlowVerdict(int selectedCards, EBATTLEMODE mode, bool slotUnlocked, std::int64_t abilityUID,
                                int soul);

// The effect family an ability kind runs when it fires; Nothing for every kind the soul flow has no effect for.
enum class SoulFlowEffect { Cards, Heal, Points, Buffs, Nothing };
SoulFlowEffect SoulFlowEffectOf(ITEM::ESOULABITYPE kind);

// The cards of one member's hand, in hand order, that a card power-up marks.
std::vector<bool> SoulFlowMarks(const ITEM::SOULABI& ability, const std::vector<HandCard>& hand);

// The HP one member heals. `valueflg`: the ability's value as it stands; `otherflg`: the 10 % heal that follows
// the points and buffs (rounded to the nearest, halves to even); otherwise `value` percent, truncated.
int SoulFlowHeal(int maxHP, int value, bool valueflg, bool otherflg);

// The rate of a soul-flow buff: fixed for two families of abilities, otherwise the status-up's own value.
float SoulFlowBuffRate(int abilityITEMID, int statusUpValue);

// 0.25 for each of the four vessel option slots that is unlocked and filled.
struct VesselSlot {
    bool unlocked = false;
    std::int64_t uid = 0;
};
float CountMemory(const VesselSlot (&slots)[4]);
