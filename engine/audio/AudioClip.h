#pragma once
// A sound by name. A clip with a sound file plays the file; a clip without one plays a generated tone (a
// short blip for an effect, a soft chord for music) so every sound is audible and has a length.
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
