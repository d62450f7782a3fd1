// The driver's weapons and the bike panel in a director: firing under the cool-downs, reloads, the weapon
// buttons' rules and the steering.
#include <gtest/gtest.h>

#include "chase/rules/BehindTheWave.h"
#include "tests/chase/ChaseFixture.h"

namespace {
using chase_scene::ChaseScene;

class BikeWeapons : public ChaseScene {};

TEST_F(BikeWeapons, HoldingTheShotButtonFiresTheGunUnderItsCooldownThenReloadsAndReselects) {
    ASSERT_TRUE(bike->HandGun_readyflg);  // the panel's set-up chooses the gun
    panel->TapShotDown();
    Run(0.2f);
    EXPECT_EQ(bike->HandGunBallet, 9);  // one shot within the first 0.22 s
    Run(0.1f);
    EXPECT_EQ(bike->HandGunBallet, 8);
    // The tenth shot empties the gun, which puts its first bullet back at once.
    auto empty = [&] { return bike->HandGunReloading; };
    for (int i = 0; i < 240 && !empty(); ++i) engine.Step();
    ASSERT_TRUE(empty());
    EXPECT_EQ(bike->HandGunBallet, 1);
    panel->TapShotUp();
    EXPECT_FALSE(bike->HandGun_readyflg);
    EXPECT_TRUE(bike->HandGunReloading);
    EXPECT_TRUE(panel->Areloadingbar->activeSelf());
    const int clicks = PlaysOf(bike->HandGunReadySE);
    Run(2.9f);
    EXPECT_TRUE(bike->HandGunReloading);  // one bullet every 0.3 s: full after 3.0 s
    Run(0.2f);
    EXPECT_FALSE(bike->HandGunReloading);
    EXPECT_EQ(bike->HandGunBallet, 10);
    EXPECT_TRUE(bike->HandGun_readyflg);                    // chosen again: nothing else was
    EXPECT_EQ(PlaysOf(bike->HandGunReadySE) - clicks, 10);  // a click for each later bullet, then the ready sound
    EXPECT_FALSE(panel->Areloadingbar->activeSelf());
}

TEST_F(BikeWeapons, ThePsyFlameFiresSlowerAndReloadsSilently) {
    panel->TapC();
    ASSERT_TRUE(bike->PsyFlame_readyflg);
    EXPECT_FALSE(bike->HandGun_readyflg);
    EXPECT_FALSE(bike->HandGunReloading);  // a full gun needs no reload
    panel->TapShotDown();
    Run(0.4f);
    EXPECT_EQ(bike->PsyFlameBallet, 5);
    Run(0.15f);
    EXPECT_EQ(bike->PsyFlameBallet, 4);
    auto empty = [&] { return bike->PsyFlameReloading; };
    for (int i = 0; i < 240 && !empty(); ++i) engine.Step();
    ASSERT_TRUE(empty());
    panel->TapShotUp();
    const int clicks = PlaysOf(bike->HandGunReadySE);
    Run(1.9f);
    EXPECT_EQ(bike->PsyFlameBallet, 6);
    EXPECT_FALSE(bike->PsyFlameReloading);
    EXPECT_EQ(PlaysOf(bike->HandGunReadySE), clicks);
    EXPECT_EQ(PlaysOf(bike->PsyFlameReloadSE), 0);
}

TEST_F(BikeWeapons, TheSlashRepeatsEveryCooldownWithItsCircleLiveForATenth) {
    panel->TapB();
    ASSERT_TRUE(bike->Slash_readyflg);
    const int before = PlaysOf(bike->SlashShotSE);
    panel->TapShotDown();
    engine.Step();
    EXPECT_EQ(PlaysOf(bike->SlashShotSE) - before, 1);
    Ref<GameObject> slash = GameObject::Find("SlashFX(Clone)");
    ASSERT_TRUE(slash);
    auto circle = slash->GetComponent<CircleCollider2D>();
    EXPECT_FALSE(circle->enabled());
    Run(0.05f);
    EXPECT_TRUE(circle->enabled());
    Run(0.12f);
    EXPECT_FALSE(circle->enabled());
    Run(0.55f);
    EXPECT_EQ(PlaysOf(bike->SlashShotSE) - before, 1);  // 0.82 s between slashes
    Run(0.2f);
    EXPECT_EQ(PlaysOf(bike->SlashShotSE) - before, 2);
}

TEST_F(BikeWeapons, WeaponButtonsFollowTheGunsStateAndDebounce) {
    // Tapping the slash twice within 2 s selects it once.
    panel->TapB();
    Run(0.5f);
    panel->TapB();
    EXPECT_TRUE(bike->Slash_readyflg);
    EXPECT_FALSE(bike->HandGun_readyflg);
    Run(2);
    // The gun with bullets spent: tap A deselects it and reloads without choosing it again.
    panel->TapA();
    ASSERT_TRUE(bike->HandGun_readyflg);
    EXPECT_FALSE(bike->Slash_readyflg);
    bike->HandGunBallet = 4;
    Run(0.3f);
    panel->TapA();
    EXPECT_FALSE(bike->HandGun_readyflg);
    EXPECT_TRUE(bike->HandGunReloading);
    Run(2);
    EXPECT_EQ(bike->HandGunBallet, 10);
    EXPECT_FALSE(bike->HandGun_readyflg);
    panel->TapA();
    EXPECT_TRUE(bike->HandGun_readyflg);
    // Choosing the slash while the gun with 7 bullets is chosen reloads the gun and chooses the slash.
    bike->HandGunBallet = 7;
    Run(2.1f);
    panel->TapB();
    EXPECT_FALSE(bike->HandGun_readyflg);
    EXPECT_TRUE(bike->HandGunReloading);
    EXPECT_TRUE(bike->Slash_readyflg);
}

TEST_F(BikeWeapons, TheChosenWeaponSetsTheBikesStability) {
    // SPD 200: the gun (chosen at set-up) 0.22 and 70%.
    EXPECT_NEAR(steer->followStrength, 0.22f, 1e-5);
    EXPECT_EQ(panel->UiSTABILITYtext->text, "70%");
    Run(0.3f);
    panel->TapC();
    EXPECT_NEAR(steer->followStrength, 0.28f, 1e-5);
    EXPECT_EQ(panel->UiSTABILITYtext->text, "80%");
    Run(0.5f);
    panel->TapC();  // deselects
    EXPECT_NEAR(steer->followStrength, 0.25f, 1e-5);
    EXPECT_EQ(panel->UiSTABILITYtext->text, "100%");
    panel->TapB();
    EXPECT_NEAR(steer->followStrength, 0.18f, 1e-5);
    EXPECT_EQ(panel->UiSTABILITYtext->text, "50%");
}

TEST_F(BikeWeapons, HeldSteeringButtonsMoveTheTargetAndTheBikeSettlesInsideTheRoad) {
    steer->pos = {200, 130, 0};
    Run(2);
    Vector3 at = ChaseRoad::PositionOf(driver->transform());
    EXPECT_NEAR(at.x, 200, 0.5f);
    EXPECT_NEAR(at.y, 50, 0.5f);  // 130 is clamped to the road's top
    panel->TapAxelDown();
    Run(3);
    EXPECT_NEAR(ChaseRoad::PositionOf(driver->transform()).x, -400, 1);
    panel->TapAxelUp();
    // Brake and rise held together: rise sets the target, as the later of the two.
    panel->TapBreakDown();
    panel->TapOverDown();
    engine.Step();
    at = ChaseRoad::PositionOf(driver->transform());
    EXPECT_LT(steer->pos.x, at.x);
    EXPECT_GT(steer->pos.y, at.y);
    panel->TapBreakUp();
    panel->TapOverUp();
}

TEST_F(BikeWeapons, AcceleratingStopsBehindTheRearmostLivingEnemySoBothSidesStillReachEachOther) {
    auto rear = AddEnemy(ChaseRoad::InFrame({50, 20, 0}), 30);
    AddEnemy(ChaseRoad::InFrame({120, 20, 0}), 30);
    panel->TapAxelDown();
    Run(3);
    EXPECT_NEAR(ChaseRoad::PositionOf(driver->transform()).x, 50 + kBehindTheWave, 1);
    // With the rear one fallen the bike may ride on, up to the next.
    rear->GetComponent<Status>()->charaData->DEATH = true;
    Run(3);
    EXPECT_NEAR(ChaseRoad::PositionOf(driver->transform()).x, 120 + kBehindTheWave, 1);
    panel->TapAxelUp();
}

}  // namespace
