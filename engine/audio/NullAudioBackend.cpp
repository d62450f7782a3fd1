/*
 * Keeps just enough about each voice to log what happens to it. Play creates an id and a Voice;
 * later calls look the id up, ignore it if unknown, and record an event with the voice's clip,
 * source and settings. Volume and pitch changes alter only the Voice, so they show up in its later
 * events.
 */
#include "engine/audio/NullAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

void NullAudioBackend::Record(AudioEvent::Kind kind, const Voice& v, float position, double now) {
    // A full log drops its older half at once, going from 100000 to 50000 events, so the costly
    // shift happens rarely.
    if (events_.size() >= kMaxEvents) events_.erase(events_.begin(), events_.begin() + kMaxEvents / 2);
    events_.push_back({kind, v.clip, v.source, v.volume, v.pitch, v.loop, position, now});
}

VoiceId NullAudioBackend::Play(const VoiceRequest& r, double now) {
    // Only one-shots have an end time; other voices keep -1 and stay until Stop.
    std::erase_if(voices_, [now](const auto& kv) { return kv.second.ends >= 0 && kv.second.ends < now; });
    VoiceId id = ++next_;
    Voice v{r.clip ? r.clip->name() : std::string(), r.source, r.volume, r.pitch, r.loop};
    if (r.oneShot) v.ends = now + (r.clip ? r.clip->length() : 0) / std::max(r.pitch, 0.01f);
    // Has to come before the move below, which takes the strings out of `v`.
    Record(r.oneShot ? AudioEvent::Kind::OneShot : AudioEvent::Kind::Play, v, r.position, now);
    voices_[id] = std::move(v);
    return id;
}

void NullAudioBackend::Stop(VoiceId voice, double now) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    // Stop is not told a position, so the event holds 0.
    Record(AudioEvent::Kind::Stop, it->second, 0, now);
    voices_.erase(it);
}

void NullAudioBackend::Pause(VoiceId voice, float position, double now) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) Record(AudioEvent::Kind::Pause, it->second, position, now);
}

void NullAudioBackend::Resume(VoiceId voice, float position, double now) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) Record(AudioEvent::Kind::Resume, it->second, position, now);
}

void NullAudioBackend::Seek(VoiceId voice, float position, double now) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) Record(AudioEvent::Kind::Seek, it->second, position, now);
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::SetPitch(VoiceId voice, float pitch) {
    auto it = voices_.find(voice);
    if (it != voices_.end()) it->second.pitch = pitch;
}

std::vector<AudioEvent> NullAudioBackend::Plays() const {
    std::vector<AudioEvent> out;
    for (const auto& e : events_)
        if (e.kind == AudioEvent::Kind::Play || e.kind == AudioEvent::Kind::OneShot) out.push_back(e);
    return out;
}

std::vector<AudioEvent> NullAudioBackend::PlaysOf(const std::string& clip) const {
    std::vector<AudioEvent> out;
    for (const auto& e : Plays())
        if (e.clip == clip) out.push_back(e);
    return out;
}
