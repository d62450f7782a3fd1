/*
 * Settles the target SEQ of the current card, with one function for each pairing of acting side
 * and aimed side. They build on two sorting helpers, LowestHPRatio and HighestHate, which reorder
 * the caller's live list, so a call can change what `front()` means for later readers. An empty
 * list leaves the chosen target in place. Only EnemyStartPartyCard draws random numbers.
 */
#include "actions/rules/ActionTargetRules.h"

#include <algorithm>

#include "engine/core/Random.h"

// The sort is stable, so members with equal ratios keep their previous order and the earlier one
// is picked.
int ActionTargetRules::LowestHPRatio(std::vector<TARGETLIST>& live) {
    if (live.empty()) return -1;
    std::stable_sort(live.begin(), live.end(),
                     [](const TARGETLIST& a, const TARGETLIST& b) { return a.HPper < b.HPper; });
    return live.front().SEQ;
}

int ActionTargetRules::HighestHate(std::vector<TARGETLIST>& live) {
    if (live.empty()) return -1;
    std::stable_sort(live.begin(), live.end(),
                     [](const TARGETLIST& a, const TARGETLIST& b) { return a.HATE > b.HATE; });
    return live.front().SEQ;
}

int ActionTargetRules::MemberPartyCard(const TargetCard& card, int chosen, int self, std::vector<TARGETLIST>& party) {
    // This test must precede the general heal test, which would send CLEARMIND to the weakest
    // member.
    if (card.KIND == ::KIND::HEAL && card.eSPID == ESPID::CLEARMIND) return self;
    if (card.KIND == ::KIND::HEAL || (!card.Self && card.Wise)) {
        const int weakest = LowestHPRatio(party);
        return weakest < 0 ? chosen : weakest;
    }
    if (card.Self) return self;
    return chosen;
}

TargetChoice ActionTargetRules::MemberEnemyCard(int chosen, const std::vector<bool>& dead,
                                                std::vector<TARGETLIST>& enemies, bool atStart, int CTEnemySEQ) {
    TargetChoice c{chosen, false, {}};
    // An invalid index falls back to enemy 0 and leaves a log line; the dead check below then runs
    // on that enemy.
    if (c.seq < 0 || c.seq >= static_cast<int>(dead.size())) {
        c.log = "不正ターゲット:" + std::to_string(c.seq);
        c.seq = 0;
    }
    // The bound is tested again because `dead` may be empty, and then even index 0 is out of
    // range.
    const bool targetDead = c.seq < static_cast<int>(dead.size()) && dead[c.seq];
    if (!targetDead || enemies.empty()) return c;
    if (atStart) {
        std::stable_sort(enemies.begin(), enemies.end(),
                         [](const TARGETLIST& a, const TARGETLIST& b) { return a.POSX > b.POSX; });
        // The sort serves later readers of the list; the new target comes from the cursor, not
        // from the sorted front.
        c.seq = CTEnemySEQ;
    } else {
        c.seq = enemies.front().SEQ;
        c.targetChange = true;
    }
    return c;
}

int ActionTargetRules::EnemyStartPartyCard(std::vector<TARGETLIST>& party, RandomSource& rng, int chosen) {
    if (party.empty()) return chosen;
    HighestHate(party);
    // 3 to 10 are 8 of the 11 values. The second draw happens only below 3 and may still hit the
    // most hated member, so with four members that one is chosen 35 times in 44.
    const int r = rng.Range(0, 11);
    if (r >= 3) return party.front().SEQ;
    return party[rng.Range(0, static_cast<int>(party.size()))].SEQ;
}

TargetChoice ActionTargetRules::EnemyEventPartyCard(int chosen, bool targetDead, std::vector<TARGETLIST>& party) {
    TargetChoice c{chosen, false, {}};
    if (!targetDead) return c;
    const int top = HighestHate(party);
    if (top >= 0) c.seq = top;
    // Set even when the list is empty and the dead target's SEQ has to stay.
    c.targetChange = true;
    return c;
}

int ActionTargetRules::EnemyEnemyCard(const TargetCard& card, int chosen, int self, bool atStart,
                                      std::vector<TARGETLIST>& enemies) {
    if (!atStart && card.Self) return self;
    // At the start neither Self nor Wise matters: every such card goes to the lowest HP ratio.
    if (atStart || card.Wise) {
        const int weakest = LowestHPRatio(enemies);
        return weakest < 0 ? chosen : weakest;
    }
    return chosen;
}
