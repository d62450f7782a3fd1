// A new game's town battle with an art: the main character's starting arts offer a union as soon as its
// pieces are selected, ACTION fuses them into the art card, and the cut-in shows over the battle.
#include "tests/scenarios/ScenarioFixture.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "actions/ActionManager.h"
#include "app/ScriptHooks.h"
#include "app/ScriptRunner.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/CharaManager.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "cards/UnionInfoManager.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "items/ItemManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "world/BcManager.h"
#include "world/CityManager.h"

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

class UnionScenario : public Scenario {
protected:
    void StartBattle() {
        Boot();
        ASSERT_TRUE(play().RunUntil([] { return GameObject::Exists("GameManager"); }, 3));
        StartNewGame();
        std::string why;
        ASSERT_TRUE(ScriptHooks::Run("town-event", why)) << why;
        play().RunSeconds(3.5f);
        gm = GameObject::Find(GameManager::kObjectName)->GetComponent<GameManager>();
        gm->MainCanvas->GetComponent<CanvasGroup>()->interactable = true;
        bm = GameObject::Find(BattleManager::kObjectName)->GetComponent<BattleManager>();
        ASSERT_FALSE(bm->BCHARs.empty());
        member = bm->BCHARs[0]->GetComponent<Status>();
    }
    void Shot(const std::string& name) {
        std::string why;
        ASSERT_TRUE(play().Screenshot((saveDir() / name).string(), why)) << why;
        if (const char* keep = std::getenv("SV_KEEP_SCREENSHOTS"))
            std::filesystem::copy_file(saveDir() / name, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }
    Ref<GameManager> gm;
    Ref<BattleManager> bm;
    Ref<Status> member;
};

TEST_F(UnionScenario, SelectedPiecesOfAStartingArtFuseIntoItsCardAtAction) {
    StartBattle();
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

    bm->TouchAction(false, false);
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
    bm->StartCoroutine(bm->UnionFade(0, 0, false, false, 1.0f, false, false));
    play().RunSeconds(0.4f);
    EXPECT_EQ(wall->color, Color(0.4f, 0.3f, 0.7f, 1)) << "the backdrop is tinted";
    Shot("union-cutin.png");
    play().RunSeconds(1.0f);
    EXPECT_EQ(wall->color, before) << "and its colour comes back";
}

TEST_F(UnionScenario, TheScriptDriverUsesTheFirstMembersAbilities) {
    StartBattle();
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
