#pragma once
// The opening battle's step guide: the fixed piles that replace a shuffled deck, the step texts by turn,
// and which of the first member's cards each turn focuses.
#include <optional>
#include <string>
#include <vector>

#include "cards/records/ESPID.h"
#include "cards/records/ESPTYPE.h"

struct TutorialPileEntry {
    ESPID kind = ESPID::PUNCH;
    ESPTYPE type = ESPTYPE::NORMAL;
};

// The first party member's pile in the opening battle, top first.
const std::vector<TutorialPileEntry>& OpeningPile();
// The first enemy's pile in the sub cut scene's battle of cut 3, top first.
const std::vector<TutorialPileEntry>& FirstEnemyPile();

struct TutorialStep {
    std::string label;    // " 1" ... " 5", after the looked-up word for "STEP"
    std::string message;  // looked up through the word table
};
// The step of turns 1 to 4, or of the alternate-form step (turn 0); nothing for any other turn.
std::optional<TutorialStep> TutorialStepOf(int turn);
inline constexpr int kAlternateFormStep = 0;
// The opening battle guides its first four turns; after them the hand is the player's.
inline constexpr int kGuidedTurns = 4;

// Whether the hand's card `number` (counted from 1 in hand order) is focused at `turn`; `recordType` is
// the speed type of the card's kind record.
bool TutorialFocused(int turn, int number, ESPID kind, ESPTYPE recordType);
