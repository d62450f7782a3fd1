// The enemy sheet's authoring tools: the columns they fill and the balancing dump.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/authoring/EnemySheetTools.h"
#include "cards/records/SoulPanelObject.h"
#include "engine/core/DateTime.h"
#include "engine/io/TextFile.h"
#include "items/records/ItemMonoObject.h"

namespace {
using W = CharaData::EWEAK;
using C = CharaData::ECRUSH;
using E = CharaData::EELEMNT;

// Fills in only the number and the name; every other column keeps its default, which the dump test
// below relies on for its second row.
Enemy Row(ENEMYID id, const std::string& name) {
    Enemy e;
    e.ID = id;
    e.NAME = name;
    return e;
}

TEST(EnemySheetTools, SetYenPricesByKindTimesFamilyAndZeroWithoutAFamilyWord) {
    const struct {
        const char* name;
        int expected;
    } cases[] = {
        {"フレイムワーム", 96},         {"フロストイマーゴ", 112}, {"エレキハンド", 256}, {"ラースオーガ", 1440},
        {"ヴォイドパニッシャー", 1360}, {"イビルハンド", 0},       {"ワーム", 0},         {"ソウルゼロ", 77},
    };
    for (const auto& c : cases) {
        // Every case gets the same ID, so the price can only come from words found in the name.
        // The kind word alone, as in "ワーム", gives 0, while with a family word in front, as in
        // "フレイムワーム", it gives 96.
        Enemy e = Row(ENEMYID::Worm, c.name);
        // A marker that tells "set to zero" from "not touched": "ワーム" ends at 0, but "ソウルゼロ"
        // matches no kind and keeps its 77.
        e.DROP_YEN = 77;
        EnemySheetTools::SetYen(e);
        EXPECT_EQ(e.DROP_YEN, c.expected) << c.name;
    }
}

TEST(EnemySheetTools, NamesSequenceAndSoulFragmentColumns) {
    EnemyObject sheet;
    // The rows start out of order on purpose: by number they are Worm 1500, Orga 1511 and
    // FlameWorm 1512.
    sheet.ENEMYs = {Row(ENEMYID::Orga, "オーガ"), Row(ENEMYID::Worm, "ワーム"),
                    Row(ENEMYID::FlameWorm, "フレイムワーム")};
    sheet.ENEMYs[0].DROP_SF = 3;
    sheet.ENEMYs[1].DROP_SF = 1;
    sheet.ENEMYs[2].DROP_SF = 0;
    // A row with a foreign name and an outdated English one shows that SetEname replaces the whole
    // list; one English entry, taken from the enumerator's name, is left.
    sheet.ENEMYs[1].ENAMEs = {{ELANG::FRENCH, "Ver"}, {ELANG::ENGLISH, "old"}};

    EnemySheetTools::SetEname(sheet);
    // The sequence column is filled from the ID before the sort, so that SortList has the new
    // numbers to order by.
    EnemySheetTools::SET_ID_TO_SEQList(sheet);
    EnemySheetTools::SortList(sheet);
    EnemySheetTools::SetDROP(sheet);

    ASSERT_EQ(sheet.ENEMYs.size(), 3u);
    EXPECT_EQ(sheet.ENEMYs[0].ID, ENEMYID::Worm);
    EXPECT_EQ(sheet.ENEMYs[0].SEQ, 1500);
    EXPECT_EQ(sheet.ENEMYs[1].ID, ENEMYID::Orga);
    EXPECT_EQ(sheet.ENEMYs[2].ID, ENEMYID::FlameWorm);
    for (const auto& e : sheet.ENEMYs) {
        ASSERT_EQ(e.ENAMEs.size(), 1u);
        EXPECT_EQ(e.ENAMEs[0].LANG, ELANG::ENGLISH);
        EXPECT_EQ(e.ENAMEs[0].NAME, EnumName(e.ID));
    }
    // The rows have moved by now: Worm keeps its 1, Orga comes down from 3 to 2, and FlameWorm
    // stays at 0.
    EXPECT_EQ(sheet.ENEMYs[0].DROP_SF, 1);
    EXPECT_EQ(sheet.ENEMYs[1].DROP_SF, 2);
    EXPECT_EQ(sheet.ENEMYs[2].DROP_SF, 0);
}

TEST(EnemySheetTools, MarksOfTheDump) {
    EnemyObject sheet;
    // Each call returns a mark and also adds to a tally on the sheet, which is why the counts are
    // 1 below. Kinds without a mark of their own, such as SUBMIT and LIGHT, give "×".
    EXPECT_EQ(EnemySheetTools::ChangeCrush(sheet, C::THRUST), "突");
    EXPECT_EQ(EnemySheetTools::ChangeCrush(sheet, C::SUBMIT), "×");
    EXPECT_EQ(EnemySheetTools::ChangeElem(sheet, E::GROUND), "土");
    EXPECT_EQ(EnemySheetTools::ChangeElem(sheet, E::LIGHT), "×");
    EXPECT_EQ(sheet.CNT_THRUST, 1);
    EXPECT_EQ(sheet.CNT_GROUND, 1);
    const struct {
        W weak;
        // Only the plain REGIST, INVAILD and WEAK have marks; the MID and HIGH grades read "×",
        // the same as NO.
        const char* mark;
    } weaks[] = {{W::REGIST, "耐"}, {W::MID_REGIST, "×"}, {W::HIGH_REGIST, "×"}, {W::INVAILD, "無"},
                 {W::WEAK, "弱"},   {W::NO, "×"},         {W::MID_WEAK, "×"},    {W::HIGH_WEAK, "×"}};
    for (const auto& w : weaks) EXPECT_EQ(EnemySheetTools::ChangeWeak(w.weak), w.mark);
}

class EnemyDump : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number in the name keeps test runs going on side by side out of each other's
        // folders.
        root = std::filesystem::temp_directory_path() / ("sv_enemydump_" + std::to_string(::getpid()));
        std::filesystem::remove_all(root);
        // The dump is asked for in "work" but is written one level up, so the folder needs a
        // parent that belongs to the test; both are removed at the end.
        std::filesystem::create_directories(root / "work");
        // A fixed clock makes the file name predictable, 2026-01-02 03:04:05 giving
        // ENEMY_20260102030405.csv, and gives the second dump the same name as the first.
        DateTime::SetNowSource([] { return DateTime(2026, 1, 2, 3, 4, 5); });
    }
    void TearDown() override {
        DateTime::SetNowSource({});
        std::filesystem::remove_all(root);
    }
    std::filesystem::path root;
};

