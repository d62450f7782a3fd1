// The main menu over the first dungeon, by taps: the medic's paid quick heal (and its money error, shown again
// after an earlier one), and the equipment view and the item screen, over which the party cards keep their
// names and HP bars and the dungeon's backdrop stays out of sight.
#include <filesystem>
#include <string>

#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "dialogs/ConfirmManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/MainManager.h"
#include "menu/McUiManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "tests/scenarios/TownEvent.h"
#include "world/BcManager.h"
#include "world/CityManager.h"

using LongLived::Director;

namespace {

// Takes a booted game from a prepared record into the first dungeon, then taps objects and menu
// buttons and compares the record, the dialog and the scene tree with the expected change.
// EnterDungeon fills the fields that Lead, Asked and ErrorAlpha read, so it has to come first in
// each test. A failed assert in it returns from the helper alone, which is why the tests wrap the
// call in ASSERT_NO_FATAL_FAILURE. The waits after a tap give timed changes room to finish before
// the checks.
class DungeonMenu : public Scenario {
protected:
    // A play-through past the opening, in the first dungeon's first room.
    void EnterDungeon(int yen) {
        Boot();
        ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
        gm = LongLived::Shell();
        mm = LongLived::Menu();
        record = gm->Record();
        ASSERT_TRUE(record);
        // The record is completed before SetSoulDatas and WaitMain, so both start from the
        // finished state. RAMP_EXIT is the scene the concourse plays on a first visit; listing it
        // here marks it as already seen.
        record->ITEM_INIT = true;
        record->CLEAREVENTs.push_back(CUT::ECUTID::OPENING);
        record->CLEAREVENTs.push_back(CUT::ECUTID::RAMP_EXIT);
        record->YEN = yen;
        ComponentOf<CharaManager>(GameObject::Find(CharaManager::kObjectName))->SetSoulDatas();
        gm->StartCoroutine(gm->WaitMain());
        play().RunSeconds(2.5f);
        ASSERT_TRUE(EnterFirstDungeon(play()));
        dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>();
    }
    std::shared_ptr<CData> Lead() const {
        // Empty entries and characters outside the party are skipped. If nobody holds place 0 the
        // result is an empty pointer, so a caller has to test it before use.
        for (const auto& c : record->CDats)
            if (c && c->PARTYinFLG && c->PARTYSEQ == 0) return c;
        return {};
    }
    bool Asked(ECONFIRM kind) {
        // Both conditions are needed: every question uses the same UiCONFIRM object, and eCONFIRM
        // tells which one was opened.
        return play().RunUntil([&] { return play().IsActive("UiCONFIRM") && dialog->eCONFIRM == kind; }, 3);
    }
    float ErrorAlpha() const {
        Ref<CanvasGroup> g = dialog->UiERRORMSG->gameObject()->GetComponent<CanvasGroup>();
        // Without a CanvasGroup nothing dims the text, so it counts as fully visible, and a check
        // that it has faded fails instead of passing by accident.
        return g ? g->alpha : 1.0f;
    }

