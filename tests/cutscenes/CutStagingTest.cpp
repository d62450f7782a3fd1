// The staging routines and the object and staging steps: backdrop layers and lights, environment layers,
// balloon anchors, the black cover, pans and the one-object steps.
#include <gtest/gtest.h>

#include "CutSceneTestStage.h"
#include "actions/ActionManager.h"
#include "app/GameData.h"
#include "battle/CharaManager.h"
#include "battle/EnemyManager.h"
#include "battle/ShadowManager.h"
#include "chase/BikeShotManager.h"
#include "cutscenes/FukidashiManager.h"
#include "cutscenes/rules/CutBackdropLayers.h"
#include "engine/anim/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/io/Resources.h"
#include "engine/render/Light.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "menu/MainManager.h"
#include "world/CityManager.h"

using K = CUT::EBHAVIORTYPE;

namespace {

TEST(CutBackdropLayersTest, LayerOnePicksItsVariantByTheRoomsFirstLetter) {
    DUN::BackGround bg;
    bg.DEFAULT_BGB_KABE_01 = "kabe01";
    bg.DEFAULT_BGB_KABE_01_SUB01 = "sub01";
    bg.DEFAULT_BGB_KABE_01_SUB03 = "sub03";
    struct Case {
        const char* room;
        const char* sprite;
        bool keep;
    };
    // The first letter picks the variant: B11 takes sub01 and NOTHING, by its N, takes sub03. An
    // empty room name gives the base picture and is the one row that sets keep.
    const Case cases[] = {
        {"B11", "sub01", false},  {"F09", "kabe01", false}, {"NOTHING", "sub03", false},
        {"C11", "kabe01", false},  // a variant the backdrop lacks falls back to the base picture
        {"Z", "kabe01", false},   {"", "kabe01", true},
    };
    for (const Case& c : cases) {
        auto layers = CutBackdropLayers(bg, c.room);
        // Layer 1 stands at index 2 because the list opens with layer 9, followed by layer 0.
        EXPECT_EQ(layers[2].layer, 1);
        EXPECT_EQ(layers[2].sprite, c.sprite) << c.room;
        EXPECT_EQ(layers[2].keep, c.keep) << c.room;
    }
    // SUB01 is still set here, yet B11 gets no picture: a variant is used only while the base
    // picture exists.
    bg.DEFAULT_BGB_KABE_01.clear();
    EXPECT_EQ(CutBackdropLayers(bg, "B11")[2].sprite, "");  // no base: the layer is cleared
}

TEST(CutBackdropLayersTest, LayersTakeTheTintsOfTheirGroup) {
    DUN::BackGround bg;
    bg.BGBHIDEFLG = true;
    auto layers = CutBackdropLayers(bg, "A");
    // Both arrays go by list index, not by layer number. Layer 9 comes first and shares tint 0
    // with layer 0; layers 3 to 5 share tint 3, layers 6 and 7 share tint 4, and layer 8 has tint
    // 5.
    const int order[10] = {9, 0, 1, 2, 3, 4, 5, 6, 7, 8};
    const int tint[10] = {0, 0, 1, 2, 3, 3, 3, 4, 4, 5};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(layers[i].layer, order[i]);
        EXPECT_EQ(layers[i].tintLayer, tint[i]) << "layer " << order[i];
    }
    EXPECT_TRUE(layers[1].bgbhideflg);
    EXPECT_TRUE(layers[0].diffuseflg);
}

// Plays single steps straight through PlayCut or calls the director's staging routines. No test
// here uses UseCut, so played stays empty and the checks look at the stage itself. The menu's
// UiFADE is the black cover that the ANTEN test watches.
class CutStagingTest : public CutStageTest {
protected:
    void SetUp() override {
        CutStageTest::SetUp();
        menu = GameObject::Create("MainManager")->AddComponent<MainManager>();
        menu->UiFADE = GameObject::Create("UiFADE")->AddComponent<CanvasGroup>();
        menu->UiFADE->alpha = 0;
    }
    void Play(CUT::Behavior b) { bm->PlayCut(b); }
    // A character placed at `at`; `rider` makes it a lit rider.
    Ref<GameObject> Character(int id, Vector3 at, bool rider = false) {
        CUT::Behavior b = Step(K::INSTANTIATE);
        b.INSTANTOBJ = "CutChara";
        b.CHARAFLG = true;
        b.CHARAID = id;
        // DIRECTPOSFLG makes the step use DIRECTPOS as the place, which lets the tests work out
        // balloon and pan positions from `at`.
        b.DIRECTPOSFLG = true;
        b.DIRECTPOS = at;
        b.RIDERFLG = b.LIGHTFLG = rider;
        Play(b);
        // The step appends its entry to OBJLISTs, so the newest entry is the character just made.
        return bm->OBJLISTs.back().OBJ;
    }
    Ref<MainManager> menu;
};

