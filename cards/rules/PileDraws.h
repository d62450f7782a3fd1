#pragma once
// How many cards move from a draw pile into a hand, and how piles are refilled, through a battle.
// Index 0 of a pile is its top: draws take it, cards put on top go there, reloads append at the end.
#include <optional>
#include <string>
#include <vector>

#include "battle/records/SPOWData.h"
#include "cards/records/ESPID.h"
#include "items/records/ItemData.h"

// The first hand of a party member: up to STARTHAND, as far as the pile goes.
int FirstHandDraws(int hand, int pile, int STARTHAND);
// The first hand of an enemy: up to its RECIVEHAND.
int FirstEnemyHandDraws(int hand, int pile, int RECIVEHAND, bool alive);
// A party member's refill: up to MAXHAND; a dead member draws nothing.
int RefillDraws(int hand, int pile, int MAXHAND, bool alive);
// An enemy's turn-end draw: RECIVEHAND + RECIVEHANDADD cards, never beyond MAXHAND.
int EnemyDraws(int hand, int pile, int MAXHAND, int RECIVEHAND, int RECIVEHANDADD, bool alive);
// The hand of a new wave's enemy fills to MAXHAND; bad-status cards it holds don't count.
int NewWaveEnemyDraws(int hand, int badStatusInHand, int pile, int MAXHAND);

// The reload prompt after the first hand (the literal four) and after a refill (below MAXHAND).
bool PromptAfterFirstHand(int hand, int pile, bool RELOADFLG, bool alive);
bool PromptAfterRefill(int hand, int pile, int MAXHAND, bool RELOADFLG, bool alive);

// An enemy pile is rebuilt when it holds fewer than RECIVEHAND entries.
bool EnemyPileRunsLow(int pile, int RECIVEHAND);
// The rebuild: the pile is thrown away, the whole deck appended in deck order and shuffled.
void RebuildEnemyPile(const std::vector<SPOWData>& deck, std::vector<SPOWData>& pile);
// A member's own reload: the deck is shuffled in place and appended under what is left of the pile.
void ReloadUnderPile(std::vector<SPOWData>& deck, std::vector<SPOWData>& pile);
// The bottom bar's reload of an empty hand: the deck appended in deck order, then the whole pile shuffled.
void ReloadAndShufflePile(const std::vector<SPOWData>& deck, std::vector<SPOWData>& pile);

// Passive-awake cards of the owned items worn by the character `charaId` go on top of its pile, each item's
// cards in list order, so the item's last card lies on top.
void PutPassiveAwakeCards(const std::vector<ITEM::ItemData>& items, int charaId, std::vector<SPOWData>& pile);

// A card dealt by a tutorial or a battle's place: level 1, no value, no target override.
SPOWData MakeTutorialTMPDeck(int eSPID, int eSPTYPE);

// What a battle's place lays on each member's pile at the first hand.
enum class EnvironmentEffect { None, Poison, Burn, Freeze, Shock };
struct EnvironmentCard {
    ESPID kind;
    EnvironmentEffect effect;
    std::string word;   // the floating word over the member
    bool wordLookedUp;  // passed through the word lookup before use
    std::string banner;
    bool bannerLookedUp;
};
// Nothing for a kind the places don't use.
std::optional<EnvironmentCard> EnvironmentCardOf(int adddebuff);
// Body armour 2007 keeps the shock of the metal gear off its wearer.
bool EnvironmentSpares(int adddebuff, int bodyArmourItemId);
