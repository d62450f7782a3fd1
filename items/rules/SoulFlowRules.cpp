/*
 * Decides what a soul-flow press does and computes its numbers without touching battle state: the
 * verdict comes from plain values, and the other functions supply the effect family, card marks,
 * heal, buff rate and slot share.
 */
#include "items/rules/SoulFlowRules.h"

#include <cmath>

namespace {
using ABI = ITEM::ESOULABITYPE;
}

SoulFlowOutcome SoulFlowVerdict(int selectedCards, EBATTLEMODE mode, bool slotUnlocked, std::int64_t abilityUID,
                                int soul) {
    // Tested first, so selected cards outside NORMAL mode give this refusal even when the slot is
    // locked or empty.
    if (selectedCards > 0 && mode != EBATTLEMODE::NORMAL) return SoulFlowOutcome::RefusedWhileSelecting;
    if (!slotUnlocked || abilityUID == 0) return SoulFlowOutcome::NoAbility;
    if (soul != 100) return SoulFlowOutcome::RefusedGaugeShort;
    return SoulFlowOutcome::Fire;
}

SoulFlowEffect SoulFlowEffectOf(ITEM::ESOULABITYPE kind) {
    switch (kind) {
        case ABI::LV:
        case ABI::LVx:
        case ABI::RANGE:
            return SoulFlowEffect::Cards;
        case ABI::HEAL_HP:
        case ABI::HEAL_HP_VALUE:
            return SoulFlowEffect::Heal;
        case ABI::AP:
            return SoulFlowEffect::Points;
        case ABI::BUFF:
            return SoulFlowEffect::Buffs;
        default:
            return SoulFlowEffect::Nothing;
    }
}

std::vector<bool> SoulFlowMarks(const ITEM::SOULABI& a, const std::vector<HandCard>& hand) {
    std::vector<bool> marks;
    marks.reserve(hand.size());
    int position = 0;
    for (const HandCard& c : hand) {
        bool match = false;
        if (a.FLG_SEQ) {
            // Positions count from 1 and include END cards, which use up a place although they are
            // unmarked below. With SEQINDEX 2 and an END card second, only the first card is
            // marked.
            ++position;
            match = position <= a.SEQINDEX;
        } else {
            // FLG_STATUS takes precedence over FLG_ALL. The element and crush tests then only
            // narrow the match, so a card must meet every condition that is set.
            if (a.FLG_STATUS)
                match = c.status == a.CONDITIONS_ESPSTATUS;
            else
                match = a.FLG_ALL || a.FLG_ELEMENT || a.FLG_CRUSH;
            if (a.FLG_ELEMENT && c.element != a.CONDITIONS_ELEMENT) match = false;
            if (a.FLG_CRUSH && c.crush != a.CONDITIONS_CRUSH) match = false;
        }
        if (a.ESOULABITYPE == ABI::RANGE && (c.range || c.kind == ESPID::WAKE)) match = false;
        if (c.kind == ESPID::END) match = false;
        marks.push_back(match);
    }
    return marks;
}

int SoulFlowHeal(int maxHP, int value, bool valueflg, bool otherflg) {
    if (valueflg) return value;
    if (otherflg) return static_cast<int>(std::nearbyint(maxHP * 0.1));
    // Multiplying before dividing keeps the fraction until the end: 255 at 30 percent is 7650 /
    // 100 = 76.
    return maxHP * value / 100;
}

float SoulFlowBuffRate(int abilityITEMID, int statusUpValue) {
    if (abilityITEMID >= 7008 && abilityITEMID <= 7010) return 50;
    if (abilityITEMID >= 7011 && abilityITEMID <= 7015) return 80;
    return static_cast<float>(statusUpValue);
}

float CountMemory(const VesselSlot (&slots)[4]) {
    float share = 0;
    for (const VesselSlot& s : slots)
        if (s.unlocked && s.uid != 0) share += 0.25f;
    return share;
}
