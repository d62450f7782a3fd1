// The word-table and record lookups behind the shell's ConvT_ operations, one table of cases per lookup.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "cards/records/SoulPanelObject.h"
#include "engine/io/Resources.h"
#include "items/records/ItemObjects.h"
#include "shell/WordLookup.h"
#include "shell/records/WordTables.h"
#include "shell/rules/ChangeString.h"

namespace {

using L = ELANG;

// Feeds small hand-made tables to the WordLookup functions and compares the returned text. What a
// missing or empty translation gives depends on the lookup: the word table returns the base text,
// items and cards return an empty string, and tutorials, missions and enemies return their
// Japanese text. Many tables hold a duplicate on purpose, because the first match has to win.
// Words() serves the word rules, the dictionary story and the localizer entries alike, so a
// changed row there can affect all three. The final test turns to the shipped table, loaded
// through Resources.
CCHANGE Row(std::string base, std::vector<CWORD> words) { return CCHANGE{std::move(base), std::move(words)}; }

const std::vector<CCHANGE>& Words() {
    // Static, so that the returned reference stays valid after the call. The order of the rows
    // matters: of the two rows with the same base word, the first has no English word, and one row
    // has two Korean words.
    static const std::vector<CCHANGE> table = {
        Row("ガード", {{L::ENGLISH, "Guard"}, {L::FRENCH, "Garde"}}),
        Row("セー\\ブ", {{L::ENGLISH, "Save"}}),
        Row("にじゅう", {{L::FRENCH, "Double"}}),
        Row("にじゅう", {{L::ENGLISH, "Double"}}),
        Row("からっぽ", {{L::ENGLISH, ""}, {L::FRENCH, "Vide"}}),
        Row("ぎゃく", {{L::ENGLISH, "Re\\ver\\se"}}),
        Row("かさなり", {{L::KOREAN, "첫째"}, {L::KOREAN, "둘째"}}),
        Row("@Aをすてた", {{L::ENGLISH, "Dropped @A"}}),
        Row("@Aが@Bに@C", {{L::ENGLISH, "@A gives @B to @C"}}),
        Row("<EPISODE LOCKED>", {{L::ENGLISH, "<EPISODE LOCKED>"}, {L::FRENCH, "<ÉPISODE VERROUILLÉ>"}}),
    };
    return table;
}

TEST(WordLookup, WordTableRules) {
    // The text is looked up before the values go in: "@Aをすてた" finds its row with the placeholder
    // still in it, becomes "Dropped @A" and only then "Dropped Potion". Backslashes are dropped
    // from the row's base word but not from the text asked for, so "セーブ" finds the row and the
    // spelling with a backslash does not.
    const struct {
        const char* why;
        ELANG lang;
        std::string text, A, B, C, expected;
    } cases[] = {
        {"Japanese keeps the base text", L::JAPANESE, "ガード", "", "", "", "ガード"},
        {"Japanese substitutes", L::JAPANESE, "@Aをすてた", "ポーション", "", "", "ポーションをすてた"},
        {"a match replaces", L::ENGLISH, "ガード", "", "", "", "Guard"},
        {"each language its own word", L::FRENCH, "ガード", "", "", "", "Garde"},
        {"a language without a word keeps the base", L::HINDI, "ガード", "", "", "", "ガード"},
        {"no row keeps the text", L::ENGLISH, "ない", "", "", "", "ない"},
        {"no trimming", L::ENGLISH, "ガード ", "", "", "", "ガード "},
        {"backslashes of the base word are ignored", L::ENGLISH, "セーブ", "", "", "", "Save"},
        {"a text with a backslash never matches", L::ENGLISH, "セー\\ブ", "", "", "", "セー\\ブ"},
        {"the first of two rows wins, even without a word", L::ENGLISH, "にじゅう", "", "", "", "にじゅう"},
        {"an empty translation keeps the base", L::ENGLISH, "からっぽ", "", "", "", "からっぽ"},
        {"backslashes removed from the word", L::ENGLISH, "ぎゃく", "", "", "", "Reverse"},
        {"the first word of a language wins", L::KOREAN, "かさなり", "", "", "", "첫째"},
        {"the translation carries the placeholder", L::ENGLISH, "@Aをすてた", "Potion", "", "", "Dropped Potion"},
        {"an empty argument leaves its placeholder", L::ENGLISH, "@Aをすてた", "", "", "", "Dropped @A"},
        {"later placeholders without the first", L::ENGLISH, "@Aが@Bに@C", "", "X", "Y", "@A gives X to Y"},
        {"in order A, B, C", L::JAPANESE, "@C@B@A", "1", "2", "3", "321"},
        {"every occurrence", L::JAPANESE, "@A+@A", "x", "", "", "x+x"},
        {"a value bringing @B is substituted next", L::JAPANESE, "@A", "@B!", "b", "", "b!"},
        {"an empty text stays empty", L::JAPANESE, "", "x", "", "", ""},
    };
    // Placeholders are filled one after the other, A, then B, then C, each on the result of the
    // one before. With A = "@B!" and B = "b", "@A" becomes "@B!" and then "b!". An empty value
    // skips its own step, so "@A" stays visible while B and C are still filled.
    for (const auto& c : cases)
        EXPECT_EQ(WordLookup::Word(Words(), c.lang, c.text, c.A, c.B, c.C), c.expected) << c.why;
}

// ---------------------------------------------------------------- cards and items

ITEM::ItemObjects Items() {
    ITEM::ItemObjects items;
    // Takes the item by value and moves from that copy, so `sword` is still whole when `fake` is
    // copied from it further down. Each entry gets an object of its own.
    auto add = [&](ITEM::Item item) {
        auto entry = std::make_shared<ITEM::ItemMonoObject>();
        entry->item = std::move(item);
        items.ALLITEMs.push_back(entry);
    };
    ITEM::Item sword;
    sword.ITEMID = 3002;
    sword.NAME = "ソード";
    // French has a name and English has a row with an empty one, which lets the tests tell an
    // empty row from a missing one.
    sword.NAMEs = {{L::FRENCH, "Épée"}, {L::ENGLISH, ""}};
    sword.DESCRIPTION = "きる";
    sword.DESCRIPTION_As = {{L::ENGLISH, "Cuts"}};
    // The field names do not pair up by letter: DESCRIPTION goes with DESCRIPTION_As as
    // description A, and DESCRIPTION_E goes with DESCRIPTION_Bs as description B.
    sword.DESCRIPTION_E = "つよくきる";
    sword.DESCRIPTION_Bs = {{L::ENGLISH, "Cuts hard"}};
    // The lookup by card finds its item through this field, not through ITEMID.
    sword.SOULUNION.ToSPID = ESPID::FLAMEBLOW;
    add(sword);
    // The shield has no translated rows at all, so it stands for the missing row in each lookup.
    ITEM::Item shield;
    shield.ITEMID = 3003;
    shield.NAME = "たて";
    shield.DESCRIPTION_E = "ふせぐ";
    add(shield);
    // Copied once the sword is complete, so it shares ID 3002. A lookup that took the last match
    // would return "にせもの" instead of "ソード".
    ITEM::Item fake = sword;
    fake.NAME = "にせもの";
    fake.NAMEs = {{L::ENGLISH, "Fake"}};
    add(fake);
    return items;
}

TEST(WordLookup, ItemTextsNeverFallBackToJapanese) {
    const ITEM::ItemObjects items = Items();
    using F = std::string (*)(const ITEM::ItemObjects*, ELANG, int);
    // ItemDescB also has a form that takes a card. The pointer type F selects the one taking an
    // item ID; without a target type the name would be ambiguous.
    const F name = &WordLookup::ItemName, descA = &WordLookup::ItemDescA, descB = &WordLookup::ItemDescB;
    const struct {
        const char* why;
        F lookup;
        ELANG lang;
        int id;
        std::string expected;
    } cases[] = {
        {"Japanese name", name, L::JAPANESE, 3002, "ソード"},
        {"English row with an empty name", name, L::ENGLISH, 3002, ""},
        {"French row", name, L::FRENCH, 3002, "Épée"},
        {"no English row", name, L::ENGLISH, 3003, ""},
        {"no such item", name, L::JAPANESE, 9999, ""},
        {"first entry of an id wins", name, L::JAPANESE, 3002, "ソード"},
        {"description A", descA, L::ENGLISH, 3002, "Cuts"},
        {"description A without its row", descA, L::FRENCH, 3002, ""},
        {"description A in Japanese", descA, L::JAPANESE, 3002, "きる"},
        {"description B in Japanese", descB, L::JAPANESE, 3003, "ふせぐ"},
        {"description B without its row", descB, L::ENGLISH, 3003, ""},
    };
    // An empty expectation is a result in its own right here: asked for English, item 3003 gives
    // "" and not its Japanese name, so a caller wanting a fallback has to supply it.
    for (const auto& c : cases) EXPECT_EQ(c.lookup(&items, c.lang, c.id), c.expected) << c.why;
    // A null table is allowed and gives an empty text.
    EXPECT_EQ(WordLookup::ItemName(nullptr, L::JAPANESE, 3002), "");
}

TEST(WordLookup, ItemDescriptionOfACardComesFromTheItemWhoseUnionMakesIt) {
    const ITEM::ItemObjects items = Items();
    EXPECT_EQ(WordLookup::ItemDescB(&items, L::JAPANESE, ESPID::FLAMEBLOW), "つよくきる");
    EXPECT_EQ(WordLookup::ItemDescB(&items, L::ENGLISH, ESPID::FLAMEBLOW), "Cuts hard");
    // The item is found but has no French row, so the form taking a card keeps the same rule and
    // does not fall back to Japanese either.
    EXPECT_EQ(WordLookup::ItemDescB(&items, L::FRENCH, ESPID::FLAMEBLOW), "");
    // No item here is set to make SLASH, and the lookup then gives an empty text.
    EXPECT_EQ(WordLookup::ItemDescB(&items, L::JAPANESE, ESPID::SLASH), "");
}

TEST(WordLookup, CardNameByKindWithoutFallback) {
    SoulPanelObject cards;
    // The second card gets a Japanese name but no translations. English for SLASH must therefore
    // be empty, which differs from CHARGE, where there is no card at all.
    cards.SPs.resize(2);
    cards.SPs[0].SPID = ESPID::KICK;
    cards.SPs[0].NAME = "キック";
    cards.SPs[0].NAMEs = {{L::ENGLISH, "Kick"}};
    cards.SPs[1].SPID = ESPID::SLASH;
    cards.SPs[1].NAME = "スラッシュ";
    const struct {
        ELANG lang;
        ESPID kind;
        std::string expected;
    } cases[] = {
        {L::JAPANESE, ESPID::KICK, "キック"},
        {L::ENGLISH, ESPID::KICK, "Kick"},
        {L::ENGLISH, ESPID::SLASH, ""},
        {L::JAPANESE, ESPID::CHARGE, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(WordLookup::CardName(&cards, c.lang, c.kind), c.expected);
    // As with items, a null table gives an empty text.
    EXPECT_EQ(WordLookup::CardName(nullptr, L::JAPANESE, ESPID::KICK), "");
}

// ---------------------------------------------------------------- tutorials, missions, enemies

TEST(WordLookup, TutorialTitleFallsBackToJapanese) {
    // Both entries have the same TutorialID, so a lookup that did not stop at the first would
    // return "にばんめ".
    std::vector<SoulDataRecord::Tutorial> list(2);
    list[0].TutorialID = ECONFIRM::TR_SB_1;
    list[0].Title = "ソウルビット";
    // The empty English row counts as no translation and leads back to Title. Of the two French
    // rows the first is used.
    list[0].Titles = {{L::ENGLISH, ""}, {L::FRENCH, "Soul bit"}, {L::FRENCH, "second"}};
    list[1].TutorialID = ECONFIRM::TR_SB_1;
    list[1].Title = "にばんめ";
    const struct {
        ELANG lang;
        ECONFIRM id;
        std::string expected;
    } cases[] = {
        {L::JAPANESE, ECONFIRM::TR_SB_1, "ソウルビット"},
        {L::ENGLISH, ECONFIRM::TR_SB_1, "ソウルビット"},  // empty row
        {L::FRENCH, ECONFIRM::TR_SB_1, "Soul bit"},
        {L::KOREAN, ECONFIRM::TR_SB_1, "ソウルビット"},  // no row
        {L::JAPANESE, ECONFIRM::TR_SB_7, ""},            // no entry
    };
    // The fallback works within an entry that was found. An ID without an entry has no Japanese
    // title to fall back to and gives an empty text.
    for (const auto& c : cases) EXPECT_EQ(WordLookup::TrTitle(list, c.lang, c.id), c.expected);
}

TEST(WordLookup, MissionAndDictionaryTitlesAndStoriesByIdAndSubId) {
    std::vector<SoulDataRecord::Mission> list(2);
    list[0].ID = 3;
    list[0].TITLE = "はじまり";
    list[0].TITLEs = {{L::ENGLISH, "Beginning"}};
    list[0].STORY = "むかし";
    list[0].STORIEs = {{L::ENGLISH, ""}, {L::FRENCH, "Jadis"}};
    // Shares ID 3 with the first entry and differs by SUB_ID, so matching the ID alone would
    // return the wrong title. It has no translations, so English falls back to "つづき".
    list[1].ID = 3;
    list[1].SUB_ID = 1;
    list[1].TITLE = "つづき";
    using F = std::string (*)(const std::vector<SoulDataRecord::Mission>&, ELANG, int, int);
    // The three lookups share one signature, which lets a single table of cases drive them;
    // dictionary titles follow the same rule as mission titles.
    const F title = &WordLookup::MisTitle, story = &WordLookup::MisStory, dic = &WordLookup::DicTitle;
    const struct {
        F lookup;
        ELANG lang;
        int id, sub;
        std::string expected;
    } cases[] = {
        {title, L::JAPANESE, 3, 0, "はじまり"}, {title, L::ENGLISH, 3, 0, "Beginning"},
        {title, L::FRENCH, 3, 0, "はじまり"},   {title, L::ENGLISH, 3, 1, "つづき"},
        {title, L::ENGLISH, 4, 0, ""},          {story, L::ENGLISH, 3, 0, "むかし"},
        {story, L::FRENCH, 3, 0, "Jadis"},      {story, L::JAPANESE, 3, 0, "むかし"},
        {story, L::JAPANESE, 3, 2, ""},         {dic, L::ENGLISH, 3, 0, "Beginning"},
        {dic, L::KOREAN, 3, 1, "つづき"},       {dic, L::JAPANESE, 9, 9, ""},
    };
    // ID 3 with sub-ID 2 gives an empty story although entry 3/0 has one: a missing sub-entry does
    // not fall back to its main entry.
    for (const auto& c : cases) EXPECT_EQ(c.lookup(list, c.lang, c.id, c.sub), c.expected) << c.id << "/" << c.sub;
}

TEST(WordLookup, EnemyNameFallsBackToItsBaseName) {
    Enemy enemy;
    enemy.NAME = "スライム";
    enemy.ENAMEs = {{L::ENGLISH, "Slime"}, {L::FRENCH, ""}};
    EXPECT_EQ(WordLookup::EnemyName(nullptr, L::ENGLISH), "");
    EXPECT_EQ(WordLookup::EnemyName(&enemy, L::JAPANESE), "スライム");
    EXPECT_EQ(WordLookup::EnemyName(&enemy, L::ENGLISH), "Slime");
    // A row that is there but empty is treated like a missing row, and the base name is shown.
    EXPECT_EQ(WordLookup::EnemyName(&enemy, L::FRENCH), "スライム");
    EXPECT_EQ(WordLookup::EnemyName(&enemy, L::KOREAN), "スライム");
}

// ---------------------------------------------------------------- dictionary story

SoulDataRecord::Mission Entry(int id, int sub, std::string story, std::vector<SoulData::CMISSION_STORY> stories,
                              CUT::ECUTID show = CUT::ECUTID::NONE) {
    // SHOW_CUTID is the cut that has to be cleared before the entry shows as a part of the story.
    // It defaults to NONE, which the entries with sub-ID 0 use.
    SoulDataRecord::Mission m;
    m.ID = id;
    m.SUB_ID = sub;
    m.STORY = std::move(story);
    m.STORIEs = std::move(stories);
    m.SHOW_CUTID = show;
    return m;
}

TEST(WordLookup, DictionaryStoryJoinsClearedSubEntriesAndMarksTheFirstLockedOne) {
    using C = CUT::ECUTID;
    // For entry 5/0 in Japanese, its own story comes first, then the sub-entries in list order.
    // 5/1 is cleared and joined, 6/1 has another ID and is skipped, 5/2 is locked and gives the
    // marker, 5/3 is cleared and joined after it, and 5/4 is locked but gives no second marker.
    const std::vector<SoulDataRecord::Mission> dictionary = {
        Entry(5, 0, "本編", {{L::ENGLISH, "Main"}, {L::FRENCH, "Principal"}}),
        Entry(5, 1, "その1", {{L::ENGLISH, "Part 1"}, {L::FRENCH, "Partie 1"}}, C::OPENING),
        Entry(6, 1, "よそ", {{L::ENGLISH, "Elsewhere"}}, C::OPENING),
        Entry(5, 2, "その2", {{L::ENGLISH, "Part 2"}, {L::FRENCH, "Partie 2"}}, C::IZUNA),
        Entry(5, 3, "その3", {{L::ENGLISH, "Part 3"}}, C::KAGARI),  // has no row at the French position
        Entry(5, 4, "その4", {{L::ENGLISH, "Part 4"}, {L::FRENCH, "Partie 4"}}, C::HIDUME),
        Entry(8, 0, "はち", {{L::ENGLISH, ""}}),
    };
    // OPENING and KAGARI are cleared, IZUNA and HIDUME are not. That puts a cleared part between
    // two locked ones, which shows that the first locked part does not end the story.
    const std::set<C> clearedCuts = {C::OPENING, C::KAGARI};
    // Progress is passed in as a function, so the lookup needs no game state. The lambda refers to
    // the local set, which outlives each call below.
    const WordLookup::ClearedTest cleared = [&](C cut) { return clearedCuts.contains(cut); };
    const std::string lockJa = "<color=\"#660000\">\n\n▼\n<EPISODE LOCKED></color>";
    // The words in the marker come from the table passed as the last argument, so French shows its
    // own text, while Japanese keeps the base text inside the same colour tags.
    const std::string lockFr = "<color=\"#660000\">\n\n▼\n<ÉPISODE VERROUILLÉ></color>";
    // The place of the language is taken from the entry asked for and then used as an index in the
    // sub-entries. French is second in 5/0, but 5/3 has only one row, so its Japanese story is
    // shown. Korean has no row in 5/0, and the result is then the Japanese story without any
    // parts.
    const struct {
        const char* why;
        ELANG lang;
        int id, sub;
        std::string expected;
    } cases[] = {
        {"Japanese: story, cleared parts, one marker", L::JAPANESE, 5, 0, "本編\n\nその1" + lockJa + "\n\nその3"},
        {"English by position", L::ENGLISH, 5, 0,
         "Main\n\nPart 1<color=\"#660000\">\n\n▼\n<EPISODE LOCKED></color>\n\nPart 3"},
        {"a sub-entry short of the position shows its Japanese story", L::FRENCH, 5, 0,
         "Principal\n\nPartie 1" + lockFr + "\n\nその3"},
        {"no row of the language: the Japanese story alone", L::KOREAN, 5, 0, "本編"},
        {"a sub-entry asked for lists itself too", L::JAPANESE, 5, 1, "その1\n\nその1" + lockJa + "\n\nその3"},
        {"an empty result falls back to the Japanese story", L::ENGLISH, 8, 0, "はち"},
        {"no entry", L::JAPANESE, 7, 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordLookup::DicStory(dictionary, c.lang, c.id, c.sub, cleared, Words()), c.expected) << c.why;
}

TEST(WordLookup, LocalisedTextEntriesComeFromTheWordTable) {
    const auto entries = WordLookup::LocalizerEntries(Words(), "ガード");
    // A language without a word still gets an entry, so a reader of the map finds the base text
    // there instead of a missing key.
    ASSERT_EQ(entries.size(), 11u);
    EXPECT_EQ(entries.at("ja"), "ガード");
    EXPECT_EQ(entries.at("en"), "Guard");
    EXPECT_EQ(entries.at("fr"), "Garde");
    EXPECT_EQ(entries.at("ko"), "ガード");  // no Korean word: the base text
}

// ---------------------------------------------------------------- fixed words

TEST(ChangeString, FixedJapaneseWords) {
    const CHANGE::ChangeString cs;
    using E = CharaData::EELEMNT;
    using W = CharaData::EWEAK;
    using M = MAIN::EquipMenu;
    EXPECT_EQ(cs.ElementString(E::NO), "なし");
    EXPECT_EQ(cs.ElementString(E::DARK), "やみ");
    // The space between the two characters is part of the word and has to stay.
    EXPECT_EQ(cs.ElementString(E::OTHER), "ど く");
    EXPECT_EQ(cs.ElementString(E::HEAL), "");
    // A value outside the enum gives an empty text here.
    EXPECT_EQ(cs.ElementString(static_cast<E>(42)), "");
    EXPECT_EQ(cs.EmenuString(M::SW), "ぶき");
    EXPECT_EQ(cs.EmenuString(M::SB5), "ソウルビット");
    EXPECT_EQ(cs.EmenuString(M::UT), "ウツワ");
    // The menu words treat an unknown value differently: they give "めいしょう" instead of an empty
    // text.
    EXPECT_EQ(cs.EmenuString(static_cast<M>(99)), "めいしょう");
    EXPECT_EQ(cs.WeakString(W::INVAILD), "むこう");
    EXPECT_EQ(cs.WeakString(W::HIGH_WEAK), "とてもよわい");
    EXPECT_EQ(cs.WeakString(W::NO), "");
}

// ---------------------------------------------------------------- the shipped table

TEST(ShippedWordTables, EveryShellTextHasAWordInEveryChosenLanguage) {
    auto tables = Resources::Load<WordTables>(WordTables::kPath);
    ASSERT_TRUE(tables);
    // Japanese is left out because it shows the base text and needs no word.
    const std::vector<ELANG> chosen = {L::ENGLISH, L::FRENCH,    L::CHINES_S, L::CHINES_T, L::KOREAN,
                                       L::DEUTSCH, L::BRAZILIAN, L::SPAINISH, L::HINDI,    L::ITALIAN};
    for (const char* text : {"<TAP TO START>", "SELECT DATA", "SAVE DATA", "NEW GAME", "SLOT", "DAY", "PLAY TIME",
                             "DELETE", "CANCEL", "さくじょするスロットをせんたくしてください", "<EPISODE LOCKED>"}) {
        int rows = 0;
        // The comparison counts as 0 or 1. Exactly one row is wanted, since the lookup stops at
        // the first match and would never read a second.
        for (const auto& row : tables->CCHANGEs) rows += row.BASEWORD == text;
        EXPECT_EQ(rows, 1) << text;
        for (ELANG lang : chosen) {
            const std::string word = WordLookup::Word(tables->CCHANGEs, lang, text);
            EXPECT_FALSE(word.empty()) << text << " in " << EnumName(lang);
            // A missing word comes back as the base text, not as an empty one, so only this
            // comparison detects it. English is exempt because most of these texts are English
            // already, and SLOT because it may stay the same in other languages. The string_view
            // makes the test compare characters, not pointers.
            if (lang != L::ENGLISH && std::string_view(text) != "SLOT") {
                EXPECT_NE(word, text) << text << " in " << EnumName(lang);
            }
        }
    }
}

}  // namespace
