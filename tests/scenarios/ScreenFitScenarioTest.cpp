// Every built screen at the phone's size, in every language the game offers: no text a player sees is cut short by its
// plate, runs past the screen's edge or out of the view it is masked by, nor shows Japanese to a player of another
// language. The title, the slot screen and the new game's questions, the opening, the town with each of its icons
// selected (in both districts), a town battle, its result and its loss.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/ScriptRunner.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/CharaManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "tests/ProcessLocale.h"
#include "tests/scenarios/CutTaps.h"
#include "tests/scenarios/ScreenCheck.h"
#include "tests/scenarios/ScreenTexts.h"
#include "tests/scenarios/TownBattleFixture.h"
#include "tests/scenarios/TownEvent.h"
#include "world/CityManager.h"
#include "world/EventIconManager.h"

namespace {

constexpr float kEdge = 12;  // how far inside the screen's edge every text ends

class ScreenFit : public TownBattle, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        TownBattle::SetUp();
        language_.emplace(GetParam());
    }
    void TearDown() override {
        TownBattle::TearDown();
        language_.reset();
    }
    void ExpectFits(const char* screen) {
        EXPECT_EQ(screen_texts::Lines(screen_texts::Misfits(kEdge)), "") << "on " << screen;
        Ref<GameObject> shell = GameObject::Find(GameManager::kObjectName);
        Ref<GameManager> gm = ComponentOf<GameManager>(shell);
        // Legibility at the phone's size, held in the base language and in English so far.
        if (gm && (gm->LANG == ELANG::JAPANESE || gm->LANG == ELANG::ENGLISH)) {
            EXPECT_EQ(
                screen_check::Lines(screen_check::Unexplained(screen_check::Faults(), screen_check::KnownFaults())), "")
                << "on " << screen;
        }
        // SV_KEEP_SCREENSHOTS names a folder that keeps each screen looked at.
        if (const char* keep = std::getenv("SV_KEEP_SCREENSHOTS")) {
            std::string file = std::string(keep) + "/fit-" + GetParam() + "-" + screen + ".png", why;
            std::replace(file.begin(), file.end(), ' ', '-');
            EXPECT_TRUE(play().Screenshot(file, why)) << why;
        }
        if (gm && gm->LANG != ELANG::JAPANESE) {
            EXPECT_EQ(screen_texts::Lines(screen_texts::Untranslated(*gm, gm->LANG)), "") << "on " << screen;
            EXPECT_EQ(screen_texts::Lines(screen_texts::ShownJapanese(gm->LANG)), "") << "on " << screen;
        }
    }
    // A saved play-through past the opening, in the town.
    void EnterTown() {
        Boot();
        ASSERT_TRUE(play().RunUntilActive("UiStartButton", 5));
        ASSERT_TRUE(play().Tap("UiStartButton"));
        auto gm = GameObject::Find(GameManager::kObjectName)->GetComponent<GameManager>();
        SoulData* record = gm->Record();
        record->ITEM_INIT = true;
        record->CLEAREVENTs.push_back(CUT::ECUTID::OPENING);
        GameObject::Find(CharaManager::kObjectName)->GetComponent<CharaManager>()->SetSoulDatas();
        gm->StartCoroutine(gm->WaitMain());
        play().RunSeconds(2.5f);
    }
    // Taps each icon of the current district in turn and looks at the map with its caption (the one selected
    // already has been looked at: a tap on it would ask to run it).
    void SelectEachIcon(const std::string& screen) {
        auto city = GameObject::Find("CityManager")->GetComponent<CityManager>();
        std::vector<std::string> icons;
        for (const Ref<GameObject>& icon : city->EventIconPrefabs)
            if (!icon->GetComponent<EventIconManager>()->READY_FLG) icons.push_back(icon->name);
        for (const std::string& icon : icons) {
            ASSERT_TRUE(play().Tap(icon)) << icon;
            play().RunSeconds(0.8f);
            ExpectFits((screen + icon).c_str());
        }
    }
    void Run(const std::string& script) {
        std::ostringstream out, err;
        ASSERT_EQ(ScriptRunner::RunText(script, "screen.txt", play(), out, err), 0) << err.str();
    }

private:
    std::optional<ProcessLocale> language_;
};

TEST_P(ScreenFit, TheTitleTheSlotsTheNewGamesQuestionsAndTheOpening) {
    Boot();
    ASSERT_TRUE(play().RunUntilActive("UiStartButton", 5));
    ExpectFits("the title");
    Run("tap UiStartButton\nwait 0.8\n");
    ExpectFits("the slot screen");
    Run("tap SLOT1\nwait 0.3\n");
    ExpectFits("the new game's question");
    Run("tap UiOK\nwait 0.3\n");
    ExpectFits("the difficulty");
    Run("tap UiOK\nwait 0.3\n");
    ExpectFits("the no-autosave notice");
    Run("tap UiCLOSE\nwait 5\n");
    ExpectFits("the opening");
    // Tapped through to its battle, whose first page opens.
    auto page = [this] {
        Ref<GameObject> d = GameObject::Find(BattleManager::kObjectName);
        Ref<BattleManager> bm = ComponentOf<BattleManager>(d);
        return bm && bm->OpeningFLG_8 && !bm->BCHARs.empty() && play().IsActive("UiCONFIRM");
    };
    ASSERT_TRUE(TapThroughCut(play(), page, 120)) << "the opening battle's first page never came";
    play().RunSeconds(0.5f);
    ExpectFits("the opening battle's first page");
}

TEST_P(ScreenFit, TheTownWithEachOfItsIconsSelected) {
    EnterTown();
    if (HasFatalFailure()) return;
    ExpectFits("the town");
    SelectEachIcon("");
}

