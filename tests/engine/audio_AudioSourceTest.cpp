/*
 * Checks how an AudioSource keeps its play position and what it reports to the installed backend,
 * then tries the mixer backend and the tone generator. The fixture installs a recording backend;
 * its tests run the engine for some frames or seconds and compare the source's time and the
 * recorded events. Audio holds the backend by plain pointer, so each test that installs one takes
 * it out again while the backend still exists.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/audio/ToneGenerator.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace {

class AudioSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Audio::Install(&record);
        go = GameObject::Create("GameManager");
        src = go->AddComponent<AudioSource>();
    }
    void TearDown() override { Audio::Install(nullptr); }

    // Declared ahead of the engine, so it is destroyed after it.
    NullAudioBackend record;
    Engine engine;
    Ref<GameObject> go;
    Ref<AudioSource> src;
    AudioClipPtr music = AudioClip::Tone("BGM_TITLE", true, 8.0f);
    AudioClipPtr se = AudioClip::Tone("SelectSE");
};

TEST_F(AudioSourceTest, LoopingMusicPausedAndResumedGoesOnFromItsPosition) {
    src->clip = music;
    src->loop = true;
    src->volume = 0.7f;
    // Half a second passes before Play, which makes an event's time differ from its position.
    engine.RunFrames(30);
    src->Play();
    engine.RunSeconds(2);
    EXPECT_NEAR(src->time(), 2.0f, 1e-3);
    src->Pause();
    engine.RunSeconds(1);
    EXPECT_NEAR(src->time(), 2.0f, 1e-3) << "a paused clip keeps its place";
    EXPECT_FALSE(src->isPlaying());
    src->UnPause();
    engine.RunSeconds(7);
    EXPECT_NEAR(src->time(), 1.0f, 1e-3) << "2 s + 7 s into an 8 s loop";
    EXPECT_TRUE(src->isPlaying());

    const auto& ev = record.events();
    ASSERT_EQ(ev.size(), 3u);
    EXPECT_EQ(ev[0].kind, AudioEvent::Kind::Play);
    EXPECT_EQ(ev[0].clip, "BGM_TITLE");
    EXPECT_EQ(ev[0].source, "GameManager");
    EXPECT_FLOAT_EQ(ev[0].volume, 0.7f);
    EXPECT_TRUE(ev[0].loop);
    EXPECT_NEAR(ev[0].time, 0.5, 1e-6);
    EXPECT_EQ(ev[1].kind, AudioEvent::Kind::Pause);
    EXPECT_NEAR(ev[1].position, 2.0f, 1e-3);
    EXPECT_EQ(ev[2].kind, AudioEvent::Kind::Resume);
    EXPECT_NEAR(ev[2].position, 2.0f, 1e-3);
    // 0.5 s before Play, 2 s played and 1 s paused: the event time runs on through the pause while
    // the position stays at 2.
    EXPECT_NEAR(ev[2].time, 3.5, 1e-3);
}

TEST_F(AudioSourceTest, AClipThatDoesNotLoopStopsAtItsEndAndRewinds) {
    src->clip = AudioClip::Tone("BGM_WIN", true, 1.0f);
    src->Play();
    engine.RunSeconds(0.5f);
    EXPECT_TRUE(src->isPlaying());
    // 0.5 + 0.6 s passes the end of the one-second clip, which is reported as a Stop like an
    // explicit one.
    engine.RunSeconds(0.6f);
    EXPECT_FALSE(src->isPlaying());
    EXPECT_EQ(src->time(), 0.0f);
    EXPECT_EQ(record.events().back().kind, AudioEvent::Kind::Stop);
}

TEST_F(AudioSourceTest, APositionSetBeforePlayIsWherePlayStarts) {
    src->clip = music;
    src->loop = true;
    src->Play();
    engine.RunSeconds(3);
    float remembered = src->time();
    src->Stop();
    EXPECT_EQ(src->time(), 0.0f) << "stop rewinds";
    // This has to come after Stop, which would rewind it, and before Play, which starts from it.
    src->SetTime(remembered);
    src->Play();
    EXPECT_NEAR(record.Plays().back().position, 3.0f, 1e-3);
    engine.RunSeconds(1);
    EXPECT_NEAR(src->time(), 4.0f, 1e-3);
    src->Play();  // playing again starts over
    EXPECT_EQ(record.Plays().back().position, 0.0f);
}

TEST_F(AudioSourceTest, OneShotsPlayOverTheClipAtTheirScaledVolumeAndStopWithIt) {
    src->clip = music;
    src->volume = 0.5f;
    src->Play();
    src->PlayOneShot(se, 0.6f);
    src->PlayOneShot(nullptr);
    auto shots = record.PlaysOf("SelectSE");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].kind, AudioEvent::Kind::OneShot);
    // The shot's own volume is multiplied by the source's: 0.6 * 0.5 = 0.3.
    EXPECT_FLOAT_EQ(shots[0].volume, 0.3f);
    EXPECT_TRUE(src->isPlaying()) << "the one-shot did not replace the clip";
    src->Stop();
    int stops = 0;
    for (const auto& e : record.events()) stops += e.kind == AudioEvent::Kind::Stop;
    // One Stop is for the clip and one for the one-shot still sounding over it.
    EXPECT_EQ(stops, 2);
}

TEST_F(AudioSourceTest, PitchSpeedsThePositionUp) {
    src->clip = music;
    src->loop = true;
    src->Play();
    engine.RunSeconds(1);
    src->pitch = 1.25f;
    engine.Step();  // the change is taken at the end of the frame
    // Read after the step, so the frame in which the pitch changed does not count. From here 2 s
    // at 1.25 move the position by 2.5 s.
    float at = src->time();
    engine.RunSeconds(2);
    EXPECT_NEAR(src->time(), at + 2.5f, 1e-3);
}

TEST_F(AudioSourceTest, AnInactiveSourcePlaysNothingAndStopsWhenDeactivated) {
    src->clip = music;
    src->loop = true;
    src->Play();
    go->SetActive(false);
    EXPECT_FALSE(src->isPlaying());
    src->Play();
    // The count stays at the first Play: the call on the inactive object never reaches the
    // backend.
    EXPECT_EQ(record.Plays().size(), 1u);
}

TEST(MixerAudioBackendTest, PlaysTonesAndFilesOnTheDummyDevice) {
    // Set before the mixer is built, because SDL reads it when audio starts. The final 0 keeps a
    // driver already chosen in the environment.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    MixerAudioBackend mixer;
    ASSERT_TRUE(mixer.ok()) << mixer.error();
    Engine engine;
    Audio::Install(&mixer);
    {
        auto go = GameObject::Create("Speaker");
        auto src = go->AddComponent<AudioSource>();
        src->clip = AudioClip::Tone("BGM_TOWN", true, 2.0f);
        src->loop = true;
        src->SetTime(1.5f);
        src->Play();  // part-way into a loop
        src->PlayOneShot(AudioClip::Tone("OK"));
        src->PlayOneShot(std::make_shared<AudioClip>("Missing", 0.2f, false, "/nonexistent/file.wav"));
        // From 1.5 s, another 0.6 s carries the clip over the end of its 2 s loop.
        engine.RunSeconds(0.6f);
        src->SetTime(0.25f);
        src->Pause();
        src->UnPause();
        engine.RunFrames(3);
        EXPECT_TRUE(src->isPlaying());
        Destroy(go);
        engine.Step();
    }
    Audio::Install(nullptr);
}

TEST(ToneGeneratorTest, MusicLoopsWithoutAJumpAndEffectsFadeOut) {
    auto m = ToneGenerator::Music("BGM_TITLE", 8.0f);
    // Two channels are interleaved, hence the factor 2 here, the stride of 2 below and size - 2 as
    // the first channel's last sample.
    ASSERT_EQ(m.size(), static_cast<size_t>(8 * ToneGenerator::kRate * 2));
    int step = 0;  // the largest move between two samples inside the loop
    for (size_t i = 2; i < m.size(); i += 2) step = std::max(step, std::abs(m[i] - m[i - 2]));
    // The seam from the last sample back to the first may be no larger than an ordinary move
    // inside the loop, or it would be heard as a click.
    int jump = std::abs(static_cast<int>(m[m.size() - 2]) - static_cast<int>(m[0]));
    EXPECT_LE(jump, step) << "the end meets the start";
    auto e = ToneGenerator::Effect("OK", 0.25f);
    EXPECT_EQ(e.back(), 0);
    EXPECT_NE(ToneGenerator::Effect("OK", 0.25f), ToneGenerator::Effect("SelectSE", 0.25f));
}

}  // namespace
