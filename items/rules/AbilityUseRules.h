#pragma once
// Whether a party member may use an ability from the battle storage now, and what it costs: the refusals
// checked on the second tap of an ability entry, in their order, and the fixed costs of a few abilities.
//
//   if (auto no = AbilityRefusal(item, user, {})) entry.ShowError(gm.ConvT_WORD(no->message, no->A, no->B));
#include <optional>
#include <string>

#include "items/records/ItemData.h"

// What the refusals read of the user and of the battle.
struct AbilityUser {
    int SP = 0;
    int HP = 0, MAXHP = 1;  // MAXHP: with the equipment's bonus
    bool ALT_FLG = false, ANTI_ALT = false;
    int ALT_COOLTIME_MINUTE = 0;
    bool OVERCLOCK = false, REINFORCE = false;
    int SELECT = 0;                  // cards the member may select this turn
    bool otherMemberDown = false;    // some other party member is down
    bool debug = false;              // the shell's debug mode
    bool alternationStage2 = false;  // the alternation tutorial's second stage lifts the HP rule
};

// A refusal's message (a base word of the word table) with its arguments for @A and @B.
struct AbilityRefusalText {
    std::string message, A, B;
};

// The SP an ability costs: 10 for 4646 and 4651, 16 for 4647 and 4652, else the catalogue's cost.
int AbilityCost(const ITEM::ItemData& ability);

// The first refusal that applies, or none when the ability goes ahead. `name`: the ability's display name
// for the "no effect" refusals.
std::optional<AbilityRefusalText> AbilityRefusal(const ITEM::ItemData& ability, const AbilityUser& user,
                                                 const std::string& name);