// The second district's icons reach the map's top corners and its edges: each caption finds room there too,
// looked at where legibility is held.
TEST_P(ScreenFit, TheSecondDistrictWithEachOfItsIconsSelected) {
    if (std::string(GetParam()) != "ja_JP.UTF-8" && std::string(GetParam()) != "en_US.UTF-8")
        GTEST_SKIP() << "the first district's visit covers this language";
    EnterTown();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(RunTownEvent(play(), 5));  // the move to the second district
    play().RunSeconds(3);
    SelectEachIcon("second district ");
    // The way back, selected on arrival, at the view's left edge.
    ASSERT_TRUE(play().Tap("EventIcon10"));
    play().RunSeconds(0.8f);
    ExpectFits("second district EventIcon10");
}

TEST_P(ScreenFit, TheItemScreenItsTabsTheEquipmentAndTheOptions) {
    EnterTown();
    if (HasFatalFailure()) return;
    Run("tap BSTORAGE\nwait 1\n");
    ExpectFits("the item screen");
    Run("tap BGEAR\nwait 0.5\n");
    ExpectFits("the gear tab's first page");
    Run("tap UiCLOSE\nwait 0.5\n");
    ExpectFits("the gear tab");
    for (const char* tab : {"BSUB_ARMOR", "BSKILL", "BIMP"}) {
        Run(std::string("tap ") + tab + "\nwait 0.5\n");
        if (play().IsActive("UiCONFIRM")) {
            ExpectFits((std::string(tab) + "'s first page").c_str());
            Run("tap UiCLOSE\nwait 0.5\n");
        }
        ExpectFits(tab);
    }
    Run("back\nwait 1\ntap BEQUIPMENTSTORY\nwait 0.6\n");
    ExpectFits("the equipment");
    Run("tap B_WEAPON_M\nwait 0.3\n");
    ExpectFits("the weapons' wide view");
    Run("back\nwait 0.5\nback\nwait 0.5\ntap BOPTION\nwait 0.5\n");
    ExpectFits("the options");
}

TEST_P(ScreenFit, TheFirstDungeonsRoom) {
    EnterTown();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(EnterFirstDungeon(play()));
    ExpectFits("the dungeon's first room");
}

TEST_P(ScreenFit, ATownBattleItsResultAndItsLoss) {
    EnterTownBattle();
    if (HasFatalFailure()) return;
    FinishSetUp();
    if (HasFatalFailure()) return;
    ExpectFits("the battle");
    // The battle's own INFO label held (each member's deck strip has a label of that name too).
    Ref<GameObject> label = bm->UiINFO->gameObject();
    game().events().PressObject(*label);
    play().RunFrames(3);
    EXPECT_TRUE(member->BCUI->GetComponent<BcUiManager>()->UiBUFFDEBUFFPANEL->activeSelf()) << "the panels are open";
    ExpectFits("the battle's buff panels");
    game().events().ReleaseObject(*label);
    play().RunFrames(1);
    Run("hook battle-win\nwait 3\n");
    ExpectFits("the result");
}

TEST_P(ScreenFit, ALostTownBattle) {
    EnterTownBattle();
    if (HasFatalFailure()) return;
    FinishSetUp();
    if (HasFatalFailure()) return;
    Run("hook battle-lose\nwait 2\n");
    ExpectFits("the loss");
}

// The check itself: what each language's players can't read.
TEST(ShownJapanese, KanaAndKanjiOutsideJapaneseKanaInChinese) {
    const struct {
        ELANG lang;
        const char* text;
        bool flagged;
    } cases[] = {
        {ELANG::ENGLISH, "Potion", false},
        {ELANG::ENGLISH, "ポーション", true},
        {ELANG::ENGLISH, "Got 500YEN！", false},  // a full-width mark alone is punctuation a font has
        {ELANG::FRENCH, "ソウルがやどるen ferウェポンギア", true},
        {ELANG::KOREAN, "1번만 「방어」 가능", false},  // corner brackets are Korean's too
        {ELANG::KOREAN, "철제ウェポンギア", true},
        {ELANG::HINDI, "斬", true},
        {ELANG::CHINES_S, "斩", false},
        {ELANG::CHINES_T, "灵魂驱动器・零", false},  // the middle dot of names
        {ELANG::CHINES_T, "ポーション", true},
        {ELANG::ENGLISH, "HP、SP", true},
        {ELANG::JAPANESE, "ポーション", false},
    };
    for (const auto& c : cases) EXPECT_EQ(screen_texts::ShowsJapaneseTo(c.lang, c.text), c.flagged) << c.text;
}

struct Locale {
    const char* code;
    const char* name;
};
constexpr Locale kLocales[] = {{"ja_JP.UTF-8", "Japanese"}, {"en_US.UTF-8", "English"},   {"fr_FR.UTF-8", "French"},
                               {"zh_CN.UTF-8", "ChineseS"}, {"zh_TW.UTF-8", "ChineseT"},  {"ko_KR.UTF-8", "Korean"},
                               {"de_DE.UTF-8", "German"},   {"pt_BR.UTF-8", "Brazilian"}, {"es_ES.UTF-8", "Spanish"},
                               {"hi_IN.UTF-8", "Hindi"},    {"it_IT.UTF-8", "Italian"}};

INSTANTIATE_TEST_SUITE_P(Languages, ScreenFit, ::testing::ValuesIn([] {
                             std::vector<const char*> codes;
                             for (const Locale& l : kLocales) codes.push_back(l.code);
                             return codes;
                         }()),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             for (const Locale& l : kLocales)
                                 if (std::string(l.code) == info.param) return std::string(l.name);
                             return std::string("Other");
                         });

}  // namespace
