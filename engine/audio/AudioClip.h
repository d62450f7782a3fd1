#pragma once
// A sound by name. A clip with a sound file plays the file; a clip without one plays a generated tone (a
// short blip for an effect, a soft chord for music) so every sound is audible and has a length.
//
//   AudioClipPtr se = AudioClip::Load("SelectSE");
//   AudioClipPtr bgm = AudioClip::Load("BGM_TITLE", true);
//
// Load looks the name up in the optional catalogue assets/audio/clips.json
//   [{"name": "BGM_TITLE", "length": 96.0, "music": true, "file": "audio/BGM_TITLE.ogg"}, ...]
// then for a file assets/audio/<name>.wav or .ogg; a WAV file gives its own length. Without either it is
// a tone. Clips are cached by name.
#include <memory>
#include <string>

class AudioClip {
public:
    static constexpr float kEffectLength = 0.25f;
    static constexpr float kMusicLength = 8.0f;

    AudioClip(std::string name, float length, bool music = false, std::string file = {})
        : name_(std::move(name)), length_(length), music_(music), file_(std::move(file)) {}

    // A clip without a file; the length defaults to the generated tone's.
    static std::shared_ptr<AudioClip> Tone(const std::string& name, bool music = false, float length = 0);
    // A clip by name (see above); `music` only decides the kind of a clip the catalogue doesn't list.
    static std::shared_ptr<AudioClip> Load(const std::string& name, bool music = false);
    static void ClearCache();

    const std::string& name() const { return name_; }
    float length() const { return length_; }
    bool music() const { return music_; }
    // Full path of the sound file, or empty for a generated tone.
    const std::string& file() const { return file_; }

    // Backend-owned decoded data, made on first play.
    mutable std::shared_ptr<void> backendData;

private:
    std::string name_;
    float length_;
    bool music_;
    std::string file_;
};

using AudioClipPtr = std::shared_ptr<AudioClip>;
