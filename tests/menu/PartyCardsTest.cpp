// The main menu's cards on the real game scene: three party cards whatever the party's size, the bars that
// catch up, a member joining, the reserve swap, slot touches and their dimming, item use from a card, the
// vessel card with its locked soul cores, and the bottom bar's toggles and hidden recovery switch.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleManager.h"
#include "battle/Blinker.h"
#include "battle/CharaManager.h"
#include "battle/Status.h"
#include "cutscenes/FukidashiManager.h"
#include "dialogs/ConfirmManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "items/ItemButtonManager.h"
#include "items/ItemManager.h"
#include "items/ItemStorageManager.h"
#include "menu/ButtonManager.h"
#include "menu/MainManager.h"
#include "menu/McUiManager.h"
#include "menu/SliderManager.h"
#include "menu/StatusLabelManager.h"
#include "menu/StatusManager.h"
#include "menu/StatusWideViewManager.h"
#include "menu/UcUiManager.h"
#include "shell/BackManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace {
using S = MENU::ESTATE;
using M = MAIN::EquipMenu;

// Finds a scene object by name at the time of the call and returns its component. Nothing is
// cached, so the result is current even after objects have been rebuilt. EnterPlay uses the result
// as a condition, for a manager that may not be on the scene.
template <class T>
Ref<T> Hub(const char* name) {
    Ref<GameObject> g = GameObject::Find(name);
    return ComponentOf<T>(g);
}

// The same for an object already in hand, such as a card from McUiPrefabs.
template <class T>
Ref<T> On(const Ref<GameObject>& g) {
    return ComponentOf<T>(g);
}

float Alpha(const Ref<GameObject>& g) { return g->GetComponent<CanvasGroup>()->alpha; }
// A group that does not block raycasts lets touches pass through it. This is separate from Alpha:
// a button dimmed to 0.2 may still answer, and the tests tell the two apart.
bool Deaf(const Ref<GameObject>& g) { return !g->GetComponent<CanvasGroup>()->blocksRaycasts; }

// Base for the card tests. Unlike the menu fixture it always enters as a saved play-through and
// fits the party with gear, so that the slots have something to show. EnterPlay fills the three
// members and has to come first.
class Cards : public Scenario {
protected:
    // Boots to the title and enters play with the template as a saved play-through (so no opening takes
    // the town) whose party wears its starting gear; `prepare` may change the record first.
    void EnterPlay(const std::function<void(SoulData&)>& prepare = {}) {
        Boot();
        ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
        gm = Hub<GameManager>(GameManager::kObjectName);
        mm = Hub<MainManager>(MainManager::kObjectName);
        record = gm->Record();
        ASSERT_TRUE(gm && mm && record);
        ASSERT_TRUE(play().Tap("UiStartButton"));
        if (prepare) prepare(*record);
        // Set after `prepare`, so a test cannot turn the entry back into a new game by accident.
        record->ITEM_INIT = true;
        // Collected after `prepare` has run, so a member brought in through Join is found here and
        // gets gear too. The record holds further characters who are not in the party; they are
        // left without.
        std::vector<std::shared_ptr<CData>> party;
        for (const auto& c : record->CDats)
            if (c->PARTYinFLG) party.push_back(c);
        Hub<ItemManager>("ItemManager")->MakeDefaultEquip(party);
        gm->StartCoroutine(gm->WaitMain());
        play().RunSeconds(1.5f);
        // The new game's opening scene ends at once: its director hands back to the map.
        if (Ref<BattleManager> opening = Hub<BattleManager>(BattleManager::kObjectName)) {
            // Skipped when no battle manager is on the scene. Otherwise the director is told to
            // finish, and another 1.5 s let the map return before a test looks at the cards.
            opening->StartCoroutine(opening->Terminate(0, false));
            play().RunSeconds(1.5f);
        }
        // Card(i) indexes this list without a check, so the three entries are a precondition for
        // the tests.
        ASSERT_EQ(mm->McUiPrefabs.size(), 3u);
    }
    // Looked up again on each call, because a member joining or a reserve swap replaces card
    // objects. A Ref kept from before such a change may point to a destroyed card.
    Ref<McUiManager> Card(size_t i) const { return On<McUiManager>(mm->McUiPrefabs[i]); }
    Ref<UcUiManager> Vessel() const { return On<UcUiManager>(mm->UcUi); }
    std::shared_ptr<CData> Chara(int id) const { return record->FindChara(id); }
    // Brings member `id` into the party at position `seq` before play starts.
    static void Join(SoulData& r, int id, int seq) {
        // Touches the record alone and builds no card, which is why it has to run before play. The
        // id must exist in the record, since the result is used without a check.
        auto c = r.FindChara(id);
        c->PARTYinFLG = true;
        c->PARTYSEQ = seq;
    }
    // Leaves the equipment view open and its 0.6 s of opening time behind, so that slot touches
    // right after it are accepted.
    void OpenEquipView() {
        Hub<ButtonManager>("ButtonManager")->TouchEquip_Story();
        play().RunSeconds(0.6f);
        ASSERT_EQ(mm->STATE, S::STORY_EQUIP);
    }
    // A healing item in the inventory, selected in an open item screen.
    ITEM::ItemData& SelectPotion(bool locked = false) {
        ITEM::ItemData potion;
        potion.UID = 5000;
        potion.ITEMID = 1001;
        potion.NAME = "ポーション";
        potion.TYPE = ITEM::EITEMTYPE::USE;
        potion.AMOUNT = 3;
        potion.LOCK = locked;
        potion.STATUSUPs = {{ITEM::VALUTYPE::HP, 50}};
        // Goes into the record before the storage is opened. From here there are separate copies:
        // this entry in the inventory and the one placed in SELECTITEM below.
        record->itemDatas.push_back(potion);
        Hub<ButtonManager>("ButtonManager")->TouchStorage();
        play().RunSeconds(0.6f);
        EXPECT_EQ(mm->STATE, S::STORY_ITEM);
        // Takes the place of touching the item in the list. TouchItemUse on a card then works with
        // this selection.
        On<ItemStorageManager>(mm->ItemStroage)->SELECTITEM = potion;
        // Returns the inventory's own entry and not the local copy, so that a test sees AMOUNT
        // fall when the item is used. Do not add or remove items while holding the reference.
        return *ITEM::FindByUID(record->itemDatas, 5000);
    }
    // Every step of the way may be empty, as a card has no balloon until it has spoken. The
    // fallback text makes a comparison fail with a readable message instead of dereferencing
    // nothing.
    std::string BalloonText(size_t card) const {
        Ref<FukidashiManager> b = On<FukidashiManager>(Card(card)->Fukidashi);
        return b && b->Message ? b->Message->text : std::string("(no balloon)");
    }

