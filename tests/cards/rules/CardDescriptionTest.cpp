// The description a card view shows: name table, art texts and the speed-type line.
#include <gtest/gtest.h>

#include <string>

#include "cards/rules/CardDescription.h"

namespace {

// Builds small card records and compares the whole text CardDescription returns for them, line
// breaks included. Copy supplies the record, and Same or Marked serves as the word lookup passed
// in.
SoulPanel Copy(ESPID kind, ESPTYPE type, KIND what = KIND::DMG) {
    SoulPanel d;
    d.SPID = kind;
    d.SPTYPE = type;
    d.KIND = what;
    d.NAME = "Art";
    return d;
}

std::string Same(std::string_view s) { return std::string(s); }
// The brackets show what goes through the lookup: in the SLASH row the type prefix and the kind
// name come back as two pieces, and the line breaks between the parts stay outside.
std::string Marked(std::string_view s) { return "[" + std::string(s) + "]"; }

TEST(CardDescription, Texts) {
    struct Case {
        const char* why;
        SoulPanel data;
        bool unionCard;
        WordLookupFn word;
        std::string want;
    };
    // The layout is name, blank line, text, line break, type line. The breaks stay when name and
    // text are empty, hence the three in a row for BLAZE.
    const Case cases[] = {
        {"a QUICK SLASH, each part looked up", Copy(ESPID::SLASH, ESPTYPE::QUICK), false, Marked,
         "[クイック][スラッシュ]\n\n[むぞくせいのざんげきをはなつ\n(えいきょうするステータス:ATKとSPD)]\n"
         "[いりょく:ちいさい/バーストこうか:おおきい]"},
        {"a DIRTY card has two type lines", Copy(ESPID::PUNCH, ESPTYPE::DIRTY), false, Same,
         "ダーティパンチ\n\nむぞくせいのだげきをはなつ\n(えいきょうするステータス:ATKとSPD)\n"
         "いりょく:ややちいさい/バーストこうか:ちいさい\nかくりつでステータスをダウンさせる"},
        {"a buff has no type line", Copy(ESPID::SAVE, ESPTYPE::HEAVY, KIND::BUF), false, Same,
         "セイブ\n\nのうりょくをたかめる(DEFをアップ)\n"},
        {"a kind outside the table", Copy(ESPID::BLAZE, ESPTYPE::NORMAL), false, Same,
         "\n\n\nいりょく:ふつう/バーストこうか:ふつう"},
        {"an art with its own text", Copy(ESPID::ALT_HELLDIVE, ESPTYPE::QUICK), true, Same,
         "Art\n\n6HITのむぞくせいのしとつをはなち\n540%のダメージをあたえる\n"},
        {"another art reads its item", Copy(ESPID::ALT_G01, ESPTYPE::NORMAL), true, Same, "Art\n\nfrom the item\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(CardDescription(c.data, c.unionCard, c.word, "from the item"), c.want);
    }
}

}  // namespace
