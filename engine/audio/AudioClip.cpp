#include "engine/audio/AudioClip.h"

std::shared_ptr<AudioClip> AudioClip::Tone(const std::string& name, bool music, float length) {
    if (length <= 0) length = music ? kMusicLength : kEffectLength;
    return std::make_shared<AudioClip>(name, length, music);
}
