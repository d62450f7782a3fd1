// A new game's town battle with an art: the main character's starting arts offer a union as soon as its
// pieces are selected, ACTION fuses them into the art card, and the cut-in shows over the battle.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "cards/UnionInfoManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemStorageManager.h"
#include "items/records/ItemObjects.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "tests/scenarios/TownBattleFixture.h"
#include "world/BcManager.h"
#include "world/CityManager.h"

namespace {

using UnionScenario = TownBattle;

TEST_F(UnionScenario, SelectedPiecesOfAStartingArtFuseIntoItsCardAtAction) {
    EnterTownBattle();
    Ref<GameObject> items = GameObject::Find("ItemManager");
    const auto& owned = items->GetComponent<SoulData>()->itemDatas;
    const int id = member->charaData->ID;
    ASSERT_EQ(std::count_if(owned.begin(), owned.end(),
                            [id](const auto& i) {
                                return i.TYPE == ITEM::EITEMTYPE::UNION && i.LEARNINGID == id && i.UNIONSWITCH;
                            }),
              2)
        << "two learned, switched-on arts come with a new game";

    // A hand that holds the first art's pieces: two slashes and a heat.
    ASSERT_GE(member->SPPREFABs.size(), 4u);
    const ESPID kinds[] = {ESPID::SLASH, ESPID::HEAT, ESPID::SLASH};
    for (int i = 0; i < 3; ++i) {
        auto sp = member->SPPREFABs[i]->GetComponent<SPManager>();
        sp->eSPID = kinds[i];
        sp->SetSoulPanel(true, false, false);
    }
    member->BCUI->GetComponent<BcUiManager>()->SELECT = 3;
    for (int i = 0; i < 3; ++i) {
        game().events().TapObject(*member->SPPREFABs[i]);
        play().RunSeconds(0.2f);
    }
    ASSERT_TRUE(member->UNIONINFO) << "the art chooser comes up beside the member";
    auto chooser = member->UNIONINFO->GetComponent<UnionInfoManager>();
    EXPECT_EQ(chooser->GetID(), ESPID::UTSUSEMIXFIRE);
    EXPECT_EQ(chooser->UiNAME->text, gm->ConvT_SBName(ESPID::UTSUSEMIXFIRE));
    Shot("union-chooser.png");

    ASSERT_TRUE(play().Tap("BACTION"));
    play().RunSeconds(0.5f);
    ASSERT_FALSE(bm->TOTALSEQs.empty());
    auto& queue = bm->BCHARs[0]->GetComponent<ActionManager>()->SP;
    ASSERT_FALSE(queue.empty());
    EXPECT_EQ(queue.front()->GetComponent<SPManager>()->eSPID, ESPID::UTSUSEMIXFIRE) << "the art plays first";
    EXPECT_FALSE(member->UNIONINFO) << "the chooser is dismissed";

    // The art's cut-in over the battle.
    auto backdrop = GameObject::Find("CityManager")->GetComponent<CityManager>()->BPrefab->GetComponent<BcManager>();
    auto wall = backdrop->BGB->GetComponent<SpriteRenderer>();
    const Color before = wall->color;
    bm->SLflg = false;  // an armed soul limit leaves its own tint after the cut-in
    bm->StartCoroutine(bm->UnionFade(0, 0, false, false, 1.0f, false, false));
    play().RunSeconds(0.4f);
    EXPECT_EQ(wall->color, Color(0.4f, 0.3f, 0.7f, 1)) << "the backdrop is tinted";
    Shot("union-cutin.png");
    play().RunSeconds(1.0f);
    EXPECT_EQ(wall->color, before) << "and its colour comes back";
}

// The catalogue's alternation, learned and set by the lead of a play-through past the highway ramp, used by
// taps from the ability window once HP has fallen low; the driver script's hooks use the two abilities the
// catalogue has none of.
TEST_F(UnionScenario, TheFirstMembersAbilitiesChangeItsStanding) {
    EnterTownAsNewGame();
    if (HasFatalFailure()) return;
    auto factory = LongLived::Factory();
    const ITEM::Item* alternation = factory->IOBJ->FindItem(4007);
    ASSERT_TRUE(alternation);
    factory->MakeItem(*alternation, MakeItemArgs{});
    int lead = -1;
    for (const auto& c : record->CDats)
        if (c && c->PARTYinFLG && c->PARTYSEQ == 0) lead = c->ID;
    for (auto& item : record->itemDatas)
        if (item.ITEMID == 4007) {
            item.LEARNINGID = lead;
            item.UNIONSWITCH = true;
        }
    record->CLEAREVENTs.push_back(CUT::ECUTID::HIGHWAYRAMP);
    StartTownBattle();
    if (HasFatalFailure()) return;
    FinishSetUp();
    if (HasFatalFailure()) return;

    const int hp = member->charaData->HP;
    // The lead's soul driver teaches both: overclock first, then the decoy.
    ASSERT_TRUE(UseAbility(4622));
    play().RunSeconds(1.2f);  // its window closes a second after the use
    ASSERT_TRUE(UseAbility(4620));
    play().RunSeconds(0.4f);
    EXPECT_TRUE(member->OVERCLOCK);
    EXPECT_EQ(member->charaData->HP, std::max(static_cast<int>(hp * 0.1), 1));
    EXPECT_GE(member->HATE, 500.0f);

    // Below 40 % of its HP the lead may alternate: the ability button (its first page closed), the entry
    // selected, then used.
    play().RunSeconds(1);
    auto card = member->BCUI->GetComponent<BcUiManager>();
    game().events().TapObject(*card->UiABI);
    ASSERT_TRUE(play().RunUntil(
        [&] {
            if (play().IsActive("UiCONFIRM")) play().Tap("UiCLOSE");
            return bm->StorageOpenFLG && bm->ItemStorage;
        },
        3))
        << "the ability window never opened";
    play().RunSeconds(0.3f);
    auto window = bm->ItemStorage->GetComponent<ItemStorageManager>();
    Ref<GameObject> entry;
    for (const auto& go : window->Items)
        if (go->GetComponent<ItemButtonUseManager>()->Item_.ITEMID == 4007) entry = go;
    ASSERT_TRUE(entry) << "the window lists the alternation";
    for (int tap = 0; tap < 2 && bm->StorageOpenFLG; ++tap) {
        game().events().TapObject(*entry);
        play().RunSeconds(0.3f);
    }
    EXPECT_FALSE(bm->StorageOpenFLG) << window->UiERROR->text;
    play().RunSeconds(0.6f);
    EXPECT_TRUE(bm->BCHARs[0]->GetComponent<ActionManager>()->ALT_FLG);
    EXPECT_EQ(member->charaData->HP, member->charaData->MAXHP + member->charaData->HPX);
}

}  // namespace
