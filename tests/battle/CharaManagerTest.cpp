/*
 * Builds a hub, a game manager and a save record in a small scene and checks how equipment, party
 * order and save slots turn into battle-ready characters. The rebuild turns worn items and learned
 * passives into the X bonuses, the deck and the weakness lists, starting from nothing each time.
 * The party list is drawn from the save record and shares its character objects, so placing or
 * refilling a member changes the save record too. Deck building then runs the rebuild for the
 * listed members and, on request, refills HP and SP.
 */
#include <gtest/gtest.h>

#include <memory>

#include "battle/CharaManager.h"
#include "battle/Status.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "tests/engine/core_fixture.h"

namespace {

using V = ITEM::VALUTYPE;
using W = CharaData::EWEAK;
using EL = CharaData::EELEMNT;

ITEM::StatusUP Up(V t, int value) {
    ITEM::StatusUP s;
    s.vALUTYPE = t;
    s.VALUE = value;
    return s;
}

// The type, target and enhance values are deliberately not the blank card's defaults, so the test
// can see that they are carried over to the deck. COUNT is how many cards the entry gives.
ITEM::SPItemData Bits(ESPID id, int count, int lv = 1) {
    ITEM::SPItemData b;
    b.ESPID = id;
    b.COUNT = count;
    b.LV = lv;
    b.ESPTYPE = ESPTYPE::QUICK;
    b.ETARGETTYPE = ETARGETTYPE::SELF;
    b.ENHANCE_SEQ = 2;
    return b;
}

// An item counts as worn only with a UID other than 0, so this is the least that fills a slot.
ITEM::ItemData Gear(std::int64_t uid) {
    ITEM::ItemData it;
    it.UID = uid;
    return it;
}

// A soul driver synchronised with `id` at `rate` percent.
ITEM::ItemData Driver(int id, float rate, std::vector<ITEM::DriverData> base) {
    ITEM::ItemData d = Gear(2001);
    // A negative rate leaves the list without a row for the wearer, which is a different case from
    // a row at 0 percent.
    if (rate >= 0) d.SOULDRIVER.SYNCRATEs.push_back({id, rate});
    d.SOULDRIVER.BASEDATAs = std::move(base);
    return d;
}

// TARGETFLG marks the party's side; the wave's enemies have it false.
std::shared_ptr<CData> Member(int id, int seq, bool inParty = true) {
    auto c = std::make_shared<CData>();
    c->ID = id;
    c->PARTYSEQ = seq;
    c->PARTYinFLG = inParty;
    c->TARGETFLG = true;
    return c;
}

class CharaHubTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        items = GameObject::Create("ItemManager");
        // Saved data sits on its own object beside the game manager, and tests add further
        // SoulData components to that object to get more slots.
        record = items->AddComponent<SoulData>();
        hub = MakeCharaManager()->GetComponent<CharaManager>();
    }
    Ref<GameManager> gm;
    Ref<GameObject> items;
    Ref<SoulData> record;
    Ref<CharaManager> hub;
};

