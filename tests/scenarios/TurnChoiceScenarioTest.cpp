// A new game's town battle, one turn of choices: the player taps cards up to the action points (one more
// tap is refused with its sound), steps the enemy target, and ACTION hands every actor its cards in the
// order of the rolled speeds.
#include "tests/scenarios/ScenarioFixture.h"

#include <algorithm>
#include <string>

#include "actions/ActionManager.h"
#include "app/ScriptHooks.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/CharaManager.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "cards/SelectionAllowance.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "items/ItemManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"

namespace {

void StartNewGame() {
    Ref<GameObject> items = GameObject::Find("ItemManager");
    auto factory = items->GetComponent<ItemManager>();
    auto record = items->GetComponent<SoulData>();
    auto charas = GameObject::Find("CharaManager")->GetComponent<CharaManager>();
    charas->MakeChara();
    MakeItemArgs flow;
    flow.DirectEquipPart = MAIN::EquipMenu::SB5;
    factory->MakeItem(factory->SOULABI->item, flow);
    charas->MakeInitItem();
    factory->MakeDefaultEquip(charas->charaDatas);
    record->ITEM_INIT = true;
    charas->MakeDeck(true);
}

}  // namespace

TEST_F(Scenario, OneTurnOfChoicesEndsInTheActorsOrderedBySpeed) {
    Boot();
    ASSERT_TRUE(play().RunUntil([] { return GameObject::Exists("GameManager"); }, 3));
    StartNewGame();
    std::string why;
    ASSERT_TRUE(ScriptHooks::Run("town-event", why)) << why;
    play().RunSeconds(3.5f);
    auto gm = GameObject::Find(GameManager::kObjectName)->GetComponent<GameManager>();
    gm->MainCanvas->GetComponent<CanvasGroup>()->interactable = true;

    auto bm = GameObject::Find(BattleManager::kObjectName)->GetComponent<BattleManager>();
    ASSERT_FALSE(bm->BCHARs.empty());
    ASSERT_FALSE(bm->BCHARENEMYs.empty());
    auto member = bm->BCHARs[0]->GetComponent<Status>();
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

    bm->TouchAction(false, false);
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
