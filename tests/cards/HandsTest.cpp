// The director's hands on a battle table: first hands, refills, the forced bad-status card, end markers,
// enemy draws, and the deck widget's paid reload.
#include <gtest/gtest.h>

#include <algorithm>

#include "battle/CSBonus.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "tests/cards/CardTable.h"

namespace {

using K = ESPID;

// Plays the director's dealing, refilling, clearing and reloading of hands on a table built by the
// CardTable fixture. A test adds members or enemies with a known deck, calls the director through
// bm, runs the engine so that the timed deals can finish, and then reads the hand from SPPREFABs
// and the draw pile from TMPDECKs. Cards leave the pile in deck order, which is why the expected
// hands can be written out. Members are addressed by the order in which they were added, so index
// 0 is the first one.
class Hands : public CardTable {};

TEST_F(Hands, FirstHandIsDealtIntoTheSlotsAndInputReopensAfterTheWait) {
    // Seven cards against a first hand of five: the last two must stay in the pile, which the deck
    // widget shows as x02.
    auto member = AddMember(Deck({K::PUNCH, K::KICK, K::SLASH, K::HEAT, K::SHOT, K::ICE, K::GURD}));
    // Locking first makes the final check on interactable meaningful: the input has to be reopened
    // by the deal.
    bm->SceneLock();
    bm->FirstReciveHand(0.2f, 500);
    // Stops in the middle of the deal, before all five cards can have arrived.
    engine.RunSeconds(0.1f);
    EXPECT_LT(member->SPPREFABs.size(), 5u) << "cards arrive one after another";
    engine.RunSeconds(1);

    EXPECT_EQ(Kinds(member), (std::vector<ESPID>{K::PUNCH, K::KICK, K::SLASH, K::HEAT, K::SHOT}));
    EXPECT_EQ(Slots(member), (std::vector<int>{0, 1, 2, 3, 4}));
    for (int i = 0; i < 5; ++i) {
        auto card = Card(member, i);
        // Party slots lie 100 apart from -200, so slot 0 is at -200, slot 2 at 0 and slot 4 at
        // 200.
        EXPECT_FLOAT_EQ(card->transform()->localPosition.x, -200.0f + 100.0f * static_cast<float>(i));
        EXPECT_TRUE(card->GetComponent<EventTrigger>()->enabled()) << "the input release arms the cards";
        EXPECT_EQ(card->Data.SPID, card->eSPID);
        EXPECT_FALSE(card->Data.NAME.empty());
    }
    EXPECT_EQ(member->TMPDECKs.size(), 2u);
    EXPECT_EQ(Bcui(0)->UiINFO->text, "x02");
    EXPECT_FALSE(Bcui(0)->RELOADFLG);
    EXPECT_TRUE(bm->SceneCanvas->GetComponent<CanvasGroup>()->interactable);
}

TEST_F(Hands, AShortPileGivesWhatItHasAndThePrompt) {
    // Three cards cannot fill a hand of five, so the deal uses up the pile, and the empty pile
    // brings up the reload prompt.
    auto member = AddMember(Deck({K::PUNCH, K::KICK, K::SLASH}));
    bm->FirstReciveHand(0.2f, 500);
    engine.RunSeconds(1);
    EXPECT_EQ(member->SPPREFABs.size(), 3u);
    EXPECT_TRUE(Bcui(0)->RELOADFLG);
    EXPECT_TRUE(Bcui(0)->TOUCHRELOADFX->activeSelf());
}

TEST_F(Hands, EnvironmentCardsLieOnTopAndTheFirstIsForced) {
    auto burnt = AddMember(Deck({K::PUNCH, K::KICK, K::SLASH, K::HEAT, K::SHOT, K::ICE}));
    auto spared = AddMember(Deck({K::PUNCH, K::KICK, K::SLASH, K::HEAT, K::SHOT, K::ICE}));
    auto shocked = AddMember(Deck({K::PUNCH, K::KICK, K::SLASH, K::HEAT, K::SHOT, K::ICE}));
    // The count says how many environment cards come before the pile: two here, so three of the
    // five slots are left for PUNCH, KICK and SLASH.
    burnt->ADD_AWAKEDEBUFF = 2;
    spared->ADD_AWAKEDEBUFF = 1;
    // Apart from this armour, spared and shocked are set up alike, so the difference between their
    // hands comes from the item.
    spared->charaData->ARMOR_A.ITEMID = 2007;
    shocked->ADD_AWAKEDEBUFF = 1;
    // 504 is the number of DKANDEN, the card laid on top of the hands. The tests that pass 500
    // leave ADD_AWAKEDEBUFF alone and get no such card.
    bm->FirstReciveHand(0.2f, 504);
    engine.RunSeconds(1.5f);

    EXPECT_EQ(Kinds(burnt), (std::vector<ESPID>{K::DKANDEN, K::DKANDEN, K::PUNCH, K::KICK, K::SLASH}));
    EXPECT_EQ(Kinds(spared), (std::vector<ESPID>{K::PUNCH, K::KICK, K::SLASH, K::HEAT, K::SHOT}))
        << "the armour keeps the shock off its wearer";
    EXPECT_EQ(Kinds(shocked)[0], K::DKANDEN);
    // The count is used up by the deal even for the member whose armour kept the card away, so it
    // cannot carry over to a later hand.
    for (const auto& s : {burnt, spared, shocked}) EXPECT_EQ(s->ADD_AWAKEDEBUFF, 0);

    auto forced = Card(burnt, 0);
    EXPECT_TRUE(forced->blnSelect);
    EXPECT_TRUE(forced->DEBUFF_LOCK);
    EXPECT_EQ(forced->SBTYPEBACK->GetComponent<Image>()->color, Color(1, 0, 0.2f, 1));
    EXPECT_FALSE(Card(burnt, 1)->blnSelect) << "only the first slot is forced";
    EXPECT_FALSE(Card(spared, 0)->blnSelect);
    auto popups = GameObject::FindObjectsOfType<CSBonus>(true);
    EXPECT_TRUE(std::any_of(popups.begin(), popups.end(), [](const Ref<CSBonus>& b) {
        return b->PopupString == "DANGER!";
    })) << "the warning pops over the forced card";

    EXPECT_EQ(GameObject::CountWithTag("Banner", true), 1) << "one banner after all members";
}

TEST_F(Hands, ForcedCardsAreNotForcedTwiceAndPetrifiedOnesStayPetrified) {
    // Here the bad-status cards are part of the decks, so they reach their slots by the normal
    // draw: slot 0 for the first member and slot 1 for the second.
    auto member = AddMember(Deck({K::DPOISON, K::PUNCH}));
    auto second = AddMember(Deck({K::PUNCH, K::DPOISON}));
    auto stone = AddMember(Deck({K::PUNCH, K::KICK}));
    bm->FirstReciveHand(0.2f, 500);
    engine.RunSeconds(1);
    // The deal has already forced this card. Without that, the repeated call below would be a
    // first forcing and prove nothing about locked cards.
    ASSERT_TRUE(Card(member, 0)->blnSelect);
    bm->ForceDEBUFF(bm->BCHARs[0]);
    EXPECT_TRUE(Card(member, 0)->blnSelect) << "a locked card is not touched again";
    EXPECT_FALSE(Card(second, 1)->blnSelect) << "a bad-status card in slot 1 waits";

    Card(stone, 0)->SetPETRO(true);  // petrified: its selection uses no action point
    // Index 2 is the third member added. Its slot 0 holds a plain PUNCH, which shows that a
    // petrified card is forced without being of a bad-status kind.
    bm->ForceDEBUFF(bm->BCHARs[2]);
    EXPECT_TRUE(Card(stone, 0)->blnSelect);
    EXPECT_TRUE(Card(stone, 0)->PETRO_FLG);
    EXPECT_TRUE(Card(stone, 0)->DEBUFF_LOCK);
}

TEST_F(Hands, TurnEndClearsUsedCardsAndEndMarkersThenRefillsToMaxHand) {
    auto member = AddMember(Deck({K::PUNCH, K::KICK, K::SLASH, K::HEAT, K::SHOT, K::ICE, K::GURD, K::THRUST}));
    bm->FirstReciveHand(0.2f, 500);
    engine.RunSeconds(1);
    // Using slots 0 and 2 takes out PUNCH and SLASH and leaves gaps at the front and in the
    // middle, so closing them has to move the remaining cards.
    Card(member, 0)->blnUsed = true;
    Card(member, 2)->blnUsed = true;
    SPOWData end;
    end.ESPID = K::END;
    bm->CreatePanel(true, 0, 5, end, false, false);
    auto marker = Card(member, 5);
    marker->blnUsed = true;
    // A dealt card in slot 5 would be at -200 + 5 x 100 = 300; the marker sits at 170 instead.
    EXPECT_FLOAT_EQ(marker->transform()->localPosition.x, 170) << "an end marker is never dealt";

    bm->UseHandClear(false);
    engine.RunFrames(2);
    EXPECT_EQ(Kinds(member), (std::vector<ESPID>{K::KICK, K::HEAT, K::SHOT}));
    EXPECT_EQ(Slots(member), (std::vector<int>{0, 1, 2})) << "the gaps close in the old order";

    bm->ReciveHand();
    EXPECT_EQ(member->SPPREFABs.size(), 4u) << "the first card comes at once, the next ones 0.02 s apart";
    engine.RunSeconds(0.5f);
    // Three cards were kept and the limit is five, so ICE and GURD are drawn. THRUST remains as
    // the one card in the pile.
    EXPECT_EQ(Kinds(member), (std::vector<ESPID>{K::KICK, K::HEAT, K::SHOT, K::ICE, K::GURD}));
    EXPECT_EQ(Slots(member), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(Bcui(0)->UiINFO->text, "x01");

    // This marker is not flagged as used, so it is DeleteEndPanel and not the clearing of used
    // cards that has to remove it.
    bm->CreatePanel(true, 0, 5, end, false, false);
    bm->DeleteEndPanel();
    // The engine does not run in between, so the marker must be out of the list by the time the
    // call returns.
    EXPECT_EQ(member->SPPREFABs.size(), 5u) << "end markers leave the hand at the turn end";
}

TEST_F(Hands, EnemiesDrawByTheirOwnRules) {
    // The last two arguments are the enemy's RECIVEHAND of 1 and MAXHAND of 5.
    auto first = AddEnemy(Deck({K::PUNCH, K::KICK, K::SLASH, K::HEAT, K::SHOT, K::ICE}), 1, 5);
    auto empty = AddEnemy(Deck({K::PUNCH, K::KICK}), 1, 5);
    // Emptied before the deal, so this enemy draws nothing at first and has a pile for
    // DeckReloadEnemy to rebuild.
    empty->TMPDECKs.clear();
    bm->FirstReciveHand(0.2f, 500);
    engine.RunSeconds(0.5f);
    EXPECT_EQ(first->SPPREFABs.size(), 1u) << "an enemy's first hand is its RECIVEHAND";
    EXPECT_EQ(Card(first, 0)->GetComponent<CanvasGroup>()->alpha, 0) << "enemy cards are never seen";

    // Three cards put in directly bring the hand from 1 to 4, one below MAXHAND.
    for (int i = 0; i < 3; ++i)
        bm->CreatePanel(false, 0, static_cast<int>(first->SPPREFABs.size()), first->TMPDECKs[0], false, false);
    // The draw would be 1 + 2 = 3 cards, but with 4 in hand there is room for one.
    first->RECIVEHANDADD = 2;
    bm->DeckReloadEnemy();
    EXPECT_EQ(empty->TMPDECKs.size(), 2u) << "an empty pile is rebuilt from the deck";
    bm->ReciveEnemyHand();
    engine.RunSeconds(1);
    EXPECT_EQ(first->SPPREFABs.size(), 5u) << "one card: MAXHAND caps the extra ones";
    // The extra draw is cleared even though the cap cut it short; the cards not drawn are not owed
    // next turn.
    EXPECT_EQ(first->RECIVEHANDADD, 0);
    EXPECT_EQ(empty->SPPREFABs.size(), 1u);

    SPOWData laid(K::DPOISON, 1, ESPTYPE::NORMAL);
    // The first true marks the card as laid on the enemy, which sends it to DEBUFF_SPPREFABs
    // instead of SPPREFABs.
    bm->CreatePanel(false, 1, 0, laid, true, false);
    EXPECT_EQ(empty->SPPREFABs.size(), 1u);
    EXPECT_EQ(empty->DEBUFF_SPPREFABs.size(), 1u) << "a laid bad-status card is not in the hand";
}

TEST_F(Hands, ThePaidReloadShowsTheTutorialFirstThenCostsHpAndRefills) {
    gm->GAMEMODE = EGAMEMODE::NORMAL;
    auto member = AddMember(Deck({K::PUNCH, K::KICK}));
    // A quarter of 7 is 1.75, so this value shows the rounding: HP must drop by two whole points
    // to 5.
    member->charaData->HP = 7;
    auto deck = Bcui(0)->UiDECK->GetComponent<DeckManager>();
    EXPECT_EQ(deck->UiRELOADTEXT->text, "HP\n-25%");
    bm->FirstReciveHand(0.2f, 500);
    engine.RunSeconds(1);
    // The deal took both cards, so the pile is empty and the prompt is up, which is the state a
    // paid reload starts from.
    ASSERT_TRUE(Bcui(0)->RELOADFLG);
    ASSERT_TRUE(member->TMPDECKs.empty());

    deck->TouchDeck();
    EXPECT_EQ(member->charaData->HP, 7) << "the first touch of a save shows the reload page";
    ASSERT_EQ(record->TutorialDatas.size(), 1u);
    EXPECT_EQ(record->TutorialDatas[0].TutorialID, ECONFIRM::TR_SB_9);

    deck->TouchDeckTR();  // what closing the page does
    EXPECT_EQ(member->charaData->HP, 5);
    // The widget holds its own HP value, which has to follow the member's.
    EXPECT_EQ(Bcui(0)->HP, 5);
    EXPECT_EQ(bm->SBRELOADCOUNT, 1);
    EXPECT_FALSE(Bcui(0)->RELOADFLG) << "the prompt is hidden";
    EXPECT_FALSE(bm->SceneCanvas->GetComponent<CanvasGroup>()->interactable) << "input waits for the refill";
    engine.RunSeconds(1);
    EXPECT_FALSE(member->RELOADFLG);
    // The two cards already in hand stay and the rebuilt two-card pile is drawn on top, giving 4
    // cards and an empty pile.
    EXPECT_EQ(member->SPPREFABs.size(), 4u);
    EXPECT_EQ(Bcui(0)->UiINFO->text, "x00");
    EXPECT_TRUE(bm->SceneCanvas->GetComponent<CanvasGroup>()->interactable);

    member->TMPDECKs.emplace_back(K::PUNCH, 1, ESPTYPE::NORMAL);
    deck->TouchDeck();
    EXPECT_EQ(member->charaData->HP, 5) << "a touch with cards in the pile does nothing";
    // The pile is emptied again so that a waiting card cannot be what stops the next touch; that
    // check is about DEATH.
    member->TMPDECKs.clear();
    member->charaData->DEATH = true;
    deck->TouchDeck();
    EXPECT_EQ(member->charaData->HP, 5) << "nor does a touch for a fallen member";
}

TEST_F(Hands, WithdrawingTheHandsDestroysEveryPartyCard) {
    auto member = AddMember(Deck({K::PUNCH, K::KICK}));
    bm->FirstReciveHand(0.2f, 500);
    engine.RunSeconds(1);
    // Copied before the withdrawal because the member's own list is emptied by it.
    std::vector<Ref<GameObject>> cards = member->SPPREFABs;
    bm->DestroyHand();
    engine.RunSeconds(0.5f);
    EXPECT_TRUE(member->SPPREFABs.empty());
    // A Ref tests false once its object is destroyed, so this shows the cards are really gone and
    // not just dropped from the list.
    for (const auto& c : cards) EXPECT_FALSE(c);
}

}  // namespace

namespace {

TEST_F(Hands, TheBottomBarReloadSkipsMembersStillHoldingCards) {
    auto holding = AddMember(Deck({K::PUNCH, K::KICK}));
    auto emptyHanded = AddMember(Deck({K::SLASH, K::HEAT, K::SHOT}));
    // The deal then gives this member nothing, while its deck still has three cards to rebuild the
    // pile from.
    emptyHanded->TMPDECKs.clear();
    bm->FirstReciveHand(0.2f, 500);
    engine.RunSeconds(1);
    ASSERT_EQ(holding->SPPREFABs.size(), 2u);
    ASSERT_TRUE(emptyHanded->SPPREFABs.empty());
    bm->DeckReload();
    // This pile was emptied by the deal too, but the member holds two cards, so the reload passes
    // it by.
    EXPECT_TRUE(holding->TMPDECKs.empty());
    EXPECT_EQ(emptyHanded->TMPDECKs.size(), 3u);
    bm->ReciveHand();
    engine.RunSeconds(0.5f);
    EXPECT_EQ(emptyHanded->SPPREFABs.size(), 3u);
    EXPECT_EQ(Bcui(1)->UiINFO->text, "x00");
}

TEST_F(Hands, ANewWavesEnemiesStartWithAFullHand) {
    AddMember(Deck({K::PUNCH}));
    auto enemy = AddEnemy(Deck({K::PUNCH, K::KICK, K::SLASH, K::HEAT, K::SHOT, K::ICE, K::GURD}), 1, 5);
    // The enemy has RECIVEHAND 1 and seven cards in its pile, so a hand of five can come from
    // neither the normal draw nor a short pile.
    bm->RestartReciveHand();
    engine.RunSeconds(0.5f);
    EXPECT_EQ(enemy->SPPREFABs.size(), 5u) << "MAXHAND, not RECIVEHAND";
}

TEST_F(Hands, OneMembersClearCancelReslotsWithoutForcing) {
    auto member = AddMember(Deck({K::PUNCH, K::DPOISON, K::SLASH}));
    bm->FirstReciveHand(0.2f, 500);
    engine.RunSeconds(1);
    Card(member, 0)->blnUsed = true;
    // Works on the one member given by index. Removing PUNCH moves DPOISON from slot 1 to slot 0,
    // the slot where the first deal would have forced it.
    bm->UseHandClearCancel(0);
    engine.RunSeconds(0.2f);
    EXPECT_EQ(Kinds(member), (std::vector<ESPID>{K::DPOISON, K::SLASH}));
    EXPECT_EQ(Slots(member), (std::vector<int>{0, 1}));
    EXPECT_FALSE(Card(member, 0)->blnSelect) << "the bad-status card now in slot 0 is not forced";
}

}  // namespace
