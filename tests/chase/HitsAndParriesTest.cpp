// Shots touching characters and slashes touching enemy shots, in a director: damage, the driver's hit wait
// and fall, the wave's end, and the parry with its slow motion and its counter and reversal endings.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "engine/time/TimeScale.h"
#include "tests/chase/ChaseFixture.h"

namespace {
using chase_scene::ChaseScene;

// GoogleTest builds a new fixture for each test, so damage and flags do not carry over between
// tests. Inside one test they do, which is why loops over cases reset them by hand.
class HitsAndParries : public ChaseScene {};

// Both cases take the same 30 damage, so only the HP differs: 31 leaves 1 and starts the hit wait,
// while 30 reaches exactly 0 and fells the driver without one. The falling case must stay last,
// since the checks after the loop read the state it leaves.
TEST_F(HitsAndParries, ABeamOnTheDriverHurtsStartsTheHitWaitOrFellsIt) {
    struct Case {
        int hp;
        double draw;  // unit draw over 25..39
        int left;
        bool falls;
    };
    const std::vector<Case> cases = {{31, 0.34, 1, false}, {30, 0.34, 0, true}};
    for (const auto& c : cases) {
        auto& rec = *driver->GetComponent<Status>()->charaData;
        rec.HP = c.hp;
        rec.DEATH = false;
        // The first case leaves the hit wait running, and a beam inside it would be ignored.
        bike->HitWaitFLG = false;
        Random::Source().Script({c.draw});  // 25 + floor(0.34 * 15) = 30
        auto beam = Shot(ESHOTTYPE::E_BEAM, false);
        bike->OnParticleCollision(beam);
        EXPECT_EQ(rec.HP, c.left) << c.hp;
        EXPECT_EQ(rec.DEATH, c.falls) << c.hp;
        EXPECT_EQ(bike->HitWaitFLG, !c.falls) << c.hp;
        // The spent shot is looked for only after a step; its Ref turns false once the object is
        // gone.
        engine.Step();
        EXPECT_FALSE(beam) << "the shot is spent";
    }
    // The fixture puts only the driver in the party list, so its fall loses the battle.
    EXPECT_TRUE(bm->LoseFLG);  // nobody of the party is left
    // Once fallen, the bike's buttons take nothing more.
    EXPECT_FALSE(panel->BUTTON_A->GetComponent<EventTrigger>()->enabled());
}

// The order matters. The own-side shot comes first, because once the hit wait runs it would be
// ignored for that reason instead. The rowless shot then starts the wait without harm, and the
// beam, which would cost at least 25 HP, shows that the wait blocks it.
TEST_F(HitsAndParries, OwnShotsTheVesselAndHitWaitsAreIgnoredAndARowlessShotDealsNothing) {
    auto& rec = *driver->GetComponent<Status>()->charaData;
    bike->OnParticleCollision(Shot(ESHOTTYPE::HANDGUN, true));  // the driver's own side
    EXPECT_EQ(rec.HP, 100);
    bike->OnParticleCollision(Shot(ESHOTTYPE::E_PSYFLAME, false));  // no damage row: 0, but the wait starts
    EXPECT_EQ(rec.HP, 100);
    EXPECT_TRUE(bike->HitWaitFLG);
    bike->OnParticleCollision(Shot(ESHOTTYPE::E_BEAM, false));  // inside the wait
    EXPECT_EQ(rec.HP, 100);
    Run(1.05f);
    EXPECT_FALSE(bike->HitWaitFLG);
}

// The first kill must not end the wave, because the second enemy still lives. Only when that one
// falls too are the restart flag raised and the panel made non-interactive.
TEST_F(HitsAndParries, KillingTheWavesLastEnemyReportsTheWaveOnceAndLocksThePanel) {
    auto a = AddEnemy({0, 290, 0}, 10);
    auto b = AddEnemy({75, 340, 0}, 10);
    Random::Source().Script({0.0});
    a->GetComponent<BikeShotManager>()->OnParticleCollision(Shot(ESHOTTYPE::HANDGUN, true));  // 100/6 = 16 >= 10
    EXPECT_TRUE(a->GetComponent<Status>()->charaData->DEATH);
    EXPECT_FALSE(bm->RestartMobileFlg);
    // A counter-marked shot deals twice its draw.
    auto counter = Shot(ESHOTTYPE::HANDGUN, true);
    counter->GetComponent<ShotDestruct>()->Counter = true;
    // The HP is raised from 10 so that the doubled shot, 32, leaves the enemy alive and the damage
    // can be read exactly.
    b->GetComponent<Status>()->charaData->HP = 40;
    Random::Source().Script({0.0});
    b->GetComponent<BikeShotManager>()->OnParticleCollision(counter);
    EXPECT_EQ(b->GetComponent<Status>()->charaData->HP, 8);  // 40 - 2 x 16
    // No draw is scripted because any handgun draw, 16 to 24, kills at 8 HP. It lands with no step
    // after the previous hit, so an enemy is not shielded by a hit wait as the driver is.
    b->GetComponent<BikeShotManager>()->OnParticleCollision(Shot(ESHOTTYPE::HANDGUN, true));
    EXPECT_TRUE(bm->RestartMobileFlg);
    EXPECT_FALSE(bm->UiBIKE->GetComponent<CanvasGroup>()->interactable);
}

// A slash of the driver's and an enemy beam in contact.
class Parry : public ChaseScene {
protected:
    // The fixture's Shot knows only the handgun and beam templates, so slashes are made here. The
    // tests call OnParticleCollision themselves, so the slash and the beam need not overlap.
    Ref<GameObject> Slash() {
        auto o = Instantiate(Template("SlashFX"), bm->transform());
        ChaseRoad::SetPosition(o->transform(), ChaseRoad::PositionOf(driver->transform()));
        o->GetComponent<ShotDestruct>()->C = driver;
        return o;
    }
};

// No button is pressed, so this is the plain ending. At contact both shots are only marked with
// Death; the beam object stays, held in DeflectOtherObj, until the window closes. By then the time
// scale is back to 1 and both flags are down.
TEST_F(Parry, ASlashOnABeamOpensTheWindowSlowsTheGameAndTheBeamVanishes) {
    auto slash = Slash();
    auto beam = Shot(ESHOTTYPE::E_BEAM, false, {0, 0, 0});
    slash->GetComponent<ShotDestruct>()->OnParticleCollision(beam);
    EXPECT_TRUE(bm->MOBILEFADE_FLG);
    EXPECT_TRUE(beam->GetComponent<ShotDestruct>()->Death);
    EXPECT_TRUE(slash->GetComponent<ShotDestruct>()->Death);
    EXPECT_TRUE(bike->DEFLECT);
    EXPECT_EQ(bike->DeflectOtherObj, beam);
    Run(0.22f);
    EXPECT_FLOAT_EQ(TimeScale::value(), 0.1f);
    Run(0.6f);
    EXPECT_FLOAT_EQ(TimeScale::value(), 1);
    EXPECT_FALSE(bike->DEFLECT);
    EXPECT_FALSE(bm->MOBILEFADE_FLG);
    EXPECT_FALSE(beam);
}

// Two separate guards are tried: the shot's own NoDeflect, and MOBILEFADE_FLG while a parry is
// under way.
TEST_F(Parry, NoParryOfAnUnparryableShotOrWhileOneIsPlayedOut) {
    auto beam = Shot(ESHOTTYPE::E_BEAM, false);
    beam->GetComponent<ShotDestruct>()->NoDeflect = true;
    Slash()->GetComponent<ShotDestruct>()->OnParticleCollision(beam);
    EXPECT_FALSE(bm->MOBILEFADE_FLG);
    EXPECT_FALSE(beam->GetComponent<ShotDestruct>()->Death);
    // The refused contact left the flag down, so it is raised by hand to imitate a running parry.
    bm->MOBILEFADE_FLG = true;
    auto other = Shot(ESHOTTYPE::E_BEAM, false);
    Slash()->GetComponent<ShotDestruct>()->OnParticleCollision(other);
    EXPECT_FALSE(other->GetComponent<ShotDestruct>()->Death);
    EXPECT_FALSE(bike->DEFLECT);
}

TEST_F(Parry, TheShotButtonInsideTheWindowChoosesTheParrysEnding) {
    struct Case {
        // A pointer to a member function. It also tells the two cases apart in the comparisons
        // below.
        void (BikeUIManager::*weapon)();
        EMOBILEABI ending;
    };
    const std::vector<Case> cases = {{&BikeUIManager::TapA, EMOBILEABI::DEFLECTCOUNTER},
                                     {&BikeUIManager::TapB, EMOBILEABI::DEFLECTREVERSE}};
    for (const auto& c : cases) {
        // Only the slash is selected by a press. The handgun case relies on that weapon being
        // ready from the set-up.
        if (c.weapon == &BikeUIManager::TapB) {
            Run(0.3f);
            (panel.get()->*c.weapon)();
        }
        ASSERT_TRUE(c.weapon == &BikeUIManager::TapA ? bike->HandGun_readyflg : bike->Slash_readyflg);
        auto beam = Shot(ESHOTTYPE::E_BEAM, false, {-200, 0, 0});
        Slash()->GetComponent<ShotDestruct>()->OnParticleCollision(beam);
        ASSERT_TRUE(bike->DEFLECT);
        EXPECT_FALSE(panel->shooting);  // the window asks for a fresh press
        // The press comes after the contact and is held until TapShotUp below; the step lets the
        // window take it in.
        panel->TapShotDown();
        engine.Step();
        EXPECT_EQ(bike->DefelectType, c.ending) << EnumName(c.ending);
        // Taken once the ending is chosen, so the reversed beam's flight is measured from here.
        const float x = beam->transform()->localPosition.x;
        // The limit of 120 steps makes a window that never closes fail at the next assertion
        // instead of hanging the test.
        for (int i = 0; i < 120 && bike->DEFLECT; ++i) engine.Step();  // the window ends after its slow motion
        ASSERT_FALSE(bike->DEFLECT);
        engine.Step();
        // A reversal clears the Death mark set at contact and turns the beam into a party shot
        // moving towards smaller x. With the counter ending the beam is gone.
        if (c.ending == EMOBILEABI::DEFLECTREVERSE) {
            ASSERT_TRUE(beam);
            EXPECT_TRUE(beam->GetComponent<ShotDestruct>()->Shoter);  // now a party shot
            EXPECT_FALSE(beam->GetComponent<ShotDestruct>()->Death);
            EXPECT_LT(beam->transform()->localPosition.x, x);  // flying back
        } else {
            EXPECT_FALSE(beam);
        }
        // The button is released and a second passes, longer than the slash's 0.82 s pause, so
        // that the next case does not start with a held button.
        panel->TapShotUp();
        Run(1);
    }
}

}  // namespace