    Ref<GameManager> gm;
    Ref<MainManager> mm;
    SoulData* record = nullptr;
};

TEST_F(Cards, APartyOfOneShowsItsCardAndTwoDimmedDummiesBesideTheVesselCard) {
    EnterPlay();
    Ref<McUiManager> lead = Card(0);
    ASSERT_TRUE(lead->C);
    EXPECT_EQ(lead->C->ID, 8);
    EXPECT_FALSE(lead->DummyFLG);
    EXPECT_EQ(lead->UiNAME->text, gm->ConvT_WORD("ヤクモ")) << "its name in the player's language";
    const auto& c = *lead->C;
    // The limit shown is the base maximum plus the HPX part, and for SP likewise with SPX.
    // Comparing with MAXHP alone would go wrong as soon as HPX is not 0.
    EXPECT_EQ(lead->UiMAXHP->text, std::to_string(c.HP) + "/" + std::to_string(c.MAXHP + c.HPX));
    EXPECT_EQ(lead->UiMAXSP->text, std::to_string(c.SP) + "/" + std::to_string(c.MAXSP + c.SPX));
    EXPECT_EQ(On<Status>(mm->CHARs.at(0))->charaData, lead->C) << "the menu character carries the member";
    // Dummies are cards without a character behind them: one member gives three entries in
    // McUiPrefabs but a single one in CHARs, so the two lists must not be indexed alike beyond the
    // party's size.
    EXPECT_EQ(mm->CHARs.size(), 1u);
    for (size_t i = 1; i < 3; ++i) {
        Ref<McUiManager> dummy = Card(i);
        EXPECT_TRUE(dummy->DummyFLG);
        EXPECT_EQ(dummy->SEQ, static_cast<int>(i));
        auto group = dummy->GetComponent<CanvasGroup>();
        EXPECT_FLOAT_EQ(group->alpha, 0.2f);
        EXPECT_FALSE(group->interactable);
        EXPECT_FALSE(dummy->C);
    }
    for (size_t i = 0; i < 3; ++i)
        EXPECT_FLOAT_EQ(mm->McUiPrefabs[i]->transform()->localPosition.x, static_cast<float>(i) * 262 - 133);
    EXPECT_FLOAT_EQ(mm->UcUi->transform()->localPosition.x, -395);
    EXPECT_EQ(Vessel()->UiSOULMAX->text, "100/ 100");
    EXPECT_EQ(Vessel()->ID, 100);
}

