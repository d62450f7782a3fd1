// The catalogue's generated texts: the words, an ability's effect text by kind, and an art's descriptions
// with the line-length rule of the damage tail.
#include <gtest/gtest.h>

#include "cards/records/SoulPanelObject.h"
#include "items/authoring/ItemObjectsTexts.h"

using A = ITEM::ESOULABITYPE;
using ECRUSH = CharaData::ECRUSH;
using EELEMNT = CharaData::EELEMNT;
using T = ItemObjectsTexts;

namespace {
// Sets the id and the name alone; each test adds the other fields its text is built from.
SoulPanel Card(ESPID id, const char* name) {
    SoulPanel c;
    c.SPID = id;
    c.NAME = name;
    return c;
}

// The card names in the expected texts come from these entries, so a card a test refers to must be
// listed here or pushed on by that test.
SoulPanelObject Cards() {
    SoulPanelObject cards;
    cards.SPs = {Card(ESPID::PUNCH, "パンチ"), Card(ESPID::SLASH, "スラッシュ"), Card(ESPID::HEAT, "ヒート"),
                 Card(ESPID::PPOISON, "ポイズン")};
    return cards;
}

// NORMAL has an empty type word, so a bit made without a type prints as its bare card name and
// count.
ITEM::SPItemData Bit(ESPID id, int count, ESPTYPE type = ESPTYPE::NORMAL) {
    ITEM::SPItemData b;
    b.ESPID = id;
    b.COUNT = count;
    b.ESPTYPE = type;
    return b;
}
}  // namespace

TEST(ItemObjectsTexts, Words) {
    EXPECT_EQ(T::GetCrushString(ECRUSH::NO), "サイキック");
    EXPECT_EQ(T::GetCrushString(ECRUSH::NO, ESPSTATUS::PSY), "サイキック");
    // NO gives the psychic word with or without the PSY status; a real crush such as SLASH puts
    // its own word in front of it.
    EXPECT_EQ(T::GetCrushString(ECRUSH::SLASH, ESPSTATUS::PSY), "ざんげきサイキック");
    EXPECT_EQ(T::GetCrushString(ECRUSH::SUBMIT), "");
    EXPECT_EQ(T::GetElementString(EELEMNT::OTHER), "せいしん");
    EXPECT_EQ(T::GetSBtype(ESPTYPE::NORMAL), "");
    EXPECT_EQ(T::GetWeakString(CharaData::EWEAK::INVAILD), "をむこう");
    EXPECT_EQ(T::GetValutypeString(ITEM::VALUTYPE::ELEMF_ATK), "ほのお");
    EXPECT_EQ(T::GetValutypeString(ITEM::VALUTYPE::ATK), "ATK");
    EXPECT_EQ(T::GetStatusUpString(ITEM::VALUTYPE::HPMAX), "HP");
    // LUK has no word in this table, so the result is empty rather than the kind's name.
    EXPECT_EQ(T::GetStatusUpString(ITEM::VALUTYPE::LUK), "");

    const SoulPanelObject cards = Cards();
    const T texts(cards);
    // A bit reads as type word, card name, count. A count of 1 is left out, 2 prints as *2, and a
    // slash joins the bits.
    EXPECT_EQ(texts.GetSBstring({Bit(ESPID::SLASH, 1, ESPTYPE::QUICK), Bit(ESPID::HEAT, 2)}),
              "クイックスラッシュ/ヒート*2");
    // With true the text shrinks to the first bit's name: its *2 and the whole second bit are
    // gone.
    EXPECT_EQ(texts.GetSBstring({Bit(ESPID::HEAT, 2), Bit(ESPID::SLASH, 1)}, true), "ヒート");
}

