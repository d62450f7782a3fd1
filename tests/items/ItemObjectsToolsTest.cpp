// The catalogue rebuild: the derived values by their rules on small entries, the shipped catalogue held to
// those rules, and the authoring command rebuilding the shipped files to themselves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

#include "cards/records/SoulPanelAssets.h"
#include "engine/io/TextFile.h"
#include "items/authoring/ItemAuthorTool.h"
#include "items/authoring/ItemCatalogueCsv.h"
#include "items/authoring/ItemObjectsTools.h"
#include "items/records/ItemObjectsAssets.h"

using ITEM::EITEMTYPE;
using V = ITEM::VALUTYPE;
using Tools = ItemObjectsTools;

namespace {
// Read only: the test that writes files works on a copy of this folder.
const std::filesystem::path kShipped = std::filesystem::path(SV_SOURCE_DIR) / "assets";

// Kind and amount are enough here, since the keys and names in these tests do not use a duration.
ITEM::StatusUP Up(V kind, int value) {
    ITEM::StatusUP u;
    u.vALUTYPE = kind;
    u.VALUE = value;
    return u;
}

ITEM::Item Entry(int id, EITEMTYPE type) {
    ITEM::Item i;
    i.ITEMID = id;
    i.TYPE = type;
    return i;
}

// The magnitude of 10 is what turns into the key of 1000 for the rebuilt art further down, so
// changing it moves that expectation and the exported row.
SoulPanel Card(ESPID id, const char* name, KIND kind = KIND::DMG, ESKILLTYPE skill = ESKILLTYPE::SLASH) {
    SoulPanel c;
    c.SPID = id;
    c.NAME = name;
    c.KIND = kind;
    c.SKILLTYPE = skill;
    c.TotalMag = 10;
    return c;
}

// One independent copy of the shipped cards and items, so a test can rebuild one copy and hold it
// against another.
struct Shipped {
    SoulPanelObject cards;
    ITEM::ItemObjects items;
    // The cards go first because the item loader is handed them. The recipes are loaded along with
    // the cards and then dropped. ASSERT_TRUE compiles only in a function returning void, so the
    // results are left in the members.
    void Load() {
        SoulChainObject recipes;
        auto errors = LoadCardAssets(kShipped, cards, recipes);
        if (errors.empty()) errors = ITEM::LoadItemObjects(kShipped, items, &cards);
        ASSERT_TRUE(errors.empty()) << errors.front().Describe();
    }
};

std::string FileText(const std::filesystem::path& p) {
    std::string s;
    TextFile::ReadAll(p.string(), s);
    return s;
}
}  // namespace

