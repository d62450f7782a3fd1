// Which hand cards an ability marks for a change or a pick, and which a cure reaches.
#include "items/rules/CardChoiceRules.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using K = ESPID;
using ABI = ITEM::ESOULABITYPE;
using V = ITEM::VALUTYPE;

// The default id 4100 is none of the ids with a rule of their own, so such an ability is judged by
// its kind and conditions. An empty `before` means the ability has no list of kinds.
ITEM::ItemData Ability(ABI kind, std::vector<ESPID> before = {}, ESPID after = K::SLASH, int id = 4100) {
    ITEM::ItemData i;
    i.ITEMID = id;
    i.SOULABILITY.ESOULABITYPE = kind;
    i.SOULABILITY.CHANGE_BEFOREs = std::move(before);
    i.SOULABILITY.CHANGE_AFTER = after;
    return i;
}

// PUNCH differs from the default new kind SLASH, so a plain card isn't turned away for already
// being what it would become.
HandCard Plain(ESPID kind = K::PUNCH) {
    HandCard c;
    c.kind = kind;
    return c;
}
// Category and status are both set, because a debuff card whose status isn't OTD is treated
// differently: ANTI_ALL leaves it alone.
HandCard Debuff(ESPID kind = K::DPOISON) {
    HandCard c = Plain(kind);
    c.category = KIND::DEBUFF;
    c.status = ESPSTATUS::OTD;
    return c;
}
// Takes the card by value and returns the copy, so calls can be nested to set several flags, and
// shared cards stay as they were.
HandCard With(HandCard c, bool HandCard::*flag) {
    c.*flag = true;
    return c;
}
// The count decides whether REINFORCE may act: a guard of 1 is marked, a guard of 2 is not.
HandCard Guard(int count) {
    HandCard c = Plain(K::GURD);
    c.guard = true;
    c.guardCount = count;
    return c;
}

TEST(CardChoiceRules, APickMarksOnlyTheCardsItsKindMayActOn) {
    struct Case {
        const char* name;
        // The same card can get a different answer by chooser: a union card is skipped by ChoiceSB
        // and taken by ChoiceSBOther.
        Chooser chooser;
        ITEM::ItemData ability;
        HandCard card;
        bool marked;
    };
    const HandCard wake = Plain(K::WAKE);
    const HandCard withRange = With(Plain(), &HandCard::range);
    // Most rows change one property of a card that would otherwise be marked. The rows for 4571
    // and 4551 show that the id goes before the general rules: 4571 takes a card that is both
    // petrified and in the alternate form, though REMOVE refuses petrified cards and a pick skips
    // the alternate form.
    const Case cases[] = {
        {"range on a plain card", Chooser::ChoiceSB, Ability(ABI::RANGE), Plain(), true},
        {"range on a card with range", Chooser::ChoiceSB, Ability(ABI::RANGE), withRange, false},
        {"range on WAKE", Chooser::ChoiceSB, Ability(ABI::RANGE), wake, false},
        {"own pick skips the alternate form", Chooser::ChoiceSB, Ability(ABI::RANGE),
         With(Plain(), &HandCard::alternate), false},
        {"own pick skips union cards", Chooser::ChoiceSB, Ability(ABI::RANGE), With(Plain(), &HandCard::unionCard),
         false},
        {"a pick among every member takes union cards", Chooser::ChoiceSBOther, Ability(ABI::RANGE),
         With(Plain(), &HandCard::unionCard), true},
        {"a pick among every member skips the alternate form", Chooser::ChoiceSBOther, Ability(ABI::RANGE),
         With(Plain(), &HandCard::alternate), false},
        {"the end marker never", Chooser::ChoiceSBOther, Ability(ABI::RANGE), Plain(K::END), false},
        {"debuff removal on a bad-status card", Chooser::ChoiceSB, Ability(ABI::REMOVE_DEBUFF), Debuff(), true},
        {"debuff removal on a plain card", Chooser::ChoiceSB, Ability(ABI::REMOVE_DEBUFF), Plain(), false},
        {"replace on a plain card", Chooser::ChoiceSB, Ability(ABI::REPLACE), Plain(), true},
        {"replace on a darkened card", Chooser::ChoiceSB, Ability(ABI::REPLACE), With(Plain(), &HandCard::dark), false},
        {"replace on a card already of the new kind", Chooser::ChoiceSB, Ability(ABI::REPLACE), Plain(K::SLASH), false},
        {"remove on a petrified card", Chooser::ChoiceSB, Ability(ABI::REMOVE), With(Plain(), &HandCard::petro), false},
        {"remove on a bad-status card", Chooser::ChoiceSB, Ability(ABI::REMOVE), Debuff(), false},
        {"an action point for a plain card", Chooser::ChoiceSB, Ability(ABI::REPLACE_AP), Plain(), true},
        {"reinforce a guard of 1", Chooser::ChoiceSBOther, Ability(ABI::REINFORCE), Guard(1), true},
        {"reinforce a guard of 2", Chooser::ChoiceSBOther, Ability(ABI::REINFORCE), Guard(2), false},
        {"reinforce a plain card", Chooser::ChoiceSBOther, Ability(ABI::REINFORCE), Plain(), false},
        {"reinforce a darkened guard", Chooser::ChoiceSBOther, Ability(ABI::REINFORCE), With(Guard(1), &HandCard::dark),
         false},
        {"a list keeps other kinds out", Chooser::ChoiceSB, Ability(ABI::RANGE, {K::KICK}), Plain(K::PUNCH), false},
        {"a list lets its kinds in", Chooser::ChoiceSB, Ability(ABI::RANGE, {K::KICK}), Plain(K::KICK), true},
        {"4571 takes exactly petrified cards", Chooser::ChoiceSBOther, Ability(ABI::REMOVE, {}, K::SLASH, 4571),
         With(With(Plain(), &HandCard::petro), &HandCard::alternate), true},
        {"4571 leaves plain cards", Chooser::ChoiceSBOther, Ability(ABI::REMOVE, {}, K::SLASH, 4571), Plain(), false},
        {"4551 takes exactly darkened cards", Chooser::ChoiceSBOther, Ability(ABI::REMOVE, {}, K::SLASH, 4551),
         With(Plain(), &HandCard::dark), true},
    };
    // EXPECT lets the loop go on after a failure, so one run reports each wrong row by its name.
    for (const auto& c : cases) EXPECT_EQ(CardQualifies(c.chooser, c.ability, c.card), c.marked) << c.name;
}

