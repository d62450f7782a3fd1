// An enemy's flight script in a director: its behaviours in turn and in a cycle, its moves through stage
// slots, and its volleys of beams, path shots and eruptions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/chase/ChaseFixture.h"

namespace {
using chase_scene::ChaseScene;

class FlightScript : public ChaseScene {
protected:
    void SetUp() override {
        ChaseScene::SetUp();
        // The driver parks out of the shots' way.
        steer->SetEnabled(false);
        ChaseRoad::SetPosition(driver->transform(), {-400, -100, 0});
    }
    static Enemy::EnemyBehavior Move(std::vector<EPOS> path, float move, float rest) {
        Enemy::EnemyBehavior b;
        b.PATH = std::move(path);
        b.MoveWait = move;
        b.NextBehaviorWait = rest;
        return b;
    }
    // The behaviours begun so far, by their log lines.
    static std::vector<int> Begun() {
        std::vector<int> out;
        for (const auto& e : Debug::Captured()) {
            const auto at = e.message.find("のムーブ");
            if (at != std::string::npos && e.message.find("終了") == std::string::npos)
                out.push_back(std::stoi(e.message.substr(0, at)));
        }
        return out;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& o : GameObject::FindObjectsOfType<ShotDestruct>())
            if (o->gameObject()->name == name) ++n;
        return n;
    }
};

TEST_F(FlightScript, BehavioursRunInTurnAndCycleWhileTheEnemyLives) {
    // Each lasts its move, its rest and the 0.2 s of an empty volley list: 1 s.
    auto e = AddEnemy({0, 290, 0}, 30,
                      {Move({EPOS::SHOT_OVER_3}, 0.5f, 0.3f), Move({}, 0.5f, 0.3f),
                       Move({EPOS::SHOT_CENTER_1, EPOS::SHOT_UNDER_2}, 0.5f, 0.3f)});
    e->GetComponent<BikeShotManager>()->StartCoEB();
    Run(0.9f);
    EXPECT_TRUE(Begun().empty());  // the script waits 1 s first
    Run(0.2f);
    EXPECT_EQ(Begun(), std::vector<int>{0});
    Run(0.6f);
    EXPECT_NEAR(e->transform()->localPosition.x, 150, 0.5f);  // at SHOT_OVER_3
    EXPECT_NEAR(e->transform()->localPosition.y, 340, 0.5f);
    Run(2.8f);
    EXPECT_EQ(Begun(), (std::vector<int>{0, 1, 2, 0}));
    e->GetComponent<Status>()->charaData->DEATH = true;
    Run(3);
    EXPECT_EQ(Begun().size(), 4u);  // a dead enemy goes to no further behaviour
}

TEST_F(FlightScript, VolleysFireTheirBulletsByType) {
    Enemy::EnemyShot path;  // the default type flies along its slots, silently
    path.Vallet = 2;
    path.PATH = {EPOS::SHOT_UNDER_5};
    Enemy::EnemyShot eruption;
    eruption.TYPE = ESHOTTYPE::E_VOLCAN;
    eruption.Vallet = 3;
    eruption.PATH = {EPOS::SHOT_UNDER_1, EPOS::SHOT_UNDER_2, EPOS::SHOT_UNDER_3};
    auto e = AddEnemy({0, 290, 0}, 30);
    auto bike = e->GetComponent<BikeShotManager>();
    bike->StartCoroutine(bike->CoEnemeyShot({path}));
    Run(0.45f);
    EXPECT_EQ(Count("EShotBeamFX(Clone)"), 0);  // 0.5 s before the first bullet
    Run(0.1f);
    EXPECT_EQ(Count("EShotBeamFX(Clone)"), 1);
    Run(0.3f);
    EXPECT_EQ(Count("EShotBeamFX(Clone)"), 2);
    EXPECT_EQ(PlaysOf(bike->PsyFlameShotSE), 0);

    bike->StartCoroutine(bike->CoEnemeyShot({eruption}));
    Run(0.5f + 3 * 0.3f + 1.3f);
    EXPECT_EQ(PlaysOf(bike->PsyFlameShotSE), 3);
    EXPECT_EQ(PlaysOf(bike->ESHOT_VOLAN_ALERTSE), 18);  // six warning beeps each
    EXPECT_EQ(PlaysOf(bike->ESHOT_VOLAN_SE), 3);
}

TEST_F(FlightScript, ADeadEnemyFiresNoFurtherBullet) {
    Enemy::EnemyShot beams;
    beams.TYPE = ESHOTTYPE::E_BEAM;
    beams.Vallet = 5;
    auto e = AddEnemy({0, 290, 0}, 30);
    auto bike = e->GetComponent<BikeShotManager>();
    bike->StartCoroutine(bike->CoEnemeyShot({beams}));
    Run(0.55f);
    EXPECT_EQ(PlaysOf(bike->PsyFlameShotSE), 1);
    e->GetComponent<Status>()->charaData->DEATH = true;
    Run(2);
    EXPECT_EQ(PlaysOf(bike->PsyFlameShotSE), 1);
}

}  // namespace
