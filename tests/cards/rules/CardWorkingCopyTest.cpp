// How a card's working copy combines its kind's record with the deck entry's overrides and an item's change.
#include <gtest/gtest.h>

#include "cards/rules/CardWorkingCopy.h"

namespace {

// Feeds FillWorkingCopy a kind's record and a deck entry's overrides, then checks both the working
// copy it fills and the overrides it may write back. Record gives each of the three effect lists
// one step with its own name, so the step found in Data.FXs tells which list was chosen. The speed
// type picks that list and the suffix of ACT together: QUICK gives ATTACKQ and "quick", HEAVY
// gives ATTACKH and "heavy", NORMAL leaves both plain.
FX Step(const char* effect) {
    FX fx;
    fx.Effect = effect;
    return fx;
}

SoulPanel Record(ESPID kind, KIND what = KIND::DMG) {
    SoulPanel r;
    r.SPID = kind;
    r.KIND = what;
    r.ACT = "ATTACK";
    r.FXs = {Step("plain")};
    r.FXQUICKs = {Step("quick")};
    r.FXHEAVYs = {Step("heavy")};
    // An odd value shows the rounding: the halved ability card expects 4, not 4.5 or 5.
    r.VALUE = 9;
    r.SPTYPE = ESPTYPE::NORMAL;
    return r;
}

TEST(CardWorkingCopy, OverrideRules) {
    struct Case {
        const char* why;
        SoulPanel record;
        CardOverrides card;  // before the copy
        bool owchange, abiflg;
        // Has to be in Data before the call. In the row that changes into another kind, the entry
        // sets no speed type, yet QUICK comes out, so it is taken from here.
        ESPTYPE priorType;  // the copy's speed type before an item's change
        ESPTYPE type;       // Data.SPTYPE after
        const char* act;
        const char* fx;
        bool range, wise, self;
        int value;
    };
    auto quickRange = CardOverrides{};
    quickRange.eSPID = ESPID::SLASH;
    quickRange.OwSPTYPE = ESPTYPE::QUICK;
    quickRange.OWRange = true;
    auto heavyBuff = CardOverrides{};
    heavyBuff.eSPID = ESPID::SAVE;
    heavyBuff.OwSPTYPE = ESPTYPE::HEAVY;
    // Data.SPTYPE still becomes QUICK for this entry while ACT and the effects stay plain, so the
    // type alone does not tell which effect list a card plays.
    auto unionQuick = CardOverrides{};
    unionQuick.eSPID = ESPID::SLASH;
    unionQuick.OwSPTYPE = ESPTYPE::QUICK;
    unionQuick.blnUNION = true;
    // The override and the copy's earlier type both say QUICK in this row, and NORMAL must still
    // win.
    auto toHeal = CardOverrides{};
    toHeal.eSPID = ESPID::HEAL;
    toHeal.OwSPTYPE = ESPTYPE::QUICK;
    auto toOther = CardOverrides{};
    toOther.eSPID = ESPID::KICK;
    auto toOnlyNormal = toOther;
    // The entry is the same as for the plain change into KICK; only the record differs. ONLYNORMAL
    // lets the record's HEAVY replace the earlier QUICK, where the other row keeps QUICK.
    SoulPanel onlyNormal = Record(ESPID::KICK);
    onlyNormal.ONLYNORMAL = true;
    onlyNormal.SPTYPE = ESPTYPE::HEAVY;
    // The entry leaves its own range override unset, so the true expected in Data.Range can only
    // come from this record.
    SoulPanel rangedKick = Record(ESPID::KICK);
    rangedKick.Range = true;
    auto abiTarget = CardOverrides{};
    abiTarget.eSPID = ESPID::TARGET;

    const Case cases[] = {
        {"a QUICK entry that says RANGE", Record(ESPID::SLASH), quickRange, false, false, ESPTYPE::NORMAL,
         ESPTYPE::QUICK, "ATTACKQ", "quick", true, false, false, 9},
        {"a buff dealt from a HEAVY entry plays NORMAL", Record(ESPID::SAVE, KIND::BUF), heavyBuff, false, false,
         ESPTYPE::NORMAL, ESPTYPE::NORMAL, "ATTACK", "plain", false, false, false, 9},
        {"an art card takes no suffix", Record(ESPID::SLASH), unionQuick, false, false, ESPTYPE::NORMAL, ESPTYPE::QUICK,
         "ATTACK", "plain", false, false, false, 9},
        {"changed into HEAL 228 becomes NORMAL", Record(ESPID::HEAL, KIND::HEAL), toHeal, true, false, ESPTYPE::QUICK,
         ESPTYPE::NORMAL, "ATTACK", "plain", false, false, false, 9},
        {"changed into an ONLYNORMAL kind takes its type", onlyNormal, toOnlyNormal, true, false, ESPTYPE::QUICK,
         ESPTYPE::HEAVY, "ATTACKH", "heavy", false, false, false, 9},
        {"changed into another kind keeps its type", Record(ESPID::KICK), toOther, true, false, ESPTYPE::QUICK,
         ESPTYPE::QUICK, "ATTACKQ", "quick", false, false, false, 9},
        {"an item's change takes the new kind's targets", rangedKick, toOther, true, false, ESPTYPE::NORMAL,
         ESPTYPE::NORMAL, "ATTACK", "plain", true, false, false, 9},
        {"a replacing item halves an ability value card", Record(ESPID::TARGET), abiTarget, false, true,
         ESPTYPE::NORMAL, ESPTYPE::NORMAL, "ATTACK", "plain", false, false, false, 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        // FillWorkingCopy can write to the overrides, so it gets a copy and the table stays
        // constant.
        CardOverrides card = c.card;
        SoulPanel Data;
        Data.SPTYPE = c.priorType;
        FillWorkingCopy(c.record, "name", c.owchange, c.abiflg, card, Data);
        EXPECT_EQ(Data.SPTYPE, c.type);
        EXPECT_EQ(Data.ACT, c.act);
        // Stops here on a wrong size because the next line indexes the list. One step also shows
        // that the chosen list replaces the plain one; appended to it, there would be two.
        ASSERT_EQ(Data.FXs.size(), 1u);
        EXPECT_EQ(Data.FXs[0].Effect, c.fx);
        EXPECT_EQ(Data.Range, c.range);
        EXPECT_EQ(Data.Wise, c.wise);
        EXPECT_EQ(Data.Self, c.self);
        EXPECT_EQ(Data.VALUE, c.value);
        EXPECT_EQ(Data.NAME, "name");
        // After an item's change the overrides must agree with the new copy, for instance OWRange
        // turning true for the ranged KICK.
        if (c.owchange) {
            EXPECT_EQ(card.OwSPTYPE, Data.SPTYPE) << "an item's change resets the overrides";
            EXPECT_EQ(card.OWRange, Data.Range);
        }
    }
}

TEST(CardWorkingCopy, TargetOverridesOnlyAddAndLevelComesFromTheEntry) {
    SoulPanel r = Record(ESPID::HEAT);
    r.Self = true;
    r.LV = 7;
    CardOverrides card;
    card.eSPID = ESPID::HEAT;
    // The level is replaced, 3 over the record's 7, whereas the target flags are combined: Self
    // from the record and Wise from the entry both end up set.
    card.OwLv = 3;
    card.OWWise = true;
    SoulPanel Data;
    FillWorkingCopy(r, "", false, false, card, Data);
    EXPECT_TRUE(Data.Wise);
    EXPECT_TRUE(Data.Self) << "an override never clears the record's own target flag";
    EXPECT_EQ(Data.LV, 3);
}

TEST(CardWorkingCopy, PartyCardsOfUnionKindsBecomeArtCards) {
    SoulPanel r = Record(ESPID::ALT_HELLDIVE);
    r.UNIONFLG = true;
    // Only BcharaFLG differs between the passes. It decides blnUNION, while ALT_FLG is set on
    // either side. Each pass needs fresh overrides because the call writes both flags into them.
    for (bool party : {true, false}) {
        CardOverrides card;
        card.eSPID = ESPID::ALT_HELLDIVE;
        card.BcharaFLG = party;
        SoulPanel Data;
        FillWorkingCopy(r, "", false, false, card, Data);
        EXPECT_EQ(card.blnUNION, party);
        EXPECT_TRUE(card.ALT_FLG);
    }
}

}  // namespace