TEST_F(CutStagingTest, AreaLightAndBikeLightsFollowOutdoorsAndTheHour) {
    bm->AREALIGHT = GameObject::Create("AREALIGHT", bm->transform());
    Ref<GameObject> rider = GameObject::Create("rider");
    Ref<::Light> bike = bm->SetLight(rider, {}, 1, 100, Color::white(), "bikelight", {}, LightType::Point, true);
    struct Case {
        bool outdoors;
        ETIMECATEGORY time;
        bool areaOn, bikeOn;
    };
    // The lights swap only when both conditions hold. Indoors at midnight and outdoors by day the
    // area light stays on and the bike light off; outdoors in the evening it is the other way
    // round.
    const Case cases[] = {{false, ETIMECATEGORY::MIDNIGHT, true, false},
                          {true, ETIMECATEGORY::EVENING, false, true},
                          {true, ETIMECATEGORY::DAY, true, false}};
    for (const Case& c : cases) {
        // The hour comes from the save record, not from the step, so it has to be set before
        // UpdateEnvCut runs.
        record->TIMECATEGORY = c.time;
        CUT::Behavior b = Step(K::BACKGROUND);
        b.BG.FIELDFLG = c.outdoors;
        bm->UpdateEnvCut(b, true, false);
        EXPECT_EQ(bm->AREALIGHT->activeSelf(), c.areaOn);
        EXPECT_EQ(bike->enabled(), c.bikeOn);
    }
}

TEST_F(CutStagingTest, EnvironmentLayersStopOnlyTheLastOneSwitchedOn) {
    bm->SetEnviromentFX(CUT::EENVIROMENTFX::SMOKE);
    bm->SetEnviromentFX(CUT::EENVIROMENTFX::SMOKE_SNOW);
    auto smoke = bm->EnviromentFX_SMOKE->GetComponent<ParticleSystem>();
    auto snow = bm->EnviromentFX_SMOKE_SNOW->GetComponent<ParticleSystem>();
    EXPECT_TRUE(smoke->isPlaying());
    EXPECT_TRUE(snow->isPlaying());
    // NONE switches off the layer held in ENVIROMENTFX_STATE, here SMOKE_SNOW. SMOKE was switched
    // on earlier and plays on, and the state keeps SMOKE_SNOW instead of becoming NONE.
    bm->SetEnviromentFX(CUT::EENVIROMENTFX::NONE);
    EXPECT_TRUE(smoke->isPlaying());
    EXPECT_FALSE(bm->EnviromentFX_SMOKE_SNOW->activeSelf());
    EXPECT_EQ(bm->ENVIROMENTFX_STATE, CUT::EENVIROMENTFX::SMOKE_SNOW);

    record->OP_PPSA = false;  // screen effects off: the step changes nothing
    CUT::Behavior b = Step(K::ENVFX);
    b.ENVIROMENTFX = CUT::EENVIROMENTFX::SMOKE_VOLT;
    Play(b);
    EXPECT_FALSE(bm->EnviromentFX_SMOKE_VOLT->activeSelf());
}

