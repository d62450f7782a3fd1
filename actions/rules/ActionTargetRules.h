#pragma once
// Whom an acting actor's current card aims at, settled when the action starts and again at each action
// event: heals go to the weakest member, self cards to the user, a dead enemy target is replaced, and an
// enemy picks the member it hates most (8 times in 11 at the start). The live lists are the director's own
// and are sorted in place, as the rest of the battle reads them afterwards.
#include <string>
#include <vector>

#include "battle/records/TARGETLIST.h"
#include "cards/records/ESPID.h"
#include "cards/records/KIND.h"

class RandomSource;

// What the rules read of the current card.
struct TargetCard {
    bool partySide = false;  // the card's TargetFlg: aims at the party list
    ::KIND KIND = ::KIND::DMG;
    ESPID eSPID = ESPID::PUNCH;
    bool Self = false, Wise = false;
};

struct TargetChoice {
    int seq = 0;
    bool targetChange = false;  // a dead target was replaced during the action
    std::string log;            // a log line to write, or empty
};

class ActionTargetRules {
public:
    // Sorts the list and gives its first SEQ; -1 for an empty list.
    static int LowestHPRatio(std::vector<TARGETLIST>& live);
    static int HighestHate(std::vector<TARGETLIST>& live);

    // A party member's party-side card, at the start and at each event: CLEARMIND on itself, other heals
    // and Wise cards on the lowest HP ratio, Self cards on itself, the rest where the player aimed.
    static int MemberPartyCard(const TargetCard& card, int chosen, int self, std::vector<TARGETLIST>& party);
    // A party member's enemy-side card. `dead[i]`: enemy i is dead. At the start a dead target becomes the
    // director's enemy cursor (after the list is sorted by POSX, rightmost first); at an event it becomes the
    // first live enemy and counts as a target change.
    static TargetChoice MemberEnemyCard(int chosen, const std::vector<bool>& dead, std::vector<TARGETLIST>& enemies,
                                        bool atStart, int CTEnemySEQ);
    // An enemy's party-side card at the start: the most hated member when r of 0..10 is at least 3, else any.
    static int EnemyStartPartyCard(std::vector<TARGETLIST>& party, RandomSource& rng, int chosen);
    // An enemy's party-side card at an event: a dead target becomes the most hated member (no draw).
    static TargetChoice EnemyEventPartyCard(int chosen, bool targetDead, std::vector<TARGETLIST>& party);
    // An enemy's enemy-side card: at the start the weakest enemy; at an event Self on itself, Wise on the
    // weakest enemy, the rest unchanged.
    static int EnemyEnemyCard(const TargetCard& card, int chosen, int self, bool atStart,
                              std::vector<TARGETLIST>& enemies);
};
