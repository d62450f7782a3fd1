// The item factory on a small scene: "ItemManager" with its save record, the shell and the character hub,
// a catalogue and character templates made in the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/CharaManager.h"
#include "battle/records/CharaManagerSettings.h"
#include "engine/core/Random.h"
#include "items/ItemManager.h"
#include "items/records/ItemMonoObject.h"
#include "menu/MainManager.h"
#include "menu/StatusWideViewManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "tests/engine/core_fixture.h"

using namespace ITEM;
using MAIN::EquipMenu;

namespace {
// Runs the item factory in a scene made anew for each test: the fixture puts the save record and
// the factory on one object, adds the shell, the menu and the character hub, and fills a small
// catalogue and one character template. Tests call the factory or the hub and then read the result
// in two places, the record's item list and the copies in a member's equipment slots, which are
// paired by UID. Members start undressed; the template is applied only when a test asks for it.
StatusUP Up(VALUTYPE t, int v) {
    StatusUP s;
    s.vALUTYPE = t;
    s.VALUE = v;
    return s;
}

SPItemData Bit(ESPID id, int count) {
    SPItemData b;
    b.ESPID = id;
    b.COUNT = count;
    return b;
}

// The test framework builds a new fixture for each test, so an erased catalogue entry or a changed
// limit doesn't reach the next one.
class FactoryTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        menu = GameObject::Create("MainManager")->AddComponent<MainManager>();
        holder = GameObject::Create("ItemManager");
        record = holder->AddComponent<SoulData>();
        catalogue = std::make_shared<ItemObjects>();
        charas = std::make_shared<CharaObject>();
        factory = holder->AddComponent<ItemManager>();
        factory->IOBJ = catalogue;
        factory->COBJ = charas;
        hub = MakeCharaManager()->GetComponent<CharaManager>();

        Entry(6001, EITEMTYPE::USE, "ポーション");
        Entry(6005, EITEMTYPE::USE, "ATK+1").STATUSUPs = {Up(VALUTYPE::ATK, 1)};
        Entry(6006, EITEMTYPE::USE, "HPMAX+20").STATUSUPs = {Up(VALUTYPE::HPMAX, 20)};
        Entry(9001, EITEMTYPE::OTHER, "カギ");
        Item& sword = Entry(1001, EITEMTYPE::WEAPON, "ソード");
        sword.SPDATAs = {Bit(ESPID::SLASH, 3), Bit(ESPID::GURD, 1)};
        sword.STATUSUPs = {Up(VALUTYPE::ATK, 8)};
        sword.ENHANCEMAX = 1;
        Entry(1031, EITEMTYPE::WEAPON, "ハンドガン").SPDATAs = {Bit(ESPID::SHOT, 3)};
        Item& jacket = Entry(2001, EITEMTYPE::ARMOR_A, "ジャケット");
        jacket.STATUSUPs = {Up(VALUTYPE::HPMAX, 20)};
        jacket.SPDATAs = {Bit(ESPID::GURD, 1)};
        Entry(2501, EITEMTYPE::ARMOR_B, "ヘッドギア");
        Entry(3001, EITEMTYPE::ACCE, "リング");
        // With the 1-slot abilities below, this 4-slot one makes the limit visible: 1 + 4 exceeds
        // four slots, so the order in which abilities are given decides which are switched on.
        Entry(4001, EITEMTYPE::SOULFUL, "こころえ").SOULABILITY.SLOT = 4;
        Entry(4002, EITEMTYPE::SOULFUL, "ブースト").SOULABILITY.SLOT = 1;
        Entry(4004, EITEMTYPE::SOULFUL, "エイド").SOULABILITY.SLOT = 1;
        Entry(5001, EITEMTYPE::UNION, "アーツ");
        Entry(5002, EITEMTYPE::UNION, "アーツ2");
        Entry(7001, EITEMTYPE::SOULABI, "フロー");
        Item& driver = Entry(1594, EITEMTYPE::SOULDRIVER, "ドライバ");
        // Pairs of character id and sync rate. Character 8 at 5 reaches only the first reward
        // below, character 3 at 50 reaches the first three; a threshold equal to the rate counts
        // as reached.
        driver.SOULDRIVER.SYNCRATEs = {{8, 5.0f}, {3, 50.0f}};
        driver.SOULDRIVER.BASEDATAs = {{VALUTYPE::ATK, 10.0f}};
        // Find runs while this list is built, so the reward items must already be in the
        // catalogue; entering the driver earlier would leave its rewards empty.
        driver.SOULDRIVER.SYNCBONUSs = {{5.0f, catalogue->Find(6005), 50},
                                        {20.0f, catalogue->Find(4001), 65},
                                        {50.0f, catalogue->Find(5001), 95},
                                        {100.0f, catalogue->Find(4002), 145}};