TEST_F(EnemyDump, HeaderAndOneLinePerRowWithCardsDropsAndDoubledWeaknesses) {
    auto cards = std::make_shared<SoulPanelObject>();
    cards->SPs.resize(2);
    cards->SPs[0].SPID = ESPID::SLASH;
    cards->SPs[0].NAME = "スラッシュ";
    cards->SPs[1].SPID = ESPID::GURD;
    cards->SPs[1].NAME = "ガード";
    auto weapon = std::make_shared<ITEM::ItemMonoObject>();
    // A weapon lists cards by ID and count, and the names come from the card table above. SLASH
    // with 3 is written "スラッシュ(3)", while the QUICK card also gets the mark 【TYPENG】.
    weapon->item.SPDATAs = {{ESPID::SLASH, ESPTYPE::NORMAL, 3}, {ESPID::GURD, ESPTYPE::QUICK, 1}};
    auto potion = std::make_shared<ITEM::ItemMonoObject>();
    potion->item.NAME = "ポーション";

    EnemyObject sheet;
    sheet.SBOBJ = cards;
    Enemy e = Row(ENEMYID::FlameWorm, "フレイムワーム");
    e.MAXHP = 70;
    e.DROP_YEN = 96;
    e.DROP_SF = 1;
    e.DROP_EXP = 10;
    e.ATK = 12;
    e.DEF = 7;
    e.PSY = 4;
    e.TEC = 6;
    e.SPD = 8;
    e.ELEMF_ATK = 1.5f;
    // SLASH is listed twice, once weak and once resisted, so its tally reaches 2 and the line ends
    // in "斬エラー". FLAME and ICE come up once each and add nothing.
    e.WEAKCRUSHs = {{W::WEAK, C::SLASH}, {W::REGIST, C::SLASH}};
    e.WEAKELEMENTs = {{W::INVAILD, E::FLAME}, {W::WEAK, E::ICE}};
    e.MAXBREAK = 10;
    e.RECIVEHAND = 1;
    // The same potion fills two of the four drop fields. The N item lands in the first drop column
    // and the SR item in the third, with the empty ones leaving bare commas.
    e.DROP_ITEM_N = potion;
    e.DROP_ITEM_SR = potion;
    e.WEAPON_M = weapon;
    // The second row is nearly all defaults, so its line shows what an unfilled enemy prints: SF
    // 1, each element 1, BREAK 10 and one attack.
    sheet.ENEMYs = {e, Row(ENEMYID::Worm, "ワーム")};

    auto file = EnemySheetTools::OutCSV(sheet, root / "work");
    ASSERT_TRUE(file);
    // Both paths are normalised before the comparison, because a path that climbs out of "work"
    // may still contain the step up.
    EXPECT_EQ(file->lexically_normal(), (root / "ENEMY_20260102030405.csv").lexically_normal());
    std::string text;
    ASSERT_TRUE(TextFile::ReadAll(file->string(), text));
    EXPECT_EQ(text,
              "NAME,MAXHP,YEN,SF,EXP,ATK,DEF,PSY,TEC,SPD,火,氷,雷,風,土,物耐性,属耐性,BREAK,攻撃回数,コモン,ノーマル,"
              "レア,超レア,攻撃\n"
              "フレイムワーム,70,96,1,10,12,7,4,6,8,1.5,1,1,1,1,斬弱/斬耐/,火無/氷弱/,10,1,ポーション,,ポーション,,"
              "スラッシュ(3),ガード(1)【TYPENG】,斬エラー\n"
              "ワーム,0,0,1,0,0,0,0,0,0,1,1,1,1,1,,,10,1,,,,,\n"
              "\n");
    EXPECT_EQ(sheet.CNT_SLASH, 0) << "the tallies start again for every row";

    // A second dump in the same second replaces the file rather than appending.
    ASSERT_TRUE(EnemySheetTools::OutCSV(sheet, root / "work"));
    std::string again;
    ASSERT_TRUE(TextFile::ReadAll(file->string(), again));
    EXPECT_EQ(again, text);
}

}  // namespace
