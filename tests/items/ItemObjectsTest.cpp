// The item catalogue as the game loads it at start-up, and the checks that refuse broken data.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include <unistd.h>

#include "items/records/DROPITEM.h"
#include "items/records/ItemObjectsAssets.h"

using namespace ITEM;

namespace {
// Sends small catalogues built in memory, and the shipped files, through the steps a catalogue
// passes. Reading turns reward ids into pointers to entries and refuses what it can't interpret;
// validation then looks for rule breaks in a catalogue that read without errors; further checks
// compare its card kinds, and the item ids used by other files, with their tables.
// ItemCatalogueScope makes a catalogue available to records read outside it. Error texts are
// compared because they have to lead back to the faulty file and entry.
const std::filesystem::path kShipped = std::filesystem::path(SV_SOURCE_DIR) / "assets";

// One entry of the JSON form; fields left out keep a new entry's values.
OrderedJson Entry(int id, const char* type = "USE", const char* name = "テスト") {
    return OrderedJson{{"item", {{"ITEMID", id}, {"NAME", name}, {"TYPE", type}}}};
}

// The bonuses come as a vector: a braced single json is a copy for GCC but a one-element list for clang.
OrderedJson Driver(int id, std::vector<OrderedJson> bonuses) {
    OrderedJson e = Entry(id, "SOULDRIVER", "ドライバ");
    OrderedJson list = OrderedJson::array();
    for (auto& b : bonuses) list.push_back(std::move(b));
    e["item"]["SOULDRIVER"] = {
        {"SYNCRATEs", OrderedJson::array()}, {"BASEDATAs", OrderedJson::array()}, {"SYNCBONUSs", std::move(list)}};
    return e;
}

// Both values are taken as JSON, so a case can pass an id, a null or a text as the reward, or a
// fractional rate, and leave the judgement to the reader or the validator.
OrderedJson Bonus(OrderedJson rate, OrderedJson reward) {
    return {{"CON_SYNCRATE", std::move(rate)}, {"ABILITY", std::move(reward)}, {"SF", 50}};
}

// The order of the arguments is the order in ALLITEMs, so the second entry is the one that
// messages call ALLITEMs[1].
OrderedJson Doc(std::vector<OrderedJson> entries) {
    OrderedJson list = OrderedJson::array();
    for (auto& e : entries) list.push_back(std::move(e));
    return {{"ALLITEMs", std::move(list)}};
}

std::vector<std::string> Described(const std::vector<RecordError>& errors) {
    std::vector<std::string> out;
    for (const auto& e : errors) out.push_back(e.Describe());
    return out;
}
}  // namespace

TEST(ItemCatalogue, ShippedCatalogueLoadsAndHoldsTheItemsTheGameNames) {
    ItemObjects items;
    auto errors = LoadItemObjects(kShipped, items);
    ASSERT_TRUE(errors.empty()) << ::testing::PrintToString(Described(errors));
    for (int id : {1594, 2006, 2007, 3001, 3002, 3003, 3063, 3084, 3085, 3086, 3087, 3200, 3201})
        EXPECT_TRUE(items.Find(id)) << id;

    const Item* driver = items.FindItem(1594);
    ASSERT_TRUE(driver);
    EXPECT_EQ(driver->TYPE, EITEMTYPE::SOULDRIVER);
    // Without this check an empty reward list would let the loop below pass without testing
    // anything.
    ASSERT_FALSE(driver->SOULDRIVER.SYNCBONUSs.empty());
    for (const auto& b : driver->SOULDRIVER.SYNCBONUSs) EXPECT_TRUE(b.ABILITY);

    bool passive = false;
    std::vector<bool> weaponFamilies(4, false);
    for (const auto& e : items.ALLITEMs) {
        passive = passive || (e->item.TYPE == EITEMTYPE::SOULFUL &&
                              e->item.SOULABILITY.ESOULABITYPE == ESOULABITYPE::PASSIVE_AWAKE);
        // The distance from SLASH gives 0 to 3 for the four weapon categories. Other icons fall
        // outside that range, so the range has to be checked before the value is used as an index.
        int family = EnumNumber(e->item.TYPEICON) - EnumNumber(EITEMTYPEICON::SLASH);
        if (e->item.TYPE == EITEMTYPE::WEAPON && family >= 0 && family < 4) weaponFamilies[family] = true;
    }
    EXPECT_TRUE(passive);
    EXPECT_EQ(weaponFamilies, std::vector<bool>(4, true)) << "a weapon of every category";
}