        Chara row;
        row.ID = 8;
        row.NAME = "ヤクモ";
        row.WEAPON_M = catalogue->Find(1001);
        row.WEAPON_S = catalogue->Find(1031);
        row.ARMOR_A = catalogue->Find(2001);
        row.ACCE_1 = catalogue->Find(3001);
        // The same driver is worn here and named again in DRIVER below. That overlap lets the
        // starting-equipment test show that one record is made, not two.
        row.ACCE_2 = catalogue->Find(1594);
        row.ABILITY = {catalogue->Find(4004), catalogue->Find(4001)};
        // The _DEBUG lists equal the normal ones, so anything extra found in debug mode comes from
        // the driver's rewards and not from a longer starting list.
        row.ABILITY_DEBUG = row.ABILITY;
        row.UNION = {catalogue->Find(5001), catalogue->Find(5002)};
        row.UNION_DEBUG = row.UNION;
        row.DRIVER = {catalogue->Find(1594)};
        row.DRIVER_DEBUG = row.DRIVER;
        charas->Charas.push_back(row);
    }

    // Adds an entry and returns a reference into it for further filling. The catalogue holds
    // shared pointers, so the reference stays valid when later calls make the list grow.
    Item& Entry(int id, EITEMTYPE type, const char* name) {
        auto e = std::make_shared<ItemMonoObject>();
        e->item.ITEMID = id;
        e->item.TYPE = type;
        e->item.NAME = name;
        catalogue->ALLITEMs.push_back(e);
        return e->item;
    }
    const Item& Cat(int id) { return *catalogue->FindItem(id); }

    // Puts a member into the save record without any equipment. The name is built from the id,
    // which lets a test look for one member in the log, and seq is the value a worn item later
    // carries in EXP.
    std::shared_ptr<CData> Member(int id, int seq) {
        auto c = std::make_shared<CData>();
        c->ID = id;
        c->NAME = "M" + std::to_string(id);
        c->PARTYSEQ = seq;
        c->PARTYinFLG = true;
        c->TARGETFLG = true;
        c->MAXHP = 100;
        c->MAXSP = 30;
        record->CDats.push_back(c);
        return c;
    }
    // Collects the records of one item, worn or not. The pointers lead into the record's vector,
    // so making or removing an item can invalidate them; call this again after each change instead
    // of keeping the result.
    std::vector<const ItemData*> Owned(int itemId) {
        std::vector<const ItemData*> out;
        for (const auto& d : record->itemDatas)
            if (d.ITEMID == itemId) out.push_back(&d);
        return out;
    }

    Ref<GameManager> gm;
    Ref<MainManager> menu;
    Ref<GameObject> holder;
    Ref<SoulData> record;
    std::shared_ptr<ItemObjects> catalogue;
    std::shared_ptr<CharaObject> charas;
    Ref<ItemManager> factory;
    Ref<CharaManager> hub;
};
}  // namespace

