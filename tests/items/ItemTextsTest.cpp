// The texts that describe an item, over plain records and a word lookup that marks what it looked up: the
// effect lines of consumables, the status rows and their one-line form, the weakness marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "items/rules/ConsumableLines.h"
#include "items/rules/ItemDescriptionTexts.h"

using namespace ITEM;

namespace {

// Fills @A, @B and @C as the word lookup does, leaving the words themselves in Japanese.
std::string Fill(std::string_view t, std::string_view a, std::string_view b, std::string_view c) {
    // The view is read-only, so the marks are replaced in an owned copy.
    std::string s(t);
    // Only the first element names std::pair; the braced ones take its type. The marks are filled
    // in order and each at its first occurrence only, and a text without a mark is left as it is.
    // The 2 in the replace is the length of a mark.
    for (auto [mark, v] : {std::pair{"@A", a}, {"@B", b}, {"@C", c}})
        if (auto at = s.find(mark); at != std::string::npos) s.replace(at, 2, v);
    return s;
}

// Only ATK has a name here; any other stat reads "?", so a line that asks for the wrong stat shows
// up in the compared text.
ConsumableWords Words(ELANG lang = ELANG::JAPANESE) {
    ConsumableWords w;
    w.lang = lang;
    w.word = Fill;
    w.stat = [](VALUTYPE v) { return v == VALUTYPE::ATK ? std::string("ATK") : std::string("?"); };
    return w;
}

// A seq above 0 is what separates the timed buff from the permanent raise in the cases below: ATK
// 20 with seq 3 reads as 20% for 3 turns, ATK 2 with seq 0 as a plain raise of 2.
StatusUP Up(VALUTYPE v, int value, int seq = 0) {
    StatusUP s;
    s.vALUTYPE = v;
    s.VALUE = value;
    s.ENHANCE_SEQ = seq;
    return s;
}

TEST(ConsumableLines, EachEffectWritesItsLineAndSaysWhetherTheMenuCanUseIt) {
    struct Case {
        const char* what;
        std::vector<StatusUP> sts;
        EITEMTYPE type;
        // Handed on as the third argument; the one row that sets it expects the heal to address
        // the whole party and the ATK line before it to be gone.
        bool range;
        ELANG lang;
        std::string text;
        // In these rows the answer follows the item type: USE is usable, USE_BATTLE is not. The AP
        // row shows that a battle-only line inside a USE item does not take the menu use away.
        bool usable;
    } cases[] = {
        {"a heal", {Up(VALUTYPE::HP, 50)}, EITEMTYPE::USE, false, ELANG::JAPANESE, "HPを50かいふくする", true},
        {"two lines joined by a slash",
         {Up(VALUTYPE::HP, 50), Up(VALUTYPE::SP, 5)},
         EITEMTYPE::USE,
         false,
         ELANG::JAPANESE,
         "HPを50かいふくする/SPを5かいふくする",
         true},
        {"spaced languages join without one",
         {Up(VALUTYPE::HP, 50), Up(VALUTYPE::AP, 1)},
         EITEMTYPE::USE,
         false,
         ELANG::ENGLISH,
         "HPを50かいふくするバトルのみ：APを1アップする",
         true},
        {"a party-wide heal replaces what came before and is not for the menu",
         {Up(VALUTYPE::ATK, 3), Up(VALUTYPE::HP, 80)},
         EITEMTYPE::USE_BATTLE,
         true,
         ELANG::JAPANESE,
         "バトルのみ：ぜんいんのHPを80かいふくする",
         false},
        {"a battle buff names its turns",
         {Up(VALUTYPE::ATK, 20, 3)},
         EITEMTYPE::USE_BATTLE,
         false,
         ELANG::JAPANESE,
         "バトルのみ：ATKを3ターン20%アップする",
         false},
        {"a permanent raise", {Up(VALUTYPE::ATK, 2)}, EITEMTYPE::USE, false, ELANG::JAPANESE, "ATKを2アップする", true},
        {"the sync-rate rise the use applies, a tenth of the value",
         {Up(VALUTYPE::SYNCRATE, 25)},
         EITEMTYPE::USE,
         false,
         ELANG::JAPANESE,
         "みにつけているソウルドライバーのシンクレートを2.5%アップする",
         true},
        {"a cure",
         {Up(VALUTYPE::ANTI_PETRO, 1)},
         EITEMTYPE::USE_BATTLE,
         false,
         ELANG::JAPANESE,
         "バトルのみ：ロードされている[ペトロ]のソウルビットをかいじょする",
         false},
        {"a card load without a card",
         {Up(VALUTYPE::TO_SB, 1)},
         EITEMTYPE::USE_BATTLE,
         false,
         ELANG::JAPANESE,
         "どうやらこわれているようだ",
         false},
        {"an effect with no line keeps its slash",
         {Up(VALUTYPE::HP, 5), Up(VALUTYPE::LUK, 1)},
         EITEMTYPE::USE,
         false,
         ELANG::JAPANESE,
         "HPを5かいふくする/",
         true},
    };
    for (const Case& c : cases) {
        // Names the row in the failure message of both expectations below.
        SCOPED_TRACE(c.what);
        ConsumableText t = ConsumableLines(c.sts, c.type, c.range, Words(c.lang));
        EXPECT_EQ(t.text, c.text);
        EXPECT_EQ(t.usable, c.usable);
    }
}

TEST(ConsumableLines, AShopsGoodsDescribeNoSyncOrCoolDownAndAreNeverUsable) {
    ConsumableWords w = Words();
    // The same heal as a USE item is usable in the table above, so the flag alone turns the answer
    // to false here.
    w.catalogue = true;
    ConsumableText t = ConsumableLines({Up(VALUTYPE::HP, 30), Up(VALUTYPE::SYNCRATE, 10), Up(VALUTYPE::ALTANATE, 1)},
                                       EITEMTYPE::USE, false, w);
    // Three effects give two slashes. The sync-rate and ALTANATE effects contribute empty lines,
    // but their separators stay.
    EXPECT_EQ(t.text, "HPを30かいふくする//");
    EXPECT_FALSE(t.usable);
}

// An identity lookup: the expected labels are then the Japanese keys themselves, and no language
// table is needed.
std::string Same(std::string_view t) { return std::string(t); }

TEST(ItemDescriptionTexts, StatusRowsAndTheirOneLineForm) {
    const std::vector<StatusUP> hp{Up(VALUTYPE::HPMAX, 30)};
    std::vector<IBUTTON::StatusData> rows;
    // Without a row list the statuses come back as one string; with one, as below, they are
    // written into it as label and value.
    EXPECT_EQ(GetStatusUPString(Same, {.SU = &hp}, nullptr), "HP+30") << "the space of \"H P\" taken out";
    GetStatusUPString(Same, {.SU = &hp}, &rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Type, "H P");
    EXPECT_EQ(rows[0].Data, "30");

    const std::vector<StatusUP> base{Up(VALUTYPE::ATK, 20)};
    // Emptied before each call, so the size and the first row speak for that call alone.
    rows.clear();
    GetStatusUPString(Same, {.SU = &base, .DriverBaseFLG = true, .sync = 0.555f}, &rows);
    EXPECT_EQ(rows.at(0).Data, "11") << "20 x 0.555 = 11.1";
    EXPECT_EQ(rows.at(0).LabelType, IBUTTON::ELABELTYPE::DRIVERBAS);

    // The middle entry keeps its default ENHANCE_SEQ while the other two are set, and the row
    // reads 2.
    std::vector<SPItemData> sbs(3);
    sbs[0].ENHANCE_SEQ = 1;
    sbs[2].ENHANCE_SEQ = 2;
    rows.clear();
    EXPECT_EQ(GetStatusUPString(Same, {.SP = &sbs}, nullptr), "") << "added soul bits only as a row";
    GetStatusUPString(Same, {.SP = &sbs}, &rows);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].Type, "SBついか:2");

    std::vector<CharaData::WeakState> states(2);
    states[0].eSTATE = CharaData::ESTATE::POISON;
    states[0].eWEAK = CharaData::EWEAK::REGIST;
    states[1].eSTATE = CharaData::ESTATE::SLIP;
    states[1].eWEAK = CharaData::EWEAK::HIGH_WEAK;
    rows.clear();
    // HPMAX is missing from the string because a row list was passed: it went into the row, and
    // the string holds the weak states alone, joined by a slash.
    EXPECT_EQ(GetStatusUPString(Same, {.SU = &hp, .WS = &states}, &rows), "どく:◯/スリップ:×××");
    EXPECT_EQ(rows.size(), 1u) << "weak states never become rows";
}

TEST(ItemDescriptionTexts, CaptionsOfGearByKindAndMaterial) {
    // The material is worded between the soul part and the kind. With NO that part drops out, and
    // a type that is not gear gives an empty caption whatever its material.
    EXPECT_EQ(GetWeaponSBString(Same, Same, EITEMTYPE::WEAPON, EMATERIALTYPE::IRON),
              "ソウルがやどるアイアンせいのウェポンギア");
    EXPECT_EQ(GetWeaponSBString(Same, Same, EITEMTYPE::ARMOR_A, EMATERIALTYPE::NO), "ソウルがやどるアーマーギア");
    EXPECT_EQ(GetWeaponSBString(Same, Same, EITEMTYPE::USE, EMATERIALTYPE::IRON), "");
    EXPECT_EQ(GetCrushString(Same, CharaData::ECRUSH::SLASH, true), "ざんげきサイキック");
    // The space inside the element's label is kept, unlike the one in "H P" in the one-line status
    // form.
    EXPECT_EQ(GetElementString(Same, CharaData::EELEMNT::WIND), "か ぜ");
    EXPECT_EQ(AccessoryCaption(3201), "ソウルがやどるアクセサリギア/AP+1(ふっかつごむこう)");
}

}  // namespace
