// The reference window over the dialog: each tab lists its rows from the save record and the shipped text
// lists, remembers itself in the record, shows the no-data line when empty, and a row's page closes back to
// its tab.
#include <string>
#include <vector>

#include "battle/records/EnemyObject.h"
#include "dialogs/EnemyLibraryManager.h"
#include "dialogs/LibraryConManager.h"
#include "dialogs/MissionConManager.h"
#include "dialogs/TutorialConManager.h"
#include "dialogs/TutorialManager.h"
#include "menu/StatusLabelManager.h"
#include "tests/dialogs/DialogFixture.h"

namespace {

using E = ECONFIRM;

class ReferenceWindow : public DialogScene {
protected:
    // The base SetUp comes first because the lines below use its gm, menu and engine. The enemy
    // sheet and the menu's objects are in place before the tutorial window is built, and one frame
    // then runs before a test touches it.
    void SetUp() override {
        DialogScene::SetUp();
        auto sheet = std::make_shared<EnemyObject>();
        // An empty result means the sheet loaded. On a failure here googletest skips the test
        // body, so no test runs against a half-filled sheet.
        ASSERT_TRUE(LoadEnemyObject(SV_SOURCE_DIR "/assets/enemy/EnemyObject.json", Data().items, *sheet).empty());
        gm->EOBJ = sheet;
        menu->textNODATA = GameObject::Create("textNODATA");
        menu->LibraryInfoButton = GameObject::Create("LibraryInfoButton");
        menu->MissionContent = GameObject::Create("MissionContent");
        menu->UiTUTORIAL = MakeTutorialManager(menu->UiMISSION_WINDOW->transform());
        menu->UiTUTORIAL->SetActive(true);
        window = menu->UiTUTORIAL->GetComponent<TutorialManager>();
        engine.Step();
    }
    template <class T>
    std::vector<Ref<T>> Rows() const {
        // Goes over the content's direct children and skips inactive ones and those without a T,
        // so asking for another tab's row type gives an empty list. The refs describe the rows at
        // the time of the call; fetch them again after a tab is rebuilt.
        std::vector<Ref<T>> out;
        for (Transform* child : window->TRContent->transform()->children())
            if (child->gameObject()->activeSelf())
                if (Ref<T> row = child->gameObject()->GetComponent<T>()) out.push_back(row);
        return out;
    }
    bool NoData() const { return menu->textNODATA->activeSelf(); }

    Ref<TutorialManager> window;
};

TEST_F(ReferenceWindow, TheTutorialTabListsUnlockedPagesInTheShippedOrderAndMarksTheUnreadOnes) {
    // The record holds TR_MAIN first and unread, TR_SB_1 second and read. The tab must swap the
    // two and put the mark on TR_MAIN only.
    record->TutorialDatas = {{E::TR_MAIN, false}, {E::TR_SB_1, true}};
    window->Open();
    auto rows = Rows<TutorialConManager>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->CON, E::TR_SB_1) << "the shipped list's order, not the record's";
    EXPECT_EQ(rows[0]->UiNAME->text.find("◆"), std::string::npos);
    EXPECT_EQ(rows[1]->CON, E::TR_MAIN);
    EXPECT_NE(rows[1]->UiNAME->text.find("<color=\"#E6004C\">◆</color>"), std::string::npos);
    // LV is where the record keeps the open tab: 1 for this one, 2 for missions, 3 for the library
    // and 4 for the dictionary.
    EXPECT_EQ(record->LV, 1);
    EXPECT_FALSE(NoData());
    EXPECT_FALSE(window->UiREFERENCE_BUTTON->interactable) << "the open tab's own button";
    EXPECT_TRUE(window->UiMISSION_BUTON->interactable);

    // Reading the page from its row: the page is marked read, and CLOSE rebuilds the tab without the mark.
    rows[1]->Touch();
    EXPECT_EQ(dialog->eCONFIRM, E::TR_MAIN);
    EXPECT_FALSE(menu->UiMISSION_WINDOW->activeSelf()) << "the page covers the window";
    // Index 0 is TR_MAIN in the record, although its row is at index 1 in the tab.
    EXPECT_TRUE(record->TutorialDatas[0].OPEN_FLG);
    dialog->PushClose();
    EXPECT_TRUE(menu->UiMISSION_WINDOW->activeSelf());
    engine.Step();
    // The old refs belong to the rows from before the rebuild, so the list is read anew.
    rows = Rows<TutorialConManager>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->UiNAME->text.find("◆"), std::string::npos);
}