TEST_F(CutStagingTest, BalloonSitsBySpeakerKindAndShape) {
    Character(8, {100, 300, 0});
    CutTalk normal;
    normal.SCRIPT = "hello";
    normal.CHARAFLG = true;
    normal.CHARAID = 8;
    bm->SetTalk(normal);
    Vector3 p = bm->ActiveFukidashi->transform()->localPosition;
    // A normal balloon sits 40 to the left of the speaker and 110 above: (100, 300) gives (60,
    // 410).
    EXPECT_NEAR(p.x, 100 - 40, 0.01);
    EXPECT_NEAR(p.y, 300 + 110, 0.01);
    engine.Step();  // the line shows on the next frame
    EXPECT_EQ(bm->ActiveFukidashi->GetComponent<FukidashiManager>()->Message->text, "hello");

    CUT::Behavior enemy = Step(K::INSTANTIATE);  // no enemy sheet: the enemy can't be made, and talk keeps its place
    enemy.INSTANTOBJ = "CutEnemy";
    enemy.ENEMYID = ENEMYID::Worm;
    Play(enemy);
    // The one entry is the character from the start; an enemy that can't be made adds none.
    EXPECT_EQ(bm->OBJLISTs.size(), 1u);

    CUT::ObjList stand;  // an enemy entry by hand
    // Talk finds an enemy speaker by OBJID, which holds the ENEMYID as a number.
    stand.OBJID = static_cast<int>(ENEMYID::Worm);
    stand.OBJ = GameObject::Create("worm", bm->transform());
    stand.OBJ->transform()->localPosition = {-100, 300, 0};  // its balloon clear of the screen's edge
    bm->OBJLISTs.push_back(stand);
    CutTalk spiky;
    spiky.ENEMYID = ENEMYID::Worm;
    spiky.FUKIDASHITYPE = CUT::ETALKFUKIDASHITYPE::TOGE;
    Ref<GameObject> previous = bm->ActiveFukidashi;
    bm->SetTalk(spiky);
    p = bm->ActiveFukidashi->transform()->localPosition;
    // A TOGE balloon on an enemy takes other offsets, 110 to the left and 85 up: (-100, 300) gives
    // (-210, 385).
    EXPECT_NEAR(p.x, -100 - 110, 0.01);
    EXPECT_NEAR(p.y, 300 + 85, 0.01);
    EXPECT_EQ(bm->PrevFukidashi, previous);
    // The replaced balloon still exists as PrevFukidashi right after SetTalk, so a frame has to
    // run before its Ref goes empty.
    engine.Step();
    EXPECT_FALSE(previous);  // DURATION 0: the previous balloon went at once
}

TEST_F(CutStagingTest, AntenCoversThenGoesOnThenClears) {
    CUT::Behavior b = Step(K::ANTEN);
    // DURATION is when clearing starts and DURATION_SUB how long each fade takes. The cover is
    // opaque at 0.5 s, still opaque at 1.85 s, and clear again by 2.55 s.
    b.DURATION = 2;
    b.DURATION_SUB = 0.5f;
    Play(b);
    EXPECT_TRUE(bm->BehaviorWait);
    engine.RunSeconds(0.55f);
    EXPECT_FLOAT_EQ(menu->UiFADE->alpha, 1);
    EXPECT_FALSE(bm->BehaviorWait);  // the cut went on once the cover was opaque
    engine.RunSeconds(1.3f);
    EXPECT_FLOAT_EQ(menu->UiFADE->alpha, 1);  // clearing starts 2 s after the start
    engine.RunSeconds(0.7f);
    EXPECT_NEAR(menu->UiFADE->alpha, 0, 0.01);
}

TEST_F(CutStagingTest, PanCentresTheTargetAndMovesTheRestWithTheBalloon) {
    Ref<GameObject> hero = Character(8, {200, 300, 0});
    Ref<GameObject> vessel = Character(0, {-100, 300, 0});
    bm->OBJLISTs.back().ENVFXYFLG = false;
    CutTalk t;
    t.CHARAFLG = true;
    t.CHARAID = 8;
    bm->SetTalk(t);
    // Read before the pan, so the check below needs only the shift and not the balloon's own
    // offset.
    float balloonX = bm->ActiveFukidashi->transform()->localPosition.x;
    CUT::Behavior pan = Step(K::PAN);
    pan.CHARAFLG = true;
    pan.CHARAID = 8;
    pan.DURATION = 0.5f;
    Play(pan);
    engine.RunSeconds(0.6f);
    // The target stood at x 200, so everything moves by -200: the hero to 0, the vessel from -100
    // to -300, and the balloon by the same amount.
    EXPECT_NEAR(hero->transform()->localPosition.x, 0, 0.01);
    EXPECT_NEAR(vessel->transform()->localPosition.x, -300, 0.01);
    EXPECT_NEAR(bm->ActiveFukidashi->transform()->localPosition.x, balloonX - 200, 0.01);
}

