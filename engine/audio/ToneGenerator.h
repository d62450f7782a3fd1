#pragma once
// The sound of a clip that has no file: 16-bit stereo samples. An effect is a short blip whose pitch comes
// from the clip's name; music is a soft chord that loops without a click.
#include <cstdint>
#include <string>
#include <vector>

class ToneGenerator {
public:
    static constexpr int kRate = 44100;
    static constexpr float kMaxMusicLoop = 8.0f;  // longer music clips repeat this much

    // Interleaved left/right samples.
    static std::vector<int16_t> Effect(const std::string& name, float length);
    static std::vector<int16_t> Music(const std::string& name, float length);
};
