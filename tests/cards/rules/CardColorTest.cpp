// The colour behind a card by selection and sort of card.
#include <gtest/gtest.h>

#include "cards/rules/CardColor.h"

namespace {

// Runs a table of selection, art flag, stat class and kind through CardBackingColor, then checks
// CardDeathColor twice outside the table. Neighbouring rows differ in few inputs, so a failing row
// points at the rule that decides: when selected, BGURD with DEF takes the guard colour, while
// GURD with the same class falls back to the plain selected one.
TEST(CardColor, BackingColours) {
    struct Case {
        const char* why;
        bool selected, unionCard;
        ESPSTATUS status;
        ESPID kind;
        Color want;
    };
    const Case cases[] = {
        {"selected art", true, true, ESPSTATUS::OTD, ESPID::SLASH, {0.9f, 0.1f, 0.6f, 1}},
        {"selected bad status", true, false, ESPSTATUS::OTD, ESPID::DPOISON, {0.8f, 0.1f, 1, 1}},
        {"selected standing guard", true, false, ESPSTATUS::DEF, ESPID::BGURD, {0, 0.6f, 1, 1}},
        {"selected plain", true, false, ESPSTATUS::ATK, ESPID::PUNCH, {1, 0.84f, 0, 1}},
        {"a guard before use is a plain card", true, false, ESPSTATUS::DEF, ESPID::GURD, {1, 0.84f, 0, 1}},
        {"unselected bad status", false, false, ESPSTATUS::OTD, ESPID::DPOISON, {0.3f, 0.1f, 1, 0.5f}},
        {"unselected standing guard", false, false, ESPSTATUS::DEF, ESPID::BMIRAGE, {0.3f, 0.1f, 1, 0.5f}},
        {"BDODGE2 is no standing guard", false, false, ESPSTATUS::DEF, ESPID::BDODGE2, {0.09f, 0.07f, 0, 1}},
        {"unselected art is plain", false, true, ESPSTATUS::ATK, ESPID::SLASH, {0.09f, 0.07f, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(CardBackingColor(c.selected, c.unionCard, c.status, c.kind), c.want);
    }
    // The two calls differ only in the first argument. With false the result equals the table's
    // "selected plain" row, whose four inputs are the remaining arguments here.
    EXPECT_EQ(CardDeathColor(true, true, false, ESPSTATUS::ATK, ESPID::PUNCH), Color(0.4f, 0.3f, 0.5f, 0.2f));
    EXPECT_EQ(CardDeathColor(false, true, false, ESPSTATUS::ATK, ESPID::PUNCH), Color(1, 0.84f, 0, 1));
}

}  // namespace