TEST(CardChoiceRules, ConditionsOnStatusElementAndCrushNarrowThePick) {
    ITEM::ItemData a = Ability(ABI::RANGE);
    // A condition is a flag with a value, and the value counts only while its flag is set. With
    // the element alone, the FLAME card passes and the plain one doesn't.
    a.SOULABILITY.FLG_ELEMENT = true;
    a.SOULABILITY.CONDITIONS_ELEMENT = CharaData::EELEMNT::FLAME;
    HandCard fire = Plain(K::HEAT);
    fire.element = CharaData::EELEMNT::FLAME;
    EXPECT_TRUE(CardQualifies(Chooser::ChoiceSB, a, fire));
    EXPECT_FALSE(CardQualifies(Chooser::ChoiceSB, a, Plain()));
    a.SOULABILITY.FLG_STATUS = true;
    a.SOULABILITY.CONDITIONS_ESPSTATUS = ESPSTATUS::PSY;
    // The card that passed a moment ago now fails, because its element still fits but its status
    // has not been set to PSY.
    EXPECT_FALSE(CardQualifies(Chooser::ChoiceSB, a, fire)) << "every condition must hold";
    a.SOULABILITY.FLG_CRUSH = true;
    a.SOULABILITY.CONDITIONS_CRUSH = CharaData::ECRUSH::SLASH;
    // The card gets the status and the crush together, so that all three conditions hold at once.
    fire.status = ESPSTATUS::PSY;
    fire.crush = CharaData::ECRUSH::SLASH;
    EXPECT_TRUE(CardQualifies(Chooser::ChoiceSB, a, fire));
}