// A new UID is one above the highest held, but at least 1000: an empty list gives 1000, a held UID
// of 8 still gives 1000, and a held 1004 gives 1005. Stackable kinds raise their existing record
// instead of adding one.
TEST_F(FactoryTest, StacksHiddenStacksAndUIDs) {
    struct Case {
        const char* what;
        std::vector<ItemData> before;
        int itemId;
        MakeItemArgs args;
        size_t records;
        std::int64_t uid;  // of the made or raised record
        int amount;
    };
    ItemData hidden;
    hidden.ITEMID = 6001;
    hidden.TYPE = EITEMTYPE::USE;
    hidden.UID = 1004;
    // Amount 0 keeps the record and its UID in the list. Making three more brings this one back to
    // 3 under UID 1004, and even at 0 it counts when the next UID is chosen.
    hidden.AMOUNT = 0;
    ItemData subWeapon;
    subWeapon.ITEMID = 1031;
    subWeapon.TYPE = EITEMTYPE::WEAPON;
    subWeapon.UID = 8;
    MakeItemArgs three;
    three.AMMOUNT = 3;
    MakeItemArgs own;
    own.uid = 77;
    MakeItemArgs two;
    two.AMMOUNT = 2;
    const std::vector<Case> cases = {
        {"first item of an empty inventory", {}, 1001, {}, 1, 1000, 1},
        {"only starting sub weapons held", {subWeapon}, 6001, {}, 2, 1000, 1},
        {"a hidden stack shows again", {hidden}, 6001, three, 1, 1004, 3},
        {"a hidden stack still numbers", {hidden}, 9001, {}, 2, 1005, 1},
        {"a caller's uid on gear", {hidden}, 1001, own, 2, 77, 1},
        {"a caller's uid on a stackable kind is ignored", {}, 6001, own, 1, 1000, 1},
        {"gear is one record whatever the amount", {}, 1001, two, 1, 1000, 2},
    };
    for (const auto& c : cases) {
        // Replaces the whole list, so no case depends on the one before it.
        record->itemDatas = c.before;
        factory->MakeItem(Cat(c.itemId), c.args);
        EXPECT_EQ(record->itemDatas.size(), c.records) << c.what;
        const ItemData* made = nullptr;
        for (const auto& d : record->itemDatas)
            if (d.ITEMID == c.itemId) made = &d;
        ASSERT_TRUE(made) << c.what;
        EXPECT_EQ(made->UID, c.uid) << c.what;
        EXPECT_EQ(made->AMOUNT, c.amount) << c.what;
    }
    // The list still holds the last case's sword but no 6001, so the first call opens a stack of 3
    // and the second raises it to 6.
    factory->MakeItem(Cat(6001), three);
    factory->MakeItem(Cat(6001), three);
    EXPECT_EQ(Owned(6001).size(), 1u);
    EXPECT_EQ(Owned(6001)[0]->AMOUNT, 6);
}

TEST_F(FactoryTest, DirectEquipFillsTheNamedSlotAndFreesTheRecordThatWasThere) {
    auto c = Member(8, 2);
    struct Case {
        int itemId;
        EquipMenu part;
        // A pointer to member lets one loop check five different slots of the same character.
        ItemData CData::*slot;
    };
    for (const auto& k : std::vector<Case>{{1001, EquipMenu::MW, &CData::WEAPON_M},
                                           {1031, EquipMenu::SW, &CData::WEAPON_S},
                                           {2001, EquipMenu::AR1, &CData::ARMOR_A},
                                           {3001, EquipMenu::AC1, &CData::ACCE_1},
                                           {1594, EquipMenu::AC2, &CData::ACCE_2}}) {
        MakeItemArgs args;
        args.DirectEquipID = 8;
        args.DirectEquipPart = k.part;
        args.c = c.get();
        factory->MakeItem(Cat(k.itemId), args);
        // The slot holds a copy of the listed record, not a link to it. Both are fetched again on
        // each pass, since making an item can move the list's records.
        const ItemData& worn = (*c).*k.slot;
        const ItemData& listed = record->itemDatas.back();
        EXPECT_EQ(worn.ITEMID, k.itemId);
        EXPECT_EQ(worn.UID, listed.UID) << "one record in both places";
        EXPECT_EQ(listed.EQUIPID, 8);
        EXPECT_EQ(listed.EXP, 2) << "the wearer's party position";
        EXPECT_EQ(listed.equipMenu, k.part);
    }
    // The UID is kept by value because the next call overwrites this slot; afterwards it is the
    // only way to find the displaced record.
    std::int64_t firstSword = c->WEAPON_M.UID;
    // DirectEquipPart is left unset here, and the sword still lands in WEAPON_M.
    MakeItemArgs again;
    again.DirectEquipID = 8;
    again.c = c.get();
    factory->MakeItem(Cat(1001), again);
    const ItemData* old = FindByUID(record->itemDatas, firstSword);
    ASSERT_TRUE(old);
    EXPECT_EQ(old->EQUIPID, 0) << "the displaced sword is worn by nobody";
    // EXP holds the wearer's party position while an item is worn, and 100 when nobody wears it.
    EXPECT_EQ(old->EXP, 100);
    EXPECT_NE(c->WEAPON_M.UID, firstSword);
}