TEST(ItemCatalogueRebuild, OrderingKeysAndPricesFollowTheKind) {
    SoulPanelObject cards;
    cards.SPs = {Card(ESPID::SLASH, "スラッシュ"), Card(ESPID::CHARGE, "チャージ", KIND::BUF, ESKILLTYPE::CHARGE)};
    // mag is the ordering key and buy the price after SetGrade. The sale price has no column of
    // its own, as it is checked as half of buy.
    struct Case {
        const char* what;
        ITEM::Item item;
        float mag;
        int buy;
    };
    // 301 is odd, so the sale price check also covers rounding: 301 / 2 gives 150.
    auto use = [](int id, std::vector<ITEM::StatusUP> ups, bool range, EITEMTYPE t = EITEMTYPE::USE) {
        ITEM::Item i = Entry(id, t);
        i.STATUSUPs = std::move(ups);
        i.USE_RANGE = range;
        i.BUYC = 301;
        return i;
    };
    // The key is 1001 + 12 + 4 + 6 = 1023. ATK goes in with its full 12, while HPMAX 24 and the
    // three card entries bring the other 10 between them.
    ITEM::Item sword = Entry(1001, EITEMTYPE::WEAPON);
    sword.STATUSUPs = {Up(V::ATK, 12), Up(V::HPMAX, 24)};
    sword.SPDATAs.resize(3);
    sword.BUYC = 300;
    // Grade B lifts the key by 20000, to 24001. With no price set, both prices stay 0.
    ITEM::Item ability = Entry(4001, EITEMTYPE::SOULFUL);
    ability.GRADE = ITEM::EGRADE::B;
    // The art makes a support card, so its key stays as given and the price comes from it: 2000.7
    // loses its fraction, 2000 + 5000 = 7000, and the sale price is 3500.
    ITEM::Item art = Entry(5001, EITEMTYPE::UNION);
    art.TOTALMAG = 2000.7f;
    art.SOULUNION.ToSPID = ESPID::CHARGE;
    // Each expected key is written as the id plus its parts. Both menu items with an effect carry
    // 3500000; the heal adds 1050000 more for its 50 HP and its whole-party range, which makes
    // 4556003. The large parts keep the kinds in separate bands, so the small id only orders items
    // within a band.
    const Case cases[] = {
        {"a consumable with no effects", use(6007, {}, false), 6007 + 8000000, 301},
        {"a heal of every member", use(6003, {Up(V::HP, 50)}, true), 6003 + 50000 + 1000000 + 3500000, 301},
        {"a stat item used from the menu", use(6005, {Up(V::ATK, 1)}, false), 6005 + 3500000, 301},
        {"a battle stat item", use(6102, {Up(V::ATK, 10)}, false, EITEMTYPE::USE_BATTLE), 6102 + 2000000, 301},
        {"an antidote", use(6103, {Up(V::ANTI_POISON, 0)}, false, EITEMTYPE::USE_BATTLE), 6103 + 6000000, 301},
        {"a bomb guard counts as other", use(6104, {Up(V::ANTI_BOM, 0)}, false, EITEMTYPE::USE_BATTLE), 6104 + 3000000,
         301},
        {"a sword", sword, 1001 + 12 + 4 + 6, 300},
        {"an ability by grade", ability, 4001 + 20000, 0},
        {"an enhance item", Entry(6801, EITEMTYPE::ENHANCE), 6801 + 9000000, 0},
        {"a support art priced from its key", art, 2000.7f, 2000 + 5000},
    };
    for (const Case& c : cases) {
        // SetGrade writes into the item, so it gets a copy of the const case.
        ITEM::Item i = c.item;
        Tools::SetGrade(i, cards);
        EXPECT_FLOAT_EQ(i.TOTALMAG, c.mag) << c.what;
        EXPECT_EQ(i.BUYC, c.buy) << c.what;
        EXPECT_EQ(i.SELC, c.buy / 2) << c.what;
    }
}

