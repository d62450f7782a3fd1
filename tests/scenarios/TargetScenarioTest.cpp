// Targets in a town battle: the battle starts on the rightmost enemy, a tap on another enemy targets it and
// fills the enemy info panel, and a tap on the vessel does nothing. Holding the INFO label opens the buff
// panels of the living members and enemies; letting go closes them all.
#include <filesystem>
#include <sstream>

#include "actions/ActionManager.h"
#include "app/ScriptRunner.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/EnemyInfoManager.h"
#include "battle/Status.h"
#include "battle/TargetManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace {

TEST_F(Scenario, ATappedEnemyBecomesTheTargetAndFillsTheInfoPanel) {
    Boot();
    play().RunSeconds(2);
    std::ostringstream out, err;
    ASSERT_EQ(ScriptRunner::RunText("hook town-event\nwait 3\n", "battle.txt", play(), out, err), 0) << err.str();
    auto bm = GameObject::Find(BattleManager::kObjectName)->GetComponent<BattleManager>();
    ASSERT_GE(bm->BCHARENEMYs.size(), 2u);
    auto info = bm->Info->GetComponent<EnemyInfoManager>();

    // The battle starts on the enemy standing furthest right.
    size_t right = 0;
    for (size_t i = 0; i < bm->BCHARENEMYs.size(); ++i)
        if (bm->BCHARENEMYs[i]->transform()->localPosition.x > bm->BCHARENEMYs[right]->transform()->localPosition.x)
            right = i;
    EXPECT_EQ(info->C, bm->BCHARENEMYs[right]);
    EXPECT_EQ(info->NameData->text, bm->BCHARENEMYs[right]->GetComponent<Status>()->charaData->NAME);

    const size_t other = right == 0 ? 1 : 0;
    Ref<GameObject> enemy = bm->BCHARENEMYs[other];
    ASSERT_TRUE(play().Tap(enemy->name));
    play().RunSeconds(0.3f);
    const auto& record = *enemy->GetComponent<Status>()->charaData;
    EXPECT_EQ(bm->CTEnemySEQ, record.PARTYSEQ);
    EXPECT_FALSE(bm->CurrentTargetFlg);
    EXPECT_EQ(info->C, enemy);
    EXPECT_EQ(info->NameData->text, record.NAME);
    EXPECT_EQ(info->LvData->text, std::to_string(record.LV));
    EXPECT_EQ(bm->CurrentTargetEffect, enemy->GetComponent<TargetManager>()->TargetCursor);
    EXPECT_TRUE(bm->CurrentTargetEffect->isPlaying());
    EXPECT_FALSE(bm->BCHARENEMYs[right]->GetComponent<TargetManager>()->TargetCursor->isPlaying())
        << "the previous cursor stops";

    const auto dir = std::filesystem::path(SV_BINARY_DIR) / "scenario-shots";
    std::filesystem::create_directories(dir);
    std::string why;
    ASSERT_TRUE(play().Screenshot((dir / "enemy-info.png").string(), why)) << why;

    // The vessel can't be tapped: the target stays.
    bm->BATTLEUTSUWA->GetComponent<TargetManager>()->Target();
    EXPECT_EQ(info->C, enemy);
}

TEST_F(Scenario, HoldingTheInfoLabelOpensTheBuffPanelsOfTheLivingAndLettingGoClosesThemAll) {
    Boot();
    play().RunSeconds(2);
    std::ostringstream out, err;
    ASSERT_EQ(ScriptRunner::RunText("hook town-event\nwait 3\n", "battle.txt", play(), out, err), 0) << err.str();
    auto bm = GameObject::Find(BattleManager::kObjectName)->GetComponent<BattleManager>();
    ASSERT_GE(bm->BCHARENEMYs.size(), 2u);
    ASSERT_FALSE(bm->BCHARs.empty());
    CharaData::BUFFDEBUFF weaker;
    weaker.vALUTYPE = ITEM::VALUTYPE::DEF;
    weaker.CATEGORY = CharaData::EBUFFCATEGORY::DEBUFF;
    weaker.RATE = 20;
    weaker.TURN = 2;
    for (const auto& enemy : bm->BCHARENEMYs) enemy->GetComponent<Status>()->BUFFDEBUFFs.push_back(weaker);
    // The second enemy has fallen: it shows nothing, but letting go still closes its panel.
    Ref<Status> fallen = bm->BCHARENEMYs[1]->GetComponent<Status>();
    fallen->charaData->DEATH = true;
    Ref<ActionManager> living = bm->BCHARENEMYs[0]->GetComponent<ActionManager>();
    Ref<ActionManager> dead = bm->BCHARENEMYs[1]->GetComponent<ActionManager>();
    Ref<BcUiManager> card = bm->BCHARs[0]->GetComponent<Status>()->BCUI->GetComponent<BcUiManager>();
    ASSERT_TRUE(living->UiBUFFDEBUFFPANEL && dead->UiBUFFDEBUFFPANEL);

    ASSERT_TRUE(play().Press("UiINFO"));
    play().RunFrames(2);
    EXPECT_TRUE(living->UiBUFFDEBUFFPANEL->activeSelf());
    auto gm = GameObject::Find(GameManager::kObjectName)->GetComponent<GameManager>();
    EXPECT_EQ(living->UiBUFFDEBUFFPANEL_TEXT->GetComponent<Text>()->text, gm->ConvT_WORD("DEF") + "-20%\n▼");
    EXPECT_FALSE(living->UiBUFFDEBUFFPANEL_TEXT->GetComponent<Text>()->isTruncated());
    EXPECT_FALSE(dead->UiBUFFDEBUFFPANEL->activeSelf()) << "a fallen enemy shows no panel";
    EXPECT_TRUE(card->UiBUFFDEBUFFPANEL->activeSelf()) << "the members' cards open theirs";

    dead->UiBUFFDEBUFFPANEL->SetActive(true);  // as if it fell while the panels were open
    ASSERT_TRUE(play().Release("UiINFO"));
    play().RunFrames(2);
    EXPECT_FALSE(living->UiBUFFDEBUFFPANEL->activeSelf());
    EXPECT_FALSE(dead->UiBUFFDEBUFFPANEL->activeSelf());
    EXPECT_FALSE(card->UiBUFFDEBUFFPANEL->activeSelf());
}

}  // namespace