// On each frame the bar moves by half the gap, rounded down, while the gap is more than 20, and by
// 1 from there on. The test pins the first values, the total number of frames and both sides of
// the limit.
TEST_F(Cards, BarsCatchUpInHalvesWhileTheGapIsOverTwentyThenOneByOne) {
    EnterPlay();
    Ref<McUiManager> card = Card(0);
    // The slider and the card's own HP are written directly, past the record, so the start and the
    // goal of the movement are known exactly.
    card->UiHPSLIDER->SetValue(0);
    card->HP = 100;
    std::vector<int> shown;
    // Collects one value per frame until the goal is reached; the 40 frames are a bound in case it
    // never is.
    for (int f = 0; f < 40 && card->UiHPSLIDER->value() != 100; ++f) {
        play().RunFrames(1);
        shown.push_back(static_cast<int>(card->UiHPSLIDER->value()));
    }
    // Gap 100 gives 50, gap 50 gives 75, and gap 25 gives 12 after rounding down, so 87. The
    // remaining 13 go one by one: 3 + 13 = 16 frames.
    ASSERT_EQ(shown.size(), 16u);
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 5), (std::vector<int>{50, 75, 87, 88, 89}));
    EXPECT_EQ(card->UiMAXHP->text, "100/" + std::to_string(card->C->MAXHP + card->C->HPX));
    play().RunFrames(2);
    EXPECT_FALSE(card->HPflg);

    // The next goal is 120, and the slider could not show it if the member's maximum were lower.
    ASSERT_GE(card->MAXHP, 120);
    card->HP = 120;  // a gap of exactly 20 moves by one
    play().RunFrames(1);
    EXPECT_EQ(static_cast<int>(card->UiHPSLIDER->value()), 101);
    // The bar must stand at 120 before the next step, or the gap there would not be the intended
    // 21.
    play().RunSeconds(0.5f);
    // From 120 down to 99 the gap is 21, half of it rounded down is 10, and the bar lands on 110.
    // The rule works the same downwards as upwards.
    card->HP = 99;  // a gap of 21 moves by ten
    play().RunFrames(1);
    EXPECT_EQ(static_cast<int>(card->UiHPSLIDER->value()), 110);
    play().RunSeconds(0.5f);

    card->ChangeEquip = true;  // an equipment state holds the HP bar, not the SP bar
    card->HP = 10;
    card->SP = 5;
    play().RunSeconds(0.5f);
    // The bar stays at 99 although HP is 10 by now, while SP moves to 5 in the same half second.
    EXPECT_EQ(static_cast<int>(card->UiHPSLIDER->value()), 99);
    EXPECT_EQ(static_cast<int>(card->UiSPSLIDER->value()), 5);

    // With the hold released the bar can run down to 0, and reaching it must also bring the line
    // about the member's death flag into the log.
    card->ChangeEquip = false;
    card->HP = 0;
    play().RunSeconds(1.0f);
    EXPECT_EQ(card->UiHPSLIDER->value(), 0);
    EXPECT_TRUE(play().LogContains("HPが0になりました！味方のDEATHフラグ立てます！"));
}

TEST_F(Cards, AMemberJoiningSecondRebuildsOnlyTheCardsFromItsPosition) {
    EnterPlay();
    // Kept to compare identity and not content: the lead's card and character must be the very
    // same objects afterwards, while the Ref to the old dummy must turn false.
    Ref<GameObject> leadCard = mm->McUiPrefabs[0];
    Ref<GameObject> leadChara = mm->CHARs[0];
    Ref<GameObject> oldDummy = mm->McUiPrefabs[1];
    auto charas = Hub<CharaManager>(CharaManager::kObjectName);
    auto joiner = Chara(3);
    // The party flag, the position and the entry in charaDatas are all set before CharaInit, which
    // gets nothing but the id and has to find the rest in place.
    joiner->PARTYinFLG = true;
    joiner->PARTYSEQ = 1;
    charas->charaDatas.push_back(joiner);
    mm->CharaInit(3);
    // The replaced dummy is looked at a frame later, when its destruction has taken effect.
    play().RunFrames(1);

    ASSERT_EQ(mm->McUiPrefabs.size(), 3u);
    EXPECT_EQ(mm->McUiPrefabs[0], leadCard) << "the lead's card stays";
    EXPECT_EQ(mm->CHARs[0], leadChara);
    EXPECT_FALSE(oldDummy) << "the dummy it replaces is gone";
    EXPECT_EQ(Card(1)->C, joiner);
    EXPECT_FALSE(Card(1)->DummyFLG);
    EXPECT_EQ(Card(1)->UiNAME->text, gm->ConvT_WORD("ゲンゾウ"));
    // Two members leave room for one dummy, so the total stays at three cards.
    EXPECT_TRUE(Card(2)->DummyFLG);
    EXPECT_EQ(mm->CHARs.size(), 2u);
}