TEST_F(FactoryTest, PartsADirectEquipDoesNotDressLeaveTheItemUnworn) {
    // Position 0 keeps the check for 100 meaningful: an item worn by mistake would show 0.
    auto c = Member(8, 0);
    MakeItemArgs second;
    second.DirectEquipID = 8;
    // The wearer is named, but this part is not one a direct equip fills, so the armour is made
    // and stays loose.
    second.DirectEquipPart = EquipMenu::AR2;
    second.c = c.get();
    factory->MakeItem(Cat(2501), second);
    // The reverse case: the part can be filled, but without a DirectEquipID nobody is dressed.
    MakeItemArgs nobody;
    nobody.DirectEquipPart = EquipMenu::AC1;
    nobody.c = c.get();
    factory->MakeItem(Cat(3001), nobody);
    for (const auto& d : record->itemDatas) {
        EXPECT_EQ(d.EQUIPID, 0) << d.NAME;
        EXPECT_EQ(d.EXP, 100) << d.NAME;
    }
    EXPECT_EQ(c->ARMOR_B.UID, 0);
    EXPECT_EQ(c->ACCE_1.UID, 0);

    // A soul-flow ability goes to the save record's own slot, so neither a wearer nor a character
    // is given. Both the slot and the listed record carry EQUIPID 100, unlike loose items, which
    // carry 0.
    MakeItemArgs flow;
    flow.DirectEquipPart = EquipMenu::SB5;
    factory->MakeItem(Cat(7001), flow);
    EXPECT_EQ(record->SOULBIT5.ITEMID, 7001);
    EXPECT_EQ(record->SOULBIT5.EQUIPID, 100);
    EXPECT_EQ(record->SOULBIT5.equipMenu, EquipMenu::SB5);
    EXPECT_EQ(record->itemDatas.back().EQUIPID, 100);
}

TEST_F(FactoryTest, SwitchingOnAsksTheWideViewOnlyWhenOneIsOpen) {
    auto c = Member(8, 0);
    // One ability slot, so the second ability below finds it taken.
    c->ABI_SLOT = 1;
    MakeItemArgs on;
    on.EQUIPABI = true;
    on.learningid = 8;
    factory->MakeItem(Cat(1001), on);
    EXPECT_TRUE(record->itemDatas.back().UNIONSWITCH) << "no wide view: on, whatever the kind";

    auto view = GameObject::Create("StatusWideView");
    view->AddComponent<StatusWideViewManager>();
    // From here the same request is answered by kind and free slots instead of being granted
    // outright.
    menu->StatusWideView = view;
    struct Case {
        int itemId;
        bool on;
    };
    // The order matters. 4002 takes the member's only slot, so 4004 stays off; the art doesn't
    // draw on that slot and goes on; the weapon is refused by its kind. The sword switched on
    // earlier doesn't use up the slot.
    for (const auto& k : std::vector<Case>{{4002, true}, {4004, false}, {5001, true}, {1001, false}}) {
        factory->MakeItem(Cat(k.itemId), on);
        EXPECT_EQ(record->itemDatas.back().UNIONSWITCH, k.on) << k.itemId;
    }
    MakeItemArgs plain;
    factory->MakeItem(Cat(5002), plain);
    EXPECT_FALSE(record->itemDatas.back().UNIONSWITCH) << "made without the request: off";
}

