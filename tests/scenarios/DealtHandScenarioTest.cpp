// A new game's party at a town battle: each member's first hand is dealt from the pile built from its
// equipment, one card after another, and the screen shows the cards on the party cards.
#include "tests/scenarios/ScenarioFixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/ScriptHooks.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/CharaManager.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "dialogs/ConfirmManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "items/ItemManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"

namespace {

// What the main menu's start does with the items of a new game.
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

TEST_F(Scenario, ATownBattleDealsEachMembersFirstHandFromItsDeck) {
    Boot();
    ASSERT_TRUE(play().RunUntil([] { return GameObject::Exists("GameManager"); }, 3));
    StartNewGame();
    std::string why;
    ASSERT_TRUE(ScriptHooks::Run("town-event", why)) << why;
    play().RunSeconds(3.5f);

    auto bm = GameObject::Find(BattleManager::kObjectName)->GetComponent<BattleManager>();
    ASSERT_FALSE(bm->BCHARs.empty());
    for (size_t i = 0; i < bm->BCHARs.size(); ++i) {
        auto status = bm->BCHARs[i]->GetComponent<Status>();
        const CData& c = *status->charaData;
        SCOPED_TRACE(c.NAME);
        ASSERT_FALSE(c.DECKs.empty()) << "the equipment gives a deck";
        // The pile holds the deck and any passive-awake cards of the member's items.
        const size_t total = status->SPPREFABs.size() + status->TMPDECKs.size();
        EXPECT_GE(total, c.DECKs.size());
        EXPECT_EQ(status->SPPREFABs.size(), std::min<size_t>(static_cast<size_t>(c.STARTHAND), total));
        for (size_t k = 0; k < status->SPPREFABs.size(); ++k) {
            auto card = status->SPPREFABs[k]->GetComponent<SPManager>();
            EXPECT_EQ(card->ViewNo, static_cast<int>(k));
            EXPECT_FALSE(card->Data.NAME.empty());
        }
        auto ui = status->BCUI->GetComponent<BcUiManager>();
        char counter[16];
        std::snprintf(counter, sizeof counter, "x%02d", static_cast<int>(status->TMPDECKs.size()));
        EXPECT_EQ(ui->UiINFO->text, counter);
    }
    ASSERT_TRUE(play().Screenshot((saveDir() / "dealt-hand.png").string(), why)) << why;
    if (const char* keep = std::getenv("SV_KEEP_SCREENSHOTS"))
        std::filesystem::copy_file(saveDir() / "dealt-hand.png", std::filesystem::path(keep) / "dealt-hand.png",
                                   std::filesystem::copy_options::overwrite_existing);
}

TEST_F(Scenario, TappingThePromptOfAnEmptyPileReloadsIt) {
    Boot();
    ASSERT_TRUE(play().RunUntil([] { return GameObject::Exists("GameManager"); }, 3));
    StartNewGame();
    std::string why;
    ASSERT_TRUE(ScriptHooks::Run("town-event", why)) << why;
    play().RunSeconds(3.5f);
    auto bm = GameObject::Find(BattleManager::kObjectName)->GetComponent<BattleManager>();
    auto status = bm->BCHARs[0]->GetComponent<Status>();
    // Play out the pile so the prompt shows.
    for (const auto& card : status->SPPREFABs) card->GetComponent<SPManager>()->blnUsed = true;
    status->TMPDECKs.clear();
    bm->UseHandClear(false);
    bm->ReciveHand();
    play().RunSeconds(0.5f);
    auto ui = status->BCUI->GetComponent<BcUiManager>();
    ASSERT_TRUE(ui->RELOADFLG) << "the prompt shows over an empty pile";
    // Entering play opens the game canvas, which the title keeps closed.
    auto gm = GameObject::Find(GameManager::kObjectName)->GetComponent<GameManager>();
    gm->MainCanvas->GetComponent<CanvasGroup>()->interactable = true;
    const int hp = status->charaData->HP;

    ASSERT_TRUE(play().Tap("TOUCHRELOADFX")) << "the prompt takes the tap";
    play().RunSeconds(0.5f);
    EXPECT_TRUE(gm->UiCONFIRM->activeSelf()) << "a save's first reload shows the reload page";
    EXPECT_EQ(status->charaData->HP, hp);
    EXPECT_EQ(bm->SBRELOADCOUNT, 0);
    gm->UiCONFIRM->GetComponent<ConfirmManager>()->PushClose();  // closing the page makes the touch again
    play().RunSeconds(1.5f);
    EXPECT_EQ(bm->SBRELOADCOUNT, 1);
    EXPECT_FALSE(status->SPPREFABs.empty()) << "the reloaded pile refills the hand";
    EXPECT_FALSE(ui->RELOADFLG);
}