// Member 3 stands second in the party and member 6 waits with OPT 2. The swap exchanges these
// roles: 6 takes position 1 and its card, and 3 ends up with OPT 2 and outside the party.
TEST_F(Cards, TheReserveSwapBringsTheReserveInWithBothCopiesOfTheWornGearMarked) {
    EnterPlay([](SoulData& r) {
        Join(r, 3, 1);
        r.FindChara(6)->OPT = 2;
    });
    auto leaver = Chara(3);
    // Guards the loop at the end of the test. That loop passes over empty slots, so with no gear
    // worn it would check nothing and still succeed.
    ASSERT_NE(leaver->WEAPON_M.UID, 0) << "the new game gave the member its gear";
    OpenEquipView();
    play().RunFrames(2);
    EXPECT_TRUE(mm->UiRESERVE->activeSelf());
    EXPECT_FALSE(Card(0)->UiCHANGE->activeSelf()) << "the lead is never swapped";
    EXPECT_TRUE(Card(1)->UiCHANGE->activeSelf());
    EXPECT_FALSE(Card(2)->UiCHANGE->activeSelf()) << "nor a dummy";

    leaver->HP = 10;
    // Takes the id of the member who leaves. The newcomer is not named; it is the one the record
    // holds in reserve.
    mm->ChangeReserve(3);
    play().RunFrames(2);
    auto incoming = Chara(6);
    EXPECT_EQ(Card(1)->C, incoming) << "the newcomer sits at the leaver's card";
    EXPECT_EQ(incoming->PARTYSEQ, 1);
    EXPECT_EQ(Hub<CharaManager>(CharaManager::kObjectName)->charaDatas.at(1), incoming);
    EXPECT_EQ(leaver->OPT, 2);
    EXPECT_FALSE(leaver->PARTYinFLG);
    // Worn gear exists twice, as a copy in the member's slot and as an entry in the inventory with
    // the same UID. Both must carry the mark, or the two would disagree about the same item.
    for (const ITEM::ItemData* worn : {&leaver->WEAPON_M, &leaver->ARMOR_A, &leaver->ACCE_1}) {
        // An empty slot has UID 0 and no partner in the inventory, so the lookup below would have
        // nothing to dereference.
        if (worn->UID == 0) continue;
        EXPECT_EQ(worn->EXP, 3) << worn->UID;
        EXPECT_EQ(ITEM::FindByUID(record->itemDatas, worn->UID)->EXP, 3) << worn->UID << " in the inventory";
        EXPECT_EQ(worn->EQUIPID, 3) << "the leaver keeps wearing it";
    }
    EXPECT_FALSE(Card(0)->UiCHANGE->activeSelf());
}

TEST_F(Cards, ASlotTouchDimsTheOtherButtonsAndOpensTheViewOnceAndTheDriverTutorialOnce) {
    EnterPlay();
    OpenEquipView();
    Ref<McUiManager> card = Card(0);
    EXPECT_FLOAT_EQ(Alpha(card->HideCanvas), 1) << "the equipment view expands the card";
    card->TouchEquip_MW();
    EXPECT_TRUE(mm->EquipOpen);
    EXPECT_FLOAT_EQ(Alpha(card->B_WEAPON_M), 1);
    // The weapon button just touched keeps its full alpha and the other buttons drop to 0.2. The
    // captions follow the group: a weapon belongs under T_GEAR, which stays bright, while T_SKILL
    // dims. The SF slot further down turns this round.
    EXPECT_FLOAT_EQ(Alpha(card->B_ARMOR_B), 0.2f);
    EXPECT_FLOAT_EQ(Alpha(card->B_UNION), 0.2f);
    EXPECT_FLOAT_EQ(Alpha(card->T_SKILL), 0.2f);
    EXPECT_FLOAT_EQ(Alpha(card->T_GEAR), 1);
    // The selection is held in two places, on the card and in the wide view, and both must name
    // the same item.
    EXPECT_EQ(card->SELECTUID, card->C->WEAPON_M.UID);
    EXPECT_EQ(On<StatusWideViewManager>(mm->StatusWideView)->SELECTUID, card->C->WEAPON_M.UID);
    EXPECT_FLOAT_EQ(mm->StatusWideView->transform()->localPosition.x, StatusWideViewManager::kOpenX)
        << "the view opens beside the card";
    play().RunSeconds(0.3f);
    EXPECT_EQ(mm->UiTITLE_SUB_TEXT->text, "/" + gm->ConvT_WORD("MAIN WEAPON")) << "typed into the sub-title";

    // With the log emptied, a line from the wide view would show that the second touch had opened
    // it again.
    Debug::ClearCaptured();
    card->TouchEquip_MW();  // the open slot again: nothing
    EXPECT_FALSE(play().LogContains("StatusWideViewManager"));

    card->TouchEquip_SF();  // another slot of the same card: close, then open on it
    EXPECT_EQ(On<StatusWideViewManager>(mm->StatusWideView)->MENU, M::SF);
    EXPECT_FLOAT_EQ(Alpha(card->T_GEAR), 0.2f);
    EXPECT_FLOAT_EQ(Alpha(card->T_SKILL), 1);

    // Closes the list and brings the buttons back to full, so that the AC2 touch is a first
    // opening and not a change between slots.
    mm->TouchDefaultEquip();
    card->FadeInButton();
    card->TouchEquip_AC2();
    EXPECT_TRUE(gm->UiCONFIRM->activeSelf());
    EXPECT_EQ(On<ConfirmManager>(gm->UiCONFIRM)->eCONFIRM, ECONFIRM::TR_SOULDRIVER);
    const size_t pages = record->TutorialDatas.size();
    // The dialog is hidden by hand. Should it be active after the second touch, that touch must
    // have shown it.
    gm->UiCONFIRM->SetActive(false);
    mm->TouchDefaultEquip();
    card->TouchEquip_AC2();
    EXPECT_EQ(record->TutorialDatas.size(), pages) << "the tutorial is offered once per record";
    EXPECT_FALSE(gm->UiCONFIRM->activeSelf());
}

