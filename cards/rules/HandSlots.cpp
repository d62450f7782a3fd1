/*
 * Sorts the hand, then numbers the kept cards from 0 and reports the moves without changing ViewNo
 * itself.
 */
#include "cards/rules/HandSlots.h"

#include <algorithm>

std::vector<SlotMove> CloseHandGaps(std::vector<HandSlot>& hand) {
    std::stable_sort(hand.begin(), hand.end(),
                     [](const HandSlot& a, const HandSlot& b) { return a.ViewNo < b.ViewNo; });
    std::vector<SlotMove> moves;
    int next = 0;
    for (int i = 0; i < static_cast<int>(hand.size()); ++i) {
        if (hand[i].end) continue;
        // Cards at slots 0, 2, 3 give the moves {1, 1} and {2, 2}.
        if (hand[i].ViewNo != next) moves.push_back({i, next});
        ++next;
    }
    return moves;
}