    Ref<GameManager> gm;
    Ref<MainManager> mm;
    Ref<ConfirmManager> dialog;
    // Borrowed from gm->Record(); the fixture never frees it.
    SoulData* record = nullptr;
};

TEST_F(DungeonMenu, TheMedicsQuickHealTakesItsPriceHealsAndMovesTheTalkOn) {
    ASSERT_NO_FATAL_FAILURE(EnterDungeon(500));
    std::shared_ptr<CData> lead = Lead();
    ASSERT_TRUE(lead);
    // One point of HP makes the heal visible; a lead already at full health would meet the later
    // check with no heal at all.
    lead->HP = 1;
    // Minutes since midnight, so a step across the hour still compares: 9:58 is 598, and five
    // minutes later 10:03 is 603.
    const int minutes = record->HOUR * 60 + record->MIN;

    ASSERT_TRUE(play().Tap("OBJ_D001_MEDIC"));
    ASSERT_TRUE(Asked(ECONFIRM::Q_QUICKHEAL)) << "the medic's question opens the quick heal";
    EXPECT_EQ(dialog->UiBUYSEL_TOTALYEN->text, "300");
    EXPECT_TRUE(play().IsActive("UiBUYSELPANEL"));
    EXPECT_EQ(dialog->UiERRORMSG->text, "") << "the money covers it: no error";
    ASSERT_TRUE(play().Tap("UiOK"));
    play().RunSeconds(0.6f);
    EXPECT_FALSE(play().IsActive("UiCONFIRM"));
    EXPECT_EQ(record->YEN, 200);
    EXPECT_EQ(lead->HP, lead->MAXHP + lead->HPX) << "a full heal";
    EXPECT_EQ(record->HOUR * 60 + record->MIN, minutes + 5) << "one five-minute step";
    Ref<BattleManager> bm = Director();
    ASSERT_TRUE(bm);
    EXPECT_TRUE(bm->DUNGEONTALK);
    EXPECT_EQ(bm->TALKINDEX, 1) << "the talk went on to its yes line";
}

// Short of money, the price shows the error at once, and again on OK after the first has faded.
TEST_F(DungeonMenu, TheQuickHealsMoneyErrorShowsOnOpeningAndAgainAfterTheFirst) {
    ASSERT_NO_FATAL_FAILURE(EnterDungeon(200));
    ASSERT_TRUE(play().Tap("OBJ_D001_MEDIC"));
    ASSERT_TRUE(Asked(ECONFIRM::Q_QUICKHEAL));
    play().RunSeconds(0.6f);
    // The expected text goes through the game's own ConvT_WORD, so the check follows whatever
    // language is set.
    EXPECT_EQ(dialog->UiERRORMSG->text, gm->ConvT_WORD("おかねがたりません"));
    EXPECT_GT(ErrorAlpha(), 0.9f) << "the error on opening";
    EXPECT_EQ(dialog->UiBUYSEL_TOTALYEN->color, gm->COLROR_ALERT);
    play().RunSeconds(1.5f);
    // This has to hold before OK is tapped; otherwise the high alpha read afterwards could still
    // belong to the first error.
    EXPECT_LT(ErrorAlpha(), 0.05f) << "faded";
    ASSERT_TRUE(play().Tap("UiOK"));
    play().RunSeconds(0.6f);
    EXPECT_TRUE(play().IsActive("UiCONFIRM")) << "nothing paid, the question stays";
    EXPECT_GT(ErrorAlpha(), 0.9f) << "the error again, after the earlier one";
    EXPECT_EQ(record->YEN, 200);
    ASSERT_TRUE(play().Tap("UiCANCEL"));
    play().RunSeconds(0.3f);
    EXPECT_FALSE(play().IsActive("UiCONFIRM"));
    EXPECT_EQ(Director()->TALKINDEX, 2) << "the talk went on to its no line";
}

TEST_F(DungeonMenu, TheCardsKeepTheirNamesAndBarsOverTheEquipmentViewAndTheItemScreen) {
    ASSERT_NO_FATAL_FAILURE(EnterDungeon(100));
    Ref<BattleManager> bm = Director();
    ASSERT_TRUE(bm);
    Ref<McUiManager> card = ComponentOf<McUiManager>(mm->McUiPrefabs[0]);
    ASSERT_TRUE(card && card->UiNAME && card->UiHPSLIDER);
    // The same name object moves between the status strip and the card, so its parent tells where
    // it is shown.
    const auto inStrip = [&] { return card->UiNAME->transform()->parent() == bm->UiStatus02->transform(); };
    const auto onCard = [&] {
        // The right parent is not enough, as a hidden object keeps its parent; the name and bar
        // must also be active together with everything above them.
        return card->UiNAME->transform()->parent() == card->StatusCanvas->transform() &&
               card->UiHPSLIDER->transform()->parent() == card->StatusCanvas->transform() &&
               card->UiNAME->gameObject()->activeInHierarchy() && card->UiHPSLIDER->gameObject()->activeInHierarchy();
    };
    ASSERT_TRUE(inStrip()) << "in the dungeon the lead's name sits in the status strip";

    ASSERT_TRUE(play().Tap("BEQUIPMENTSTORY"));
    play().RunSeconds(0.8f);
    ASSERT_EQ(mm->STATE, MENU::ESTATE::DUNGEON_EQUIP);
    EXPECT_TRUE(onCard()) << "the equipment view's card shows its name and HP bar";
    // The button that opened the view also closes it, so the state is asserted after each tap; a
    // missed tap would swap the meaning of the next one. BSTORAGE works the same way below.
    ASSERT_TRUE(play().Tap("BEQUIPMENTSTORY"));
    play().RunSeconds(0.8f);
    ASSERT_EQ(mm->STATE, MENU::ESTATE::DUNGEON);
    EXPECT_TRUE(inStrip()) << "back in the dungeon, back in the strip";

    ASSERT_TRUE(play().Tap("BSTORAGE"));
    play().RunSeconds(1.0f);
    ASSERT_EQ(mm->STATE, MENU::ESTATE::DUNGEON_ITEM);
    EXPECT_TRUE(onCard()) << "the item screen's card shows its name and HP bar";
    EXPECT_FALSE(bm->UiDUNGEON->activeInHierarchy());
    Ref<BcManager> bc = ComponentOf<BcManager>(LongLived::Town()->BPrefab);
    // activeInHierarchy also counts a layer as hidden when only an object above it is switched
    // off.
    for (const Ref<GameObject>& layer : {bc->BGB, bc->BGB_1, bc->BGB_2, bc->BGB_4, bc->BGF})
        EXPECT_FALSE(layer->activeInHierarchy()) << layer->name << ": no backdrop over the item screen";
    std::string why;
    ASSERT_TRUE(play().Screenshot((saveDir() / "dungeon-item.png").string(), why)) << why;
    std::filesystem::copy_file(saveDir() / "dungeon-item.png", "/tmp/dungeon-item.png",
                               std::filesystem::copy_options::overwrite_existing);
    ASSERT_TRUE(play().Tap("BSTORAGE"));
    play().RunSeconds(1.0f);
    ASSERT_EQ(mm->STATE, MENU::ESTATE::DUNGEON);
    EXPECT_TRUE(inStrip());
    EXPECT_TRUE(bc->BGB->activeInHierarchy() && bc->BGF->activeInHierarchy()) << "the backdrop comes back";
}

}  // namespace