TEST_F(FactoryTest, StatusUpRewardsRaiseTheCharacterAndEnterNothing) {
    auto c = Member(8, 0);
    // The item adds 20: 9990 + 20 would be 10010, so the value stops at 9999 and overstatus is
    // raised.
    c->MAXHP = 9990;
    MakeItemArgs statusUp;
    statusUp.USE_STATUSUP = true;
    statusUp.C = c.get();
    factory->MakeItem(Cat(6006), statusUp);
    EXPECT_EQ(c->MAXHP, 9999);
    EXPECT_TRUE(factory->overstatus);
    EXPECT_TRUE(record->itemDatas.empty());
    factory->MakeItem(Cat(6005), statusUp);
    EXPECT_EQ(c->ATK, 1);
    EXPECT_FALSE(factory->overstatus) << "every call starts clear";
}

TEST_F(FactoryTest, IsMAXUsesTheObjectsLimits) {
    // The limit is exclusive: one sword leaves room, two swords are full at 3. The jacket is
    // refused because of the swords, so weapons and armour share one count, while the driver falls
    // under another.
    factory->CMAXGEAR = 3;
    factory->MakeItem(Cat(1001));
    EXPECT_FALSE(factory->IsMAX(Cat(2001)));
    factory->MakeItem(Cat(1001));
    EXPECT_TRUE(factory->IsMAX(Cat(2001)));
    EXPECT_FALSE(factory->IsMAX(Cat(1594)));
}

TEST_F(FactoryTest, StartingEquipmentArtsAbilitiesAndReachedRewards) {
    auto c = Member(8, 0);
    // The hub keeps its own list of characters; without this line the MakeDeck call at the end
    // would not reach this member.
    hub->charaDatas = {c};
    factory->MakeDefaultEquip(record->CDats);

    EXPECT_TRUE(c->MAKE_INIT);
    EXPECT_EQ(c->WEAPON_M.ITEMID, 1001);
    EXPECT_EQ(c->WEAPON_S.ITEMID, 1031);
    EXPECT_EQ(c->WEAPON_S.UID, 8) << "a starting sub weapon carries its wearer's id";
    EXPECT_EQ(c->ARMOR_A.ITEMID, 2001);
    EXPECT_EQ(c->ACCE_1.ITEMID, 3001);
    EXPECT_EQ(c->ACCE_2.ITEMID, 1594);
    for (const ItemData* worn : {&c->WEAPON_M, &c->WEAPON_S, &c->ARMOR_A, &c->ACCE_1, &c->ACCE_2}) {
        // Each slot copy must have its listed record under the same UID, or later changes to one
        // could not be carried to the other.
        const ItemData* listed = FindByUID(record->itemDatas, worn->UID);
        ASSERT_TRUE(listed) << worn->NAME;
        EXPECT_EQ(listed->EQUIPID, 8) << worn->NAME;
    }
    EXPECT_EQ(Owned(1594).size(), 1u) << "the template driver is the worn one";

    // Abilities within four slots: the 1-slot aid first, then the 4-slot one no longer fits.
    ASSERT_EQ(Owned(4004).size(), 1u);
    EXPECT_TRUE(Owned(4004)[0]->UNIONSWITCH);
    EXPECT_EQ(Owned(4004)[0]->LEARNINGID, 8);
    ASSERT_EQ(Owned(4001).size(), 1u);
    EXPECT_FALSE(Owned(4001)[0]->UNIONSWITCH);
    ASSERT_EQ(Owned(5001).size(), 1u);
    EXPECT_TRUE(Owned(5001)[0]->UNIONSWITCH);
    EXPECT_TRUE(Owned(5002)[0]->UNIONSWITCH);

    // At sync rate 5 only the first reward is reached; the template's driver step grants it no second time.
    EXPECT_EQ(c->GETSYNCBONUSs, std::vector<std::string>{"15940056005"});
    // The reached reward is a status-up, so it is spent at once: ATK rises by 1 and no record of
    // 6005 is left in the list.
    EXPECT_EQ(c->ATK, 1);
    EXPECT_TRUE(Owned(6005).empty());

    size_t held = record->itemDatas.size();
    // A second pass over the same members must not dress them or reward them again, as loading the
    // party twice would otherwise double items and stats.
    factory->MakeDefaultEquip(record->CDats);
    EXPECT_EQ(record->itemDatas.size(), held) << "set up once";
    EXPECT_EQ(c->ATK, 1);

    hub->MakeDeck(true);
    // The cards come from what is worn: 3 SLASH and 1 GURD from the sword, 3 SHOT from the
    // handgun, 1 GURD from the jacket.
    EXPECT_EQ(c->DECKs.size(), 3u + 1 + 3 + 1);
    // Base maximum of 100 plus the jacket's HPMAX 20.
    EXPECT_EQ(c->HP, 100 + 20);
}

