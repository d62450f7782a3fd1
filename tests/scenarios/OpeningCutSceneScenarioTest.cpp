// The new game's opening cut scene played headless inside a director: its objects, music and caption, taps
// through its waits, the hand-over to its battle and back, and skip to its end.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ScriptHooks.h"
#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "cutscenes/FukidashiManager.h"
#include "cutscenes/records/CutSceneObject.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "items/ItemManager.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "world/CityManager.h"

namespace {

std::filesystem::path ShotsDir() {
    auto dir = std::filesystem::path(SV_BINARY_DIR) / "scenario-shots";
    std::filesystem::create_directories(dir);
    return dir;
}

int IndexOfTalk(const CUT::CutScene& cut, const std::string& line) {
    for (size_t i = 0; i < cut.BEHAVIORs.size(); ++i)
        if (cut.BEHAVIORs[i].TYPE == CUT::EBHAVIORTYPE::TALK && cut.BEHAVIORs[i].TALKSCRIPT == line)
            return static_cast<int>(i);
    return -1;
}

class OpeningScenario : public Scenario {
protected:
    // A new game enters play in `lang` and the town makes the director for the opening (until the town exists, by
    // hand).
    void StartOpening(ELANG lang) {
        Boot();
        ASSERT_TRUE(play().RunUntil([] { return GameObject::Exists("GameManager"); }, 3));
        play().RunSeconds(0.5f);
        for (const char* title : {"TitleCanvas", "TitleLight"})
            if (Ref<GameObject> t = GameObject::Find(title)) t->SetActive(false);
        gm = GameObject::Find("GameManager")->GetComponent<GameManager>();
        gm->LANG = lang;
        gm->SwitchPPSA();  // entering play leaves the title's screen effect behind
        gm->MainCanvas->GetComponent<CanvasGroup>()->interactable = true;  // and the game canvas takes input
        gm->NO_ENCOUNT_DEBUG_MODE = true;                                  // shows the skip button
        record = GameObject::Find("ItemManager")->GetComponent<SoulData>();
        record->eCUTID = CUT::ECUTID::OPENING;
        // The party a new game brings into play, for the cut's battle.
        auto charas = GameObject::Find(CharaManager::kObjectName)->GetComponent<CharaManager>();
        auto factory = GameObject::Find("ItemManager")->GetComponent<ItemManager>();
        charas->MakeChara();
        charas->MakeInitItem();
        factory->MakeDefaultEquip(charas->charaDatas);
        record->ITEM_INIT = true;
        charas->MakeDeck(true);
        // The town runs the opening as a cut-scene event: the director's creation starts it.
        Ref<MainManager> menu = GameObject::Find("MainManager")->GetComponent<MainManager>();
        menu->CutSceneFLG = true;
        Ref<CityManager> city = GameObject::Find("CityManager")->GetComponent<CityManager>();
        city->BPrefab = MakeBattleManager(city->canvas_b ? city->canvas_b->transform() : nullptr);
        bm = GameObject::Find(BattleManager::kObjectName)->GetComponent<BattleManager>();
        ASSERT_TRUE(bm->CUTOBJ);
    }

    void Shot(const std::string& name) {
        std::string why;
        ASSERT_TRUE(play().Screenshot((ShotsDir() / name).string(), why)) << why;
    }

    // Taps on the tap area until the cut has played past step `index` (or the time runs out).
    bool TapUntilPast(int index, float seconds) {
        return play().RunUntil(
            [this, index] {
                if (bm->BehaviorIndex > index) return true;
                play().Tap("UiNEXTCUT");
                play().RunSeconds(0.4f);
                NoteBackwardsLine();
                return bm->BehaviorIndex > index;
            },
            seconds);
    }

    // The line on show, if its text reads backwards on the screen.
    void NoteBackwardsLine() {
        Ref<FukidashiManager> balloon = ComponentOf<FukidashiManager>(bm->ActiveFukidashi);
        if (!balloon || !balloon->Message || balloon->Message->text.empty()) return;
        if (balloon->Message->transform()->TransformDirection({1, 0, 0}).x < 0)
            backwards.push_back(balloon->Message->text);
    }

