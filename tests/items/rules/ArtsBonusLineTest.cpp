// The bonus line of an arts above level 1: power for damage and heal arts, effect for support arts (two forms).
#include <gtest/gtest.h>

#include "items/rules/ArtsBonusLine.h"

TEST(ArtsBonusLine, ByKindAndLevel) {
    const ITEM::WordFn word = [](std::string_view t) { return std::string(t); };
    struct Case {
        KIND kind;
        ESPID card;
        int value;
        float mag;
        int lv;
        const char* line;
    } cases[] = {
        {KIND::DMG, ESPID::XFIRE, 0, 2000, 1, ""},
        {KIND::DMG, ESPID::XFIRE, 0, 2000, 3, "\n[Lv3ボーナス:いりょく+20%]"},
        {KIND::HEAL, ESPID::HEAL, 0, 1500, 2, "\n[Lv2ボーナス:いりょく+7.5%]"},
        {KIND::DMG_DEBUFF, ESPID::VENOM, 0, 1000, 2, "\n[Lv2ボーナス:いりょく+5%]"},
        {KIND::BUF, ESPID::HIGHGURD, 30, 0, 2, "\n[Lv2ボーナス:こうか+3%]"},
        {KIND::BUF, ESPID::CHARGE, 25, 0, 3, "\n[LV3ボーナス:こうか+5%]"},
        {KIND::DEBUFF, ESPID::CHARGE, 25, 1000, 3, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ITEM::ArtsBonusLine(word, c.kind, c.card, c.value, c.mag, c.lv), c.line) << c.line;
}