TEST_F(FactoryTest, DebugModeGrantsEveryRewardAtFullSyncInBothCopies) {
    gm->DEBUG_MODE = true;
    auto c = Member(8, 0);
    factory->MakeDefaultEquip(record->CDats);
    // A reward's key joins the driver id, the threshold in three digits and the reward id: 1594,
    // 020 and 4001 give 15940204001. A key in this list marks that reward as granted.
    EXPECT_EQ(c->GETSYNCBONUSs,
              (std::vector<std::string>{"15940056005", "15940204001", "15940505001", "15941004002"}));
    EXPECT_EQ(c->ATK, 1);
    ASSERT_EQ(c->ACCE_2.SOULDRIVER.SYNCRATEs.size(), 2u);
    // Index 0 is character 8's entry, which the catalogue sets to 5. The slot copy and the listed
    // record are separate, so the raised rate has to be written to both.
    EXPECT_EQ(c->ACCE_2.SOULDRIVER.SYNCRATEs[0].RATE, 100.0f);
    EXPECT_EQ(FindByUID(record->itemDatas, c->ACCE_2.UID)->SOULDRIVER.SYNCRATEs[0].RATE, 100.0f);
    EXPECT_EQ(Owned(4001).size(), 1u) << "an ability already learned is not made again";
    EXPECT_EQ(Owned(5001).size(), 1u);
    // The reward at 100 is in no starting list, so its single record can only come from the
    // driver, and it is bound to the member by LEARNINGID.
    ASSERT_EQ(Owned(4002).size(), 1u);
    EXPECT_EQ(Owned(4002)[0]->LEARNINGID, 8);
}

TEST_F(FactoryTest, AMemberWithoutATemplateIsLoggedAndLeftAlone) {
    // The only template has id 8, so id 5 finds none.
    auto c = Member(5, 0);
    factory->MakeDefaultEquip(record->CDats);
    EXPECT_FALSE(c->MAKE_INIT);
    EXPECT_TRUE(record->itemDatas.empty());
    EXPECT_TRUE(Debug::CapturedContains("テンプレートがありません"));
    auto vessel = Member(0, 0);
    // Only the vessel is passed, and the check looks for its own name, M0, so the message logged
    // for member 5 can't be mistaken for it.
    factory->MakeDefaultEquip({vessel});
    EXPECT_FALSE(Debug::CapturedContains("SetDefaultEquip::::M0")) << "the vessel is skipped";
}