TEST(ItemCatalogueRebuild, SlotCostsRewardPricesAndArtRequirements) {
    using A = ITEM::ESOULABITYPE;
    // The slot cost hangs on the ability kind alone: nothing else is set on the item before
    // SetSlot runs.
    const std::pair<A, int> slots[] = {{A::LV, 1},     {A::ADD, 1},     {A::ALTANATE, 1}, {A::RANGE, 1},
                                       {A::CHANGE, 2}, {A::REPLACE, 3}, {A::REMOVE, 4},   {A::AP, 5}};
    for (const auto& [kind, slot] : slots) {
        ITEM::Item i = Entry(4000, EITEMTYPE::SOULFUL);
        i.SOULABILITY.ESOULABITYPE = kind;
        Tools::SetSlot(i);
        EXPECT_EQ(i.SOULABILITY.SLOT, slot) << EnumName(kind);
    }

    ITEM::Item driver = Entry(3500, EITEMTYPE::SOULDRIVER);
    driver.SOULDRIVER.SYNCBONUSs.resize(2);
    // Both results fit the rate plus 45 with the fraction dropped: 35 + 45 = 80, and 99.9 + 45 =
    // 144.9, which becomes 144.
    driver.SOULDRIVER.SYNCBONUSs[0].CON_SYNCRATE = 35;
    driver.SOULDRIVER.SYNCBONUSs[1].CON_SYNCRATE = 99.9f;
    Tools::SetSDSF(driver);
    EXPECT_EQ(driver.SOULDRIVER.SYNCBONUSs[0].SF, 80);
    EXPECT_EQ(driver.SOULDRIVER.SYNCBONUSs[1].SF, 144);

    // Three sources weigh 25 a card, halved for the support skills, merged by skill.
    SoulPanelObject cards;
    cards.SPs = {Card(ESPID::SLASH, "スラッシュ"), Card(ESPID::CHARGE, "チャージ", KIND::BUF, ESKILLTYPE::CHARGE),
                 Card(ESPID::THRUST, "スラスト", KIND::DMG, ESKILLTYPE::SLASH)};
    ITEM::Item art = Entry(5000, EITEMTYPE::UNION);
    // SLASH brings 2 * 25 = 50 and THRUST, which shares its skill, 25 more, so the merged entry
    // holds 75. CHARGE brings 25 / 2 = 12.5, cut to 12. The merged entries stand in the order
    // their skills first appear.
    art.SOULUNION.FromSPIDs = {{ESPID::SLASH, 2}, {ESPID::CHARGE, 1}, {ESPID::THRUST, 1}};
    Tools::SKILLNECs_DEFAULTSET(art, cards);
    ASSERT_EQ(art.SKILLNECs.size(), 2u);
    EXPECT_EQ(art.SKILLNECs[0].ESKILLTYPE, ESKILLTYPE::SLASH);
    EXPECT_EQ(art.SKILLNECs[0].POINT, 75);
    EXPECT_EQ(art.SKILLNECs[1].ESKILLTYPE, ESKILLTYPE::CHARGE);
    EXPECT_EQ(art.SKILLNECs[1].POINT, 12);
    // A card's name is repeated as often as its count, in recipe order.
    EXPECT_EQ(Tools::GetFromSBTEXT(art, cards), "スラッシュ,スラッシュ,チャージ,スラスト");
}

TEST(ItemCatalogueRebuild, TheRebuildNamesStatItemsAndArtsAndListsTheArtCards) {
    SoulPanelObject cards;
    cards.SPs = {Card(ESPID::SLASH, "スラッシュ"), Card(ESPID::XFIRE, "クロスファイア"),
                 Card(ESPID::UTSUSEMIXFIRE, "ウツセミ×ファイア")};
    cards.SPs[2].UNIONFLG = true;  // already marked; the art below marks its own card for the next rebuild
    ITEM::ItemObjects items;
    // The item is copied into a new shared entry, so a later change to hp or art would not reach
    // the catalogue.
    auto add = [&](ITEM::Item i) {
        items.ALLITEMs.push_back(std::make_shared<ITEM::ItemMonoObject>(ITEM::ItemMonoObject{i}));
    };
    ITEM::Item hp = Entry(6006, EITEMTYPE::USE);
    hp.GRADE = ITEM::EGRADE::X;
    // The rebuild writes this name anew from the status-up, as the word for HPMAX and the amount,
    // which gives HP+20.
    hp.NAME = "HPMAX+20";
    hp.STATUSUPs = {Up(V::HPMAX, 20)};
    ITEM::Item art = Entry(5002, EITEMTYPE::UNION);
    art.NAME = "old";
    art.SOULUNION = {{{ESPID::SLASH, 2}}, ESPID::XFIRE};
    add(hp);
    add(art);
    // Added last but expected first, so the check at index 0 shows that the rebuild sorts the
    // list.
    add(Entry(3200, EITEMTYPE::ACCE));
    std::vector<std::vector<std::string>> rows;
    // Step order matters inside this call. The accessory takes its list of art cards before the
    // arts mark theirs, so it gets the one card already flagged, while クロスファイア is flagged during
    // the run and would be listed by a second one.
    Tools::ALL_INCLUDE(items, cards, &rows);

    ASSERT_EQ(items.ALLITEMs.size(), 3u);
    EXPECT_EQ(items.ALLITEMs[0]->item.ITEMID, 3200) << "accessories before arts before consumables";
    EXPECT_EQ(items.ALLITEMs[2]->item.NAME, "HP+20");
    const ITEM::Item& rebuilt = items.ALLITEMs[1]->item;
    EXPECT_EQ(rebuilt.NAME, "クロスファイア");
    EXPECT_FLOAT_EQ(rebuilt.TOTALMAG, 1000);
    EXPECT_TRUE(cards.SPs[1].UNIONFLG);
    ASSERT_EQ(items.ALLITEMs[0]->item.SPDATAs.size(), 1u) << "the flags as they were before the arts";
    EXPECT_EQ(items.ALLITEMs[0]->item.SPDATAs[0].ESPID, ESPID::UTSUSEMIXFIRE);
    ASSERT_EQ(rows.size(), 1u);
    // The cells are the art's name, its number of source bits, its key, and then one cell for each
    // bit, so a count of 2 fills two cells.
    EXPECT_EQ(rows[0], (std::vector<std::string>{"クロスファイア", "2", "1000", "スラッシュ", "スラッシュ"}));
}