// The item heals 50, so a member at 50 goes to 100 and the stack from 3 to 2. The record, the card
// and the inventory are each checked, as all three hold a value of their own.
TEST_F(Cards, APotionHealsAMemberBelowFullForOneUnitAndIsRefusedAtFull) {
    EnterPlay();
    auto lead = Chara(8);
    lead->HP = 50;
    // HP was written straight into the record, so the card has to be told; without this call it
    // would go on showing the old value.
    mm->UpdateStatus(lead);
    ITEM::ItemData& potion = SelectPotion();
    Card(0)->TouchItemUse();
    play().RunSeconds(0.2f);
    EXPECT_EQ(lead->HP, 100);
    EXPECT_EQ(Card(0)->HP, 100);
    EXPECT_EQ(potion.AMOUNT, 2);
    play().RunSeconds(1.0f);
    EXPECT_EQ(static_cast<int>(Card(0)->UiHPSLIDER->value()), 100) << "the bar caught up";

    // Full means MAXHP + HPX. More than a second has passed since the first use, so the 0.3 s
    // guard is over and a refusal can come from the full HP alone.
    lead->HP = lead->MAXHP + lead->HPX;
    mm->UpdateStatus(lead);
    Card(0)->TouchItemUse();
    play().RunSeconds(0.2f);
    EXPECT_EQ(potion.AMOUNT, 2) << "nothing used at full HP";
    EXPECT_EQ(BalloonText(0), gm->ConvT_WORD("いまはいい"));
}

// The guard is shared between the cards and not kept by each of them: a touch on the second card
// is dropped because the first was touched a moment before.
TEST_F(Cards, TwoTouchesOnTwoCardsWithinTheGuardUseOneItem) {
    EnterPlay([](SoulData& r) { Join(r, 3, 1); });
    Chara(8)->HP = 10;
    Chara(3)->HP = 10;
    mm->UpdateStatus(Chara(8));
    mm->UpdateStatus(Chara(3));
    ITEM::ItemData& potion = SelectPotion();
    Card(0)->TouchItemUse();
    // Six frames are short enough to stay inside the guard, yet long enough that the two touches
    // do not fall in the same frame.
    play().RunFrames(6);
    Card(1)->TouchItemUse();
    play().RunSeconds(0.2f);
    EXPECT_EQ(potion.AMOUNT, 2);
    EXPECT_EQ(Chara(8)->HP, 60);
    EXPECT_EQ(Chara(3)->HP, 10) << "the second touch came within 0.3 s";
    // With the 0.2 s before it this makes 0.4 s since the second touch, past the 0.3 s guard. The
    // same touch now works and takes the stack from 2 to 1.
    play().RunSeconds(0.2f);
    Card(1)->TouchItemUse();
    play().RunSeconds(0.2f);
    EXPECT_EQ(Chara(3)->HP, 60);
    EXPECT_EQ(potion.AMOUNT, 1);
}

// The lock is set on the inventory entry and on the selected copy alike. The use must end in an
// alert before anything is spent: the stack stays at 3 and HP at 10.
TEST_F(Cards, ALockedItemGivesItsAlertAndStaysWhole) {
    EnterPlay();
    Chara(8)->HP = 10;
    mm->UpdateStatus(Chara(8));
    ITEM::ItemData& potion = SelectPotion(true);
    Card(0)->TouchItemUse();
    play().RunSeconds(0.2f);
    EXPECT_TRUE(gm->UiCONFIRM->activeSelf());
    EXPECT_EQ(On<ConfirmManager>(gm->UiCONFIRM)->eCONFIRM, ECONFIRM::ALERT_CLOSE);
    EXPECT_EQ(potion.AMOUNT, 3);
    EXPECT_EQ(Chara(8)->HP, 10);
}