// Each slot carries both data that must count and data that must not, so a slot treated by the
// wrong rule shows up as a wrong total.
TEST_F(CharaHubTest, EquipmentGivesDeckWeaknessesAndBonusesWithTheDriverScaledBySyncRate) {
    CData c;
    c.ID = 3;
    c.ATKX = 99;  // left over from an older rebuild
    // Stale deck and weakness entries, like the old ATKX above, must be gone after the rebuild;
    // otherwise the exact lists below would be too long.
    c.DECKs.resize(4);
    c.WEAKSTATEs.resize(2);

    c.WEAPON_M = Gear(1001);
    c.WEAPON_M.SPDATAs = {Bits(ESPID::PUNCH, 2)};
    c.WEAPON_M.STATUSUPs = {Up(V::ATK, 5), Up(V::ELEMF_ATK, 10), Up(V::ABISLOTMAX, 1), Up(V::EXP, 50)};
    c.WEAPON_M.WEAKELEMENTs = {{W::WEAK, EL::FLAME}};
    c.WEAPON_S = Gear(3);  // a starting sub weapon carries its wearer's id
    // A COUNT of 0 gives no card, so CHARGE must not appear in the deck.
    c.WEAPON_S.SPDATAs = {Bits(ESPID::KICK, 1), Bits(ESPID::CHARGE, 0)};
    c.WEAPON_S.STATUSUPs = {Up(V::ATK, 100), Up(V::HPMAX, 100)};
    c.WEAPON_S.WEAKCRUSHs = {{W::REGIST, CharaData::ECRUSH::SLASH}};
    c.ARMOR_A = Gear(1003);
    c.ARMOR_A.STATUSUPs = {Up(V::DEF, 7), Up(V::HPMAX, 20), Up(V::BATTLESTORAGE, 2), Up(V::HATE, 3)};
    c.ARMOR_A.WEAKELEMENTs = {{W::REGIST, EL::FLAME}};
    c.ARMOR_A.WEAKSTATEs = {{W::INVAILD, CharaData::ESTATE::POISON}};
    c.ACCE_3 = Gear(1005);  // contributes nothing
    c.ACCE_3.STATUSUPs = {Up(V::ATK, 1000)};
    c.ACCE_3.SPDATAs = {Bits(ESPID::SEIKEN, 3)};
    // The wearer, id 3, is synchronised at 50 percent, so the stats below count half. Most
    // products end in .5 on purpose, to pin down the rounding: halves go to the even neighbour.
    c.ACCE_2 = Driver(3, 50,
                      {{V::ATK, 15.0f},
                       {V::DEF, 5.0f},
                       {V::ELEMI_ATK, 3.0f},
                       {V::SPMAX, 9.0f},
                       {V::ABISLOTMAX, 4.0f},
                       {V::LUK, 8.0f}});
    c.ACCE_2.SPDATAs = {Bits(ESPID::FLAMEBLOW, 1)};
    c.ACCE_2.WEAKSTATEs = {{W::WEAK, CharaData::ESTATE::PARALYZE}};
    c.ACCE_2.WEAKCRUSHs = {{W::WEAK, CharaData::ECRUSH::STRIKE}};

    hub->OpenEquipToStatus(c);

    EXPECT_EQ(c.ATKX, 5 + 8);  // 15 x 0.5 = 7.5 rounds to 8
    EXPECT_EQ(c.DEFX, 7 + 2);  // 5 x 0.5 = 2.5 rounds to 2
    EXPECT_EQ(c.SPX, 4);       // 4.5 rounds to 4
    EXPECT_EQ(c.HPX, 20);      // the sub weapon's status-ups never count
    EXPECT_EQ(c.BS, 2);
    EXPECT_EQ(c.HATEX, 3);
    // The 1 is the main weapon's alone; half of the driver's 4 would have made it 3.
    EXPECT_EQ(c.ABI_SLOTX, 1);  // drivers raise no ability slots
    // LUK is another status a driver does not pass on, though half of 8 would give 4.
    EXPECT_EQ(c.LUKX, 0);
    EXPECT_EQ(c.ELEMFX_ATK, 10.0f);
    EXPECT_EQ(c.ELEMIX_ATK, 2.0f);  // 1.5 rounds to 2
    EXPECT_EQ(c.HP, 0) << "a rebuild refills nothing";

    std::vector<ESPID> deck;
    for (const auto& card : c.DECKs) deck.push_back(card.ESPID);
    // Slot order decides deck order: two PUNCH from the main weapon, KICK from the sub weapon,
    // FLAMEBLOW from the driver. ACCE_3's SEIKEN is missing because that slot gives no cards.
    EXPECT_EQ(deck, (std::vector<ESPID>{ESPID::PUNCH, ESPID::PUNCH, ESPID::KICK, ESPID::FLAMEBLOW}));
    const SPOWData& first = c.DECKs[0];
    EXPECT_EQ(first.ESPTYPE, ESPTYPE::QUICK);
    EXPECT_EQ(first.ETARGETTYPE, ETARGETTYPE::SELF);
    EXPECT_EQ(first.ENHANCE_SEQ, 2);
    EXPECT_EQ(first.LV, 1);
    EXPECT_EQ(first.VALUE, 0);
    EXPECT_FALSE(first.ABIFLG);

    // Appended, never merged: two FLAME entries.
    EXPECT_EQ(c.WEAKELEMENTs, (std::vector<CharaData::WeakElement>{{W::WEAK, EL::FLAME}, {W::REGIST, EL::FLAME}}));
    EXPECT_EQ(c.WEAKCRUSHs, (std::vector<CharaData::WeakCrush>{{W::REGIST, CharaData::ECRUSH::SLASH},
                                                               {W::WEAK, CharaData::ECRUSH::STRIKE}}));
    EXPECT_EQ(c.WEAKSTATEs, (std::vector<CharaData::WeakState>{{W::INVAILD, CharaData::ESTATE::POISON},
                                                               {W::WEAK, CharaData::ESTATE::PARALYZE}}));

    // A second rebuild gives the same result, not twice as much.
    CData again = c;
    // The copy starts with filled bonuses and lists, so a rebuild that added without clearing
    // would give ATKX 26 instead of 13.
    hub->OpenEquipToStatus(again);
    EXPECT_EQ(again.ATKX, c.ATKX);
    EXPECT_EQ(again.DECKs.size(), c.DECKs.size());
    EXPECT_EQ(again.WEAKELEMENTs.size(), c.WEAKELEMENTs.size());
}