TEST_F(FactoryTest, RejoiningGenzoWearsTheDriverAndHisOwnSubWeaponOnce) {
    auto genzo = Member(3, 1);
    MakeItemArgs own;
    // A starting sub weapon carries its owner's id as UID, so 3 is how the rejoin recognises his
    // own among other handguns.
    own.uid = 3;
    factory->MakeItem(Cat(1031), own);  // his own starting sub weapon, taken off while he was away
    MakeItemArgs other;
    other.DirectEquipID = 3;
    other.DirectEquipPart = EquipMenu::SW;
    other.c = genzo.get();
    factory->MakeItem(Cat(1001), other);
    // Kept by value before the rejoin replaces the slot, to check that the sword is freed and not
    // lost.
    std::int64_t borrowed = genzo->WEAPON_S.UID;

    factory->MakeRejoinGenzo(*genzo);
    EXPECT_EQ(genzo->OPT, 2);
    EXPECT_EQ(genzo->ACCE_2.ITEMID, 1594);
    EXPECT_EQ(genzo->WEAPON_S.UID, 3);
    EXPECT_EQ(FindByUID(record->itemDatas, 3)->EQUIPID, 3);
    // His party position, written into the listed record as with any direct equip.
    EXPECT_EQ(FindByUID(record->itemDatas, 3)->EXP, 1);
    EXPECT_EQ(FindByUID(record->itemDatas, borrowed)->EQUIPID, 0);
    // Rate 50: the status-up, the 4-slot ability and the art.
    EXPECT_EQ(genzo->GETSYNCBONUSs,
              (std::vector<std::string>{"15940056005", "15940204001", "15940505001"}));
    EXPECT_EQ(genzo->ATK, 1);
    // The driver's base ATK 10 at a rate of 50 % gives 5. It is kept in ATKX, apart from the
    // permanent ATK of 1 that the status-up reward gave.
    EXPECT_EQ(genzo->ATKX, 5) << "stats rebuilt with the driver at 50 %";
    // The rejoin also refills HP to the full maximum, bonus included.
    EXPECT_EQ(genzo->HP, genzo->MAXHP + genzo->HPX);

    factory->MakeRejoinGenzo(*genzo);
    EXPECT_EQ(genzo->ATK, 1) << "a second grant for the same driver and character adds nothing";
    EXPECT_EQ(genzo->GETSYNCBONUSs.size(), 3u);
    EXPECT_EQ(Owned(4001).size(), 1u);
}

TEST_F(FactoryTest, RejoinWithoutHisSubWeaponOrTheDriverIsLoggedAndSkipped) {
    auto genzo = Member(3, 1);
    // This takes the driver out of the catalogue list only; the template row still shares the
    // entry. The rejoin looks it up by id and so doesn't find it.
    catalogue->ALLITEMs.erase(std::remove_if(catalogue->ALLITEMs.begin(), catalogue->ALLITEMs.end(),
                                             [](const auto& e) { return e->item.ITEMID == 1594; }),
                              catalogue->ALLITEMs.end());
    factory->MakeRejoinGenzo(*genzo);
    EXPECT_EQ(genzo->OPT, 2);
    EXPECT_EQ(genzo->ACCE_2.UID, 0);
    EXPECT_EQ(genzo->WEAPON_S.UID, 0);
    EXPECT_TRUE(Debug::CapturedContains("1594"));
    EXPECT_TRUE(Debug::CapturedContains("サブウェポン"));
    // HP still ends at the plain maximum of 100, so the missing items are skipped without cutting
    // the rest of the rejoin short.
    EXPECT_EQ(genzo->HP, 100);
}