TEST_F(CutStagingTest, FlipTwiceFacesTheFirstWayAndMoveTurnsOnlyWithAZTarget) {
    Ref<GameObject> hero = Character(8, {0, 300, 0});
    CUT::Behavior flip = Step(K::FLIP);
    flip.CHARAFLG = true;
    flip.CHARAID = 8;
    Play(flip);
    EXPECT_NEAR(hero->transform()->localEulerAngles().y, 180, 0.5);
    Play(flip);
    // The angle between rotations is compared instead of y, because a full turn may read as 0 or
    // as 360 degrees.
    EXPECT_NEAR(Quaternion::Angle(hero->transform()->localRotation.normalized(), Quaternion::identity()), 0, 0.5);

    CUT::Behavior move = Step(K::MOVE);
    move.CHARAFLG = true;
    move.CHARAID = 8;
    move.DIRECTPOSFLG = true;
    move.DIRECTPOS = {50, 300, 0};
    // The z target is 0, so the 30 and 40 are ignored: the hero reaches x 50 and still faces the
    // first way.
    move.MOVEROTATE = {30, 40, 0};
    move.DURATION = 0.2f;
    Play(move);
    engine.RunSeconds(0.3f);
    EXPECT_NEAR(hero->transform()->localPosition.x, 50, 0.01);
    EXPECT_NEAR(Quaternion::Angle(hero->transform()->localRotation.normalized(), Quaternion::identity()), 0, 0.5);
}

TEST_F(CutStagingTest, EffectsWithoutAnIdCantBeAddressedAndStopReachesEveryNamesake) {
    CUT::Behavior fx = Step(K::INSTANTIATE);
    fx.INSTANTOBJ = "CutFX";
    fx.FXFLG = true;
    Play(fx);
    // With no CHARAID set the effect gets no entry in OBJLISTs, and later steps find their objects
    // through that list.
    EXPECT_TRUE(bm->OBJLISTs.empty());
    fx.CHARAID = 1001;
    Play(fx);
    Play(fx);
    ASSERT_EQ(bm->OBJLISTs.size(), 2u);
    CUT::Behavior stop = Step(K::STOP);
    stop.FXFLG = true;
    stop.CHARAID = 1001;
    Play(stop);
    // Both entries share id 1001 and both have to stop. The check is on emission, as particles
    // already in the air may live on after a stop.
    for (auto& e : bm->OBJLISTs) EXPECT_FALSE(e.OBJ->GetComponent<ParticleSystem>()->isEmitting());
}

TEST_F(CutStagingTest, CharacterRecordsTakeTheirObjectsAndDeathMarks) {
    CUT::Behavior b = Step(K::INSTANTIATE);
    b.INSTANTOBJ = "CutChara";
    b.CHARAFLG = true;
    // No CHARAID is given: MainCharaFLG alone leads to character 8, which the stage's SetUp stored
    // as CDats[1].
    b.MainCharaFLG = true;
    b.TRIGGER = "DEATH";
    Play(b);
    EXPECT_EQ(bm->OBJLISTs.back().OBJID, 8);
    EXPECT_EQ(bm->OBJLISTs.back().NAME, "Yakumo");
    EXPECT_EQ(bm->DCHARA, bm->OBJLISTs.back().OBJ);
    // The DEATH trigger marks the save record as well as the figure, and the READY trigger below
    // takes the mark off again.
    EXPECT_TRUE(record->CDats[1]->DEATH);
    CUT::Behavior animate = Step(K::ANIMATE);
    animate.CHARAFLG = true;
    animate.MainCharaFLG = true;
    animate.TRIGGER = "READY";
    Play(animate);
    EXPECT_FALSE(record->CDats[1]->DEATH);

    // Character 0 is the vessel. Making it fills the director's own handles, DTORI for the figure
    // and DTORI_SH for its shadow, and sets SOUL.
    Character(0, {300, 300, 0});
    EXPECT_TRUE(bm->OBJLISTs.back().UTSUWA);
    EXPECT_EQ(bm->DTORI, bm->OBJLISTs.back().OBJ);
    EXPECT_TRUE(bm->SOUL);
    EXPECT_EQ(bm->DTORI_SH, bm->OBJLISTs.back().SHADOW);
}

