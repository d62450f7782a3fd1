// A new game's town battle, one turn of choices: the player taps cards up to the action points (one more
// tap is refused with its sound), steps the enemy target, and ACTION hands every actor its cards in the
// order of the rolled speeds.
#include <algorithm>
#include <string>

#include "actions/ActionManager.h"
#include "battle/BcUiManager.h"
#include "cards/SPManager.h"
#include "cards/rules/SelectionAllowance.h"
#include "engine/ui/EventSystem.h"
#include "tests/scenarios/TownBattleFixture.h"

namespace {

TEST_F(TownBattle, OneTurnOfChoicesEndsInTheActorsOrderedBySpeed) {
    EnterTownBattle();
    auto card = member->BCUI->GetComponent<BcUiManager>();
    card->SELECT = 2;  // this turn's allowance

    // The hand's cards that use points, tapped one after another as the player would.
    std::vector<Ref<SPManager>> counted;
    for (const auto& go : member->SPPREFABs) {
        auto sp = go->GetComponent<SPManager>();
        if (IsCountedCard(true, sp->Data.ESPSTATUS, sp->eSPID, sp->PETRO_SUBFLG)) counted.push_back(sp);
    }
    ASSERT_GE(counted.size(), 3u);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(game().events().TapObject(*counted[i]->gameObject()), counted[i]->gameObject())
            << "nothing over the hand takes the tap";
        play().RunSeconds(0.1f);
        EXPECT_TRUE(counted[i]->blnSelect) << i;
    }
    EXPECT_EQ(card->SELECTED, 2);
    game().soundRecord().Clear();
    game().events().TapObject(*counted[2]->gameObject());
    play().RunSeconds(0.1f);
    EXPECT_FALSE(counted[2]->blnSelect) << "no point is left";
    EXPECT_FALSE(game().soundRecord().PlaysOf("SE/nosp").empty()) << "the refused sound";

    // The target buttons step to another living enemy (or stay on the only one).
    const int before = bm->CTEnemySEQ;
    bm->TouchONE();
    if (bm->BCHARENEMYs.size() > 1) {
        EXPECT_NE(bm->CTEnemySEQ, before);
    }

    ASSERT_TRUE(play().Tap("BACTION"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(bm->ActionStartFLG);
    ASSERT_FALSE(bm->TOTALSEQs.empty());
    EXPECT_TRUE(std::is_sorted(bm->TOTALSEQs.begin(), bm->TOTALSEQs.end(), [](const auto& a, const auto& b) {
        return a.SPD > b.SPD;
    })) << "the fastest acts first";
    ASSERT_EQ(bm->Action.size(), bm->TOTALSEQs.size());
    const auto it = std::find(bm->Action.begin(), bm->Action.end(), bm->BCHARs[0]);
    ASSERT_NE(it, bm->Action.end()) << "the member acts this turn";
    auto& queue = bm->BCHARs[0]->GetComponent<ActionManager>()->SP;
    ASSERT_GE(queue.size(), 3u);
    EXPECT_EQ(queue[0], counted[0]->gameObject()) << "its cards in the order they were tapped";
    EXPECT_EQ(queue[1], counted[1]->gameObject());
    EXPECT_EQ(queue[2]->GetComponent<SPManager>()->eSPID, ESPID::END);
}

}  // namespace