TEST_F(Cards, TheVesselCardsLockedCoresStayDimAndDeafAndItsTouchesDimTheRest) {
    // One hour, two minutes and five seconds. The card is expected to show 01:02, so the odd
    // seconds are dropped and not rounded.
    EnterPlay([](SoulData& r) { r.PLAYTIME = 3600 + 120 + 5; });
    Ref<UcUiManager> vessel = Vessel();
    EXPECT_EQ(vessel->UiPLAYTIME->text, "01:02");
    OpenEquipView();
    play().RunFrames(2);
    EXPECT_FLOAT_EQ(Alpha(vessel->B_SOULBIT1), 1);
    EXPECT_FALSE(Deaf(vessel->B_SOULBIT1));
    // Locked cores rest at 0.3, a value of their own beside the 0.2 of a dimmed button and the 1
    // of a free one. They keep it while a list is open and after it closes, so restoring the
    // buttons must not brighten them.
    for (const Ref<GameObject>& locked : {vessel->B_SOULBIT2, vessel->B_SOULBIT3, vessel->B_SOULBIT4}) {
        EXPECT_FLOAT_EQ(Alpha(locked), 0.3f);
        EXPECT_TRUE(Deaf(locked)) << "a locked core takes no touches";
    }
    // Calling the handler goes round the raycast that normally keeps touches away, so the handler
    // must turn a locked core down by itself.
    vessel->TouchSB2();
    EXPECT_FALSE(mm->EquipOpen) << "not even through its handler";

    vessel->TouchSB1();
    EXPECT_TRUE(mm->EquipOpen);
    EXPECT_FLOAT_EQ(Alpha(vessel->B_UTSUWA), 0.2f);
    EXPECT_FLOAT_EQ(Alpha(vessel->B_SOULBIT5), 0.2f);
    EXPECT_FLOAT_EQ(Alpha(vessel->T_UTSUWA), 0.2f);
    EXPECT_FLOAT_EQ(Alpha(vessel->B_SOULBIT1), 1);
    EXPECT_FLOAT_EQ(Alpha(vessel->B_SOULBIT3), 0.3f);
    EXPECT_EQ(On<StatusWideViewManager>(mm->StatusWideView)->SEQ, 4);

    // Here the vessel card differs from a party card. There, touching another slot closes the list
    // and opens it on the new slot; here the first touch just closes it and a second would be
    // needed to open.
    vessel->TouchUT();  // with a list open it closes the view instead
    EXPECT_FALSE(mm->EquipOpen);
    EXPECT_FLOAT_EQ(Alpha(vessel->B_UTSUWA), 1);
    EXPECT_FLOAT_EQ(Alpha(vessel->B_SOULBIT3), 0.3f);
}

TEST_F(Cards, TheEquipButtonTogglesTheViewAndClosesAnOpenListFirst) {
    EnterPlay();
    // Tap behaves like a finger and is stopped by a panel in the way, while the handlers called
    // directly elsewhere are not. The fade has to be gone before the first Tap.
    play().RunSeconds(2.0f);  // the new game's fade has cleared and lets touches through
    auto buttons = Hub<ButtonManager>("ButtonManager");
    auto back = Hub<BackManager>(BackManager::kObjectName);
    // Gives -1 for an empty stack, which is meant to differ from the EQUIP entry it is compared
    // with.
    auto top = [&] { return back->eCLOSEs.empty() ? -1 : static_cast<int>(back->eCLOSEs.back()); };
    ASSERT_TRUE(play().Tap("BEQUIPMENTSTORY"));
    play().RunSeconds(0.6f);
    EXPECT_EQ(mm->STATE, S::STORY_EQUIP);
    EXPECT_EQ(top(), static_cast<int>(BackManager::ECLOSE::EQUIP));

    Card(0)->TouchEquip_AR1();
    play().RunSeconds(0.3f);
    ASSERT_TRUE(mm->EquipOpen);
    // One press undoes one layer: with a list open the button closes the list and leaves the view,
    // and the next press leaves the view. After that the stack must be empty, so that the back key
    // does not close a view that is gone.
    buttons->TouchEquip_Story();
    EXPECT_FALSE(mm->EquipOpen) << "the list closes";
    EXPECT_EQ(mm->STATE, S::STORY_EQUIP) << "the view stays";
    play().RunSeconds(0.6f);

    ASSERT_TRUE(play().Tap("BEQUIPMENTSTORY"));
    play().RunSeconds(0.6f);
    EXPECT_EQ(mm->STATE, S::STORY);
    EXPECT_TRUE(back->eCLOSEs.empty());
    EXPECT_FLOAT_EQ(Alpha(Card(0)->HideCanvas), 0) << "the card collapses";
    // The third press shows that closing left the flags in order and the toggle can start over.
    play().RunSeconds(1.0f);
    ASSERT_TRUE(play().Tap("BEQUIPMENTSTORY"));
    play().RunSeconds(0.6f);
    EXPECT_EQ(mm->STATE, S::STORY_EQUIP);
}

