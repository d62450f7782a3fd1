#pragma once
// Plays nothing; records every start, stop, pause and resume for tests.
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"

struct AudioEvent {
    enum class Kind { Play, OneShot, Stop, Pause, Resume, Seek };
    Kind kind = Kind::Play;
    std::string clip;
    std::string source;
    float volume = 0;
    float pitch = 1;
    bool loop = false;
    float position = 0;  // clip position in seconds when it happened
    double time = 0;     // engine clock
};

class NullAudioBackend : public AudioBackend {
public:
    // The record keeps the newest this many events.
    static constexpr size_t kMaxEvents = 100000;

    VoiceId Play(const VoiceRequest& request, double now) override;
    void Stop(VoiceId voice, double now) override;
    void Pause(VoiceId voice, float position, double now) override;
    void Resume(VoiceId voice, float position, double now) override;
    void Seek(VoiceId voice, float position, double now) override;
    void SetVolume(VoiceId voice, float volume) override;
    void SetPitch(VoiceId voice, float pitch) override;

    const std::vector<AudioEvent>& events() const { return events_; }
    // Only the starts (Play and OneShot), in order.
    std::vector<AudioEvent> Plays() const;
    // Starts of one clip.
    std::vector<AudioEvent> PlaysOf(const std::string& clip) const;
    void Clear() { events_.clear(); }

private:
    struct Voice {
        std::string clip, source;
        float volume = 1, pitch = 1;
        bool loop = false;
        double ends = -1;  // a one-shot is forgotten once it has played out
    };
    void Record(AudioEvent::Kind kind, const Voice& v, float position, double now);
    std::unordered_map<VoiceId, Voice> voices_;
    VoiceId next_ = 0;
    std::vector<AudioEvent> events_;
};