TEST_F(CutStagingTest, WeatherRecordsAndOnlyRainAndSunChangeTheRain) {
    CUT::Behavior rain = Step(K::WEATHER);
    rain.WEATHER = EWEATHER::RAIN;
    Play(rain);
    auto ps = bm->RAINFX->GetComponent<ParticleSystem>();
    EXPECT_TRUE(ps->isPlaying());
    CUT::Behavior snow = Step(K::WEATHER);
    snow.WEATHER = EWEATHER::SNOW;
    Play(snow);
    EXPECT_EQ(record->WEATHER, EWEATHER::SNOW);
    // Snow is written to the record but leaves the rain as it was. It takes SUNNY to switch the
    // rain object off.
    EXPECT_TRUE(ps->isPlaying());
    CUT::Behavior sun = Step(K::WEATHER);
    sun.WEATHER = EWEATHER::SUNNY;
    Play(sun);
    EXPECT_FALSE(bm->RAINFX->activeSelf());
}

TEST_F(CutStagingTest, AutoNextTalkFadesItsBalloonAndGoesOnByItself) {
    CutTalk t;
    t.SCRIPT = "auto";
    // The balloon fades over DURATION_SUB, 1 s, while the cut waits the full 2 s. At 0.5 s it is
    // half-way through, at 1.1 s it is gone with the wait still on, and at 2.1 s the cut has gone
    // on.
    t.WAITANDAUTONEXTDURATION = 2;
    t.DURATION_SUB = 1;
    bm->SetTalk(t);
    Ref<GameObject> balloon = bm->ActiveFukidashi;
    EXPECT_TRUE(bm->BehaviorWait);
    engine.RunSeconds(0.5f);
    const float alpha = balloon->GetComponent<CanvasGroup>()->alpha;
    EXPECT_GT(alpha, 0.0f);
    EXPECT_LT(alpha, 1.0f);
    engine.RunSeconds(0.6f);
    EXPECT_FALSE(balloon);
    EXPECT_TRUE(bm->BehaviorWait);
    engine.RunSeconds(1.0f);
    EXPECT_FALSE(bm->BehaviorWait);
}

TEST_F(CutStagingTest, PassageOfTimeAdvancesWholeHoursAndMinutes) {
    GameObject::Create("CityManager")->AddComponent<CityManager>();
    CUT::Behavior b = Step(K::PASSAGEOFTIME);
    // DURATION counts hours and DURATION_SUB minutes, and fractions are dropped: 1.9 and 30.5 add
    // 1 hour and 30 minutes, so 8:00 becomes 9:30.
    b.DURATION = 1.9f;
    b.DURATION_SUB = 30.5f;
    record->DAY = 1;
    record->HOUR = 8;
    record->MIN = 0;
    Play(b);
    engine.RunSeconds(1.5f);
    EXPECT_EQ(record->HOUR, 9);
    EXPECT_EQ(record->MIN, 30);
}

}  // namespace

TEST_F(CutStagingTest, AnEnemyShowsBeforeAnyBattleHasReadTheEnemySheet) {
    // The boot leaves the checked enemy sheet where the roster reads it on first use.
    auto sheet = std::make_shared<EnemyObject>();
    Enemy worm;
    worm.ID = ENEMYID::Worm;
    worm.NAME = "ワーム";
    sheet->ENEMYs = {worm};
    Resources::Preload<EnemyObject>(GameData::kEnemiesResource, sheet);
    // Clears the preloaded sheet on every way out, including an ASSERT that returns early. A sheet
    // left in the cache would reach other tests, such as the balloon test above, which counts on
    // an enemy that can't be made.
    struct Forget {
        ~Forget() { Resources::ClearCache(); }
    } forget;
    // A fresh roster: the enemy sheet is only read on first use.
    Ref<CharaManager> roster = GameObject::Create(CharaManager::kObjectName)->AddComponent<CharaManager>();
    // The sheet must not have been read yet, or the test would not show that the step itself
    // triggers the first read.
    ASSERT_FALSE(roster->EnemyOBJ);
    CUT::Behavior enemy = Step(K::INSTANTIATE);
    enemy.INSTANTOBJ = "CutEnemy";
    enemy.ENEMYID = ENEMYID::Worm;
    Play(enemy);
    ASSERT_EQ(bm->OBJLISTs.size(), 1u);
    EXPECT_TRUE(bm->OBJLISTs.back().OBJ);
    EXPECT_FALSE(Debug::CapturedContains("敵シートにない敵です"));
}