TEST(ItemCatalogue, ShippedCatalogueNamesOnlyCardsTheCardTableHolds) {
    SoulPanelObject cards;
    auto cardErrors = ReadSoulPanelObject(kShipped, cards);
    ASSERT_FALSE(cardErrors) << cardErrors->Describe();
    ItemObjects items;
    // Given a card table, the loader also checks the card kinds that items name, so the table has
    // to be read first.
    auto errors = LoadItemObjects(kShipped, items, &cards);
    EXPECT_TRUE(errors.empty()) << ::testing::PrintToString(Described(errors));
}

TEST(ItemCatalogue, RewardsPointAtTheirCatalogueEntries) {
    ItemObjects items;
    auto errors =
        ReadItemObjects(Doc({Entry(6005), Driver(1594, {Bonus(5.0, 6005), Bonus(20.0, nullptr)})}), "f", items);
    ASSERT_TRUE(errors.empty()) << ::testing::PrintToString(Described(errors));
    const auto& bonuses = items.FindItem(1594)->SOULDRIVER.SYNCBONUSs;
    // Compares pointers: the reward is the catalogue's own entry and not a copy of it.
    EXPECT_EQ(bonuses[0].ABILITY, items.Find(6005));
    // A null reward is readable and leaves an empty pointer. Validation refuses it later, so code
    // that works on a catalogue that was only read has to expect empty rewards.
    EXPECT_FALSE(bonuses[1].ABILITY);
}

TEST(ItemCatalogue, LookupTakesTheFirstEntryOfAnId) {
    ItemObjects items;
    // Reading accepts a repeated id; it is validation that reports it.
    ASSERT_TRUE(ReadItemObjects(Doc({Entry(6001, "USE", "いち"), Entry(6001, "USE", "に")}), "f", items).empty());
    EXPECT_EQ(items.FindItem(6001)->NAME, "いち");
    EXPECT_FALSE(items.Find(6002));
}

// Each broken entry is reported with its file, its place in the list and the item it belongs to.
TEST(ItemCatalogue, BrokenEntriesAreReportedWithFileAndEntry) {
    struct Case {
        const char* what;
        OrderedJson doc;
        std::string message;
    };
    OrderedJson badType = Entry(1001, "WEPON", "ソード");
    OrderedJson badCard = Entry(1002, "WEAPON", "スピア");
    // The item is otherwise complete, so the report can add its id and name to the path of the
    // faulty field.
    badCard["item"]["SPDATAs"] = {{{"ESPID", "NOSUCHCARD"}}};
    // Each document holds a single fault that stops reading. The rewards cover three different
    // refusals: an id that no entry has, an entry that is itself a driver with rewards, and a
    // value that is not an id.
    const std::vector<Case> cases = {
        {"not a catalogue", OrderedJson::array(), "items.json: ALLITEMs is missing"},
        {"unknown kind", Doc({Entry(6001), badType}),
         "items.json: ALLITEMs[1].item.TYPE unknown name \"WEPON\" (item 1001 ソード)"},
        {"unknown card kind", Doc({badCard}),
         "items.json: ALLITEMs[0].item.SPDATAs[0].ESPID unknown name \"NOSUCHCARD\" (item 1002 スピア)"},
        {"reward not in the catalogue", Doc({Driver(1594, {Bonus(5.0, 4999)})}),
         "items.json: ALLITEMs[0].item.SOULDRIVER.SYNCBONUSs[0].ABILITY names item 4999, which is not in the item "
         "catalogue (item 1594 ドライバ)"},
        {"reward that is a driver", Doc({Driver(1594, {Bonus(5.0, 1594)})}),
         "items.json: ALLITEMs[0].item.SOULDRIVER.SYNCBONUSs[0].ABILITY names item 1594, which has sync bonuses of "
         "its own; a reward can't be a soul driver with rewards (item 1594 ドライバ)"},
        {"reward named by text", Doc({Driver(1594, {Bonus(5.0, "ATK+1")})}),
         "items.json: ALLITEMs[0].item.SOULDRIVER.SYNCBONUSs[0].ABILITY expects an item id (item 1594 ドライバ)"},
    };
    for (const auto& c : cases) {
        ItemObjects items;
        // One entry stands for a catalogue already in use. A reader that cleared or filled the
        // list before it was sure of the new data would change the count checked at the end.
        items.ALLITEMs.push_back(std::make_shared<ItemMonoObject>());
        auto errors = ReadItemObjects(c.doc, "items.json", items);
        ASSERT_EQ(errors.size(), 1u) << c.what << ": " << ::testing::PrintToString(Described(errors));
        // Only the length of the expected text is compared, so a message may go on after it, for
        // instance with further detail.
        EXPECT_EQ(errors[0].Describe().substr(0, c.message.size()), c.message) << c.what;
        EXPECT_EQ(items.ALLITEMs.size(), 1u) << c.what << ": a failed read keeps the old entries";
    }
}