TEST_F(Cards, TheRecoverySwitchArmsOnlyOnItsSeventhTouchAndOnlyWithARecoveryPoint) {
    EnterPlay();
    auto buttons = Hub<ButtonManager>("ButtonManager");
    // A full series without a recovery point must not arm the mode, but it does set the count back
    // to 0. The second series below relies on that and starts from the beginning.
    for (int i = 0; i < ButtonManager::kRecoveryTouches; ++i) buttons->SwichDebugMode();
    EXPECT_FALSE(gm->RECOVERY_MODE) << "no slot 7 yet";
    EXPECT_EQ(buttons->DebugChangeCount, 0);

    ASSERT_TRUE(gm->Save(7));
    // One touch short of the limit, so the single call that follows is the one that arms.
    for (int i = 0; i < ButtonManager::kRecoveryTouches - 1; ++i) buttons->SwichDebugMode();
    EXPECT_FALSE(gm->RECOVERY_MODE);
    buttons->SwichDebugMode();
    EXPECT_TRUE(gm->RECOVERY_MODE);
    EXPECT_EQ(buttons->DebugChangeCount, 0);
}

TEST_F(Cards, TheStatusSheetsCaptionsFollowTheLanguage) {
    EnterPlay();
    auto sheet = On<StatusManager>(On<StatusWideViewManager>(mm->StatusWideView)->PanelStatus);
    ASSERT_TRUE(sheet);
    // Gathers the captions of the active labels in the order of the panel's children; inactive
    // ones are left out. The children are expected to carry a StatusLabelManager, since the
    // component is used without a check.
    auto captions = [&](const Ref<GameObject>& area) {
        std::vector<std::string> out;
        for (Transform* t : area->transform()->children())
            if (t->gameObject()->activeSelf())
                out.push_back(t->gameObject()->GetComponent<StatusLabelManager>()->UiType->text);
        return out;
    };
    auto lead = Chara(8);
    // A single entry gives the RW panel exactly one label, so its caption and its mark can be
    // checked without depending on the order.
    lead->WEAKCRUSHs = {{CharaData::EWEAK::WEAK, CharaData::ECRUSH::SHOT}};
    gm->LANG = ELANG::JAPANESE;
    sheet->SetData(lead);
    play().RunFrames(1);
    EXPECT_EQ(captions(sheet->StatusLabelPanel).size(), 10u);
    EXPECT_EQ(captions(sheet->StatusLabelPanel_ELEMENT),
              (std::vector<std::string>{"ほのお", "こおり", "でんき", "か ぜ", "だいち", "", ""}));
    EXPECT_EQ(captions(sheet->StatusLabelPanel_RW), std::vector<std::string>{"しゃげき"});
    auto weak =
        sheet->StatusLabelPanel_RW->transform()->children()[0]->gameObject()->GetComponent<StatusLabelManager>();
    EXPECT_EQ(weak->UiData->text, "×");
    EXPECT_EQ(weak->UiData->fontSize, 32);

    gm->LANG = ELANG::ENGLISH;
    // Changing LANG alone is not relied on here: the sheet is filled again after each change, and
    // the captions are read a frame later.
    sheet->SetData(lead);
    play().RunFrames(1);
    EXPECT_EQ(captions(sheet->StatusLabelPanel_ELEMENT),
              (std::vector<std::string>{"FIRE", "ICE", "VOLT", "WIND", "EARTH", "", ""}));
    EXPECT_EQ(captions(sheet->StatusLabelPanel_RW), std::vector<std::string>{"SHOT"});
    EXPECT_TRUE(captions(sheet->StatusLabelPanel_OTHER).empty());
}
}  // namespace