TEST_F(FactoryTest, NewGameItemsAndDriverPassivesFromTheCharacterHub) {
    CharaManagerSettings lists;
    // The potion is named twice, which must give one record with amount 2. The sword goes through
    // the same list and stays unworn and bound to nobody.
    lists.PartyItems = {catalogue->Find(6001), catalogue->Find(6001), catalogue->Find(1001)};
    lists.PartyItems_DEBUG = {catalogue->Find(9001)};
    hub->Configure(lists);
    hub->MakeInitItem();
    ASSERT_EQ(Owned(6001).size(), 1u);
    EXPECT_EQ(Owned(6001)[0]->AMOUNT, 2);
    ASSERT_EQ(Owned(1001).size(), 1u);
    EXPECT_EQ(Owned(1001)[0]->EQUIPID, 0);
    EXPECT_EQ(Owned(1001)[0]->LEARNINGID, 0);
    EXPECT_TRUE(Owned(9001).empty());

    gm->DEBUG_MODE = true;
    // In debug mode the other list is used instead of the normal one, not on top of it: the key
    // appears, while the potions stay at 2.
    hub->MakeInitItem();
    EXPECT_EQ(Owned(9001).size(), 1u);
    EXPECT_EQ(Owned(6001)[0]->AMOUNT, 2);

    // This character is not in the save record; the passive is bound to it by ID alone. It is
    // learned but left switched off.
    CData c;
    c.ID = 6;
    hub->GetDriverPassive(c, Cat(4002));
    ASSERT_EQ(Owned(4002).size(), 1u);
    EXPECT_EQ(Owned(4002)[0]->LEARNINGID, 6);
    EXPECT_FALSE(Owned(4002)[0]->UNIONSWITCH);
}

TEST_F(FactoryTest, RareDropsFollowTheSeededSourceAndTheStoryColumn) {
    // Both drops get the same scripted draws, so the difference between +4 and +15 comes from the
    // save record alone. The 8 is the sword's ATK in the catalogue.
    Random::Source().Script({0.85, 0.99, 0.99, 0.99, 0.0, 0.0, 0.0});
    MakeItemArgs drop;
    drop.dropflg = true;
    factory->MakeItem(Cat(1001), drop);
    EXPECT_EQ(record->itemDatas.back().STATUSUPs[0].VALUE, 8 + 4) << "before the story is cleared: up to 4";

    record->CLEAREVENTs.push_back(CUT::ECUTID::C_CLEARFLG);
    record->GAMEMODE = EGAMEMODE::HARD;
    Random::Source().Script({0.85, 0.99, 0.99, 0.99, 0.0, 0.0, 0.0});
    factory->MakeItem(Cat(1001), drop);
    EXPECT_EQ(record->itemDatas.back().STATUSUPs[0].VALUE, 8 + 15) << "after it on HARD: up to 15";
    // The source is shared by the whole program, so a script left in place could feed its values
    // to later tests.
    Random::Source().ClearScript();
}

TEST_F(FactoryTest, LastItemFreesItsUIDAndTheUnusedLimitsCount) {
    factory->MakeItem(Cat(1001));
    factory->MakeItem(Cat(2001));
    ASSERT_EQ(record->itemDatas.back().UID, 1001);
    // The argument is a UID, not an item id, and the two are easy to confuse here: the jacket has
    // UID 1001, while the sword has item id 1001 and UID 1000. Removing the sword instead would
    // make the next UID 1002.
    factory->LastItem(1001);
    EXPECT_EQ(record->itemDatas.size(), 1u);
    factory->MakeItem(Cat(3001));
    EXPECT_EQ(record->itemDatas.back().UID, 1001) << "the highest UID, once removed, is given again";

    auto c = Member(8, 0);
    c->ABI_SLOT = 1;
    MakeItemArgs on;
    on.EQUIPABI = true;
    on.learningid = 8;
    EXPECT_TRUE(factory->CheckSlotMax(8, *c));
    factory->MakeItem(Cat(4001), on);  // four slots, but the count of abilities decides here
    EXPECT_FALSE(factory->CheckSlotMax(8, *c));
    // No arts were made in this test, so both ids still have room for one.
    EXPECT_TRUE(factory->CheckUNMax(8));
    EXPECT_TRUE(factory->CheckUNMax(6));
}