TEST(ItemCatalogue, ValidationRefusesWhatPlayCannotUse) {
    struct Case {
        const char* what;
        OrderedJson doc;
        std::string message;
    };
    // These faults are well-formed JSON with known names, so only the rules can catch them.
    // Four-digit ids and whole thresholds up to 100 also fit the fixed widths of the reward keys
    // that the factory stores, such as 1594, 020 and 4001 in 15940204001.
    const std::vector<Case> cases = {
        {"three-digit id", Doc({Entry(601, "USE", "みじかい")}),
         "items.json: ALLITEMs[0].item.ITEMID is 601; item ids have four digits, 1000 to 9999 (item 601 みじかい)"},
        {"repeated id", Doc({Entry(6001), Entry(6001, "USE", "にばんめ")}),
         "items.json: ALLITEMs[1].item.ITEMID repeats the id of ALLITEMs[0]; only the first is ever found (item 6001 "
         "にばんめ)"},
        {"shop kind", Doc({Entry(6001, "SHOP", "みせ")}),
         "items.json: ALLITEMs[0].item.TYPE is SHOP, a list mode no item may have (item 6001 みせ)"},
        {"fractional threshold", Doc({Entry(6005), Driver(1594, {Bonus(20.5, 6005)})}),
         "items.json: ALLITEMs[1].item.SOULDRIVER.SYNCBONUSs[0].CON_SYNCRATE is 20.5; thresholds are whole "
         "percents from 0 to 100 (item 1594 ドライバ)"},
        {"threshold above 100", Doc({Entry(6005), Driver(1594, {Bonus(120.0, 6005)})}),
         "items.json: ALLITEMs[1].item.SOULDRIVER.SYNCBONUSs[0].CON_SYNCRATE is 120;"},
        {"reward without an item", Doc({Driver(1594, {Bonus(20.0, nullptr)})}),
         "items.json: ALLITEMs[0].item.SOULDRIVER.SYNCBONUSs[0].ABILITY names no reward item (item 1594 ドライバ)"},
    };
    for (const auto& c : cases) {
        ItemObjects items;
        // The read has to succeed first; this shows that the fault is left to validation and isn't
        // caught earlier.
        ASSERT_TRUE(ReadItemObjects(c.doc, "items.json", items).empty()) << c.what;
        auto errors = ValidateItemObjects(items, "items.json");
        ASSERT_EQ(errors.size(), 1u) << c.what << ": " << ::testing::PrintToString(Described(errors));
        EXPECT_EQ(errors[0].Describe().substr(0, c.message.size()), c.message) << c.what;
    }
}