TEST(ItemObjectsTexts, AbilityTextsByKind) {
    const SoulPanelObject cards = Cards();
    const T texts(cards);
    auto abi = [](A kind) {
        ITEM::SOULABI a;
        a.ESOULABITYPE = kind;
        return a;
    };
    ITEM::SOULABI lv = abi(A::LV);
    lv.VALUE = 2;
    lv.FLG_ALL = true;
    // With both conditions on, the crush word comes before the element's, and OTHER turns the
    // owner from ジブン into ミカタ.
    ITEM::SOULABI fire = abi(A::RANGE);
    fire.FLG_ELEMENT = true;
    fire.CONDITIONS_ELEMENT = EELEMNT::FLAME;
    fire.FLG_CRUSH = true;
    fire.CONDITIONS_CRUSH = ECRUSH::SLASH;
    fire.OTHER = true;
    ITEM::SOULABI change = abi(A::CHANGE);
    change.CHANGE_BEFOREs = {ESPID::PUNCH};
    change.CHANGE_AFTER = ESPID::SLASH;
    // Without source cards the sentence loses the bracketed list and also the opening words about
    // loaded bits.
    ITEM::SOULABI changeAll = change;
    changeAll.CHANGE_BEFOREs.clear();
    ITEM::SOULABI replace = abi(A::REPLACE);
    replace.CHANGE_AFTER = ESPID::HEAT;
    ITEM::SOULABI cure = abi(A::REMOVE_DEBUFF);
    cure.CHANGE_BEFOREs = {ESPID::PPOISON};
    // The values are kind, amount and turns: ATK, 20, 3 reads as 3 turns and 20%.
    ITEM::StatusUP atk{ITEM::VALUTYPE::ATK, 20, 3}, master{ITEM::VALUTYPE::ARTSMASTER, 0, 2},
        ap{ITEM::VALUTYPE::AP, 1, 0};
    struct Case {
        ITEM::SOULABI a;
        std::vector<ITEM::SPItemData> sbs;
        std::vector<ITEM::StatusUP> ups;
        std::string text;
    };
    // Two plain status-ups are joined by a comma and a line break. ARTSMASTER takes over the
    // sentence: for atk and master together ATK is not mentioned, the 2 turns are the master's,
    // and the -1 does not come from its amount of 0. PASSIVE gives an empty text, while HEAL_HP
    // and a status awakening without status-ups keep just the opening phrase.
    const Case cases[] = {
        {lv, {}, {}, "ジブンのすべてのソウルビットのLvを+2にする"},
        {fire, {}, {}, "ミカタのざんげきほのおぞくせいのソウルビットをぜんたいかする"},
        {abi(A::ADD),
         {Bit(ESPID::HEAT, 2)},
         {},
         "[ヒート*2]をうみだしロードする\nロードするスペースがないとき、つぎのターンロードされる"},
        {change, {}, {}, "ロードされているジブンの[パンチ]を[スラッシュ]にへんかんする"},
        {changeAll, {}, {}, "ジブンのソウルビットを[スラッシュ]にへんかんする"},
        {replace, {}, {}, "センタクしたジブンのソウルビットを[ヒート]にへんかんする"},
        {abi(A::REPLACE_AP), {}, {}, "センタクしたジブンのソウルビットをAPにへんかんする"},
        {cure, {}, {}, "ジブンのソウルビット[ポイズン]を１つしょうきょする"},
        {abi(A::PASSIVE_AWAKE), {Bit(ESPID::SLASH, 1)}, {}, "バトルスタートのタイミングで[スラッシュ]をロードする"},
        {abi(A::PASSIVE_AWAKE), {}, {ap}, "バトルスタートのタイミングでAPを+1にする"},
        {abi(A::PASSIVE_AWAKE_STATUS),
         {},
         {atk, atk},
         "バトルスタートのタイミングでATKを3ターン20%アップ、\nATKを3ターン20%アップする"},
        {abi(A::PASSIVE_AWAKE_STATUS),
         {},
         {atk, master},
         "バトルスタートのタイミングで2ターンのあいだアーツのはつどうにひつようなソウルビットを-1にする"},
        {abi(A::PASSIVE_AWAKE_STATUS), {}, {}, "ジブンのソウルビット"},
        {abi(A::PASSIVE), {}, {}, ""},
        {abi(A::HEAL_HP), {}, {}, "ジブンのソウルビット"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(texts.GetAbilityString(c.a, c.sbs, c.ups), c.text) << EnumName(c.a.ESOULABITYPE);
}

TEST(ItemObjectsTexts, ArtDescriptionsAndTheDamageLineLength) {
    SoulPanelObject cards = Cards();
    // The burn inflicted by the smash art below is printed by this card's name, which Cards() does
    // not hold.
    cards.SPs.push_back(Card(ESPID::FIRE, "ヤケド"));
    const T texts(cards);
    SoulPanel art = Card(ESPID::UTSUSEMIXFIRE, "ウツセミ×ファイア");
    art.KIND = KIND::DMG;
    art.ELEMNT = EELEMNT::FLAME;
    art.CRUSH = ECRUSH::SLASH;
    // The magnitude is shown times ten as a percentage: 1.2 becomes 12%, and the smash art's 1
    // becomes 10%.
    art.TotalMag = 1.2f;
    art.TotalHit = 1;
    std::string a, b;

    // One plain hit: the test counts the spaced text, 34 units, so the damage takes a line of its own.
    texts.SetUnionDescription(a, b, art);
    EXPECT_EQ(a, "ほのおぞくせいのざんげきアーツ");
    EXPECT_EQ(b, "ほのおぞくせいによるざんげきをはなち\n12%のダメージをあたえる");

    // With an extra hit effect the test counts 32 units and the damage joins the line.
    FXEX extra;
    // TotalHit is 1, so an effect on hit 0 is not on the last hit; it changes the line break but
    // lends the art no crush of its own.
    extra.ExHitNumber = 0;
    art.FXEXs.push_back(extra);
    texts.SetUnionDescription(a, b, art);
    EXPECT_EQ(b, "ほのおぞくせいによるざんげきをはなち、12%のダメージをあたえる");

    // The last hit's own crush names the art.
    art.FXEXs[0].ExHitNumber = 1;
    art.FXEXs[0].CRUSH = ECRUSH::SHOT;
    art.FXEXs[0].ELEMNT = EELEMNT::FLAME;
    texts.SetUnionDescription(a, b, art);
    EXPECT_EQ(a, "ほのおぞくせいのしゃげきアーツ");

    // A support art without an element, and a weakening art whose turns are 0.
    SoulPanel buf = Card(ESPID::CHARGE, "チャージ");
    buf.KIND = KIND::BUF;
    buf.CRUSH = ECRUSH::STRIKE;
    // Turns and value fill "2ターン10%アップ", and BREAK adds the burst line. The STRIKE crush set above
    // shows up in neither text of a support art.
    buf.TURN = 2;
    buf.VALUE = 10;
    buf.BREAK = 5;
    texts.SetUnionDescription(a, b, buf);
    EXPECT_EQ(a, "のうりょくをたかめるバフアーツ");
    EXPECT_EQ(b, "ATKとPSYを2ターン10%アップをはなち\n[バーストこうか:5]");

    SoulPanel smash = Card(ESPID::THUNDERSMASH, "サンダースマッシュ");
    smash.KIND = KIND::DMG_DEBUFF;
    smash.ELEMNT = EELEMNT::VOLT;
    smash.CRUSH = ECRUSH::STRIKE;
    smash.TotalMag = 1;
    // The exchange card is named only when there are turns to show. At 0 turns the line ends after
    // its comma; at 2 turns the card and the number appear together as [ヤケド2].
    smash.SPID_EXCHANGE = ESPID::FIRE;
    texts.SetUnionDescription(a, b, smash);
    EXPECT_EQ(a, "でんきぞくせいのだげきデバフアーツ");
    EXPECT_EQ(b, "でんきぞくせいによるだげきをはなち、\n10%のダメージをあたえる");
    smash.TURN = 2;
    texts.SetUnionDescription(a, b, smash);
    EXPECT_EQ(b, "でんきぞくせいによるだげきをはなち、[ヤケド2]をまれにふよ\n10%のダメージをあたえる");
}
