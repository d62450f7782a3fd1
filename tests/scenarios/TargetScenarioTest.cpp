// Targets in a town battle: the battle starts on the rightmost enemy, a tap on another enemy targets it and
// fills the enemy info panel, and a tap on the vessel does nothing. Holding the INFO label opens the buff
// panels of the living members and enemies; letting go closes them all.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <utility>
#include <vector>

#include "actions/ActionManager.h"
#include "app/BattlePlayer.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/EnemyInfoManager.h"
#include "battle/EnemyManager.h"
#include "battle/Status.h"
#include "battle/TargetManager.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "tests/scenarios/TownBattleFixture.h"

using LongLived::Director;

namespace {

class Targets : public TownBattle {
protected:
    // A new game's town battle, set up with its hands dealt and at least two enemies standing.
    void StartBattle() {
        EnterTownBattle();
        if (HasFatalFailure()) return;
        FinishSetUp();
        if (HasFatalFailure()) return;
        ASSERT_GE(Director()->BCHARENEMYs.size(), 2u);
    }
};

TEST_F(Targets, ATappedEnemyBecomesTheTargetAndFillsTheInfoPanel) {
    ASSERT_NO_FATAL_FAILURE(StartBattle());
    Ref<BattleManager> bm = Director();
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

// Where an enemy takes taps, in canvas units: its lower-left and upper-right corners.
std::pair<Vector2, Vector2> TapBox(const Ref<GameObject>& enemy) {
    Transform* area = enemy->transform()->Find("TouchArea");
    Vector3 corners[4];
    RectTransform::Of(area)->GetWorldCorners(corners);
    return {Vector2{std::min(corners[0].x, corners[2].x), std::min(corners[0].y, corners[2].y)},
            Vector2{std::max(corners[0].x, corners[2].x), std::max(corners[0].y, corners[2].y)}};
}

TEST_F(Targets, ATapOnAnEnemyNextToItsNeighbourTargetsThatEnemy) {
    ASSERT_NO_FATAL_FAILURE(StartBattle());
    Ref<BattleManager> bm = Director();
    const std::vector<Ref<GameObject>> enemies = bm->BCHARENEMYs;
    for (const Ref<GameObject>& enemy : enemies)
        for (const Ref<GameObject>& other : enemies) {
            if (other == enemy) continue;
            const auto [lo, hi] = TapBox(enemy);
            const auto [olo, ohi] = TapBox(other);
            EXPECT_FALSE(lo.x < ohi.x && olo.x < hi.x && lo.y < ohi.y && olo.y < hi.y)
                << enemy->name << " and " << other->name << " share taps";
            // Inside the body, most of the way to its edge facing the neighbour.
            const Vector2 centre = (lo + hi) / 2, half = (hi - lo) / 2;
            const Vector2 towards = (olo + ohi) / 2 - centre;
            const float reach = 0.85f * std::min(towards.x != 0 ? half.x / std::abs(towards.x) : 1e9f,
                                                 towards.y != 0 ? half.y / std::abs(towards.y) : 1e9f);
            const Vector2 at = centre + towards * std::min(reach, 0.5f);
            play().TapAt(at.x, at.y);
            play().RunSeconds(0.2f);
            EXPECT_EQ(bm->CTEnemySEQ, enemy->GetComponent<Status>()->charaData->PARTYSEQ)
                << "a tap at (" << at.x << ", " << at.y << ") on " << enemy->name << " beside " << other->name;
        }
}

TEST_F(Targets, HoldingTheInfoLabelOpensTheBuffPanelsOfTheLivingAndLettingGoClosesThemAll) {
    ASSERT_NO_FATAL_FAILURE(StartBattle());
    Ref<BattleManager> bm = Director();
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

    // The battle's own INFO label (each member's deck strip has a label of that name too).
    Ref<GameObject> label = bm->UiINFO->gameObject();
    game().events().PressObject(*label);
    play().RunFrames(3);
    EXPECT_TRUE(living->UiBUFFDEBUFFPANEL->activeSelf());
    EXPECT_EQ(living->UiBUFFDEBUFFPANEL_TEXT->GetComponent<Text>()->text, gm->ConvT_WORD("DEF") + "-20%\n▼");
    EXPECT_FALSE(living->UiBUFFDEBUFFPANEL_TEXT->GetComponent<Text>()->isTruncated());
    EXPECT_FALSE(dead->UiBUFFDEBUFFPANEL->activeSelf()) << "a fallen enemy shows no panel";
    EXPECT_TRUE(card->UiBUFFDEBUFFPANEL->activeSelf()) << "the members' cards open theirs";

    dead->UiBUFFDEBUFFPANEL->SetActive(true);  // as if it fell while the panels were open
    game().events().ReleaseObject(*label);
    play().RunFrames(3);
    EXPECT_FALSE(living->UiBUFFDEBUFFPANEL->activeSelf());
    EXPECT_FALSE(dead->UiBUFFDEBUFFPANEL->activeSelf());
    EXPECT_FALSE(card->UiBUFFDEBUFFPANEL->activeSelf());
}

}  // namespace

namespace {

// Careful turns until one enemy has fallen with another still standing: a tap on the fallen one changes
// nothing, it keeps still, and neither the next turn nor the target buttons ever aim at it again.
TEST_F(Targets, AFallenEnemyRefusesTapsAndIsNeverTheTargetAgain) {
    StartBattle();
    if (HasFatalFailure()) return;
    BattlePlayer::Options careful;
    careful.cards = BattlePlayer::Cards::Careful;
    BattlePlayer player(play(), careful);
    auto fallen = [this]() -> int {
        int dead = -1, living = 0;
        for (size_t i = 0; i < bm->BCHARENEMYs.size(); ++i) {
            if (bm->BCHARENEMYs[i]->GetComponent<Status>()->charaData->DEATH)
                dead = static_cast<int>(i);
            else
                ++living;
        }
        return living > 0 ? dead : -1;
    };
    int dead = -1;
    for (int turn = 0; turn < 20 && dead < 0; ++turn) {
        ASSERT_TRUE(player.WaitForChoice(60 * 90)) << player.why();
        ASSERT_EQ(player.Result(), BattlePlayer::Outcome::Stalled) << "the battle ended before an enemy fell alone";
        dead = fallen();
        if (dead < 0) {
            ASSERT_TRUE(player.ChooseAndCommit()) << player.why();
        }
    }
    ASSERT_GE(dead, 0) << "no enemy fell while another stood";
    const Ref<GameObject> body = bm->BCHARENEMYs[static_cast<size_t>(dead)];
    EXPECT_NE(bm->CTEnemySEQ, dead) << "the new turn aims at a living enemy";
    EXPECT_TRUE(body->GetComponent<EnemyManager>()->blnAction) << "it keeps still";

    const int before = bm->CTEnemySEQ;
    game().events().TapObject(*body);
    play().RunSeconds(0.3f);
    EXPECT_EQ(bm->CTEnemySEQ, before) << "a tap on the fallen enemy changes nothing";
    // The target buttons (the bar's two left buttons in a battle) step over it both ways.
    for (int step = 0; step < 2 * static_cast<int>(bm->BCHARENEMYs.size()); ++step) {
        ASSERT_TRUE(play().Tap(step % 2 ? "BSTORAGE" : "BEQUIPMENTSTORY"));
        play().RunSeconds(0.2f);
        EXPECT_NE(bm->CTEnemySEQ, dead) << "step " << step;
    }
}

}  // namespace
