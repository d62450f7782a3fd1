#pragma once
// The stat modifiers a card's effect adds: the stances of guard cards in guard mode, the support buffs, and
// the stat-down a dirty hit may leave. The caller adds them (ActionManager::SetBuffDebuff) and pops the
// words, translated, over the target.
#include <string>
#include <vector>

#include "battle/records/CharaData.h"
#include "cards/records/ESPID.h"
#include "items/records/VALUTYPE.h"

struct CardModifier {
    bool onUser = false;  // the acting character rather than the hit's target
    CharaData::EBUFFCATEGORY category = CharaData::EBUFFCATEGORY::BUFF;
    ITEM::VALUTYPE type = ITEM::VALUTYPE::ATK;
    float rate = 0;
    int turns = 0;     // 0: the card's TURN
    std::string word;  // popup word before translation, with its "+" or "-"
    float y = 0;       // popup height
    bool debuffPopup = false;
};

class CardModifiers {
public:
    // VALUE raised by a tenth per level above 1.
    static int LevelValue(int VALUE, int LV);
    // A guard card's stance (only when the card is in guard mode).
    static std::vector<CardModifier> Stance(ESPID eSPID, int VALUE, int LV);
    // A support card's buffs.
    static std::vector<CardModifier> Support(ESPID eSPID, int VALUE, int LV);
    // The stat-down of a dirty hit by the card's SPID, at rate 8 %; empty for the other cards.
    static std::vector<CardModifier> DirtyDebuff(ESPID SPID);
};
