// What a slot touch asks, and which arts carry the unique mark: rules over plain values.
#include <gtest/gtest.h>

#include "dialogs/rules/SlotTouchDecision.h"
#include "dialogs/rules/TutorialSoulBits.h"

namespace {

TEST(SlotTouchDecision, TheFirstRowThatHoldsDecides) {
    // The touch lists delete mode, save mode, soul save, recovery mode, empty slot and slot
    // number. Several flags may be set at once, so the order of the checks matters: delete, soul
    // save, save, recovery, and last whether the slot is empty.
    struct Case {
        const char* what;
        SlotTouch touch;
        bool asks;
        ECONFIRM kind;
        int slot;
    } cases[] = {
        {"delete mode, empty slot", {true, false, false, false, true, 2}, false, ECONFIRM::Q_NO, 0},
        {"delete mode beats save mode", {true, true, false, false, false, 2}, true, ECONFIRM::DELETE, 2},
        {"soul save", {false, true, true, false, true, 3}, true, ECONFIRM::SOULOVER_SAVE, 3},
        {"save mode, even an empty slot", {false, true, false, true, true, 1}, true, ECONFIRM::SAVE, 1},
        {"recovery mode asks for slot 7 from an empty slot",
         {false, false, false, true, true, 1},
         true,
         ECONFIRM::LOAD,
         7},
        {"recovery mode from a saved slot", {false, false, false, true, false, 3}, true, ECONFIRM::LOAD, 7},
        {"an empty slot on the title", {false, false, false, false, true, 2}, true, ECONFIRM::NEW, 2},
        {"a saved slot on the title", {false, false, false, false, false, 2}, true, ECONFIRM::LOAD, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Recovery mode asks for slot 7 whichever slot was touched, while the other questions
        // carry the touched slot's number.
        auto q = SlotTouchDecision(c.touch);
        ASSERT_EQ(q.has_value(), c.asks);
        // Without a question there is nothing to dereference, so the kind and slot written in that
        // row are never compared.
        if (!q) continue;
        EXPECT_EQ(q->kind, c.kind);
        EXPECT_EQ(q->slot, c.slot);
    }
}

TEST(TutorialSoulBits, TheOpeningListsThreeKindsAndTheFullPageTwentyTwo) {
    EXPECT_EQ(TutorialSoulBitKinds(true), (std::vector<ESPID>{ESPID::SLASH, ESPID::GURD, ESPID::CHARGE}));
    const auto& all = TutorialSoulBitKinds(false);
    // A fatal check, since the index and the front and back calls below need a filled list. Index
    // 13 is the fourteenth kind.
    ASSERT_EQ(all.size(), 22u);
    EXPECT_EQ(all.front(), ESPID::PUNCH);
    EXPECT_EQ(all[13], ESPID::GURD);
    EXPECT_EQ(all.back(), ESPID::SAVE);
}

TEST(TutorialSoulBits, UniqueArtsAreTheOneOfAKindResults) {
    // The values sit on both sides of each boundary: 171 and 182 are unique while 170 and 183 are
    // not, 184 and 185 are unique again before 186, and 532 stands alone between 531 and 533. They
    // are kept as plain numbers so the trace can print them, and cast for the call.
    struct Case {
        int kind;
        bool unique;
    } cases[] = {{170, false}, {171, true},  {182, true},  {183, false}, {184, true},
                 {185, true},  {186, false}, {531, false}, {532, true},  {533, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(IsUniqueArts(static_cast<ESPID>(c.kind)), c.unique);
    }
}

}  // namespace
