#pragma once
// Plays clips on its object. `clip`, `loop`, `volume` and `pitch` are plain fields; a change of volume
// or pitch reaches a playing sound at the end of the frame. The playback position follows the engine's
// unscaled clock times the pitch, so a headless run hears the same positions as a windowed one.
//
//   src->clip = BGM_TITLE; src->loop = true; src->Play();
//   float at = src->time();   src->Pause();  ...  src->UnPause();   // resumes where it paused
//   src->SetTime(0);                                               // rewinds (also before Play)
//   src->PlayOneShot(SelectSE, 0.6f);                               // over whatever plays
//
// Stop ends the clip and the one-shots and rewinds to 0; a clip that doesn't loop stops at its end.
// A source that is disabled or on an inactive object plays nothing (logged) and stops when it gets so.
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"

class AudioSource : public Behaviour {
public:
    AudioClipPtr clip;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    bool playOnAwake = false;

    ~AudioSource() override;

    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const AudioClipPtr& oneShot, float volumeScale = 1);

    bool isPlaying() const;
    // Seconds into the clip.
    float time() const;
    void SetTime(float seconds);

    void Awake() override;
    void OnDisable() override;

private:
    enum class State { Stopped, Playing, Paused };
    struct OneShot {
        VoiceId voice;
        double ends;
    };
    void Refresh() const;  // notices a clip that has played out
    void DropVoices();
    bool ValidVoice() const;
    void Sync();
    void Track();  // sounding: synced and checked at the end of each frame
    std::string SourceName() const;
    static void SyncAll();

    mutable State state_ = State::Stopped;
    mutable double cursor_ = 0;  // position while stopped or paused, or at `started_` while playing
    double started_ = 0;         // clock when the position was `cursor_`
    float playingPitch_ = 1;     // the pitch the position runs at
    float pushedVolume_ = 1, pushedPitch_ = 1;
    mutable VoiceId voice_ = 0;
    uint64_t backend_ = 0;  // the backend serial the voices belong to
    std::vector<OneShot> oneShots_;
};