    Ref<GameManager> gm;
    Ref<SoulData> record;
    Ref<BattleManager> bm;
    std::vector<std::string> backwards;
};

TEST_F(OpeningScenario, PlaysItsObjectsMusicAndTalkThenSkipsToItsEnd) {
    StartOpening(ELANG::ENGLISH);
    EXPECT_TRUE(play().LogContains("Awakeカットシーン開始"));
    // The first run sets the stage and waits for a tap at the scene's opening.
    ASSERT_TRUE(gm->audioSource->clip);
    EXPECT_EQ(gm->audioSource->clip->name(), "BGM/opening");
    EXPECT_TRUE(bm->DCHARA);
    EXPECT_TRUE(bm->DTORI);
    EXPECT_EQ(record->WEATHER, EWEATHER::RAIN);
    play().RunSeconds(1.5f);
    EXPECT_EQ(play().TextOf("NAME"), std::optional<std::string>("The Beginning")) << "the cut's title, translated";
    EXPECT_EQ(play().TextOf("EP"), std::optional<std::string>("PROLOGUE"));
    EXPECT_TRUE(play().IsActive("EventButton"));
    Shot("opening-1-stage.png");

    ASSERT_TRUE(play().Tap("UiNEXTCUT"));
    ASSERT_TRUE(bm->ActiveFukidashi);
    auto balloon = bm->ActiveFukidashi->GetComponent<FukidashiManager>();
    play().RunSeconds(0.5f);
    EXPECT_EQ(balloon->Message->text, gm->ConvT_CUTTALK("……ここは、どこだ？"));
    Shot("opening-2-talk.png");

    // Taps carry it to the enemy's appearance.
    const int coming = IndexOfTalk(*bm->CUTDATA, "なにか来る！");
    ASSERT_GE(coming, 0);
    ASSERT_TRUE(TapUntilPast(coming, 40));
    EXPECT_TRUE(backwards.empty()) << "read backwards: " << (backwards.empty() ? "" : backwards.front());
    play().RunSeconds(0.5f);
    EXPECT_EQ(bm->OBJLISTs.back().OBJID, static_cast<int>(ENEMYID::Worm));
    Shot("opening-3-enemy.png");

    // The battle step hands over to the battle's set-up; won, the battle hands back at the step after it,
    // and skip then plays out the rest up to the end step.
    ASSERT_TRUE(TapUntilPast(coming + 2, 10));
    ASSERT_TRUE(play().RunUntil([this] { return !bm->BCHARs.empty(); }, 5)) << "the battle sets itself up";
    EXPECT_FALSE(bm->CutSceneFLG);
    EXPECT_EQ(bm->BehaviorIndexBK, coming + 3);
    play().RunSeconds(2.5f);
    // The battle's first page is read and closed.
    ASSERT_TRUE(play().RunUntil(
        [this] {
            if (play().IsActive("UiCONFIRM")) play().Tap("UiCLOSE");
            play().RunSeconds(0.3f);
            return !play().IsActive("UiCONFIRM");
        },
        10));
    std::string why;
    ASSERT_TRUE(ScriptHooks::Run("battle-win", why)) << why;
    ASSERT_TRUE(play().RunUntilActive("ResulButton", 5));
    ASSERT_TRUE(play().Tap("ResulButton"));
    ASSERT_TRUE(play().RunUntil([this] { return bm->CutSceneFLG; }, 3)) << "the cut takes the director back";
    EXPECT_TRUE(bm->BCHARs.empty());
    play().RunSeconds(1);
    ASSERT_TRUE(play().RunUntilActive("SkipButton", 5));
    ASSERT_TRUE(play().Tap("SkipButton"));
    play().RunSeconds(1.5f);
    // The gift step passed on the way made its items through the factory.
    auto owns = [this](int id) {
        return std::ranges::any_of(record->itemDatas, [id](const auto& i) { return i.ITEMID == id; });
    };
    EXPECT_TRUE(owns(6001));
    EXPECT_TRUE(owns(6002));
    // The end step fades the cover in, then the director hands back to the town, records the cut and goes.
    EXPECT_EQ(record->WEATHER, EWEATHER::SUNNY);
    play().RunSeconds(2);
    EXPECT_FALSE(bm);
    EXPECT_NE(std::ranges::find(record->CLEAREVENTs, CUT::ECUTID::OPENING), record->CLEAREVENTs.end());
}

}  // namespace
