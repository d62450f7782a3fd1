// The rules of a battle card's buff panel, by a table of cases.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/rules/BuffPanelText.h"

namespace {

// Builds buff records by hand and checks the panel made from them, both its text and whether it is
// shown. The rate stays positive for a debuff too; the minus sign in the text comes from CATEGORY,
// so a DEF debuff of 15 reads -15%.
CharaData::BUFFDEBUFF Buff(ITEM::VALUTYPE kind, float rate, bool debuff = false) {
    CharaData::BUFFDEBUFF b;
    b.vALUTYPE = kind;
    b.RATE = rate;
    b.CATEGORY = debuff ? CharaData::EBUFFCATEGORY::DEBUFF : CharaData::EBUFFCATEGORY::BUFF;
    return b;
}

// Records of one stat are added up before the cap: TEC 90 + 60 makes 150 and shows as +100%, and
// PSY 25 - 25 makes 0 and gets no line.
TEST(BuffPanelText, LinesFollowTheStatOrderWithCapsAndMarks) {
    using VT = ITEM::VALUTYPE;
    // Labels go through the word lookup: the test's lookup brackets them so the calls show.
    auto word = [](std::string_view s) { return "[" + std::string(s) + "]"; };
    // An empty text has two meanings here. A dead member's panel is hidden, while buffs that
    // cancel out leave a shown panel with no lines; [NO DATA] appears only when there are no
    // records and no alternate form.
    const struct {
        const char* why;
        bool alive, alternate;
        std::vector<CharaData::BUFFDEBUFF> records;
        bool shown;
        std::string text;
    } cases[] = {
        {"no records", true, false, {}, true, "[NO DATA]"},
        {"dead", false, false, {Buff(VT::ATK, 20)}, false, ""},
        {"alternate form without records", true, true, {}, true, "[ALL]+"},
        {"alternate form first", true, true, {Buff(VT::DEF, 10)}, true, "[ALL]+\n[DEF]+10%"},
        {"stat order, debuffs negative",
         true,
         false,
         {Buff(VT::SPD, 5), Buff(VT::ATK, 20), Buff(VT::DEF, 15, true), Buff(VT::ELEMW_ATK, 30)},
         true,
         "[ATK]+20%\n[DEF]-15%\n[SPD]+5%\n[か ぜ]+30%"},
        {"buff and debuff cancel", true, false, {Buff(VT::PSY, 25), Buff(VT::PSY, 25, true)}, true, ""},
        {"capped at 100", true, false, {Buff(VT::TEC, 90), Buff(VT::TEC, 60)}, true, "[TEC]+100%"},
        {"capped at -100", true, false, {Buff(VT::ELEMH_ATK, 150, true)}, true, "[いやし]-100%"},
        {"halves round to even", true, false, {Buff(VT::ATK, 12.5f)}, true, "[ATK]+12%"},
        {"marks last, other kinds ignored",
         true,
         false,
         {Buff(VT::ANTI_ALT, 0), Buff(VT::HATE, 40), Buff(VT::ARTSMASTER, 0), Buff(VT::ELEMF_ATK, 10)},
         true,
         "[ほのお]+10%\n[ARTSMASTER]+\n[SOUL ERROR]"},
    };
    for (const auto& c : cases) {
        BuffPanel p = BuffPanelText(c.alive, c.alternate, c.records, word);
        EXPECT_EQ(p.shown, c.shown) << c.why;
        EXPECT_EQ(p.text, c.text) << c.why;
    }
}

}  // namespace
