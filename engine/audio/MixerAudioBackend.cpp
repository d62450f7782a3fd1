/*
 * Maps voice ids onto SDL_mixer channels. Loaded or generated sounds are cached until the backend
 * is destroyed, and each Voice ties one of them to a channel. channelVoice_ tells which voice
 * holds a channel, so a command for a voice that has lost its channel can't disturb the next one.
 * A start part-way plays a temporary tail chunk that borrows the cached samples; Update then moves
 * a looping voice from its tail to the whole clip and forgets voices that have finished.
 */
#include "engine/audio/MixerAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ToneGenerator.h"

MixerAudioBackend::MixerAudioBackend() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    if (Mix_OpenAudio(ToneGenerator::kRate, AUDIO_S16SYS, 2, 1024) != 0) {
        error_ = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
}

MixerAudioBackend::~MixerAudioBackend() {
    // A constructor that failed has already undone its own SDL setup.
    if (!open_) return;
    // Channels fall silent first, then the tails go, then the chunks whose samples the tails point
    // into, all before the mixer closes.
    Mix_HaltChannel(-1);
    for (auto& [id, v] : voices_) Release(v);
    for (auto& [key, s] : sounds_)
        if (s->chunk) Mix_FreeChunk(s->chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

MixerAudioBackend::Sound* MixerAudioBackend::SoundOf(const AudioClip& clip) {
    // The key is built from the clip's properties, not its address, so a clip loaded again after
    // AudioClip::ClearCache finds its existing sound.
    std::string key =
        clip.name() + '\n' + clip.file() + '\n' + (clip.music() ? "m" : "e") + std::to_string(clip.length());
    auto& slot = sounds_[key];
    if (slot) return slot.get();
    slot = std::make_unique<Sound>();
    if (!clip.file().empty()) slot->chunk = Mix_LoadWAV(clip.file().c_str());
    // Also reached when the file could not be loaded: the clip then sounds as its tone.
    if (!slot->chunk) {
        slot->samples = clip.music() ? ToneGenerator::Music(clip.name(), clip.length())
                                     : ToneGenerator::Effect(clip.name(), clip.length());
        // The chunk points into `samples` without copying, so the vector must not be resized or
        // freed while the chunk is in use.
        slot->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(slot->samples.data()),
                                        static_cast<Uint32>(slot->samples.size() * sizeof(int16_t)));
    }
    return slot.get();
}

bool MixerAudioBackend::Owns(VoiceId id, int channel) const {
    return channel >= 0 && channel < kChannels && channelVoice_[channel] == id;
}

void MixerAudioBackend::Release(Voice& v) {
    if (v.tail) {
        Mix_FreeChunk(v.tail);  // does not free the samples it points into
        v.tail = nullptr;
    }
}

int MixerAudioBackend::Start(Voice& v, float position, int channel) {
    Release(v);
    Mix_Chunk* play = v.sound->chunk;
    // A start part-way: play from that sample; a looping voice goes back to the whole clip afterwards.
    const Uint32 frameBytes = 4;
    float len = std::max(v.length, 0.001f);
    Uint32 frames = play->alen / frameBytes;
    // The position is applied as a share of the length: 2 seconds into an 8-second clip with
    // 176400 frames starts at 2 / 8 * 176400 = frame 44100. A position past the end wraps round.
    Uint32 at = static_cast<Uint32>(std::fmod(std::max(position, 0.0f), len) / len * static_cast<float>(frames));
    if (at > 0 && at < frames) {
        v.tail = Mix_QuickLoad_RAW(play->abuf + at * frameBytes, (frames - at) * frameBytes);
        play = v.tail;
    }
    // A tail plays once even for a looping voice, since repeating it would leave out the beginning
    // of the clip.
    int ch = Mix_PlayChannel(channel, play, v.tail ? 0 : (v.loop ? -1 : 0));
    if (ch < 0 || ch >= kChannels) {
        Release(v);
        return -1;
    }
    return ch;
}

VoiceId MixerAudioBackend::Play(const VoiceRequest& r, double) {
    if (!open_ || !r.clip) return 0;
    Sound* sound = SoundOf(*r.clip);
    if (!sound || !sound->chunk) return 0;
    Voice v;
    v.sound = sound;
    v.loop = r.loop;
    v.length = r.clip->length();
    int free = -1;
    for (int c = 0; c < kChannels && free < 0; ++c)
        if (!Mix_Playing(c)) free = c;
    if (free < 0) return 0;  // every channel busy: the sound is dropped
    // A channel keeps the volume of its last voice, so each new voice sets it; 0.5 becomes 64 of
    // 128.
    Mix_Volume(free, static_cast<int>(std::clamp(r.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));  // before it sounds
    int ch = Start(v, r.position, free);
    if (ch < 0) return 0;
    // A voice that ended on this channel is forgotten.
    if (VoiceId old = channelVoice_[ch]) {
        // A voice that finished since the last Update is still listed here and may hold a tail to
        // free.
        auto it = voices_.find(old);
        if (it != voices_.end()) {
            Release(it->second);
            voices_.erase(it);
        }
    }
    v.channel = ch;
    // Ids count up from 1, because 0 means no voice.
    VoiceId id = ++next_;
    channelVoice_[ch] = id;
    voices_[id] = v;
    return id;
}

void MixerAudioBackend::Seek(VoiceId voice, float position, double) {
    auto it = voices_.find(voice);
    if (it == voices_.end() || !Owns(voice, it->second.channel)) return;
    Voice& v = it->second;
    // The channel has to stop before Start releases the old tail, which it may be playing.
    Mix_HaltChannel(v.channel);
    if (Start(v, position, v.channel) < 0) {
        channelVoice_[v.channel] = 0;
        voices_.erase(it);
        return;
    }
    // The restarted channel is running, so a paused voice has to be paused again.
    if (v.paused) Mix_Pause(v.channel);
}

void MixerAudioBackend::Stop(VoiceId voice, double) {
    auto it = voices_.find(voice);
    if (it == voices_.end()) return;
    if (Owns(voice, it->second.channel)) {
        Mix_HaltChannel(it->second.channel);
        channelVoice_[it->second.channel] = 0;
    }
    Release(it->second);
    voices_.erase(it);
}

void MixerAudioBackend::Pause(VoiceId voice, float, double) {
    auto it = voices_.find(voice);
    if (it != voices_.end() && Owns(voice, it->second.channel)) {
        Mix_Pause(it->second.channel);
        it->second.paused = true;
    }
}

void MixerAudioBackend::Resume(VoiceId voice, float, double) {
    auto it = voices_.find(voice);
    if (it != voices_.end() && Owns(voice, it->second.channel)) {
        Mix_Resume(it->second.channel);
        it->second.paused = false;
    }
}

void MixerAudioBackend::SetVolume(VoiceId voice, float volume) {
    auto it = voices_.find(voice);
    if (it != voices_.end() && Owns(voice, it->second.channel))
        Mix_Volume(it->second.channel, static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void MixerAudioBackend::SetPitch(VoiceId, float) {}

void MixerAudioBackend::Update(double) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        // Mix_Playing also counts paused channels, so a paused voice is not dropped here and Play
        // doesn't take its channel.
        if (!Owns(it->first, v.channel) || Mix_Playing(v.channel)) {
            ++it;
            continue;
        }
        if (v.tail && v.loop) {
            // The part after the start position has played: loop the whole clip from now on.
            Mix_Chunk* tail = v.tail;
            // The old tail is freed only after the channel has been given the whole clip.
            v.tail = nullptr;
            if (Mix_PlayChannel(v.channel, v.sound->chunk, -1) >= 0) {
                Mix_FreeChunk(tail);
                ++it;
                continue;
            }
            Mix_FreeChunk(tail);
        }
        channelVoice_[v.channel] = 0;
        Release(v);
        it = voices_.erase(it);
    }
}
