#pragma once
// Closing the gaps played cards leave in a hand: the kept cards move left in their old order.
#include <vector>

struct HandSlot {
    int ViewNo = 0;
    bool end = false;  // an end marker: never moved and not counted
};

struct SlotMove {
    int card;  // index into the hand after the sort by slot
    int slot;  // the slot it moves to
};

// Sorts `hand` by ViewNo (stable) and returns the moves that give the cards other than end markers the
// slots 0, 1, 2... in that order (a card already in its slot does not move).
std::vector<SlotMove> CloseHandGaps(std::vector<HandSlot>& hand);
