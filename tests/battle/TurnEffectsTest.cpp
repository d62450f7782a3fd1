// The director's presentation effects on the event's copy: one shake at a time, the flash the options can
// switch off, the slow motions and their music, the hit counter hand-over and the stage darkening.
#include "battle/HitManager.h"
#include "engine/post/PostProcessVolume.h"
#include "engine/time/Time.h"
#include "tests/battle/DirectorScene.h"

namespace {

using namespace director_scene;

// Each test gets an opened director, already one frame old, in bm. The tests start the director's
// effects directly, without playing a battle turn, then step the engine and read back what the
// effects changed: flags on the director, the global time scale, sprite colours and the sounds
// played.
class Effects : public DirectorScene {
protected:
    void SetUp() override {
        DirectorScene::SetUp();
        bm = Open();
        ASSERT_TRUE(bm);
        engine.RunFrames(1);
    }
    Ref<BattleManager> bm;
};

TEST_F(Effects, ASecondShakeWhileOneRunsIsDropped) {
    Transform* stage = city->BPrefab->transform();
    const Vector3 home = stage->localPosition;
    bm->ShakeCamera(0.5f, 20, 10);
    EXPECT_TRUE(bm->ShakeFLG);
    // 0.2 s and the 0.35 s below make 0.55 s, just past the first shake's 0.5 s and far short of
    // the second's 2 s. Had the second shake replaced the first, ShakeFLG would still be set.
    engine.RunSeconds(0.2f);
    bm->ShakeCamera(2.0f, 80, 10);  // larger, and ignored
    engine.RunSeconds(0.35f);
    EXPECT_FALSE(bm->ShakeFLG) << "cleared when the first shake's time is up";
    EXPECT_EQ(stage->localPosition, home);
}

TEST_F(Effects, TheFlashRunsOnlyWithEffectsAndPostProcessingOn) {
    auto volume = bm->PostProcessVolume->GetComponent<PostProcessVolume>();
    struct Case {
        bool fx, ppsa, flashes;
    };
    for (Case c : {Case{true, true, true}, Case{false, true, false}, Case{true, false, false}}) {
        bm->OP_FXFLG = c.fx;
        record->OP_PPSA = c.ppsa;
        bm->StartCoroutine(bm->CoPPS(0.3f));
        // No frame has run since the start, so the flash must switch on within StartCoroutine
        // itself, before the routine's first wait.
        EXPECT_EQ(bm->OnPPS, c.flashes);
        EXPECT_EQ(volume->enabled(), c.flashes);
        // Outlasts the 0.3 s flash, so the next case starts with OnPPS and the volume off again.
        engine.RunSeconds(0.35f);
        EXPECT_FALSE(bm->OnPPS);
        EXPECT_FALSE(volume->enabled());
    }
}

TEST_F(Effects, TheWinSlowMotionPlaysTheWinMusicExceptInTheOpeningBattle) {
    for (bool opening : {false, true}) {
        bm->OpeningFLG_8 = opening;
        // The play list keeps growing over both passes, so each pass counts only what it added
        // itself.
        const size_t before = sound.PlaysOf(gm->BGM_WIN->name()).size();
        const float start = Time::time();
        bm->StartCoroutine(bm->WaitSlow(true, 0, 0));
        EXPECT_FLOAT_EQ(TimeScale::value(), 0.2f);
        bm->StartCoroutine(bm->WaitSlow(true, 0, 0));  // dropped: one win slow motion at a time
        // At scale 0.2, the 0.2 s of game time lasts about one second unscaled. Waiting for the
        // scale, not for a fixed time, also gives the second pass a clean start.
        engine.RunUntil([] { return TimeScale::value() == 1; }, 200);
        EXPECT_NEAR(Time::time() - start, 0.2f, 0.02f) << "0.2 s of game time";
        EXPECT_EQ(sound.PlaysOf(gm->BGM_WIN->name()).size() - before, opening ? 0u : 1u) << opening;
        EXPECT_FALSE(bm->waitslow);
    }
}

TEST_F(Effects, TheLightSlowMotionHasNoGuardAndTheFirstToEndRestoresTheScale) {
    bm->StartCoroutine(bm->WaitSlow(0.1f, 0.5f));
    // The later call sets the scale, 0.25, but the earlier one still ends after its own 0.1 s of
    // game time. That is less than the 0.125 s run below, so the scale is back at 1 while this
    // routine has most of its 1 s left.
    bm->StartCoroutine(bm->WaitSlow(1.0f, 0.25f));
    EXPECT_FLOAT_EQ(TimeScale::value(), 0.25f);
    engine.RunSeconds(0.5f);  // 0.125 s of game time at the slower scale
    EXPECT_FLOAT_EQ(TimeScale::value(), 1);
}

TEST_F(Effects, ASecondHitCounterFadesTheFirst) {
    bm->StartCoroutine(bm->ShowCounter(3, 100, false, 1, false));
    EXPECT_FALSE(bm->HitCounter) << "shown a frame later";
    engine.RunFrames(1);
    Ref<GameObject> first = bm->HitCounter;
    ASSERT_TRUE(first);
    EXPECT_EQ(bm->prevhitcounter, first);
    bm->StartCoroutine(bm->ShowCounter(4, 250, true, 1, false));
    engine.RunFrames(1);
    ASSERT_TRUE(bm->HitCounter);
    // The new counter takes over HitCounter while the old object may still exist. One frame later
    // the old Ref tests false because its object has been destroyed.
    EXPECT_NE(bm->HitCounter, first);
    engine.RunFrames(1);
    EXPECT_FALSE(first) << "the first fades away";
}

TEST_F(Effects, TheStageDarkensAroundTheAttackerAndEveryEnemyWhitensAfter) {
    auto enemy = [&](int seq) {
        auto go = GameObject::Create("Enemy" + std::to_string(seq));
        go->AddComponent<SpriteRenderer>();
        // PARTYSEQ equals the position in BCHARENEMYs, so index and sequence number name the same
        // enemy.
        go->AddComponent<Status>()->charaData->PARTYSEQ = seq;
        bm->BCHARENEMYs.push_back(go);
        return go->GetComponent<SpriteRenderer>();
    };
    auto attacker = enemy(0), other = enemy(1);
    const Color grey(0.5f, 0.5f, 0.5f, 0.5f);
    bm->StartCoroutine(bm->EnemyFade(true, 0, 0, false, false, 0.4f, false));
    EXPECT_EQ(attacker->color, Color::white());
    EXPECT_EQ(other->color, grey);
    engine.RunSeconds(0.45f);
    EXPECT_EQ(other->color, Color::white());

    // ALL leaves every enemy alone at the start and still whitens them at the end.
    other->color = Color(0.1f, 0.2f, 0.3f, 1);
    bm->StartCoroutine(bm->EnemyFade(true, 0, 0, true, false, 0.4f, false));
    EXPECT_EQ(other->color, Color(0.1f, 0.2f, 0.3f, 1));
    engine.RunSeconds(0.45f);
    EXPECT_EQ(other->color, Color::white());

    // With effects off it only waits.
    bm->OP_FXFLG = false;
    // Grey is set by hand here: a whitening at the end would show. The routine must still last its
    // 0.4 s, running at 0.3 s and finished at 0.45 s.
    other->color = grey;
    RoutineHandle h = bm->StartCoroutine(bm->EnemyFade(true, 0, 0, false, false, 0.4f, false));
    engine.RunSeconds(0.3f);
    EXPECT_TRUE(h.IsRunning());
    engine.RunSeconds(0.15f);
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(other->color, grey);
}

}  // namespace
