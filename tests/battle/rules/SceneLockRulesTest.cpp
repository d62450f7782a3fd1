// The rules of the battle scene's timed release, by a table of cases.
#include <gtest/gtest.h>

#include <cstddef>

#include "battle/rules/SceneLockRules.h"

namespace {

using S = MENU::ESTATE;

// Checks two separate decisions: what stays locked when the scene reopens, and which cards get
// their buttons back for a given seq.
TEST(SceneLockRules, ReopenLocksTargetsWithOneEnemyLeft) {
    const struct {
        const char* why;
        bool cutsubend;
        S state;
        size_t live;
        int enemyCount;
        bool lockStorage, targetLock;
    } cases[] = {
        {"battle, two alive of three", false, S::BATTLE, 2, 3, true, false},
        {"battle, one alive", false, S::BATTLE, 1, 3, true, true},
        {"battle, none alive", false, S::BATTLE, 0, 3, true, true},
        {"battle with a single enemy", false, S::BATTLE, 2, 1, true, true},
        {"not a battle", false, S::STORY, 0, 1, true, false},
        {"sub cut scene end in the story", true, S::STORY, 1, 1, true, false},
        {"sub cut scene end in the equipment screen", true, S::STORY_EQUIP, 1, 1, false, false},
        {"sub cut scene end in the item screen", true, S::STORY_ITEM, 1, 1, false, false},
        {"sub cut scene end in the dungeon equipment", true, S::DUNGEON_EQUIP, 1, 1, false, false},
        {"sub cut scene end in the dungeon items", true, S::DUNGEON_ITEM, 1, 1, false, false},
        {"sub cut scene end in battle never locks targets", true, S::BATTLE, 1, 1, true, false},
    };
    // In battle, targets lock when at most one enemy is alive or when enemyCount is 1, even with a
    // live count of 2. After a sub cut scene they stay unlocked in the listed states, and storage
    // is left unlocked only in the equipment and item screens.
    for (const auto& c : cases) {
        SceneReopen plan = PlanSceneReopen(c.cutsubend, c.state, c.live, c.enemyCount);
        EXPECT_EQ(plan.lockStorage, c.lockStorage) << c.why;
        EXPECT_EQ(plan.targetLock, c.targetLock) << c.why;
    }
}

// Nine matches any card. Zero is an ordinary number that releases card 0, and 2 releases card 2
// but neither 0 nor 1.
TEST(SceneLockRules, SeqNineReleasesEveryCardAndAnyOtherOnlyItsOwn) {
    const struct {
        int seq, cardSeq;
        bool released;
    } cases[] = {{9, 0, true}, {9, 2, true}, {2, 2, true}, {2, 0, false}, {2, 1, false}, {0, 0, true}};
    for (const auto& c : cases)
        EXPECT_EQ(ReleasesCardButtons(c.seq, c.cardSeq), c.released) << c.seq << "/" << c.cardSeq;
}

}  // namespace
