// Battle items and card abilities used from a member's storage window: the tap-to-use panels, what an item does
// to its receiver and when it is spent, the cures of bad-status cards, and the abilities that change or pick
// cards of a hand.
#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemStorageManager.h"
#include "items/UseItemManager.h"
#include "tests/cards/CardTable.h"

namespace {

using K = ESPID;
using V = ITEM::VALUTYPE;
using ABI = ITEM::ESOULABITYPE;

// Plays item and ability use through the real battle window with two members, lead and other. A
// test adds items to the record, opens the lead's window, picks an entry, then taps a member's
// panel or a card and lets engine time run. The lead is therefore the user who pays, in BS for
// items or SP for abilities, even when the other member receives the effect. Results are read from
// the members' data, their hands and the owned amounts.
class ItemUse : public CardTable {
protected:
    void SetUp() override {
        CardTable::SetUp();
        // Each reading of the clock is one millisecond after the last from a fixed start, so times
        // repeat between runs and no two readings are equal.
        DateTime::SetNowSource([t = DateTime(2026, 1, 1)]() mutable { return t = t.AddMilliseconds(1); });
        lead = AddMember(Deck({K::PUNCH, K::PUNCH, K::KICK, K::DBOM, K::SLASH, K::PUNCH}));
        other = AddMember(Deck({K::KICK, K::KICK, K::KICK, K::KICK, K::KICK}));
        for (int i = 0; i < 2; ++i) {
            // The card's tap-to-use overlay and its panel, as the battle card carries them.
            auto card = Bcui(i);
            card->UITAPTOUSE = GameObject::Create<RectTransform>("UITAPTOUSE", card->transform());
            card->UITAPTOUSE->SetActive(false);
            card->UITAPTOUSE_TOUCHPANEL = GameObject::Create<RectTransform>("UITAPTOUSE_TOUCHPANEL", card->transform());
            card->UITAPTOUSE_TOUCHPANEL->AddComponent<UseItemManager>();
            card->UITAPTOUSE_TOUCHPANEL->SetActive(false);
        }
        bm->FirstReciveHand(0.2f, 500);
        engine.RunSeconds(1);
        // HP starts at half of MAXHP, so a heal shows in full and a large one can reach the cap.
        // BS of 2 allows two item uses before a refusal.
        for (const auto& s : {lead, other}) {
            s->charaData->MAXHP = 200;
            s->charaData->HP = 100;
            s->charaData->SP = 30;
            s->charaData->BS = 2;
        }
        // Marks both help pages as already read; an unread page would open in place of the window.
        for (ECONFIRM page : {ECONFIRM::TR_BATTLEITEM_1, ECONFIRM::TR_ABI}) {
            SoulData::TutorialData t;
            t.TutorialID = page;
            record->TutorialDatas.push_back(t);
        }
    }
    void TearDown() override {
        // The time source is static and would otherwise outlive this fixture and drive the clock
        // of later tests.
        DateTime::SetNowSource({});
        CardTable::TearDown();
    }

    // Returns a reference into the record's list so that a test can adjust the item. Finish with
    // it before adding another, because growing the list can move its elements.
    ITEM::ItemData& Own(std::int64_t uid, int id, std::vector<ITEM::StatusUP> effects, int amount = 2,
                        bool party = false) {
        ITEM::ItemData d;
        d.UID = uid;
        d.ITEMID = id;
        d.NAME = "ITEM" + std::to_string(id);
        d.TYPE = ITEM::EITEMTYPE::USE_BATTLE;
        d.AMOUNT = amount;
        d.USE_RANGE = party;
        // The window lists by TOTALMAG, so taking it from the UID makes Entry(0) the item with the
        // lowest UID.
        d.TOTALMAG = static_cast<float>(uid);
        d.STATUSUPs = std::move(effects);
        record->itemDatas.push_back(d);
        return record->itemDatas.back();
    }
    ITEM::ItemData& OwnAbility(std::int64_t uid, ABI kind, int cost) {
        ITEM::ItemData d;
        d.UID = uid;
        d.ITEMID = 4100;
        d.NAME = "ABI";
        d.TYPE = ITEM::EITEMTYPE::SOULFUL;
        d.AMOUNT = 1;
        // An ability is listed only for the member who learned it, and only while UNIONSWITCH is
        // on.
        d.LEARNINGID = lead->charaData->ID;
        d.UNIONSWITCH = true;
        d.SOULABILITY.ESOULABITYPE = kind;
        d.SOULABILITY.SPCOST = cost;
        record->itemDatas.push_back(d);
        return record->itemDatas.back();
    }
    // Looks the item up afresh on each call and dereferences the result, so the UID must still be
    // in the record.
    const ITEM::ItemData& Owned(std::int64_t uid) { return *ITEM::FindByUID(record->itemDatas, uid); }
    Ref<ItemStorageManager> Window() { return ComponentOf<ItemStorageManager>(bm->ItemStorage); }
    void Open(bool abilities = false) {
        bm->ShowStorage(0, abilities);
        // Gives the window time to come up before its entries are read.
        engine.RunSeconds(0.3f);
        ASSERT_TRUE(Window());
    }
    Ref<ItemButtonUseManager> Entry(size_t i) { return Window()->Items.at(i)->GetComponent<ItemButtonUseManager>(); }
    bool PanelShown(int seq) { return Bcui(seq)->UITAPTOUSE_TOUCHPANEL->activeSelf(); }
    // A tap on member seq's tap-to-use panel, and the use played out.
    void UseOn(int seq) {
        ASSERT_TRUE(PanelShown(seq));
        Bcui(seq)->UITAPTOUSE_TOUCHPANEL->GetComponent<UseItemManager>()->Touch();
        engine.RunSeconds(1.5f);
    }
    // Gives an empty text when the window has gone, so a failed check shows a mismatch instead of
    // following a null reference.
    std::string Error() { return Window() ? Window()->UiERROR->text : std::string(); }

