// Targets in a town battle: the battle starts on the rightmost enemy, a tap on another enemy targets it and
// fills the enemy info panel, and a tap on the vessel does nothing.
#include <filesystem>
#include <sstream>

#include "app/ScriptRunner.h"
#include "battle/BattleManager.h"
#include "battle/EnemyInfoManager.h"
#include "battle/Status.h"
#include "battle/TargetManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/Text.h"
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

}  // namespace