TEST(ItemCatalogue, CardKindsOfItemsAreCheckedAgainstTheCardTable) {
    ItemObjects items;
    OrderedJson sword = Entry(1001, "WEAPON", "ソード");
    sword["item"]["SPDATAs"] = {{{"ESPID", "SLASH"}}, {{"ESPID", "GURD"}}};
    OrderedJson art = Entry(5001, "UNION", "アーツ");
    // SLASH is in the table made below and FLAMEEDGE is not, so of the art's two fields only
    // ToSPID may be reported.
    art["item"]["SOULUNION"] = {{"FromSPIDs", {{{"eSPID", "SLASH"}, {"Count", 2}}}}, {"ToSPID", "FLAMEEDGE"}};
    ASSERT_TRUE(ReadItemObjects(Doc({sword, art}), "items.json", items).empty());

    SoulPanelObject cards;
    // The table knows SLASH but not GURD, so the sword's first card passes and its second fails.
    for (ESPID kind : {ESPID::SLASH, ESPID::END}) {
        SoulPanel sp;
        sp.SPID = kind;
        cards.SPs.push_back(sp);
    }
    auto errors = CheckCardKinds(cards, CardKindsUsed(items, "items.json"));
    // Four uses of cards are checked and two fail. They are reported in catalogue order, the sword
    // before the art.
    ASSERT_EQ(errors.size(), 2u) << ::testing::PrintToString(Described(errors));
    EXPECT_EQ(errors[0].Describe(),
              "items.json: ALLITEMs[0].item.SPDATAs[1].ESPID (item 1001 ソード) card kind GURD (100) has no record in "
              "the card table");
    // 49 characters cover the file, the entry and the field and end just inside the bracket, so
    // the rest of the wording and the card's number are not fixed here.
    EXPECT_EQ(errors[1].Describe().substr(0, 49), "items.json: ALLITEMs[1].item.SOULUNION.ToSPID (it");
}

TEST(ItemCatalogue, IdsUsedElsewhereAreCheckedAgainstTheCatalogue) {
    ItemObjects items;
    ASSERT_TRUE(ReadItemObjects(Doc({Entry(6001)}), "items.json", items).empty());
    // Each use gives the id together with the file and field that name it, and the message is
    // built from those two. 6001 exists and so produces nothing.
    auto errors = CheckItemIds(items, {{6001, "enemy/Enemy.json", "ENEMYs[0].DROP_ITEM_N"},
                                       {6002, "enemy/Enemy.json", "ENEMYs[3].DROP_ITEM_R"}});
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].Describe(),
              "enemy/Enemy.json: ENEMYs[3].DROP_ITEM_R names item 6002, which is not in the item catalogue");
}

// Other files name catalogue entries by id; the reference resolves while a catalogue scope is alive.
TEST(ItemCatalogue, ItemReferencesInOtherFilesResolveAgainstTheCatalogueInScope) {
    ItemObjects items;
    ASSERT_TRUE(ReadItemObjects(Doc({Entry(6001)}), "items.json", items).empty());
    // Declared outside the block so that it outlives the scope: the entry it holds is still
    // checked after the catalogue is no longer offered.
    DROPITEM drop;
    {
        ItemCatalogueScope scope(items);
        ASSERT_FALSE(ReadRecord(OrderedJson{{"dropitem", 6001}, {"ForceDrop", true}}, drop, EnumForm::Name, "w.json"));
        EXPECT_EQ(drop.dropitem, items.Find(6001));
        // An id that the catalogue in scope lacks gives another message than a missing catalogue
        // does further down, so a wrong id can be told from a wrong loading order.
        auto err = ReadRecord(OrderedJson{{"dropitem", 6002}}, drop, EnumForm::Name, "w.json");
        ASSERT_TRUE(err);
        EXPECT_EQ(err->Describe(), "w.json: dropitem names item 6002, which is not in the item catalogue");
        EXPECT_EQ(drop.dropitem, items.Find(6001)) << "a failed read leaves the record as it was";
    }
    // The same id was accepted inside the block. The scope ended with it, so the id can't be
    // resolved now, even though the catalogue object itself still exists.
    auto err = ReadRecord(OrderedJson{{"dropitem", 6001}}, drop, EnumForm::Name, "w.json");
    ASSERT_TRUE(err);
    EXPECT_EQ(err->Describe(), "w.json: dropitem names item 6001 but no item catalogue is loaded");
    // Writing needs no scope, since the id is taken from the entry the record holds. A record
    // without an item writes null.
    EXPECT_EQ(WriteRecord(drop, EnumForm::Name)["dropitem"], 6001);
    EXPECT_TRUE(WriteRecord(DROPITEM{}, EnumForm::Name)["dropitem"].is_null());
}