TEST_F(CharaHubTest, DriverStatsFollowTheWearersSyncRate) {
    struct Case {
        const char* what;
        float rate;  // negative: no row for the wearer
        float value;
        int atkx;
    };
    const Case cases[] = {
        {"50 % of 15", 50, 15, 8}, {"50 % of 5", 50, 5, 2}, {"100 %", 100, 15, 15},
        {"0 %", 0, 15, 0},         {"no row", -1, 15, 0},   {"33 % of 10", 33, 10, 3},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        CData c;
        c.ID = 6;
        c.ACCE_2 = Driver(6, k.rate, {{V::ATK, k.value}});
        // Another member's row at 100 percent is put first, so taking the first row instead of the
        // wearer's own would give 15 rather than 8 in the first case.
        c.ACCE_2.SOULDRIVER.SYNCRATEs.insert(c.ACCE_2.SOULDRIVER.SYNCRATEs.begin(), {8, 100});
        c.ACCE_2.SPDATAs = {Bits(ESPID::PUNCH, 1)};
        hub->OpenEquipToStatus(c);
        EXPECT_EQ(c.ATKX, k.atkx);
        EXPECT_EQ(c.DECKs.size(), 1u) << "the driver's cards come whatever the rate";
    }
    // An empty driver slot adds nothing, even with data left in it.
    CData c;
    c.ID = 6;
    c.ACCE_2 = Driver(6, 100, {{V::ATK, 15}});
    // The slot is judged by UID alone; the driver data left behind would otherwise add 15.
    c.ACCE_2.UID = 0;
    hub->OpenEquipToStatus(c);
    EXPECT_EQ(c.ATKX, 0);
}

// Each rejected item differs from a counting one in a single property, so each condition is tested
// by itself.
TEST_F(CharaHubTest, OnlySwitchedOnPassivesLearnedByTheMemberCount) {
    auto passive = [](int learner, bool on, ITEM::EITEMTYPE type, ITEM::ESOULABITYPE kind) {
        ITEM::ItemData it = Gear(5000 + learner);
        it.LEARNINGID = learner;
        it.UNIONSWITCH = on;
        it.TYPE = type;
        it.SOULABILITY.ESOULABITYPE = kind;
        it.STATUSUPs = {Up(V::SPD, 4)};
        return it;
    };
    using IT = ITEM::EITEMTYPE;
    using AB = ITEM::ESOULABITYPE;
    record->itemDatas = {
        passive(3, true, IT::SOULFUL, AB::PASSIVE),        // counts
        passive(3, false, IT::SOULFUL, AB::PASSIVE),       // switched off
        passive(8, true, IT::SOULFUL, AB::PASSIVE),        // someone else's
        passive(3, true, IT::USE, AB::PASSIVE),            // not a soulful item
        passive(3, true, IT::SOULFUL, AB::PASSIVE_AWAKE),  // another kind of ability
        passive(3, true, IT::SOULFUL, AB::PASSIVE),        // counts
    };
    CData c;
    c.ID = 3;
    hub->OpenEquipToStatus(c);
    // Two items count, at SPD 4 each. Both carry UID 5003, so equal UIDs are not merged.
    EXPECT_EQ(c.SPDX, 8);
}