TEST(ItemCatalogueRebuild, RecordBuildersForAnImport) {
    // A value of 0 yields no record, so an import adds no empty status-up. For the two resistance
    // builders -1 means weak and 1 resistant, and 2 yields nothing.
    EXPECT_FALSE(Tools::GetStatusUp(V::ATK, 0));
    EXPECT_EQ(Tools::GetStatusUp(V::ATK, 3)->VALUE, 3);
    EXPECT_FALSE(Tools::GetWRElement(CharaData::EELEMNT::FLAME, 2));
    EXPECT_EQ(Tools::GetWRElement(CharaData::EELEMNT::FLAME, -1)->eWEAK, CharaData::EWEAK::WEAK);
    EXPECT_EQ(Tools::GetWRCrush(CharaData::ECRUSH::SLASH, 1)->eWEAK, CharaData::EWEAK::REGIST);
    ITEM::ItemObjects items;
    std::string log;
    // The ability is looked up by name in an empty catalogue. The miss is logged, yet the reward
    // is still returned with its 65 SF and no ability.
    const ITEM::SyncBounus b = Tools::GetSyncRate(items, 20, 65, "なにか", &log);
    EXPECT_FALSE(b.ABILITY);
    EXPECT_EQ(b.SF, 65);
    EXPECT_EQ(log, "なにかis not found\n");
}

// Quotes inside a cell are doubled, as CSV readers expect. A line break becomes a backslash and an
// n, so one row stays on one line of the file.
TEST(ItemCatalogueCsvExport, CellsAreQuotedSoACommaStaysInItsCell) {
    EXPECT_EQ(ItemCatalogueCsv::Row({"1", "A,B", "say \"hi\"", "two\nlines"}),
              "\"1\",\"A,B\",\"say \"\"hi\"\"\",\"two\\nlines\"");
}

