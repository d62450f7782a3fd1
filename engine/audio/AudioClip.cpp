/*
 * Turns a name into a shared AudioClip whose length is settled before anything plays, since
 * sources work out their positions from it. Load settles the kind, the file and the length in turn
 * and then caches the result. No sound data is kept here; WavLength decodes a WAV just to measure
 * it.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <map>

#include "engine/core/Debug.h"
#include "engine/io/Record.h"
#include "engine/io/Resources.h"

namespace {
struct ClipEntry {
    std::string name;
    float length = 0;
    bool music = false;
    std::string file;
    template <class V>
    void Fields(V& v) {
        v("name", name);
        v("length", length);
        v("music", music);
        v("file", file);
    }
};

std::map<std::string, std::shared_ptr<AudioClip>>& Cache() {
    static std::map<std::string, std::shared_ptr<AudioClip>> cache;
    return cache;
}

// Seconds of sound in a WAV file, or 0 when it can't be read.
float WavLength(const std::string& file) {
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(file.c_str(), &spec, &buf, &len)) return 0;
    SDL_FreeWAV(buf);
    // A frame is one sample for every channel: 16-bit stereo gives 16 / 8 * 2 = 4 bytes, so 176400
    // bytes at 44100 Hz are 44100 frames, or 1 second.
    int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0) return 0;
    return static_cast<float>(len / static_cast<Uint32>(frameBytes)) / static_cast<float>(spec.freq);
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::Tone(const std::string& name, bool music, float length) {
    if (length <= 0) length = music ? kMusicLength : kEffectLength;
    return std::make_shared<AudioClip>(name, length, music);
}

// Clips still held elsewhere live on; the next Load of a name builds a new object.
void AudioClip::ClearCache() { Cache().clear(); }

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& name, bool music) {
    auto& cache = Cache();
    // The name alone is the key, so the first Load decides the kind and later calls get that clip
    // whatever `music` they pass.
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    ClipEntry entry{name, 0, music, {}};
    if (Resources::Exists("audio/clips")) {
        std::vector<ClipEntry> catalogue;
        if (auto doc = Resources::LoadJson("audio/clips")) {
            if (auto err = ReadRecord(*doc, catalogue, EnumForm::Name, Resources::FileOf("audio/clips")))
                Debug::LogError("Asset " + err->Describe());
            // A match replaces the whole default entry, `music` included; among duplicate names
            // the last one wins.
            for (const auto& c : catalogue)
                if (c.name == name) entry = c;
        }
    }
    std::string file;
    if (!entry.file.empty()) {
        file = Resources::FileOf(entry.file, "");
        if (!Resources::Exists(entry.file, "")) {
            Debug::LogError("Asset " + file + " is missing (clip " + name + ")");
            file.clear();
        }
    } else {
        for (const char* ext : {".wav", ".ogg"})
            if (file.empty() && Resources::Exists("audio/" + name, ext)) file = Resources::FileOf("audio/" + name, ext);
    }
    float length = entry.length;
    if (length <= 0 && !file.empty() && file.size() > 4 && file.compare(file.size() - 4, 4, ".wav") == 0)
        length = WavLength(file);
    if (length <= 0) length = entry.music ? kMusicLength : kEffectLength;
    auto clip = std::make_shared<AudioClip>(name, length, entry.music, file);
    cache[name] = clip;
    return clip;
}
