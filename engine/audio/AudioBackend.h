#pragma once
// Where sound goes: the SDL mixer, or the null backend that plays nothing and records what would play.
// Sources keep their own playback position from the engine clock; a backend only starts, stops, pauses and
// resumes voices.
#include <cstdint>
#include <string>

class AudioClip;

using VoiceId = uint64_t;  // 0: no voice

struct VoiceRequest {
    const AudioClip* clip = nullptr;
    std::string source;  // name of the source's object, for the record
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool oneShot = false;
    float position = 0;  // seconds into the clip
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // `now` is the engine's unscaled clock in seconds.
    virtual VoiceId Play(const VoiceRequest& request, double now) = 0;
    virtual void Stop(VoiceId voice, double now) = 0;
    virtual void Pause(VoiceId voice, float position, double now) = 0;
    // `position` is where the source says the voice stands.
    virtual void Resume(VoiceId voice, float position, double now) = 0;
    // Moves a playing or paused voice to `position` seconds into its clip.
    virtual void Seek(VoiceId voice, float position, double now) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual void SetPitch(VoiceId voice, float pitch) = 0;
    // Once a frame.
    virtual void Update(double /*now*/) {}
};
