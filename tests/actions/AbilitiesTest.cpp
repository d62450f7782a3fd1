// A party member's soul abilities in battle: overclock, decoy, bail-out and the alternate form with its
// return, and a general ability's sound.
#include <gtest/gtest.h>

#include "actions/ActionManager.h"
#include "engine/core/Debug.h"
#include "items/records/ItemData.h"
#include "tests/cards/CardTable.h"

namespace {

using K = ESPID;
using ABI = ITEM::ESOULABITYPE;

// Gives members fixed numbers so that the expected HP can be worked out: MAXHP 200 plus HPX 20
// makes a full member 220.
class Abilities : public CardTable {
protected:
    Ref<Status> Member(int hp) {
        auto s = AddMember(Deck({K::PUNCH}));
        s->charaData->HP = hp;
        s->charaData->MAXHP = 200;
        s->charaData->HPX = 20;
        s->charaData->NAME = "M" + std::to_string(bm->BCHARs.size());
        return s;
    }
    static Ref<ActionManager> Actor(const Ref<Status>& s) { return s->GetComponent<ActionManager>(); }
    // Sets only a level and an ability kind. The same record also serves UseItemRAP, which takes
    // an ItemData too.
    static ITEM::ItemData Ability(ABI kind, int lv = 1) {
        ITEM::ItemData i;
        i.LV = lv;
        i.SOULABILITY.ESOULABITYPE = kind;
        return i;
    }
};

// A tenth of 250 is 25. A tenth of 9 is below one, yet the member keeps 1 HP, so the cost does not
// bring down its user. The action point takes SELECT from 3 to 4 for the first member.
TEST_F(Abilities, OverclockTradesNinetyPercentOfTheHPForAnActionPoint) {
    auto a = Member(250);
    auto b = Member(9);
    Bcui(0)->SELECT = 3;
    Bcui(1)->SELECT = 5;
    Actor(a)->UseAbiRAP(Ability(ABI::OVERCLOCK), 0);
    Actor(b)->UseAbiRAP(Ability(ABI::OVERCLOCK), 0);
    engine.RunSeconds(0.3f);
    EXPECT_EQ(a->charaData->HP, 250) << "the ability waits 0.4 s";
    engine.RunSeconds(0.2f);
    EXPECT_EQ(a->charaData->HP, 25);
    EXPECT_EQ(Bcui(0)->HP, 25);
    EXPECT_TRUE(a->OVERCLOCK);
    EXPECT_EQ(Bcui(0)->SELECT, 4);
    EXPECT_EQ(b->charaData->HP, 1);
    EXPECT_EQ(Bcui(1)->SELECT, 5) << "no point beyond five";
}

// Hate is rewritten for the whole party: the user's own 12 grows by 500 to 512, while the others
// drop to 0 instead of keeping 30 and 7.
TEST_F(Abilities, DecoyDrawsEveryEnemysAttention) {
    auto a = Member(100);
    auto b = Member(100);
    auto c = Member(100);
    a->HATE = 30;
    b->HATE = 12;
    c->HATE = 7;
    Actor(b)->UseAbiRAP(Ability(ABI::DECOY), 0.25f);
    engine.RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(a->HATE, 0);
    EXPECT_FLOAT_EQ(b->HATE, 512);
    EXPECT_FLOAT_EQ(c->HATE, 0);
}

// The checks fall at 0.45, 0.75 and 1.1 s. By the first, the user's HP is gone and one member is
// back with 200 + 20 HP; by the second, the other is back too; only by the third is the user
// marked dead. HP 0 and DEATH are therefore separate steps for the user.
TEST_F(Abilities, BailoutRevivesTheFallenOneAfterAnotherThenTheUserFalls) {
    auto user = Member(150);
    auto fallen1 = Member(0);
    auto alive = Member(80);
    auto fallen2 = Member(0);
    fallen1->charaData->DEATH = fallen2->charaData->DEATH = true;
    Actor(user)->UseAbiRAP(Ability(ABI::BAILOUT), 0);
    engine.RunSeconds(0.45f);
    EXPECT_EQ(user->charaData->HP, 0);
    EXPECT_FALSE(fallen1->charaData->DEATH);
    EXPECT_EQ(fallen1->charaData->HP, 220);
    EXPECT_TRUE(fallen2->charaData->DEATH) << "0.3 s later";
    EXPECT_EQ(alive->charaData->HP, 80);
    EXPECT_FALSE(user->charaData->DEATH);
    engine.RunSeconds(0.3f);
    EXPECT_FALSE(fallen2->charaData->DEATH);
    EXPECT_EQ(Bcui(3)->HP, 220);
    EXPECT_FALSE(user->charaData->DEATH);
    engine.RunSeconds(0.35f);
    EXPECT_TRUE(user->charaData->DEATH) << "then the user falls";
}

// With no revivals to wait for, the user has fallen by 0.45 s; in the test above it still stands
// at 0.75 s.
TEST_F(Abilities, BailoutWithNobodyFallenTakesOnlyTheUser) {
    auto user = Member(150);
    Member(80);
    Actor(user)->UseAbiRAP(Ability(ABI::BAILOUT), 0);
    engine.RunSeconds(0.45f);
    EXPECT_TRUE(user->charaData->DEATH);
}

// ALT_FLG is up within a frame, while the cool-down and the HP are read only after half a second.
// The HP goes from 40 to 220, which is MAXHP plus HPX.
TEST_F(Abilities, TheAlternateFormRestoresTheHPSetsItsCoolDownAndReturns) {
    auto a = Member(40);
    Actor(a)->UseAbiRAP(Ability(ABI::ALTANATE, 3), 0);
    engine.RunFrames(1);
    EXPECT_TRUE(Actor(a)->ALT_FLG) << "at once";
    engine.RunSeconds(0.5f);
    EXPECT_EQ(a->charaData->ALT_COOLTIME_MINUTE, 200);
    EXPECT_EQ(a->charaData->HP, 220);
    EXPECT_EQ(Bcui(0)->HP, 220);
    // Round end: only a member that used its return card goes back, 0.3 s later.
    bm->ReturnAlternateForms();
    // Waiting 0.4 s outlasts the 0.3 s return delay, so a form that is still on shows that the
    // call skipped this member.
    engine.RunSeconds(0.4f);
    EXPECT_TRUE(Actor(a)->ALT_FLG);
    Actor(a)->ALT_RETUIRNFLG = true;
    bm->ReturnAlternateForms();
    // The call uses up the flag at once, but the form stays for the delay: it is still on after
    // 0.2 s and off after 0.4 s.
    EXPECT_FALSE(Actor(a)->ALT_RETUIRNFLG);
    engine.RunSeconds(0.2f);
    EXPECT_TRUE(Actor(a)->ALT_FLG);
    engine.RunSeconds(0.2f);
    EXPECT_FALSE(Actor(a)->ALT_FLG);

    // An actor's turn end returns it the same way once its return card was played.
    Actor(a)->UseAbiRAP(Ability(ABI::ALTANATE, 3), 0);
    engine.RunSeconds(0.5f);
    ASSERT_TRUE(Actor(a)->ALT_FLG);
    Actor(a)->ALT_RETUIRNFLG = true;
    // This path is given one actor's game object, where ReturnAlternateForms takes no actor.
    bm->CheckReturnAltanate(a->gameObject());
    EXPECT_FALSE(Actor(a)->ALT_RETUIRNFLG);
    engine.RunSeconds(0.4f);
    EXPECT_FALSE(Actor(a)->ALT_FLG) << "the form ends at the actor's turn end";
}

TEST_F(Abilities, AGeneralAbilityAndAnItemPlayTheirSoundOnce) {
    auto a = Member(100);
    Actor(a)->ABIUSESE = AudioClip::Load("SE/abiuse");
    Actor(a)->ITEMSUESE = AudioClip::Load("SE/itemuse");
    Actor(a)->UseAbiRAP(Ability(ABI::BUFF), 0.25f);
    // Both uses start before any time passes, so the two sounds share the same half second and are
    // counted by clip name.
    Actor(a)->UseItemRAP(Ability(ABI::HEAL_HP), 0.25f);
    engine.RunSeconds(0.5f);
    EXPECT_EQ(sound.PlaysOf("SE/abiuse").size(), 1u);
    EXPECT_EQ(sound.PlaysOf("SE/itemuse").size(), 1u);
    ITEM::ItemData flame;
    // Only the element is set here, which is enough for GetAbiColor to give opaque red.
    flame.ELTYPE = CharaData::EELEMNT::FLAME;
    EXPECT_EQ(ActionManager::GetAbiColor(flame), Color(1, 0, 0, 1));
}

}  // namespace
