// A new game on the shipped data: the start of play's item steps (the vessel's soul-flow ability, the
// starting items, the party's starting equipment), the record they leave, dumped and read back, and the
// decks built from it.
#include "tests/scenarios/ScenarioFixture.h"

#include <algorithm>
#include <fstream>
#include <set>

#include "app/GameData.h"
#include "battle/CharaManager.h"
#include "cards/records/SoulPanelObject.h"
#include "engine/io/Record.h"
#include "engine/scene/GameObject.h"
#include "items/ItemManager.h"
#include "items/YenManager.h"
#include "items/records/ItemMonoObject.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"

namespace {
// Handles to the components both item tests work with. The factory and the record sit on the same
// ItemManager object, so one lookup serves both.
struct Hubs {
    Ref<GameManager> shell;
    Ref<ItemManager> factory;
    Ref<SoulData> record;
    Ref<CharaManager> charas;
};

// Call this only once the scene's objects exist: the lookups are dereferenced at once. That is why
// each test waits for GameManager first, and why a new boot needs a new call.
Hubs Find() {
    Ref<GameObject> items = GameObject::Find("ItemManager");
    return {GameObject::Find(GameManager::kObjectName)->GetComponent<GameManager>(), items->GetComponent<ItemManager>(),
            items->GetComponent<SoulData>(), GameObject::Find("CharaManager")->GetComponent<CharaManager>()};
}

// What the main menu's start does with the items of a new game.
void StartNewGame(const Hubs& h) {
    // The order matters: characters come first, then items and equipment, and the decks last,
    // because a deck is built from the gear its character wears.
    h.charas->MakeChara();
    MakeItemArgs flow;
    // Equips the ability as it is made. The first test reads it back as SOULBIT5, with S5FLG set.
    flow.DirectEquipPart = MAIN::EquipMenu::SB5;
    h.factory->MakeItem(h.factory->SOULABI->item, flow);
    h.charas->MakeInitItem();
    h.factory->MakeDefaultEquip(h.charas->charaDatas);
    h.record->ITEM_INIT = true;
    h.charas->MakeDeck(true);
}

// Gives the amount of the first entry with this id, without adding up further entries. An item
// that is absent counts as 0, so it fails the expected count.
int Amount(const SoulDataRecord& r, int itemId) {
    for (const auto& d : r.itemDatas)
        if (d.ITEMID == itemId) return d.AMOUNT;
    return 0;
}
}  // namespace

TEST_F(Scenario, NewGameRecordHoldsTheStartingItemsAndEquipment) {
    Boot();
    ASSERT_TRUE(play().RunUntil([] { return GameObject::Exists("GameManager"); }, 3));
    Hubs h = Find();
    ASSERT_TRUE(h.factory && h.record && h.charas);
    StartNewGame(h);

    // The dump is the record as a slot file stores it.
    const auto file = saveDir() / "newgame.json";
    // An output stream does not create missing folders, so the folder has to be there before the
    // dump.
    std::filesystem::create_directories(saveDir());
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // next line parses it.
    std::ofstream(file) << WriteRecord(h.record->record(), EnumForm::Name).dump(2);
    OrderedJson doc = OrderedJson::parse(std::ifstream(file));
    SoulDataRecord r;
    // ReadRecord gives back something truthy on failure. From here on the checks look at r, a
    // fresh record filled from the file, so they also cover what the round trip keeps.
    ASSERT_FALSE(ReadRecord(doc, r, EnumForm::Name, file.string()));

    EXPECT_TRUE(r.ITEM_INIT);
    EXPECT_EQ(r.UTSUWA.ITEMID, 7501) << "the vessel";
    EXPECT_EQ(r.SOULBIT1.ITEMID, 7101);
    EXPECT_EQ(r.SOULBIT5.ITEMID, 7001) << "the default soul-flow ability";
    EXPECT_EQ(r.SOULBIT5.EQUIPID, 100);
    EXPECT_TRUE(r.S5FLG);
    EXPECT_EQ(Amount(r, 6001), 3) << "potions";
    EXPECT_EQ(Amount(r, 6101), 3) << "battle potions";
    EXPECT_EQ(Amount(r, 6002), 2);
    EXPECT_EQ(Amount(r, 6102), 1);

    // UIDs must be unique because the worn gear is looked up by UID further down; insert reports
    // false for a repeated one.
    std::set<std::int64_t> uids;
    for (const auto& d : r.itemDatas) EXPECT_TRUE(uids.insert(d.UID).second) << "UID " << d.UID << " twice";

    auto yakumo = r.FindChara(8);
    ASSERT_TRUE(yakumo);
    EXPECT_TRUE(yakumo->MAKE_INIT);
    EXPECT_EQ(yakumo->WEAPON_M.ITEMID, 1001);
    EXPECT_EQ(yakumo->WEAPON_S.UID, 8);
    EXPECT_EQ(yakumo->ARMOR_A.ITEMID, 2001);
    EXPECT_EQ(yakumo->ACCE_2.ITEMID, 1594);
    // The rewards reached at 5 %: ATK+1, and the soul drive, the decoy and the overclock.
    EXPECT_EQ(yakumo->GETSYNCBONUSs,
              (std::vector<std::string>{"15940056005", "15940054600", "15940054620", "15940054622"}));
    // These rewards must also be in the item list, learned by character 8. The lookup is asserted
    // before learned is dereferenced.
    for (int ability : {4600, 4620, 4622}) {
        const auto learned =
            std::ranges::find_if(r.itemDatas, [&](const ITEM::ItemData& d) { return d.ITEMID == ability; });
        ASSERT_NE(learned, r.itemDatas.end()) << ability;
        EXPECT_EQ(learned->LEARNINGID, 8) << ability;
        EXPECT_TRUE(learned->UNIONSWITCH) << ability << " is switched on";
    }
    // A worn item is held twice: in the character's slot and in the item list. The two are matched
    // by UID, and the listed one must name its wearer, 8, in EQUIPID.
    for (const ITEM::ItemData* worn :
         {&yakumo->WEAPON_M, &yakumo->WEAPON_S, &yakumo->ARMOR_A, &yakumo->ACCE_1, &yakumo->ACCE_2}) {
        const ITEM::ItemData* listed = ITEM::FindByUID(r.itemDatas, worn->UID);
        ASSERT_TRUE(listed) << worn->NAME;
        EXPECT_EQ(listed->EQUIPID, 8) << worn->NAME;
    }
    EXPECT_FALSE(yakumo->DECKs.empty());
    EXPECT_EQ(yakumo->HP, yakumo->MAXHP + yakumo->HPX);
    for (const auto& c : r.CDats) {
        // The record lists characters who have not joined yet, and those must stay without their
        // initial setup.
        if (c->ID == 8) continue;
        EXPECT_FALSE(c->MAKE_INIT) << "not in the party yet: " << c->NAME;
    }
}