    Ref<Status> lead, other;
};

TEST_F(ItemUse, AHealItemHealsTheChosenMemberAndIsSpentOnce) {
    Own(2001, 6101, {{V::HP, 60, 0}});
    Own(2002, 6102, {{V::ATK, 5, 3}});
    Own(2003, 6001, {{V::HP, 50, 0}}).TYPE = ITEM::EITEMTYPE::USE;  // a field item: not listed
    // Changing the type after adding the item keeps it owned but leaves two battle items for the
    // list.
    other->charaData->HP = 180;
    Open();
    ASSERT_EQ(Window()->Items.size(), 2u);
    EXPECT_TRUE(Entry(0)->Select) << "the first item is selected";
    EXPECT_TRUE(PanelShown(0) && PanelShown(1)) << "its panels are up on every living member";
    UseOn(1);
    // 180 + 60 would be 240, so the heal stops at MAXHP, 200.
    EXPECT_EQ(other->charaData->HP, 200) << "healed up to the maximum";
    EXPECT_EQ(lead->charaData->HP, 100);
    EXPECT_EQ(Owned(2001).AMOUNT, 1);
    EXPECT_EQ(lead->charaData->BS, 1) << "one of the user's uses";
    EXPECT_FALSE(PanelShown(0) || PanelShown(1));
    EXPECT_FALSE(bm->StorageOpenFLG);
    EXPECT_FALSE(bm->ItemStorage) << "the window is gone";

    // The second item, a buff, selected by a tap and used on the lead itself.
    Open();
    Entry(1)->TouchItem();
    UseOn(0);
    ASSERT_EQ(lead->BUFFDEBUFFs.size(), 1u);
    // The effect {ATK, 5, 3} becomes a buff with RATE 5 and TURN 3.
    EXPECT_EQ(lead->BUFFDEBUFFs[0].vALUTYPE, V::ATK);
    EXPECT_EQ(lead->BUFFDEBUFFs[0].TURN, 3);
    EXPECT_EQ(lead->BUFFDEBUFFs[0].RATE, 5);
    EXPECT_EQ(lead->charaData->BS, 0);

    // No uses left: the button gives only its refusal.
    bm->ShowStorage(0, false);
    engine.RunSeconds(0.3f);
    EXPECT_FALSE(bm->ItemStorage);
}

TEST_F(ItemUse, AWholePartyItemSkipsTheDownAndAReviveItemOffersOnlyThem) {
    Own(2001, 6003, {{V::HP, 40, 0}}, 2, true);
    Own(2002, 6790, {{V::LIVE, 30, 0}});
    other->charaData->DEATH = true;
    other->charaData->HP = 0;
    Open();
    EXPECT_TRUE(PanelShown(0));
    EXPECT_FALSE(PanelShown(1));
    // One tap on a living member's panel applies the item to the party: the lead goes from 100 to
    // 140 while the down member stays at 0.
    UseOn(0);
    EXPECT_EQ(lead->charaData->HP, 140);
    EXPECT_EQ(other->charaData->HP, 0);
    EXPECT_TRUE(other->charaData->DEATH);

    Open();
    // Choosing another entry swaps the panels to suit that item, so the living lead's panel goes
    // down.
    Entry(1)->TouchItem();
    EXPECT_FALSE(PanelShown(0)) << "the revive item waits for a down member";
    // The revive value is a percentage of MAXHP and HPX together: 30 percent of 100 + 20 is 36. A
    // HPX of 0 would not show that it counts.
    other->charaData->MAXHP = 100;
    other->charaData->HPX = 20;
    UseOn(1);
    EXPECT_FALSE(other->charaData->DEATH);
    EXPECT_EQ(other->charaData->HP, 36);
    EXPECT_EQ(Owned(2002).AMOUNT, 1);
}

TEST_F(ItemUse, AnActionPointItemStopsAtFive) {
    Own(2001, 6110, {{V::AP, 1, 0}});
    // One round reaches the limit and the other starts on it. The item's amount of 2 and the BS of
    // 2 are enough for both rounds, even if each spends one.
    for (auto [before, after] : {std::pair{4, 5}, std::pair{5, 5}}) {
        Bcui(0)->SELECT = before;
        Open();
        UseOn(0);
        EXPECT_EQ(Bcui(0)->SELECT, after) << "from " << before;
    }
}

TEST_F(ItemUse, ACureRemovesItsCardOrStaysOpenWithItsError) {
    Own(2001, 6120, {{V::ANTI_BOM, 0, 0}});
    // Five of the six deck cards are dealt, and the bomb is the fourth. Without this check the
    // cure could seem to work on a hand that never held one.
    ASSERT_EQ(Kinds(lead)[3], K::DBOM);
    Open();
    UseOn(0);
    for (K kind : Kinds(lead)) EXPECT_NE(kind, K::DBOM) << "the bomb card is gone";
    EXPECT_EQ(Owned(2001).AMOUNT, 1);
    EXPECT_FALSE(bm->ItemStorage);

    // Nothing left to cure: the error, and nothing is spent.
    Open();
    UseOn(0);
    EXPECT_TRUE(bm->StorageOpenFLG);
    EXPECT_EQ(Error(), "[ITEM6120]のこうかをうけるソウルビットがそんざいしません");
    EXPECT_EQ(Owned(2001).AMOUNT, 1);
    // BS is still the 1 left by the successful cure; the refused use took nothing.
    EXPECT_EQ(lead->charaData->BS, 1);
}

TEST_F(ItemUse, AChangeAbilityChangesEveryListedCardAtOnce) {
    auto& change = OwnAbility(2001, ABI::CHANGE, 5);
    change.SOULABILITY.CHANGE_BEFOREs = {K::PUNCH};
    change.SOULABILITY.CHANGE_AFTER = K::SLASH;
    // Darkening must not hide a card from the change, so one of the two PUNCH cards is darkened.
    Card(lead, 1)->SetDARK(true);  // a darkened PUNCH changes too
    Open(true);
    Entry(0)->TouchItem();
    engine.RunSeconds(1);
    // Both PUNCH cards become SLASH in their places, and KICK, DBOM and the old SLASH stay as they
    // were.
    EXPECT_EQ(Kinds(lead), (std::vector<ESPID>{K::SLASH, K::SLASH, K::KICK, K::DBOM, K::SLASH}));
    EXPECT_EQ(lead->charaData->SP, 25);
    EXPECT_FALSE(bm->StorageOpenFLG);

    // No PUNCH left: refused, nothing paid.
    engine.RunSeconds(1);
    Open(true);
    Entry(0)->TouchItem();
    engine.RunSeconds(1);
    EXPECT_TRUE(bm->StorageOpenFLG);
    EXPECT_EQ(Error(), "[ABI]のこうかをうけるソウルビットがそんざいしません");
    EXPECT_EQ(lead->charaData->SP, 25);
}

TEST_F(ItemUse, APickMarksTheCardsAndTheTappedOneTakesTheAbility) {
    OwnAbility(2001, ABI::RANGE, 8);
    // A pick takes two steps: the entry's tap only marks the candidate cards, and SP is paid once
    // a marked card is tapped.
    Open(true);
    Entry(0)->TouchItem();
    EXPECT_TRUE(Window()->ChoiceOpen);
    EXPECT_TRUE(Window()->UiABICLOSEPANEL->raycastTarget);
    std::vector<ABI> marks;
    for (int i = 0; i < 5; ++i) marks.push_back(Card(lead, i)->ChoiceABIFLG);
    EXPECT_EQ(marks, std::vector<ABI>(5, ABI::RANGE));
    EXPECT_TRUE(Card(other, 0)->ChoiceABIFLG == ABI::NO) << "only the user's own cards";

    // Cancelled: the marks go and nothing is paid.
    Window()->TouchCancelChoiceSB();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Card(lead, i)->ChoiceABIFLG, ABI::NO);
    // After cancelling, the cards must again sit under the lead's own BCUI.
    EXPECT_EQ(Card(lead, 0)->gameObject()->transform()->parent(), lead->BCUI->transform());
    EXPECT_FALSE(Window()->ChoiceOpen);