TEST_F(ReferenceWindow, TheMissionTabShowsTheShownMissionsAndAnEmptyTabTheNoDataLine) {
    // With no cut cleared no mission passes its show check, which gives the empty tab.
    record->CLEAREVENTs.clear();
    window->OpenMission();
    EXPECT_TRUE(Rows<MissionConManager>().empty());
    EXPECT_TRUE(NoData());
    EXPECT_EQ(record->LV, 2);

    // These two cuts complete mission 1 and show mission 2, which stays open.
    record->CLEAREVENTs = {CUT::ECUTID::OPENING, CUT::ECUTID::SOULCONTACT};
    window->OpenMission();
    EXPECT_FALSE(NoData()) << "switching tabs hides it again";
    engine.Step();
    auto rows = Rows<MissionConManager>();
    ASSERT_EQ(rows.size(), 2u);
    // A search with rfind from position 0 can match only at the start, so this is a prefix test on
    // the row's name.
    EXPECT_EQ(rows[0]->Name.rfind("M02_", 0), 0u) << "the open mission first";
    EXPECT_FALSE(rows[0]->CLEAR_FLG);
    EXPECT_EQ(rows[1]->Name.rfind("M01_", 0), 0u);
    EXPECT_TRUE(rows[1]->CLEAR_FLG);
    EXPECT_TRUE(rows[1]->UiCHECK->activeSelf());
    EXPECT_NE(rows[0]->Msg.find(gm->ConvT_MisStory(2, 0)), std::string::npos);

    rows[0]->Touch();
    EXPECT_EQ(dialog->eCONFIRM, E::MISION);
    EXPECT_EQ(dialog->UiTilleText->text, "MISSION");
    dialog->PushClose();
    EXPECT_EQ(record->LV, 2) << "CLOSE re-opened the mission tab";
}

TEST_F(ReferenceWindow, TheLibraryListsTheDefeatLogAndFillsTheDialogsPage) {
    std::shared_ptr<CData> keeper = record->FindChara(8);
    ASSERT_TRUE(keeper);
    // Character 8's TALK_ITEM_MEDIC holds the defeat log, one line per enemy: SEQ, name, count and
    // four obtained marks. The worm has been beaten 4 times with its N drop obtained, the hand
    // once with none.
    keeper->TALK_ITEM_MEDIC = {"1500,ワーム,4,1,0,0,0", "1502,イビルハンド,1,0,0,0,0"};
    window->OpenLibrary();
    EXPECT_TRUE(menu->LibraryInfoButton->activeSelf());
    EXPECT_EQ(record->LV, 3);
    engine.Step();
    auto rows = Rows<LibraryConManager>();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->UiNAME->text, "1500_ワーム");
    EXPECT_EQ(rows[0]->UiN->text, "■");
    EXPECT_EQ(rows[0]->UiR->text, "-") << "the worm has no R drop";
    EXPECT_EQ(rows[1]->UiR->text, "□") << "the hand's R drop not obtained yet";

    // The hand's row gives the page an R drop that exists but is not obtained, and an SR drop that
    // does not exist, so both placeholder texts are checked below.
    rows[1]->Touch();
    EXPECT_EQ(dialog->eCONFIRM, E::LIBRARY);
    EXPECT_TRUE(Shown(dialog->UiLIBRARYPANEL));
    // The defeat count comes from the third field of the hand's log line.
    EXPECT_EQ(dialog->UiCOUNTDATA->text, "1");
    EXPECT_EQ(dialog->UiDROP_R->text, "？？？？？？？");
    EXPECT_EQ(dialog->UiDROP_SR->text, "NO DATA");
    EXPECT_EQ(dialog->UiSTATUS_B->transform()->childCount(), 5);
    EXPECT_EQ(dialog->UiELEMENT->transform()->childCount(), 5);
    engine.Step();
    auto weakness = dialog->UiLIBRARY_ENEMYINFO->GetComponent<EnemyLibraryManager>();
    // The mark is the text on the icon's VolumeIcon; an empty text means the element has no mark.
    auto mark = [](const Ref<WRIIconManager>& icon) { return icon->VolumeIcon->GetComponent<Text>()->text; };
    EXPECT_FALSE(mark(weakness->THRUST).empty()) << "the hand is weak to thrusts, still after a frame";
    EXPECT_TRUE(mark(weakness->FLAME).empty());
    dialog->PushClose();
    EXPECT_FALSE(Shown(dialog->UiLIBRARYPANEL));
    EXPECT_EQ(record->LV, 3);
}

TEST_F(ReferenceWindow, TheMissionButtonReopensTheTabLastUsed) {
    window->OpenDictionary();
    EXPECT_EQ(record->LV, 4);
    // OpenDictionary has left 4 in the record. Closing the window must not reset it, because
    // OpenMission picks the tab from there.
    menu->CloseMission();
    menu->OpenMission(true);
    EXPECT_EQ(window->UiTITLE->text, "DICTIONARY");
    EXPECT_FALSE(window->UiDICTIONARY_BUTON->interactable);
}

}  // namespace
