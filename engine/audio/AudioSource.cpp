/*
 * Runs playback as a small state machine whose position is computed from the clock, not asked of
 * the backend: while playing it is cursor_ plus the time since started_ multiplied by
 * playingPitch_. The backend gets matching commands, and voice ids count only while backend_
 * equals the current serial. Sources that start something join one shared list, which SyncAll
 * walks at the end of the frame to push volume and pitch changes and to drop sources whose clip no
 * longer plays.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/SystemHook.h"
#include "engine/audio/Audio.h"
#include "engine/core/Debug.h"

namespace {
std::vector<Ref<AudioSource>>& Sounding() {
    static std::vector<Ref<AudioSource>> list;
    return list;
}

}  // namespace

void AudioSource::Track() {
    // One hook serves all sources, but Ensure runs on every call because the current engine may
    // have changed since the last one.
    static SystemHook hook(FramePhase::EndOfFrame, "Sound", [] { AudioSource::SyncAll(); });
    hook.Ensure();
    Ref<AudioSource> self(this);
    auto& list = Sounding();
    if (std::find(list.begin(), list.end(), self) == list.end()) list.push_back(self);
}

AudioSource::~AudioSource() { DropVoices(); }

void AudioSource::Awake() {
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() { Stop(); }

std::string AudioSource::SourceName() const { return alive() ? gameObject()->name : std::string(); }

bool AudioSource::ValidVoice() const { return backend_ == Audio::BackendSerial(); }

void AudioSource::DropVoices() {
    // Ids of an older backend are cleared without a Stop, because the current backend may have
    // given the same number to another voice.
    if (ValidVoice()) {
        double now = Audio::Now();
        if (voice_) Audio::Backend().Stop(voice_, now);
        for (const auto& o : oneShots_) Audio::Backend().Stop(o.voice, now);
    }
    voice_ = 0;
    oneShots_.clear();
}

// The end of a clip is noticed when someone asks. A 2-second clip started from 0.5 at pitch 1 has
// played out 1.5 seconds later; a looping one stays Playing and time() wraps its position.
void AudioSource::Refresh() const {
    if (state_ != State::Playing || !clip) return;
    double len = clip->length();
    double pos = cursor_ + (Audio::Now() - started_) * playingPitch_;
    if (!loop && pos >= len) {
        // Played out: the clip stops and rewinds.
        if (voice_ && ValidVoice()) Audio::Backend().Stop(voice_, Audio::Now());
        voice_ = 0;
        state_ = State::Stopped;
        cursor_ = 0;
    }
}

bool AudioSource::isPlaying() const {
    Refresh();
    return state_ == State::Playing;
}

float AudioSource::time() const {
    Refresh();
    if (!clip) return 0;
    double len = clip->length();
    double pos = cursor_;
    if (state_ == State::Playing) pos += (Audio::Now() - started_) * playingPitch_;
    if (len > 0 && pos >= len) pos = loop ? std::fmod(pos, len) : len;
    return static_cast<float>(pos);
}

void AudioSource::SetTime(float seconds) {
    float len = clip ? clip->length() : 0;
    double pos = std::clamp(seconds, 0.0f, std::max(len, 0.0f));
    // Asked before cursor_ changes: the new cursor with the old started_ would give a false
    // position and could end the clip.
    bool playing = isPlaying();
    cursor_ = pos;
    started_ = Audio::Now();
    if (playing && voice_ && ValidVoice()) Audio::Backend().Seek(voice_, static_cast<float>(pos), started_);
    if (state_ == State::Paused && voice_ && ValidVoice())
        Audio::Backend().Seek(voice_, static_cast<float>(pos), started_);
}

void AudioSource::Play() {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source on '" + SourceName() + "'");
        return;
    }
    if (!clip) return;
    double now = Audio::Now();
    if (!ValidVoice()) {
        voice_ = 0;
        oneShots_.clear();
    }
    if (voice_) Audio::Backend().Stop(voice_, now);
    voice_ = 0;
    // Playing again starts over; from stopped or paused it starts where the position was put.
    double from = state_ == State::Playing ? 0.0 : cursor_;
    // SetTime can leave the cursor at the very end, where the clip would be over at once, so it
    // starts from the beginning.
    if (from >= clip->length()) from = 0;
    backend_ = Audio::BackendSerial();
    VoiceRequest r;
    r.clip = clip.get();
    r.source = SourceName();
    r.volume = volume;
    r.pitch = pitch;
    r.loop = loop;
    r.position = static_cast<float>(from);
    voice_ = Audio::Backend().Play(r, now);
    state_ = State::Playing;
    cursor_ = from;
    started_ = now;
    playingPitch_ = pitch;
    // Remembers what the backend was told, so that Sync sends only later changes.
    pushedVolume_ = volume;
    pushedPitch_ = pitch;
    Track();
}

void AudioSource::Stop() {
    DropVoices();
    state_ = State::Stopped;
    cursor_ = 0;
}

void AudioSource::Pause() {
    if (!isPlaying()) return;
    // time() has to run while the state is still Playing, or the time since started_ would be left
    // out.
    cursor_ = time();
    state_ = State::Paused;
    if (voice_ && ValidVoice()) Audio::Backend().Pause(voice_, static_cast<float>(cursor_), Audio::Now());
}

void AudioSource::UnPause() {
    if (state_ != State::Paused) return;
    state_ = State::Playing;
    // Counting starts again from now, so the time spent paused doesn't move the position.
    started_ = Audio::Now();
    if (voice_ && ValidVoice()) Audio::Backend().Resume(voice_, static_cast<float>(cursor_), started_);
    Track();
}

void AudioSource::PlayOneShot(const AudioClipPtr& oneShot, float volumeScale) {
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source on '" + SourceName() + "'");
        return;
    }
    if (!oneShot) return;
    double now = Audio::Now();
    // Old ids have to go before backend_ takes the new serial, or they would pass for voices of
    // the new backend.
    if (!ValidVoice()) {
        voice_ = 0;
        oneShots_.clear();
        state_ = state_ == State::Playing ? State::Stopped : state_;
    }
    backend_ = Audio::BackendSerial();
    std::erase_if(oneShots_, [now](const OneShot& o) { return o.ends <= now; });
    VoiceRequest r;
    r.clip = oneShot.get();
    r.source = SourceName();
    r.volume = volume * volumeScale;
    r.pitch = pitch;
    r.oneShot = true;
    VoiceId v = Audio::Backend().Play(r, now);
    // Playing time on the clock: 0.5 seconds of sound at pitch 2 end after 0.25. The floor of 0.01
    // prevents a division by zero and an end before the start.
    double len = oneShot->length() / std::max(pitch, 0.01f);
    if (v) oneShots_.push_back({v, now + len});
    Track();
}

void AudioSource::Sync() {
    if (state_ == State::Stopped || !voice_ || !ValidVoice()) return;
    if (volume != pushedVolume_) {
        pushedVolume_ = volume;
        Audio::Backend().SetVolume(voice_, volume);
    }
    if (pitch != pushedPitch_) {
        // The position so far ran at the old pitch.
        if (state_ == State::Playing) {
            double now = Audio::Now();
            // Must come before playingPitch_ changes. After 2 seconds at pitch 1 a change to pitch
            // 2 stores 2 here, and one second later the position is 2 + 1 * 2 = 4.
            cursor_ = time();
            started_ = now;
        }
        playingPitch_ = pitch;
        pushedPitch_ = pitch;
        Audio::Backend().SetPitch(voice_, pitch);
    }
}

void AudioSource::SyncAll() {
    auto list = Sounding();
    for (const auto& r : list)
        if (auto* s = r.get()) s->Sync();
    // Clips that played out stop here; paused and stopped sources leave the list.
    std::erase_if(Sounding(), [](const Ref<AudioSource>& r) { return !r || !r->isPlaying(); });
    // Comes last, so voices of clips found to have ended are already stopped.
    Audio::Backend().Update(Audio::Now());
}
