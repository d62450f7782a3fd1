// A member's ability window in battle: which abilities it lists, the first one selected, a tap on the
// selected one using it (its SP paid, its soul bits on top of the pile and drawn into the hand, the window
// closed and gone), and a refused one leaving the window open with its error line.
#include <gtest/gtest.h>

#include "dialogs/ConfirmManager.h"
#include "engine/ui/Button.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemStorageManager.h"
#include "tests/cards/CardTable.h"

namespace {

using K = ESPID;
using ABI = ITEM::ESOULABITYPE;

class AbilityWindow : public CardTable {
protected:
    void SetUp() override {
        CardTable::SetUp();
        member = AddMember(Deck({K::PUNCH, K::PUNCH, K::PUNCH, K::SLASH, K::SLASH}), 3, 5);
        AddMember(Deck({K::PUNCH, K::PUNCH, K::PUNCH}), 3, 5);
        bm->FirstReciveHand(0.2f, 500);
        engine.RunSeconds(1);
        member->charaData->SP = 30;
        // The ability page has been read already: the button opens the window at once.
        SoulData::TutorialData page;
        page.TutorialID = ECONFIRM::TR_ABI;
        record->TutorialDatas.push_back(page);
    }
    // An owned ability learned by `learner` (a character id) and set on it.
    void Own(std::int64_t uid, int id, ABI kind, int cost, int learner, bool on = true) {
        ITEM::ItemData d;
        d.UID = uid;
        d.ITEMID = id;
        d.NAME = "ABI" + std::to_string(id);
        d.TYPE = ITEM::EITEMTYPE::SOULFUL;
        d.AMOUNT = 1;
        d.LEARNINGID = learner;
        d.UNIONSWITCH = on;
        d.TOTALMAG = static_cast<double>(id);
        d.SOULABILITY.ESOULABITYPE = kind;
        d.SOULABILITY.SPCOST = cost;
        if (kind == ABI::ADD) d.SPDATAs.push_back({K::HEAT, ESPTYPE::NORMAL, 2, 1, ETARGETTYPE::NO, 0});
        record->itemDatas.push_back(d);
    }
    Ref<ItemStorageManager> Window() { return ComponentOf<ItemStorageManager>(bm->ItemStorage); }
    std::vector<int> Listed() {
        std::vector<int> ids;
        for (const auto& go : Window()->Items) ids.push_back(go->GetComponent<ItemButtonUseManager>()->Item_.ITEMID);
        return ids;
    }
    Ref<Status> member;
};

TEST_F(AbilityWindow, ListsTheMembersActiveAbilitiesWithTheFirstSelected) {
    const int id = member->charaData->ID;
    Own(2000, 4006, ABI::ADD, 10, id);
    Own(2001, 4001, ABI::PASSIVE_AWAKE, 0, id);    // passive: never listed
    Own(2002, 4005, ABI::CHANGE, 5, id + 1);       // another member's
    Own(2003, 4004, ABI::HEAL_HP, 15, id, false);  // learned but not set
    Own(2004, 4007, ABI::ALTANATE, 20, id);        // the alternation waits for the highway ramp
    Own(2005, 4003, ABI::LV, 10, id);
    bm->ShowStorage(0, true);
    engine.RunSeconds(0.3f);
    ASSERT_TRUE(Window());
    EXPECT_TRUE(bm->StorageOpenFLG);
    EXPECT_EQ(Listed(), (std::vector<int>{4003, 4006}));  // by TOTALMAG
    auto first = Window()->Items.front()->GetComponent<ItemButtonUseManager>();
    EXPECT_TRUE(first->Select);
    EXPECT_FALSE(Window()->Items.back()->GetComponent<ItemButtonUseManager>()->Select);
    EXPECT_EQ(first->Ammount->text, "SP 10");

    // The close button: nothing used, the window slides out and goes.
    Window()->TouchCloseBattleStorage();
    EXPECT_FALSE(bm->StorageOpenFLG);
    engine.RunSeconds(1);
    EXPECT_FALSE(bm->ItemStorage);

    // Once the highway ramp is cleared the alternation is listed too.
    bm->HIGHWAYRAMP_CLEAR_FLG = true;
    bm->ShowStorage(0, true);
    engine.RunSeconds(0.3f);
    EXPECT_EQ(Listed(), (std::vector<int>{4003, 4006, 4007}));
}

TEST_F(AbilityWindow, TheSelectedAbilityLoadsItsSoulBitsIntoTheHand) {
    Own(2000, 4006, ABI::ADD, 10, member->charaData->ID);
    const auto pile = member->TMPDECKs.size();
    bm->ShowStorage(0, true);
    engine.RunSeconds(0.3f);
    ASSERT_TRUE(Window());
    auto entry = Window()->Items.front()->GetComponent<ItemButtonUseManager>();
    entry->TouchItem();
    engine.RunSeconds(1.5f);
    EXPECT_EQ(member->charaData->SP, 20);
    EXPECT_FALSE(bm->StorageOpenFLG);
    EXPECT_FALSE(bm->ItemStorage) << "the window is gone";
    EXPECT_EQ(member->TMPDECKs.size(), pile) << "both loaded cards were drawn";
    EXPECT_EQ(Kinds(member), (std::vector<ESPID>{K::PUNCH, K::PUNCH, K::PUNCH, K::HEAT, K::HEAT}));
    EXPECT_TRUE(Card(member, 3)->ABILITY_BORN_SB);
}

TEST_F(AbilityWindow, AFullHandKeepsTheLoadedSoulBitsOnTopOfThePile) {
    Own(2000, 4006, ABI::ADD, 10, member->charaData->ID);
    member->charaData->MAXHAND = 3;
    bm->ShowStorage(0, true);
    engine.RunSeconds(0.3f);
    Window()->Items.front()->GetComponent<ItemButtonUseManager>()->TouchItem();
    engine.RunSeconds(1.5f);
    EXPECT_EQ(member->SPPREFABs.size(), 3u);
    ASSERT_GE(member->TMPDECKs.size(), 2u);
    EXPECT_EQ(member->TMPDECKs[0].ESPID, K::HEAT);
    EXPECT_TRUE(member->TMPDECKs[0].ABIFLG);
    EXPECT_EQ(member->TMPDECKs[1].ESPID, K::HEAT);
}

TEST_F(AbilityWindow, ARefusedAbilityLeavesTheWindowOpenWithItsError) {
    Own(2000, 4006, ABI::ADD, 10, member->charaData->ID);
    member->charaData->SP = 9;
    const auto pile = member->TMPDECKs.size();
    bm->ShowStorage(0, true);
    engine.RunSeconds(0.3f);
    auto entry = Window()->Items.front()->GetComponent<ItemButtonUseManager>();
    entry->TouchItem();
    engine.RunSeconds(1);
    EXPECT_TRUE(bm->StorageOpenFLG);
    EXPECT_EQ(Window()->UiERROR->text, "SPがフソクしている！");
    EXPECT_EQ(member->charaData->SP, 9);
    EXPECT_EQ(member->TMPDECKs.size(), pile);
}

TEST_F(AbilityWindow, TheFirstOpeningShowsTheAbilityPageInstead) {
    record->TutorialDatas.clear();
    Ref<GameObject> dialogObject = MakeConfirmManager();
    gm->UiCONFIRM = dialogObject;
    dialogObject->SetActive(false);
    auto dialog = dialogObject->GetComponent<ConfirmManager>();
    Own(2000, 4006, ABI::ADD, 10, member->charaData->ID);
    bm->ShowStorage(0, true);
    engine.RunSeconds(0.3f);
    EXPECT_FALSE(bm->ItemStorage) << "the page comes first";
    EXPECT_TRUE(dialogObject->activeSelf());
    EXPECT_EQ(dialog->eCONFIRM, ECONFIRM::TR_ABI);
    ASSERT_EQ(record->TutorialDatas.size(), 1u);
    EXPECT_EQ(record->TutorialDatas[0].TutorialID, ECONFIRM::TR_ABI);
    dialog->PushClose();
    engine.RunSeconds(0.3f);
    EXPECT_TRUE(bm->ItemStorage && bm->StorageOpenFLG) << "closing the page opens the window";
    Window()->TouchCloseBattleStorage();
    engine.RunSeconds(1);
    // A dead member's ability button does nothing.
    member->charaData->DEATH = true;
    bm->ShowStorage(0, true);
    engine.RunSeconds(0.3f);
    EXPECT_FALSE(bm->ItemStorage);
}

}  // namespace

