// A town battle from the event's start to the moment the first hands are asked for: the vessel and its soul
// orb, the party sliding in, the town's first wave of three enemies fading in, the lock held until the hands.
#include <filesystem>

#include <string>

#include "app/BattlePlayer.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/CharaManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "tests/scenarios/TownBattleFixture.h"

namespace {

TEST_F(TownBattle, ATownBattleSetsUpItsFirstWaveAndOpensAfterTheFirstHands) {
    EnterTownAsNewGame();
    if (HasFatalFailure()) return;
    AskTownBattle();
    if (HasFatalFailure()) return;
    std::string why;
    play().RunSeconds(0.1f);
    EXPECT_TRUE(bm->FirstHandsAsked);
    EXPECT_FALSE(bm->SceneCanvas->GetComponent<CanvasGroup>()->interactable);
    EXPECT_TRUE(bm->BATTLEUTSUWA);
    EXPECT_TRUE(bm->UTSUWASOUL);
    EXPECT_EQ(LongLived::Menu()->STATE, MENU::ESTATE::BATTLE);

    // The town's wave: three enemies of three sizes, numbered from the one nearest the party.
    auto chara = ComponentOf<CharaManager>(GameObject::Find("CharaManager"));
    EXPECT_EQ(chara->Wave, 1);
    EXPECT_EQ(chara->WaveALL, 2);
    ASSERT_EQ(bm->BCHARENEMYs.size(), 3u);
    float lastX = 1e9f;
    for (size_t k = 0; k < 3; ++k) {
        auto s = bm->BCHARENEMYs[k]->GetComponent<Status>();
        EXPECT_EQ(s->charaData->PARTYSEQ, static_cast<int>(k));
        EXPECT_LT(s->BATTLEPOS_LIVE.x, lastX);
        lastX = s->BATTLEPOS_LIVE.x;
    }
    play().RunSeconds(1.6f);
    // Everyone has come in: fully shown at home, and the battle still locked until the hands are dealt.
    for (const auto& e : bm->BCHARENEMYs) {
        EXPECT_FLOAT_EQ(e->GetComponent<SpriteRenderer>()->color.a, 1);
        EXPECT_FLOAT_EQ(e->transform()->localPosition.x, e->GetComponent<Status>()->BATTLEPOS_LIVE.x);
    }
    for (const auto& p : bm->BCHARs)
        EXPECT_EQ(p->transform()->localPosition, p->GetComponent<Status>()->charaData->BATTLEPOS);
    // The first hands are dealt (a new game's party has no equipment yet) and their end has opened the input.
    EXPECT_TRUE(bm->SceneCanvas->GetComponent<CanvasGroup>()->interactable);
    EXPECT_GT(bm->DP_SYNCRATE, 0);
    ASSERT_TRUE(play().Screenshot((saveDir() / "setup.png").string(), why)) << why;
    EXPECT_TRUE(std::filesystem::exists(saveDir() / "setup.png"));
}

}  // namespace

namespace {

// What the battle's screen tells a player as it goes: the set-up's title, the turn counters, and the HP bar
// turning to its alert colour (and blinking) as the lead's HP runs low.
TEST_F(TownBattle, TheScreenShowsEncounterTheTurnCountersAndTheHpAlert) {
    EnterTownBattle();
    if (HasFatalFailure()) return;
    EXPECT_EQ(bm->MainTitle->GetComponentInChildren<Text>()->text, LongLived::Word("ENCOUNTER"));
    EXPECT_EQ(bm->WaveinfoTurn->text, "1");
    EXPECT_EQ(bm->WaveinfoTotalTurn->text, "1");
    EXPECT_TRUE(bm->WaveinfoTurn->gameObject()->activeInHierarchy());
    Shot("battle-counters.png");

    auto card = member->BCUI->GetComponent<BcUiManager>();
    auto fill = card->UiHPSLIDER->fillRect->gameObject()->GetComponent<Image>();
    auto gm = LongLived::Shell();
    EXPECT_EQ(fill->color, gm->COLROR_Y) << "full HP: the usual colour";
    BattlePlayer::Options passive;
    passive.cards = BattlePlayer::Cards::NeverDamaging;
    BattlePlayer player(play(), passive);
    const int full = member->charaData->MAXHP + member->charaData->HPX;
    int turns = 0;
    while (member->charaData->HP * 10 >= full * 4 && player.Result() == BattlePlayer::Outcome::Stalled && turns < 20) {
        ASSERT_TRUE(player.ChooseAndCommit()) << player.why();
        ASSERT_TRUE(player.WaitForChoice(60 * 60)) << player.why();
        ++turns;
    }
    ASSERT_FALSE(member->charaData->DEATH) << "the lead fell before its HP ran low";
    EXPECT_EQ(bm->WaveinfoTotalTurn->text, std::to_string(bm->TotalTurnCount)) << "the counters follow the turns";
    EXPECT_GT(bm->TotalTurnCount, 1);
    play().RunSeconds(1);  // the bar's steps end
    EXPECT_EQ(Color(fill->color.r, fill->color.g, fill->color.b, 1),
              Color(gm->COLROR_ALERT.r, gm->COLROR_ALERT.g, gm->COLROR_ALERT.b, 1))
        << "below 40 % of its HP the bar takes the alert colour";
    Shot("battle-hp-alert.png");
}

}  // namespace