    // Picked: the tapped card gets range, the ability is paid and the window closes.
    Entry(0)->TouchItem();
    Card(lead, 2)->Tap();
    engine.RunSeconds(1);
    EXPECT_TRUE(Card(lead, 2)->OWRange);
    EXPECT_FALSE(Card(lead, 0)->OWRange);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(Card(lead, i)->ChoiceABIFLG, ABI::NO);
    // 30 - 8 is 22: the cancelled pick cost nothing and the second was paid once.
    EXPECT_EQ(lead->charaData->SP, 22);
    EXPECT_FALSE(bm->StorageOpenFLG);
}

TEST_F(ItemUse, ASoulBitItemGoesOnTheReceiversPileAndIntoItsHand) {
    auto& bits = Own(2001, 6130, {{V::TO_SB, 0, 0}});
    bits.SPDATAs.push_back({K::HEAT, ESPTYPE::NORMAL, 2, 1, ETARGETTYPE::NO, 0});
    // Five held cards and two loaded ones need room for seven; with a smaller limit some would
    // stay on the pile.
    other->charaData->MAXHAND = 7;
    const auto leadPile = lead->TMPDECKs.size();
    Open();
    UseOn(1);
    EXPECT_EQ(Kinds(other), (std::vector<ESPID>{K::KICK, K::KICK, K::KICK, K::KICK, K::KICK, K::HEAT, K::HEAT}));
    EXPECT_TRUE(Card(other, 5)->ABILITY_BORN_SB);
    EXPECT_EQ(lead->TMPDECKs.size(), leadPile) << "the user's own pile is untouched";
    EXPECT_EQ(Owned(2001).AMOUNT, 1);
}

