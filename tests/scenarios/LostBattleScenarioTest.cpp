// A town battle lost by taps: a new game's party that only guards and waits falls to the enemies' attacks,
// the lose panel says GAME OVER, its tap opens the game-over question, and the close leaves for the title
// without the town's automatic save.
#include <filesystem>
#include <string>
#include <vector>

#include "app/BattlePlayer.h"
#include "dialogs/ConfirmManager.h"
#include "shell/LongLivedObjects.h"
#include "tests/scenarios/TownBattleFixture.h"

namespace {

class LostBattle : public TownBattle {};

std::string Joined(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST_F(LostBattle, APartyThatNeverStrikesFallsAndTheGameOverLeadsToTheTitleUnsaved) {
    EnterTownBattle();
    if (HasFatalFailure()) return;
    std::filesystem::remove(SlotFile(9));
    BattlePlayer::Options passive;
    passive.cards = BattlePlayer::Cards::NeverDamaging;
    BattlePlayer player(play(), passive);
    ASSERT_EQ(player.Play(), BattlePlayer::Outcome::Lost) << player.why() << "\n" << Joined(player.log());
    EXPECT_FALSE(player.numbers().empty()) << "the enemies' hits showed their numbers";
    for (const auto& actor : bm->BCHARs) EXPECT_EQ(actor->GetComponent<Status>()->charaData->HP, 0);
    play().RunSeconds(0.5f);
    EXPECT_EQ(play().TextOf("UiGAMEOVER").value_or(""), "GAME OVER");
    Shot("lost-battle.png");

    play().RunSeconds(3);  // the panel ignores taps at first
    ASSERT_TRUE(play().Tap("LosePanel(Clone)"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(play().IsActive("UiCONFIRM"));
    EXPECT_EQ(gm->UiCONFIRM->GetComponent<ConfirmManager>()->eCONFIRM, ECONFIRM::GAMEOVER);
    ASSERT_TRUE(play().Tap("UiCLOSE"));
    ASSERT_TRUE(play().RunUntil([] { return !LongLived::Director(); }, 5)) << "the close ends the battle";
    EXPECT_TRUE(gm->TITLE_FLG);
    EXPECT_TRUE(play().RunUntilActive("UiStartButton", 5)) << "the title's start button";
    EXPECT_FALSE(std::filesystem::exists(SlotFile(9))) << "a defeat is never saved";
}

}  // namespace
