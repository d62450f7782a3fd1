#pragma once
// Which cards of a hand an ability or a cure acts on: the cards a card-changing ability marks (all at once, or
// for the player to pick one), and the cards a cure reaches. Plain rules over what the choosers read of a card.
//
//   if (CardQualifies(Chooser::ChoiceSB, ability, HandCardOf(card))) card.ChoiceABIFLG = kind;
#include <optional>

#include "battle/records/CharaData.h"
#include "cards/records/ESPID.h"
#include "cards/records/ESPSTATUS.h"
#include "cards/records/KIND.h"
#include "items/records/ItemData.h"
#include "items/records/VALUTYPE.h"

// What the rules read of one card in a hand.
struct HandCard {
    ESPID kind = ESPID::PUNCH;
    KIND category = KIND::DMG;  // the record's KIND: DEBUFF for a bad-status card
    ESPSTATUS status = ESPSTATUS::ATK;
    CharaData::EELEMNT element = CharaData::EELEMNT::NO;
    CharaData::ECRUSH crush = CharaData::ECRUSH::NO;
    bool range = false;  // the record's range or one an ability gave
    bool dark = false, petro = false;
    bool alternate = false;  // a card of the alternate form
    bool unionCard = false;
    bool guard = false;  // a standing guard card
    int guardCount = 0;
};

// The three choosers: a change of kind on the member's own hand, a pick among the member's own cards, a pick
// among the cards of every living member.
enum class Chooser { ChangeSB, ChoiceSB, ChoiceSBOther };

// Whether the ability (an owned item with its SOULABILITY) may act on the card. The hand's end marker never
// qualifies.
bool CardQualifies(Chooser chooser, const ITEM::ItemData& ability, const HandCard& card);

// The card a change of kind with FLG_ALL changes: everything but bad-status, darkened, petrified, alternate-form
// and union cards (and the end marker).
bool ChangedByAll(const HandCard& card);

// Whether the item effect is one of the cures that act on cards (they are tested before use).
bool IsCardCure(ITEM::VALUTYPE cure);
// The bad-status card a cure removes; none for the darkness, petrification and all-states cures, which go by the
// card's state, and for kinds that are no card cure.
std::optional<ESPID> CureCardKind(ITEM::VALUTYPE cure);
// Whether the cure reaches the card.
bool CureReaches(ITEM::VALUTYPE cure, const HandCard& card);
