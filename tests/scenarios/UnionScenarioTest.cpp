// A new game's town battle with an art: the main character's starting arts offer a union as soon as its
// pieces are selected, ACTION fuses them into the art card, and the cut-in shows over the battle.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "actions/ActionManager.h"
#include "app/ScriptRunner.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "cards/UnionInfoManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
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

TEST_F(UnionScenario, TheScriptDriverUsesTheFirstMembersAbilities) {
    EnterTownBattle();
    std::ostringstream out, err;
    const int hp = member->charaData->HP;
    ASSERT_EQ(ScriptRunner::RunText("hook ability-overclock\nwait 0.6\nhook ability-decoy\nwait 0.4\n", "abi.txt",
                                    play(), out, err),
              0)
        << err.str();
    EXPECT_TRUE(member->OVERCLOCK);
    EXPECT_EQ(member->charaData->HP, std::max(static_cast<int>(hp * 0.1), 1));
    EXPECT_GE(member->HATE, 500.0f);
    ASSERT_EQ(ScriptRunner::RunText("hook ability-alternate\nwait 0.6\n", "alt.txt", play(), out, err), 0) << err.str();
    EXPECT_TRUE(bm->BCHARs[0]->GetComponent<ActionManager>()->ALT_FLG);
    EXPECT_EQ(member->charaData->HP, member->charaData->MAXHP + member->charaData->HPX);
}

}  // namespace