TEST(CardChoiceRules, AChangeOfKindGoesByItsListWhenItHasOne) {
    // With a list, the kind decides: the darkened PUNCH passes and the unflagged KICK doesn't.
    const ITEM::ItemData listed = Ability(ABI::CHANGE, {K::PUNCH}, K::SLASH);
    EXPECT_TRUE(CardQualifies(Chooser::ChangeSB, listed, With(Plain(K::PUNCH), &HandCard::dark)))
        << "darkened cards of a listed kind change too";
    EXPECT_FALSE(CardQualifies(Chooser::ChangeSB, listed, Plain(K::KICK)));
    // The new kind is SLASH as well, so this card would change into itself. Being listed is
    // enough, whereas the ability without a list below refuses the same card.
    EXPECT_TRUE(CardQualifies(Chooser::ChangeSB, Ability(ABI::CHANGE, {K::SLASH}, K::SLASH), Plain(K::SLASH)))
        << "a card of the new kind qualifies through the list";

    // Without a list the exclusions take over: the new kind itself, bad-status cards, petrified
    // cards and union cards are each refused, and a plain KICK is the control that passes.
    const ITEM::ItemData any = Ability(ABI::CHANGE, {}, K::SLASH);
    EXPECT_TRUE(CardQualifies(Chooser::ChangeSB, any, Plain(K::KICK)));
    EXPECT_FALSE(CardQualifies(Chooser::ChangeSB, any, Plain(K::SLASH)));
    EXPECT_FALSE(CardQualifies(Chooser::ChangeSB, any, Debuff()));
    EXPECT_FALSE(CardQualifies(Chooser::ChangeSB, any, With(Plain(K::KICK), &HandCard::petro)));
    EXPECT_FALSE(CardQualifies(Chooser::ChangeSB, any, With(Plain(K::KICK), &HandCard::unionCard)));

    // Changing every card at once skips only what can't change.
    EXPECT_TRUE(ChangedByAll(Plain(K::SLASH)));
    // ChangedByAll gets no ability and so can't know the new kind, which is why a SLASH card
    // passed above. The failure text names only the kind, so the four flagged cards all print
    // alike.
    for (const HandCard& c : {Debuff(), With(Plain(), &HandCard::dark), With(Plain(), &HandCard::petro),
                              With(Plain(), &HandCard::alternate), With(Plain(), &HandCard::unionCard), Plain(K::END)})
        EXPECT_FALSE(ChangedByAll(c)) << EnumName(c.kind);
}

TEST(CardChoiceRules, EachCureReachesItsOwnCards) {
    struct Case {
        V cure;
        HandCard card;
        bool reached;
    };
    // Same kind and category as the card ANTI_BOM reaches, but with the status ATK. ANTI_ALL must
    // leave it, which shows that it goes by the status and not by the category.
    HandCard debuffAtk = Debuff(K::DBOM);
    debuffAtk.status = ESPSTATUS::ATK;
    // The poison, burn, frost, shock, worm and bomb cures are each paired with one card kind,
    // while ANTI_PETRO and ANTI_DARK go by a flag on a card of any kind. ANTI_ALL covers both
    // sorts, and neither a plain card nor the end marker is reached.
    const Case cases[] = {
        {V::ANTI_POISON, Debuff(K::DPOISON), true},
        {V::ANTI_POISON, Debuff(K::DYAKEDO), false},
        {V::ANTI_BURN, Debuff(K::DYAKEDO), true},
        {V::ANTI_FROZN, Debuff(K::DTOKETSU), true},
        {V::ANTI_SHOK, Debuff(K::DKANDEN), true},
        {V::ANTI_WARM, Debuff(K::DSOULWORM), true},
        {V::ANTI_BOM, Debuff(K::DBOM), true},
        {V::ANTI_BOM, Plain(), false},
        {V::ANTI_PETRO, With(Plain(), &HandCard::petro), true},
        {V::ANTI_PETRO, With(Plain(), &HandCard::dark), false},
        {V::ANTI_DARK, With(Plain(), &HandCard::dark), true},
        {V::ANTI_ALL, With(Plain(), &HandCard::petro), true},
        {V::ANTI_ALL, With(Plain(), &HandCard::dark), true},
        {V::ANTI_ALL, Debuff(K::DPOISON), true},
        {V::ANTI_ALL, debuffAtk, false},
        {V::ANTI_ALL, Plain(), false},
        {V::ANTI_ALL, Plain(K::END), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CureReaches(c.cure, c.card), c.reached) << EnumName(c.cure) << " on " << EnumName(c.card.kind);

    // The state cures without a card side are dealt out like any other effect.
    for (V cure : {V::ANTI_DEATH, V::ANTI_OIL, V::ANTI_STATUS, V::HP}) EXPECT_FALSE(IsCardCure(cure)) << EnumName(cure);
    // The other side of the split: these cures act on cards, so the check must tell them from
    // effects such as HP.
    for (V cure : {V::ANTI_POISON, V::ANTI_DARK, V::ANTI_PETRO, V::ANTI_BOM, V::ANTI_ALL})
        EXPECT_TRUE(IsCardCure(cure)) << EnumName(cure);
}

}  // namespace
