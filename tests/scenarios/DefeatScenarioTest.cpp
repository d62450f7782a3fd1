// The road of a lost town battle: the party falls, the lose panel says GAME OVER and ignores taps at first
// (2.5 s of game time, the first 0.2 s of it in slow motion), then a tap opens the game-over question, whose
// close leaves the battle for the title.
#include <sstream>

#include "app/ScriptRunner.h"
#include "dialogs/ConfirmManager.h"
#include "engine/scene/GameObject.h"
#include "shell/GameManager.h"
#include "tests/scenarios/TownBattleFixture.h"
#include "world/CityManager.h"

namespace {

TEST_F(TownBattle, ALostTownBattleShowsGameOverAndItsQuestionLeavesTheBattle) {
    EnterTownBattle();
    if (HasFatalFailure()) return;
    FinishSetUp();
    if (HasFatalFailure()) return;
    std::ostringstream out, err;
    const char* script =
        "hook battle-lose\n"
        "wait 0.5\n"
        "expect-active LosePanel(Clone)\n"
        "expect-text UiGAMEOVER GAME OVER\n"
        "tap LosePanel(Clone)\n"
        "wait 0.5\n"
        "expect-inactive UiCONFIRM\n"
        "wait 4\n"
        "tap LosePanel(Clone)\n"
        "wait 0.5\n"
        "expect-active UiCONFIRM\n";
    ASSERT_EQ(ScriptRunner::RunText(script, "lose.txt", play(), out, err), 0) << err.str();
    auto dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>();
    EXPECT_EQ(dialog->eCONFIRM, ECONFIRM::GAMEOVER);

    // The close leaves the lost battle for the title: the event's copy goes and the shell is in title mode.
    ASSERT_EQ(
        ScriptRunner::RunText("tap UiCLOSE\nwait 2\nexpect-inactive BattleManager\n", "close.txt", play(), out, err), 0)
        << err.str();
    EXPECT_TRUE(gm->TITLE_FLG);
    EXPECT_FALSE(city->BPrefab);
}

}  // namespace
