#pragma once
// Sound through SDL2_mixer: one mixer channel per voice. Clips with a file are decoded once; the others play
// their generated tone. Pitch is recorded by the sources but not applied to the sound.
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct Mix_Chunk;

class MixerAudioBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    MixerAudioBackend();
    ~MixerAudioBackend() override;
    MixerAudioBackend(const MixerAudioBackend&) = delete;
    MixerAudioBackend& operator=(const MixerAudioBackend&) = delete;

    // False when no audio device could be opened; the caller then uses the null backend.
    bool ok() const { return open_; }
    const std::string& error() const { return error_; }

    VoiceId Play(const VoiceRequest& request, double now) override;
    void Stop(VoiceId voice, double now) override;
    void Pause(VoiceId voice, float position, double now) override;
    void Resume(VoiceId voice, float position, double now) override;
    void Seek(VoiceId voice, float position, double now) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;
    void Update(double now) override;

private:
    struct Sound {
        Mix_Chunk* chunk = nullptr;
        std::vector<int16_t> samples;  // generated tones own their samples
    };
    struct Voice {
        int channel = -1;
        Sound* sound = nullptr;
        Mix_Chunk* tail = nullptr;  // a start part-way in: the rest of the clip, then the whole clip loops
        float length = 0;
        bool loop = false;
        bool paused = false;
    };
    // Starts the voice's sound at `position` on `channel` (-1: any free one); the channel or -1.
    int Start(Voice& v, float position, int channel);
    Sound* SoundOf(const AudioClip& clip);
    void Release(Voice& v);
    bool Owns(VoiceId id, int channel) const;

    bool open_ = false;
    std::string error_;
    std::map<std::string, std::unique_ptr<Sound>> sounds_;
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId channelVoice_[kChannels] = {};
    VoiceId next_ = 0;
};
