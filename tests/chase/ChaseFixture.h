#pragma once
// A director with the chase's driver on its stage and the bike panel shown (set up as a chase shows it): the
// driver carries its battle state, weapons and steering; enemies are added by the tests that need them.
#include <memory>
#include <string>

#include "actions/ActionManager.h"
#include "battle/EnemyManager.h"
#include "chase/BikeShotManager.h"
#include "chase/BikeUIManager.h"
#include "chase/ChaseRoad.h"
#include "chase/ShootingPlayerManager.h"
#include "chase/ShotDestruct.h"
#include "engine/fx/CircleCollider2D.h"
#include "tests/battle/DirectorScene.h"

namespace chase_scene {

class ChaseScene : public director_scene::DirectorScene {
protected:
    void SetUp() override {
        DirectorScene::SetUp();
        bm = Open();
        ASSERT_TRUE(bm);
        bm->CutSceneFLG = true;  // a chase always runs inside its cut scene
        bm->MobileShootingFLG = true;
        driver = GameObject::Create("Driver", bm->transform());
        auto status = driver->AddComponent<Status>();
        CData& c = *status->charaData;
        c.ID = 8;
        c.TARGETFLG = c.PARTYinFLG = true;
        c.HP = 100;
        c.TEC = 100;
        c.PSY = 90;
        c.ATK = 60;
        c.SPD = 200;
        driver->AddComponent<AudioSource>();
        driver->AddComponent<ActionManager>()->BattleManager = bm;
        bike = driver->AddComponent<BikeShotManager>();
        steer = driver->AddComponent<ShootingPlayerManager>();
        driver->AddComponent<CircleCollider2D>()->radius = 40;
        ChaseRoad::SetPosition(driver->transform(), {200, 50, 0});
        bm->DCHARA = driver;
        bm->BCHARs.push_back(driver);
        bm->UiBIKE->SetActive(true);
        panel = bm->UiBIKE->GetComponent<BikeUIManager>();
        ASSERT_TRUE(panel);
    }

    // A chase enemy of the current wave at a place in the director, with `hp` and the given script.
    Ref<GameObject> AddEnemy(Vector3 at, int hp, std::vector<Enemy::EnemyBehavior> script = {}) {
        auto e = Instantiate(Template("Bchar"), bm->transform());
        e->transform()->localPosition = at;
        auto s = e->GetComponent<Status>();
        s->charaData = std::make_shared<CData>();
        s->charaData->ID = 1;
        s->charaData->HP = hp;
        s->charaData->PARTYSEQ = static_cast<int>(bm->BCHARENEMYs.size());
        s->charaData->ENEMYBEHAVIORs = std::move(script);
        auto circle = e->AddComponent<CircleCollider2D>();
        circle->radius = 70;
        if (auto idle = e->GetComponent<EnemyManager>()) idle->moveflg = false;  // as the wave's start leaves it
        bm->BCHARENEMYs.push_back(e);
        return e;
    }

    // A shot object of the given type and side, placed at a road position (not flying).
    Ref<GameObject> Shot(ESHOTTYPE type, bool party, Vector3 road = {}) {
        static const char* kTemplate[] = {"HandGunFX", "EShotBeamFX"};
        auto o = Instantiate(Template(kTemplate[party ? 0 : 1]), bm->transform());
        ChaseRoad::SetPosition(o->transform(), road);
        auto sd = o->GetComponent<ShotDestruct>();
        sd->type = type;
        sd->Shoter = party;
        return o;
    }

    void Run(float seconds) { engine.RunSeconds(seconds); }

    Ref<BattleManager> bm;
    Ref<GameObject> driver;
    Ref<BikeShotManager> bike;
    Ref<ShootingPlayerManager> steer;
    Ref<BikeUIManager> panel;
};

}  // namespace chase_scene
