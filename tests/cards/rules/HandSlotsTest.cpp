// Closing the gaps of a hand after cards were played.
#include <gtest/gtest.h>

#include <vector>

#include "cards/rules/HandSlots.h"

namespace {

// Gives CloseHandGaps hands in mixed order and checks two results: the hand itself, sorted in
// place by ViewNo, and the list of moves that closes the gaps. A card already in its right slot
// gets no move.
TEST(HandSlots, KeptCardsMoveLeftInTheirOldOrder) {
    struct Case {
        const char* why;
        std::vector<HandSlot> hand;
        std::vector<int> order;  // ViewNo of each card after the sort
        std::vector<SlotMove> moves;
    };
    const Case cases[] = {
        {"slots 0, 2, 4 become 0, 1, 2", {{4}, {0}, {2}}, {0, 2, 4}, {{1, 1}, {2, 2}}},
        {"a full hand stays", {{0}, {1}, {2}}, {0, 1, 2}, {}},
        {"end markers neither move nor count", {{0}, {9, true}, {3}}, {0, 3, 9}, {{1, 1}}},
        {"a gap at the left", {{1}, {2}}, {1, 2}, {{0, 0}, {1, 1}}},
        {"an empty hand", {}, {}, {}},
    };
    for (auto c : cases) {
        SCOPED_TRACE(c.why);
        // A move's card is an index into the sorted hand. ViewNo keeps its old number: 4, 0, 2
        // becomes 0, 2, 4, with cards 1 and 2 sent to slots 1 and 2.
        auto moves = CloseHandGaps(c.hand);
        std::vector<int> order;
        for (const auto& s : c.hand) order.push_back(s.ViewNo);
        EXPECT_EQ(order, c.order);
        ASSERT_EQ(moves.size(), c.moves.size());
        for (size_t i = 0; i < moves.size(); ++i) {
            EXPECT_EQ(moves[i].card, c.moves[i].card);
            EXPECT_EQ(moves[i].slot, c.moves[i].slot);
        }
    }
}

}  // namespace