// Every playable character's template gear makes a deck a battle can deal a full hand from, of cards the
// card table holds.
TEST_F(Scenario, EveryPlayableCharacterStartsWithAPlayableDeck) {
    Boot();
    ASSERT_TRUE(play().RunUntil([] { return GameObject::Exists("GameManager"); }, 3));
    Hubs h = Find();
    h.shell->DEBUG_MODE = true;  // 6 and 9 join the party
    StartNewGame(h);
    h.shell->DEBUG_MODE = false;
    // This takes the record's whole list, so it includes character 8, whom StartNewGame has
    // already equipped.
    h.factory->MakeDefaultEquip(h.record->CDats);  // the others, as when they join later

    const SoulPanelObject& cards = *game().data().cards;
    for (int id : {3, 6, 8, 9}) {
        auto c = h.record->FindChara(id);
        ASSERT_TRUE(c) << id;
        // The decks made in StartNewGame came before the equipment pass above, so each one is
        // built again from the gear now worn.
        h.charas->MakeDeck(*c, true);
        EXPECT_TRUE(c->MAKE_INIT) << id;
        EXPECT_GE(static_cast<int>(c->DECKs.size()), c->MAXHAND) << c->NAME;
        for (const auto& card : c->DECKs) {
            EXPECT_TRUE(cards.Find(card.ESPID)) << c->NAME << " " << EnumName(card.ESPID);
        }
        EXPECT_NE(c->WEAPON_S.UID, 0) << c->NAME;
        EXPECT_EQ(c->WEAPON_S.UID, id) << c->NAME;
        // Adds up the slots taken by the abilities this character has learned and switched on. Two
        // of 2 and 3 slots give 5, which fits an ABI_SLOT of 5 but not one of 4.
        int on = 0;
        for (const auto& d : h.record->itemDatas) {
            if (d.LEARNINGID == id && d.TYPE == ITEM::EITEMTYPE::SOULFUL && d.UNIONSWITCH) on += d.SOULABILITY.SLOT;
        }
        EXPECT_GT(on, 0) << c->NAME << " has an ability switched on";
        EXPECT_LE(on, c->ABI_SLOT) << c->NAME;
        EXPECT_GT(c->HP, 0) << c->NAME;
    }
}

TEST_F(Scenario, MoneyCounterShowsTheRecordsMoneyOnTheGameCanvas) {
    Boot();
    ASSERT_TRUE(play().RunUntil([] { return GameObject::Exists("GameManager"); }, 3));
    Ref<YenManager> yen = GameObject::Find(YenManager::kObjectName)->GetComponent<YenManager>();
    ASSERT_TRUE(yen);
    // The amount is set before Show, and a frame runs before the text is read. The counter is
    // expected to print plain digits, without separators.
    Find().record->YEN = 9999999;
    yen->Show();
    Find().shell->TitleCanvas->SetActive(false);
    play().RunFrames(1);
    // A missing text becomes an empty string, which fails the comparison instead of reading an
    // empty optional.
    EXPECT_EQ(play().TextOf("YenData").value_or(""), "9999999");
    std::string why;
    EXPECT_TRUE(play().Screenshot((saveDir() / "yen.png").string(), why)) << why;
}