TEST_F(CharaHubTest, SaveRecordsAreCollectedBySlotWithoutPilingUp) {
    record->SLOT = 3;
    auto second = items->AddComponent<SoulData>();
    // Added later but with the lower slot, so insertion order and slot order disagree.
    second->SLOT = 1;

    hub->SetSoulDatas();
    // The second call must replace the list; appending would leave four entries.
    hub->SetSoulDatas();

    ASSERT_EQ(hub->soulDatas.size(), 2u);
    EXPECT_EQ(hub->soulDatas[0], second);
    EXPECT_EQ(hub->soulDatas[1], record);
    EXPECT_TRUE(Debug::CapturedContains("SoulDataLoad SLOT:1"));
    EXPECT_TRUE(Debug::CapturedContains("SoulDataLoad SLOT:3"));

    gm->SELECTSLOT = 1;
    // Without an argument the selected slot is used as an index into the sorted list, not matched
    // against SLOT: 1 gives the second entry, whose SLOT is 3.
    EXPECT_EQ(hub->GetSoulData(), record);
    EXPECT_EQ(hub->GetSoulData(0), second);
    EXPECT_FALSE(hub->GetSoulData(2)) << "an index beyond the list is refused, not read";
}

TEST_F(CharaHubTest, PartyIsBuiltFromTheSaveRecordInPartyOrderAndPlaced) {
    auto vessel = Member(0, 0, false);
    auto lead = Member(3, 0);
    auto second = Member(8, 1);
    auto away = Member(6, 2, false);
    // Listed out of party order and mixed with members outside the party, so both the filter and
    // the sort have work to do.
    record->CDats = {vessel, second, away, lead};
    record->MAINCHARAID = 8;

    hub->MakeChara();

    ASSERT_EQ(hub->charaDatas.size(), 2u);
    EXPECT_EQ(hub->charaDatas[0], lead) << "the party list holds the save record's own records";
    EXPECT_EQ(hub->charaDatas[1], second);
    // The main character is moved to the first member in party order, replacing the 8 set above.
    EXPECT_EQ(record->MAINCHARAID, 3);
    // The record with id 0 gets a fixed position although it is not in the party.
    EXPECT_EQ(vessel->BATTLEPOS, Vector3(470, 300, 0));
    EXPECT_EQ(lead->EPOS, EPOS::PT_2_1);
    EXPECT_EQ(lead->BATTLEPOS, hub->pos.GetPOS(EPOS::PT_2_1, false));
    EXPECT_EQ(second->EPOS, EPOS::PT_2_2);
    // A member outside the party gets no slot and keeps the default.
    EXPECT_EQ(away->EPOS, EPOS::DF_UNDER);
}

TEST_F(CharaHubTest, DebugModeBringsMembersSixAndNineIntoTheParty) {
    gm->DEBUG_MODE = true;
    auto six = Member(6, 1, false);
    auto nine = Member(9, 2, false);
    // Six and nine already have party positions but are outside the party. The debug switch has to
    // set their flags before the list is built, or the list would hold only member 3.
    record->CDats = {Member(3, 0), six, nine};
    hub->MakeChara();
    EXPECT_TRUE(six->PARTYinFLG);
    EXPECT_TRUE(nine->PARTYinFLG);
    ASSERT_EQ(hub->charaDatas.size(), 3u);
    EXPECT_EQ(nine->EPOS, EPOS::PT_3_3);
}