TEST(ShippedItemCatalogue, HoldsTheDerivedValuesAndTextsOfTheRebuild) {
    Shipped before, after;
    before.Load();
    after.Load();
    // The shipped files must be a fixed point of the rebuild. Card flags feed the accessories'
    // lists one run late, so files saved after a single run with new arts can still differ from
    // the next result.
    ItemObjectsTools::ALL_INCLUDE(after.items, after.cards);
    for (size_t c = 0; c < before.cards.SPs.size(); ++c)
        EXPECT_EQ(before.cards.SPs[c].UNIONFLG, after.cards.SPs[c].UNIONFLG) << EnumName(before.cards.SPs[c].SPID);
    for (const auto& entry : before.items.ALLITEMs) {
        const ITEM::Item& s = entry->item;
        // Looked up by id because the rebuild sorts the list, so positions in the two copies need
        // not agree.
        const ITEM::Item* r = after.items.FindItem(s.ITEMID);
        ASSERT_TRUE(r) << s.ITEMID;
        const std::string at = std::to_string(s.ITEMID) + " " + s.NAME;
        EXPECT_EQ(s.NAME, r->NAME) << at;
        EXPECT_FLOAT_EQ(s.TOTALMAG, r->TOTALMAG) << at;
        EXPECT_EQ(s.BUYC, r->BUYC) << at;
        EXPECT_EQ(s.SELC, r->SELC) << at;
        EXPECT_EQ(s.SOULABILITY.SLOT, r->SOULABILITY.SLOT) << at;
        EXPECT_EQ(s.DESCRIPTION, r->DESCRIPTION) << at;
        EXPECT_EQ(s.DESCRIPTION_E, r->DESCRIPTION_E) << at;
        EXPECT_EQ(s.SPDATAs, r->SPDATAs) << at;
        EXPECT_EQ(s.SKILLNECs, r->SKILLNECs) << at;
        // Fatal, because the loop below indexes both lists by the size of the first.
        ASSERT_EQ(s.SOULDRIVER.SYNCBONUSs.size(), r->SOULDRIVER.SYNCBONUSs.size()) << at;
        for (size_t k = 0; k < s.SOULDRIVER.SYNCBONUSs.size(); ++k)
            EXPECT_EQ(s.SOULDRIVER.SYNCBONUSs[k].SF, r->SOULDRIVER.SYNCBONUSs[k].SF) << at;
        // An always-on passive has no effect text by the rule: its status-ups are shown as rows instead.
        if (s.TYPE == EITEMTYPE::SOULFUL && s.SOULABILITY.ESOULABITYPE == ITEM::ESOULABITYPE::PASSIVE) {
            EXPECT_FALSE(s.STATUSUPs.empty()) << at << " has status-ups to show";
        } else if (s.TYPE == EITEMTYPE::SOULFUL || s.TYPE == EITEMTYPE::UNION) {
            EXPECT_FALSE(s.DESCRIPTION_E.empty()) << at << " has its effect text";
        }
    }
}

TEST(ShippedItemCatalogue, TheRebuildCommandWritesTheShippedFilesBackUnchanged) {
    // The process id keeps test runs that go on at the same time apart; the removal clears what an
    // earlier process with the same id left behind.
    const auto dir = std::filesystem::temp_directory_path() / ("sv-items-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    for (const char* sub : {"items", "cards"}) {
        std::filesystem::create_directories(dir / "assets" / sub);
        std::filesystem::copy(kShipped / sub, dir / "assets" / sub, std::filesystem::copy_options::recursive);
    }
    std::filesystem::create_directories(dir / "work");
    // The working directory belongs to the whole process, so it is put back before the first
    // check, and later tests see it unchanged whatever the result.
    const auto cwd = std::filesystem::current_path();
    std::filesystem::current_path(dir / "work");  // the arts' rows go to ../ItemData_<time>.csv
    testing::internal::CaptureStdout();
    const int status = ItemAuthorTool({"items", "rebuild", "--assets", (dir / "assets").string()});
    testing::internal::GetCapturedStdout();
    std::filesystem::current_path(cwd);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(FileText(dir / "assets" / ITEM::kItemObjectsFile), FileText(kShipped / ITEM::kItemObjectsFile));
    EXPECT_EQ(FileText(dir / "assets/cards/SoulPanelObject.json"), FileText(kShipped / "cards/SoulPanelObject.json"));
    bool exported = false;
    // The file name holds a time the test cannot know, so it is found by its prefix. The search
    // covers the parent of work, where the relative path leads.
    for (const auto& f : std::filesystem::directory_iterator(dir)) {
        if (f.path().filename().string().rfind("ItemData_", 0) == 0)
            exported = FileText(f.path()).find("\"クロスファイア\"") != std::string::npos;
    }
    EXPECT_TRUE(exported) << "the arts' rows, quoted";
    std::filesystem::remove_all(dir);
}
