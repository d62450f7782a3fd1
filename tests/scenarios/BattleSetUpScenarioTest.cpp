// A town battle from the event's start to the moment the first hands are asked for: the vessel and its soul
// orb, the party sliding in, the town's first wave of three enemies fading in, the lock held until the hands.
#include <filesystem>

#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/MainManager.h"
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