// Cut figures act as the battle's do: an enemy keeps the place the cut gives it, sized by its class, and stops
// breathing while it shakes; a vessel that takes off gets its ground line; a lit rider's bike shows its tail
// lamp; a prop's own shadow is sized by the step.
TEST_F(CutStagingTest, FiguresTakeTheirRunnersMotionsLampsAndShadows) {
    auto sheet = std::make_shared<EnemyObject>();
    Enemy worm;
    worm.ID = ENEMYID::Worm;
    worm.SIZE = CharaData::ESIZE::M;
    sheet->ENEMYs = {worm};
    Resources::Preload<EnemyObject>(GameData::kEnemiesResource, sheet);
    struct Forget {
        ~Forget() { Resources::ClearCache(); }
    } forget;
    GameObject::Create(CharaManager::kObjectName)->AddComponent<CharaManager>();

    CUT::Behavior enemy = Step(K::INSTANTIATE);
    enemy.INSTANTOBJ = "CutEnemy";
    enemy.ENEMYID = ENEMYID::Worm;
    Play(enemy);
    // A copy of the entry, so its Refs stay usable whatever later steps do to OBJLISTs.
    const CUT::ObjList foe = bm->OBJLISTs.back();
    ASSERT_TRUE(foe.OBJ->GetComponent<EnemyManager>());
    EXPECT_FALSE(foe.OBJ->GetComponent<EnemyManager>()->moveflg);
    // Size M gives 420 by 180.
    EXPECT_EQ(RectTransform::Of(foe.OBJ.get())->size(), Vector2(150 * 2.8f, 150 * 1.2f)) << "a middle-sized enemy";
    // Figure and shadow point at each other, the shadow through Chara and the figure's
    // ActionManager through Sh.
    EXPECT_EQ(ComponentOf<ShadowManager>(foe.SHADOW)->Chara, foe.OBJ);
    EXPECT_EQ(foe.OBJ->GetComponent<ActionManager>()->Sh, foe.SHADOW);
    CUT::Behavior shake = Step(K::SHAKE);
    shake.ENEMYID = ENEMYID::Worm;
    shake.DURATION = 0.2f;
    Play(shake);
    EXPECT_TRUE(foe.OBJ->GetComponent<EnemyManager>()->SDflg);

    Ref<GameObject> vessel = Character(0, {300, 400, 0});
    auto runner = vessel->GetComponent<ActionManager>();
    ASSERT_TRUE(runner);
    EXPECT_EQ(runner->BattleManager, bm);
    EXPECT_FALSE(runner->ActionFlg) << "standing, it has not taken off";
    CUT::Behavior takeOff = Step(K::ANIMATE);
    takeOff.CHARAFLG = true;
    takeOff.CHARAID = 0;
    takeOff.TRIGGER = "FLYING_SLOW";
    Play(takeOff);
    EXPECT_TRUE(runner->ActionFlg);
    // The vessel was placed at y 400, so the ground line recorded at take-off lies 100 below it.
    EXPECT_EQ(runner->cY, 300);
    // The shadow is moved by the frame update, not by the step, so one frame has to run before its
    // place is read.
    engine.Step();
    EXPECT_LT(bm->DTORI_SH->transform()->localPosition.y, 300) << "its shadow on the ground under it";

    // The last argument sets both RIDERFLG and LIGHTFLG; the bike is then found on the figure that
    // DCHARA holds.
    Character(8, {0, 300, 0}, true);
    auto bike = bm->DCHARA->GetComponent<BikeShotManager>();
    ASSERT_TRUE(bike);
    EXPECT_TRUE(ComponentOf<ParticleSystem>(bike->Talelamp)->isPlaying());
    EXPECT_TRUE(bm->BikeDash);

    CUT::Behavior prop = Step(K::INSTANTIATE);
    prop.INSTANTOBJ = "CutProp";
    prop.OBJFLG = true;
    prop.CHARAID = 1001;
    // SIZE ends up as the scale of the prop's shadow, unchanged.
    prop.SIZE = {120, 16, 0};
    Play(prop);
    Ref<GameObject> propShadow = bm->OBJLISTs.back().SHADOW;
    EXPECT_EQ(propShadow->transform()->localScale, Vector3(120, 16, 0));
    EXPECT_TRUE(propShadow->GetComponent<ShadowManager>()->obj) << "it stays where the step puts it";
}
