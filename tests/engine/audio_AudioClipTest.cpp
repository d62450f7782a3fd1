/*
 * Writes a scratch audio folder with one real WAV and a catalogue, points Resources at it and
 * checks where each clip comes from. A name is answered from its file or its catalogue entry, and
 * otherwise by a tone of a default length. Root and clip cache are static state, so the test
 * clears the cache after changing the root and puts the old root back at the end.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/io/Resources.h"

namespace fs = std::filesystem;

namespace {

void WriteWav(const fs::path& file, int rate, int samples) {
    auto u32 = [](std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream o(file, std::ios::binary);
    // A 16-bit mono sample takes two bytes. 4000 samples make 8000 bytes, and at 8000 samples a
    // second they last the 0.5 s expected below.
    uint32_t data = static_cast<uint32_t>(samples) * 2;
    o.write("RIFF", 4);
    // The RIFF size counts what follows this field: 36 bytes of headers plus the samples.
    u32(o, 36 + data);
    o.write("WAVEfmt ", 8);
    u32(o, 16);
    u16(o, 1);  // PCM
    u16(o, 1);  // mono
    u32(o, static_cast<uint32_t>(rate));
    u32(o, static_cast<uint32_t>(rate) * 2);
    u16(o, 2);
    u16(o, 16);
    o.write("data", 4);
    u32(o, data);
    std::string zeros(data, '\0');
    o.write(zeros.data(), static_cast<std::streamsize>(zeros.size()));
}

TEST(AudioClipTest, ClipsComeFromTheCatalogueAFileOrATone) {
    std::string saved = Resources::Root();
    fs::path root = fs::path(SV_BINARY_DIR) / "audio_clips";
    fs::remove_all(root);
    fs::create_directories(root / "audio");
    WriteWav(root / "audio" / "decisionSE_A.wav", 8000, 4000);
    std::ofstream(root / "audio" / "clips.json")
        << R"([{"name": "BGM_TITLE", "length": 96.5, "music": true}, {"name": "GET_SE", "file": "audio/nothing.wav"}])";
    Resources::SetRoot(root.string());
    // Clips are cached by name, so one loaded under the former root would otherwise be handed out
    // again.
    AudioClip::ClearCache();

    auto file = AudioClip::Load("decisionSE_A");
    EXPECT_FLOAT_EQ(file->length(), 0.5f) << "a WAV file gives its own length";
    EXPECT_NE(file->file().find("decisionSE_A.wav"), std::string::npos);
    EXPECT_EQ(AudioClip::Load("decisionSE_A"), file) << "cached by name";

    auto bgm = AudioClip::Load("BGM_TITLE");
    EXPECT_TRUE(bgm->music());
    EXPECT_FLOAT_EQ(bgm->length(), 96.5f);
    EXPECT_TRUE(bgm->file().empty()) << "no file: a tone";

    auto missing = AudioClip::Load("GET_SE");
    EXPECT_TRUE(missing->file().empty()) << "a listed file that isn't there falls back to a tone";

    auto tone = AudioClip::Load("BGM_EVENT", true);
    EXPECT_TRUE(tone->music());
    EXPECT_FLOAT_EQ(tone->length(), AudioClip::kMusicLength);
    EXPECT_FLOAT_EQ(AudioClip::Load("SelectSE")->length(), AudioClip::kEffectLength);

    AudioClip::ClearCache();
    Resources::SetRoot(saved);
}

}  // namespace
