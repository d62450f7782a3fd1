// A new game's party at a town battle: each member's first hand is dealt from the pile built from its
// equipment, one card after another, and the screen shows the cards on the party cards.
#include <algorithm>
#include <cstdio>
#include <string>

#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "dialogs/ConfirmManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "tests/scenarios/TownBattleFixture.h"

namespace {

TEST_F(TownBattle, ATownBattleDealsEachMembersFirstHandFromItsDeck) {
    EnterTownBattle();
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
    Shot("dealt-hand.png");
}

TEST_F(TownBattle, TappingThePromptOfAnEmptyPileReloadsIt) {
    EnterTownBattle();
    auto status = member;
    // Play out the pile so the prompt shows.
    for (const auto& card : status->SPPREFABs) card->GetComponent<SPManager>()->blnUsed = true;
    status->TMPDECKs.clear();
    bm->UseHandClear(false);
    bm->ReciveHand();
    play().RunSeconds(0.5f);
    auto ui = status->BCUI->GetComponent<BcUiManager>();
    ASSERT_TRUE(ui->RELOADFLG) << "the prompt shows over an empty pile";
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

}  // namespace