namespace {

TEST_F(AbilityWindow, TheAlternationTutorialsSecondStageOffersOnlyTheAlternation) {
    const int id = member->charaData->ID;
    Own(2000, 4006, ABI::ADD, 10, id);
    Own(2001, 4007, ABI::ALTANATE, 20, id);
    member->charaData->MAXHP = member->charaData->HP = 100;  // full HP: the stage lifts the HP rule
    bm->TR_ALTANATION_FLG = bm->TR_ALTANATION2_FLG = bm->HIGHWAYRAMP_CLEAR_FLG = true;
    bm->ShowStorage(0, true);
    engine.RunSeconds(0.3f);
    ASSERT_EQ(Listed(), (std::vector<int>{4006, 4007}));
    auto heat = Window()->Items[0], alternation = Window()->Items[1];
    EXPECT_FALSE(heat->GetComponent<Button>()->interactable) << "only the alternation takes taps";
    // The close button keeps the window open at this stage.
    Window()->TouchCloseBattleStorage();
    EXPECT_TRUE(bm->StorageOpenFLG);

    auto entry = alternation->GetComponent<ItemButtonUseManager>();
    entry->TouchItem();  // selects it
    EXPECT_TRUE(bm->StorageOpenFLG);
    entry->TouchItem();  // uses it
    engine.RunSeconds(2.5f);
    EXPECT_TRUE(member->GetComponent<ActionManager>()->ALT_FLG);
    EXPECT_EQ(member->charaData->SP, 10);
    EXPECT_EQ(member->charaData->ALT_COUNT, 1);
    EXPECT_TRUE(bm->TR_ALTANATION3_FLG);
    EXPECT_FALSE(bm->StorageOpenFLG);
    EXPECT_FALSE(bm->ItemStorage);
}

}  // namespace