namespace {
TEST_F(Cards, TakingGearOffEmptiesItsButtonMarksBothCopiesAndClampsHP) {
    EnterPlay();
    auto lead = Chara(8);
    Ref<McUiManager> card = Card(0);
    // Remembered before the slot is emptied. Afterwards the slot's UID is 0, and the inventory
    // entry could no longer be looked up through it.
    const std::int64_t uid = lead->WEAPON_M.UID;
    ASSERT_GT(uid, 1000) << "the starting weapon is an owned item";
    ASSERT_EQ(On<ItemButtonManager>(card->B_WEAPON_M)->UID, uid);
    // Far above the maximum, so that the clamp has something to cut off once the gear is gone.
    lead->HP = 9999;
    // The argument is the slot that is about to be cleared, not a separate copy, so RefreshEquip
    // works on an object that changes under it. Any field still needed after the clearing has to
    // be read before it.
    mm->RefreshEquip(lead->WEAPON_M);  // the slot copy itself, as the wide view's remove entry hands it over
    EXPECT_EQ(lead->WEAPON_M.UID, 0);
    EXPECT_EQ(On<ItemButtonManager>(card->B_WEAPON_M)->UID, 0) << "the card's button is empty";
    const ITEM::ItemData* copy = ITEM::FindByUID(record->itemDatas, uid);
    ASSERT_TRUE(copy);
    // The item stays in the inventory after it is taken off; EQUIPID 0 says that nobody wears it.
    EXPECT_EQ(copy->EQUIPID, 0);
    EXPECT_EQ(copy->EXP, 100);
    EXPECT_EQ(lead->HP, lead->MAXHP + lead->HPX) << "the record itself is clamped, not only the card";
    EXPECT_EQ(card->UiMAXHP->text, std::to_string(lead->HP) + "/" + std::to_string(lead->MAXHP + lead->HPX));

    // The vessel's cores belong to the record and not to a member, and the same RefreshEquip has
    // to empty them too. This part runs only when a core is worn.
    const std::int64_t core = record->SOULBIT1.UID;
    if (core != 0) {
        mm->RefreshEquip(record->SOULBIT1);
        EXPECT_EQ(record->SOULBIT1.UID, 0);
        EXPECT_EQ(On<ItemButtonManager>(Vessel()->B_SOULBIT1)->UID, 0);
    }
}

TEST_F(Cards, TheHPBarTakesTheAlertColourBelowFortyPercentAndBlinksBelowThirty) {
    EnterPlay();
    auto lead = Chara(8);
    Ref<McUiManager> card = Card(0);
    auto alert = card->UiHPSLIDER->gameObject()->GetComponent<SliderManager>();
    ASSERT_TRUE(alert);
    auto blink = alert->sliderFill->gameObject()->GetComponent<Blinker>();
    const int max = lead->MAXHP + lead->HPX;
    // Sets HP in the record, passes it to the card and calls OnChange by hand, so that colour and
    // blinking are judged at once with no frame in between.
    auto at = [&](int hp) {
        lead->HP = hp;
        mm->UpdateStatus(lead);
        alert->OnChange();
    };
    // 35 percent lies between the two limits: the alert colour is due, the blinking is not. With a
    // maximum of 200 this would be 70 HP.
    at(max * 35 / 100);
    EXPECT_EQ(alert->sliderFill->color, gm->COLROR_ALERT);
    EXPECT_FALSE(blink->enabled());
    // A fifth is below the lower limit, 40 of 200, so the blinking must start. Going back to full
    // has to undo both the blinking and the colour.
    at(max / 5);
    EXPECT_TRUE(blink->enabled());
    at(max);
    EXPECT_FALSE(blink->enabled());
    EXPECT_EQ(alert->sliderFill->color, gm->COLROR_Y);
}
}  // namespace

namespace {
TEST_F(Cards, ASoulCoreRaisesTheSyncRateThroughItsBalloonAndAnItemThatIsNoCoreDoesNothing) {
    EnterPlay();
    ITEM::ItemData core;
    core.UID = 5100;
    core.ITEMID = 8001;  // the catalogue's soul core
    core.TYPE = ITEM::EITEMTYPE::OTHER;
    core.AMOUNT = 2;
    // The value counts in tenths of a percent: 50 is announced as 5%UP in the balloon and raises
    // the rate by 5.
    core.STATUSUPs = {{ITEM::VALUTYPE::SYNCRATE, 50}};
    record->itemDatas.push_back(core);
    Hub<ButtonManager>("ButtonManager")->TouchStorage();
    play().RunSeconds(0.6f);
    auto storage = On<ItemStorageManager>(mm->ItemStroage);
    storage->SELECTITEM = core;
    auto lead = Chara(8);
    // The rate is kept for a pair of soul driver and member, as the two arguments of GetSyncRate
    // show, so a lead without a driver would have nothing to raise.
    ASSERT_NE(lead->ACCE_2.UID, 0) << "the lead wears a soul driver";
    const float before = mm->GetSyncRate(lead->ACCE_2.UID, lead->ID);
    Card(0)->TouchItemUse();
    play().RunSeconds(0.2f);
    EXPECT_EQ(BalloonText(0), "SYNC RATE\n5%UP!");
    EXPECT_NEAR(mm->GetSyncRate(lead->ACCE_2.UID, lead->ID), before + 5, 0.01f);
    EXPECT_EQ(ITEM::FindByUID(record->itemDatas, 5100)->AMOUNT, 1);

    // Lets the 0.3 s guard run out, so that the next touch is judged by its item and not dropped
    // for coming too early.
    play().RunSeconds(0.5f);
    Ref<GameObject> balloon = Card(0)->Fukidashi;
    // A copy that differs from the core in ITEMID alone. It still has the SYNCRATE bonus and the
    // UID of the real stack, so the item id must be what decides, and a use by mistake would show
    // as AMOUNT 0.
    ITEM::ItemData other = core;
    other.ITEMID = 1001;  // an item that is no soul core
    storage->SELECTITEM = other;
    Card(0)->TouchItemUse();
    play().RunSeconds(0.2f);
    // Compares the object and not its text: a second balloon with the same words would still be a
    // different object.
    EXPECT_EQ(Card(0)->Fukidashi, balloon) << "no new balloon";
    EXPECT_EQ(ITEM::FindByUID(record->itemDatas, 5100)->AMOUNT, 1);
}
}  // namespace