TEST_F(CharaHubTest, StageSlotsDependOnTheNumberOfPartyMembers) {
    struct Case {
        int members;
        std::vector<EPOS> slots;  // by PARTYSEQ; unchanged members keep DF_UNDER
    };
    const Case cases[] = {
        {1, {EPOS::PT_ONLY}},
        {2, {EPOS::PT_2_1, EPOS::PT_2_2}},
        {3, {EPOS::PT_3_1, EPOS::PT_3_2, EPOS::PT_3_3}},
        {4, {EPOS::DF_UNDER, EPOS::DF_UNDER, EPOS::DF_UNDER, EPOS::DF_UNDER}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.members);
        hub->charaDatas.clear();
        for (int i = 0; i < k.members; ++i) hub->charaDatas.push_back(Member(10 + i, i));
        // The enemy must not be counted either: one member beside it still gets PT_ONLY, not the
        // two-member slot.
        auto enemy = Member(200, 0);
        enemy->TARGETFLG = false;
        enemy->EPOS = EPOS::MD_CENTER;
        hub->charaDatas.push_back(enemy);

        hub->SetPOS();

        for (int i = 0; i < k.members; ++i) {
            EXPECT_EQ(hub->charaDatas[i]->EPOS, k.slots[i]);
            // Four members have no row of slots, so their positions are left unset and there is
            // nothing to compare.
            if (k.slots[i] != EPOS::DF_UNDER) {
                EXPECT_EQ(hub->charaDatas[i]->BATTLEPOS, hub->pos.GetPOS(k.slots[i], false));
            }
        }
        EXPECT_EQ(enemy->EPOS, EPOS::MD_CENTER) << "the wave's enemies are not placed as party";
    }
    // A position with no slot in its row keeps its old slot.
    hub->charaDatas = {Member(1, 0), Member(2, 5)};
    // NONE differs from the default slot, so the check can tell a kept value from a reset one.
    hub->charaDatas[1]->EPOS = EPOS::NONE;
    hub->SetPOS();
    EXPECT_EQ(hub->charaDatas[0]->EPOS, EPOS::PT_2_1);
    EXPECT_EQ(hub->charaDatas[1]->EPOS, EPOS::NONE);
}

TEST_F(CharaHubTest, DeckBuildWithFirstRefillsHpAndSpIncludingTheBonuses) {
    auto a = Member(3, 0);
    a->MAXHP = 100;
    a->MAXSP = 40;
    a->HP = 1;
    a->SP = 2;
    a->ARMOR_A = Gear(1003);
    a->ARMOR_A.STATUSUPs = {Up(V::HPMAX, 20), Up(V::SPMAX, 5)};
    hub->charaDatas = {a};

    // Without the refill the bonuses are still rebuilt, but current HP stays at 1.
    hub->MakeDeck(false);
    EXPECT_EQ(a->HPX, 20);
    EXPECT_EQ(a->HP, 1);
    hub->MakeDeck(true);
    // The refill comes after the rebuild, because it uses the new bonuses: 100 + 20 HP and 40 + 5
    // SP.
    EXPECT_EQ(a->HP, 120);
    EXPECT_EQ(a->SP, 45);

    a->HP = 3;
    // A member joining later is refilled without any flag being passed.
    hub->ADDPartyMakeDeck(*a);
    EXPECT_EQ(a->HP, 120);
}

TEST_F(CharaHubTest, DrawPileBecomesTheDeckAndTheHandStartsEmpty) {
    auto actor = GameObject::Create("actor");
    auto status = actor->AddComponent<Status>();
    // An old card in the pile and one in the hand, both of which must be gone after the build.
    status->TMPDECKs = {SPOWData(ESPID::SEIKEN, 3, ESPTYPE::HEAVY)};
    status->SPPREFABs = {GameObject::Create("card")};
    std::vector<SPOWData> deck = {SPOWData(ESPID::PUNCH, 1, ESPTYPE::NORMAL), SPOWData(ESPID::KICK, 2, ESPTYPE::QUICK)};

    hub->MakeDeck(deck, *status);
    EXPECT_EQ(status->TMPDECKs, deck);
    EXPECT_TRUE(status->SPPREFABs.empty());

    // Source and target are the same list here, so clearing the pile before copying from it would
    // lose every card.
    hub->MakeDeck(status->TMPDECKs, *status);  // its own pile
    EXPECT_EQ(status->TMPDECKs, deck);
}

}  // namespace