// The shipped data is read on a thread of its own while the game's thread keeps the catalogue of its run:
// each thread resolves against its own scope only.
TEST(ItemCatalogue, ACatalogueScopeServesOnlyTheThreadThatOpenedIt) {
    // The two catalogues share no id, so whichever id resolves tells which catalogue was used.
    ItemObjects gameItems, loadedItems;
    ASSERT_TRUE(ReadItemObjects(Doc({Entry(6001)}), "items.json", gameItems).empty());
    ASSERT_TRUE(ReadItemObjects(Doc({Entry(6002)}), "items.json", loadedItems).empty());
    // Stays open on the test's own thread until the end, also while the other thread opens and
    // closes its scope.
    ItemCatalogueScope gameScope(gameItems);
    std::optional<RecordError> outsideScope, ownScope, gameId;
    DROPITEM drop;
    std::thread([&] {
        // Read before this thread opens a scope: the one already open on the other thread must not
        // be visible, so the error is that no catalogue is loaded.
        outsideScope = ReadRecord(OrderedJson{{"dropitem", 6001}}, drop, EnumForm::Name, "w.json");
        ItemCatalogueScope scope(loadedItems);
        ownScope = ReadRecord(OrderedJson{{"dropitem", 6002}}, drop, EnumForm::Name, "w.json");
        // 6001 is known to the game's catalogue only. An error here shows that a failed lookup
        // doesn't fall back to the other thread's scope.
        gameId = ReadRecord(OrderedJson{{"dropitem", 6001}}, drop, EnumForm::Name, "w.json");
    }).join();
    ASSERT_TRUE(outsideScope);
    EXPECT_EQ(outsideScope->Describe(), "w.json: dropitem names item 6001 but no item catalogue is loaded");
    EXPECT_FALSE(ownScope);
    // The last read on that thread failed, so the record still holds the entry from the successful
    // read before it.
    EXPECT_EQ(drop.dropitem, loadedItems.Find(6002));
    ASSERT_TRUE(gameId) << "the game thread's catalogue is not the loading thread's";
    DROPITEM here;
    EXPECT_FALSE(ReadRecord(OrderedJson{{"dropitem", 6001}}, here, EnumForm::Name, "w.json"))
        << "the game thread's scope is untouched by the other thread's";
    EXPECT_EQ(here.dropitem, gameItems.Find(6001));
}

TEST(ItemCatalogue, MissingOrUnparsableFileIsAnErrorNamingIt) {
    // The process id in the name keeps test runs that go on at the same time out of each other's
    // folder.
    std::filesystem::path root = std::filesystem::temp_directory_path() / ("sv_items_" + std::to_string(::getpid()));
    // An earlier run with the same process id may have left files behind, and a leftover catalogue
    // would spoil the missing-file case.
    std::filesystem::remove_all(root);
    // The folder exists and only the file is absent, so the error must come from the file itself.
    std::filesystem::create_directories(root / "items");
    ItemObjects items;
    auto errors = LoadItemObjects(root, items);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].Describe().find(ItemObjectsPath(root)), std::string::npos) << errors[0].Describe();

    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the loader opens the file. The text breaks off inside the list and can't be parsed.
    std::ofstream(ItemObjectsPath(root)) << "{\"ALLITEMs\": [";
    errors = LoadItemObjects(root, items);
    ASSERT_EQ(errors.size(), 1u);
    // Only the path is looked for, because the parser's own wording is not part of the rule.
    EXPECT_NE(errors[0].Describe().find(ItemObjectsPath(root)), std::string::npos) << errors[0].Describe();
    std::filesystem::remove_all(root);
}
