/*
 * Synthesises interleaved 16-bit stereo tones whose pitch comes from a hash of the name, so a name
 * sounds the same throughout a run. Effect makes a decaying blip and Music a chord that repeats
 * without a seam. Both clamp the length, so the result can be shorter or longer than asked.
 */
#include "engine/audio/ToneGenerator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {
// Semitone steps of a major pentatonic scale over two octaves, so any two effects sound well together.
constexpr int kScale[] = {0, 2, 4, 7, 9, 12, 14, 16, 19, 21};

size_t Hash(const std::string& name) { return std::hash<std::string>{}(name); }

int16_t Sample(double v) { return static_cast<int16_t>(std::clamp(v, -1.0, 1.0) * 32767.0); }
}  // namespace

std::vector<int16_t> ToneGenerator::Effect(const std::string& name, float length) {
    length = std::clamp(length, 0.02f, 2.0f);
    int frames = static_cast<int>(length * kRate);
    double freq = 440.0 * std::pow(2.0, kScale[Hash(name) % std::size(kScale)] / 12.0);
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kRate;
        double attack = std::min(1.0, t / 0.005);
        // Falls to e^-6, about 0.25 percent, by the end of the blip, whatever its length.
        double decay = std::exp(-6.0 * t / length);
        double tail = std::min(1.0, (frames - i) / (0.01 * kRate));  // no click at the end
        double v = 0.25 * attack * decay * tail *
                   (std::sin(2 * std::numbers::pi * freq * t) + 0.3 * std::sin(4 * std::numbers::pi * freq * t));
        out[2 * i] = out[2 * i + 1] = Sample(v);
    }
    return out;
}

std::vector<int16_t> ToneGenerator::Music(const std::string& name, float length) {
    double loop = std::clamp(static_cast<double>(length), 1.0, static_cast<double>(kMaxMusicLoop));
    int frames = static_cast<int>(loop * kRate);
    // Taken again from the whole number of frames, so the frequencies below fit the samples really
    // made.
    loop = static_cast<double>(frames) / kRate;
    // The first five steps keep the root between 110 and 185 Hz.
    double root = 110.0 * std::pow(2.0, kScale[Hash(name) % 5] / 12.0);
    // A major or minor triad with the octave; each voice a whole number of cycles per loop, so the loop joins.
    bool minor = (Hash(name) / 7) % 2 == 1;
    double ratios[] = {1.0, std::pow(2.0, (minor ? 3 : 4) / 12.0), std::pow(2.0, 7 / 12.0), 2.0};
    std::vector<int16_t> out(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) {
        double t = static_cast<double>(i) / kRate;
        double l = 0, r = 0;
        for (int k = 0; k < 4; ++k) {
            // Rounds to whole cycles per loop: in a 1-second loop 138.59 Hz becomes 139.
            double f = std::round(root * ratios[k] * loop) / loop;
            // One swell per loop between 0.5 and 1, shifted a quarter loop for each voice; it
            // joins at the ends too.
            double swell = 0.75 + 0.25 * std::sin(2 * std::numbers::pi * (t / loop + k * 0.25));
            double v = std::sin(2 * std::numbers::pi * f * t) * swell;
            l += v * (k % 2 ? 0.6 : 1.0);
            r += v * (k % 2 ? 1.0 : 0.6);
        }
        // Each side sums to at most 3.2, so the peak stays below 0.06 * 3.2 = 0.192 and never
        // clips.
        out[2 * i] = Sample(0.06 * l);
        out[2 * i + 1] = Sample(0.06 * r);
    }
    return out;
}
