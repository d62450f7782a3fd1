// Hand slot positions and popup sizes by language.
#include <gtest/gtest.h>

#include "cards/rules/CardPlacement.h"

namespace {

// Pins the layout numbers of the hand and its popups: slot positions for both sides, font size and
// width by language, and the start point of a popup. Party slots lie 100 apart around 0, enemy
// slots 16 apart from -190, so enemy slot 4 is at -190 + 4 * 16 = -126.
TEST(CardPlacement, FiveCardHands) {
    const float party[] = {-200, -100, 0, 100, 200};
    const float enemy[] = {-190, -174, -158, -142, -126};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(PartySlotX(i), party[i]);
        EXPECT_EQ(EnemySlotX(i), enemy[i]);
    }
}

TEST(CardPlacement, PopupSizesByLanguage) {
    struct Case {
        ELANG lang;
        PopupStyle card, levelUp, deck;
    };
    // French, Hindi and Italian shrink the card and deck popups to 26 but keep 36 for the
    // level-up, which gets more width instead. The bare number 12 expects the Japanese sizes.
    const Case cases[] = {
        {ELANG::JAPANESE, {36, 17}, {36, 17}, {36, 15}},        {ELANG::ENGLISH, {36, 17}, {36, 17}, {36, 15}},
        {ELANG::FRENCH, {26, 20}, {36, 25}, {26, 20}},          {ELANG::HINDI, {26, 20}, {36, 25}, {26, 20}},
        {ELANG::RUSSIAN, {36, 17}, {36, 17}, {36, 15}},         {ELANG::ITALIAN, {26, 20}, {36, 25}, {26, 20}},
        {static_cast<ELANG>(12), {36, 17}, {36, 17}, {36, 15}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.lang));
        EXPECT_EQ(CardPopupStyle(c.lang).fontSize, c.card.fontSize);
        EXPECT_EQ(CardPopupStyle(c.lang).width, c.card.width);
        EXPECT_EQ(CardLevelUpStyle(c.lang).fontSize, c.levelUp.fontSize);
        EXPECT_EQ(CardLevelUpStyle(c.lang).width, c.levelUp.width);
        EXPECT_EQ(DeckPopupStyle(c.lang).fontSize, c.deck.fontSize);
        EXPECT_EQ(DeckPopupStyle(c.lang).width, c.deck.width);
    }
}

// The length counts characters, not bytes: the four kana take 4 * 6 = 24, so x is 100 - 24 = 76.
TEST(CardPlacement, PopupsStartLeftByTheirLength) {
    // A four-character name pops 24 units left; five characters 30 left, 30 up, 100 nearer.
    EXPECT_EQ(PopupPosition({100, 50, 0}, "どくどく", 0), Vector3(76, 50, -100));
    EXPECT_EQ(PopupPosition({0, 0, 10}, "HP+10", 30), Vector3(-30, 30, -90));
}

}  // namespace