TEST_F(ItemUse, AnAlternationResetHelpsOnlyAMemberCoolingDown) {
    Own(2001, 6140, {{V::ALTANATE, 0, 0}});
    Open();
    UseOn(0);
    // With no cooldown running there is nothing to reset, so the use is refused and the amount
    // stays 2.
    EXPECT_EQ(Error(), "[ITEM6140]のこうかはありません");
    EXPECT_EQ(Owned(2001).AMOUNT, 2);
    // A refusal leaves the window open, so it is closed and given time to go before the next
    // opening.
    Window()->TouchCloseBattleStorage();
    engine.RunSeconds(1);

    // The reset clears the whole cooldown, however long, and does not just shorten it.
    lead->charaData->ALT_COOLTIME_MINUTE = 125;
    Open();
    UseOn(0);
    EXPECT_EQ(lead->charaData->ALT_COOLTIME_MINUTE, 0);
    EXPECT_EQ(Owned(2001).AMOUNT, 1);
}

TEST_F(ItemUse, AReinforcementOffersTheGuardsOfOneOfEveryMember) {
    // VALUE is added to the guard's count, so the tapped guard goes from 1 to 3.
    OwnAbility(2001, ABI::REINFORCE, 5).SOULABILITY.VALUE = 2;
    auto guard = [](Ref<SPManager> sp, int count) {
        sp->GURD_DODGE_FLG = true;
        sp->GURD_COUNT = count;
    };
    guard(Card(lead, 0), 1);
    guard(Card(lead, 1), 2);
    guard(Card(other, 3), 1);
    Open(true);
    // Guards of exactly 1 are set on both members and one of 2 on the lead, to show that the count
    // decides the offer, not the owner.
    Entry(0)->TouchItem();
    ASSERT_TRUE(Window()->ChoiceOpen);
    EXPECT_EQ(Card(lead, 0)->ChoiceABIFLG, ABI::REINFORCE);
    EXPECT_EQ(Card(lead, 1)->ChoiceABIFLG, ABI::NO) << "a guard of 2 is not offered";
    EXPECT_EQ(Card(other, 3)->ChoiceABIFLG, ABI::REINFORCE) << "another member's guard is";
    Card(other, 3)->Tap();
    engine.RunSeconds(1);
    EXPECT_EQ(Card(other, 3)->GURD_COUNT, 3);
    // The card belongs to the other member, but the reinforced state and the SP cost fall on the
    // user.
    EXPECT_TRUE(lead->REINFORCE) << "the user is reinforced";
    EXPECT_EQ(Card(lead, 0)->ChoiceABIFLG, ABI::NO);
    EXPECT_EQ(lead->charaData->SP, 25);
    EXPECT_FALSE(bm->StorageOpenFLG);
}

}  // namespace
