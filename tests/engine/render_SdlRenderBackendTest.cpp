/*
 * Checks the caches of the software renderer from outside, through its pixels and its counters.
 * The first test draws a still scene several times and compares the first frame with a later one,
 * to show that drawing from kept copies changes nothing visible and makes no further placeholders.
 * The second gives 200 texts a different string on each frame and watches how many text textures
 * stay in the cache.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/Sprite.h"
#include "tests/engine/ui_fixture.h"

namespace {

// Copies row by row, because the pitch may be longer than the visible pixels. The result has no
// padding, so two pictures of the same size match index by index, and it keeps its values when the
// surface is drawn over.
std::vector<Uint32> Pixels(const SdlRenderBackend& backend) {
    const SDL_Surface* s = backend.surface();
    std::vector<Uint32> out;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        out.insert(out.end(), row, row + s->w);
    }
    return out;
}

// The shifts are 0, 8 and 16, so the top byte, the alpha, is left out. 0xFF102030 against
// 0xFF112530 differs by 1, 5 and 0 and gives 5.
int Difference(Uint32 a, Uint32 b) {
    int d = 0;
    for (int shift = 0; shift < 24; shift += 8)
        d = std::max(d, std::abs(int((a >> shift) & 255) - int((b >> shift) & 255)));
    return d;
}

// Pictures, names and texts under colours and alphas that hold still, drawn first as plain modulated copies
// and, from the frames after, from the copies the software renderer keeps in their colour, alpha and size:
// the two agree to a rounding, and the kept copies are not made again on every frame.
TEST_F(UiTest, KeptCopiesDrawAsTheDirectOnesAndAreMadeOnce) {
    auto cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    auto canvas = MakeCanvas("Canvas");
    const struct {
        Vector2 pos, size;
        Color color;
    } pictures[] = {{{-300, 500}, {300, 180}, Color(0.8f, 0.5f, 0.5f, 0.53f)},
                    {{200, 500}, {150, 150}, Color::white()},
                    {{0, 100}, {451, 151}, Color(1, 1, 1, 0.4f)}};
    for (const auto& p : pictures) {
        auto image = MakeImage("Enemy", *canvas, p.pos, p.size, p.color);
        image->GetComponent<Image>()->sprite = Sprite::Placeholder("Gargoyle", p.size);
    }
    const struct {
        Vector2 pos;
        const char* text;
        Color color;
    } texts[] = {{{0, -200}, "CRIMSON WAVE", Color(0.95f, 0.75f, 0.1f, 1)},
                 {{0, -320}, "1250 WEAK", Color(1, 1, 1, 0.6f)},
                 {{0, -440}, "ATK DOWN", Color(0.3f, 0.8f, 1, 0.35f)}};
    for (const auto& t : texts) MakeText("Label", *canvas, t.pos, {900, 90}, t.text, 64)->color = t.color;
    auto backend = SdlRenderBackend::CreateOffscreen(540, 1000);
    ASSERT_TRUE(backend);
    engine.Step();
    RenderFrame(*backend, 0);
    const std::vector<Uint32> direct = Pixels(*backend);
    // Taken after the first frame, when each placeholder has been needed once. The three frames
    // that follow must leave this number as it is.
    const size_t made = backend->placeholdersMade();
    for (int frame = 0; frame < 3; ++frame) {
        engine.Step();
        RenderFrame(*backend, 0);
    }
    EXPECT_EQ(backend->placeholdersMade(), made);
    const std::vector<Uint32> kept = Pixels(*backend);
    ASSERT_EQ(kept.size(), direct.size());
    int worst = 0;
    for (size_t i = 0; i < kept.size(); ++i) worst = std::max(worst, Difference(kept[i], direct[i]));
    EXPECT_LE(worst, 3);
}

TEST_F(UiTest, TextsThatChangeEveryFrameKeepTheTextureCacheBounded) {
    auto cam = GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<Camera>();
    auto canvas = MakeCanvas("Canvas");
    std::vector<Ref<Text>> counters;
    // Lays the 200 boxes out in 4 columns and 50 rows, 260 and 38 units apart. Each box is 250 by
    // 36, so none overlaps another.
    for (int i = 0; i < 200; ++i)
        counters.push_back(
            MakeText("Counter", *canvas, {float(i % 4) * 260 - 390, 950 - float(i / 4) * 38}, {250, 36}, "", 24));
    auto backend = SdlRenderBackend::CreateOffscreen(540, 1000);
    ASSERT_TRUE(backend);
    size_t most = 0;
    for (int frame = 0; frame < 25; ++frame) {
        // The counter's index stays below 1000, so no string comes twice: counter 7 shows 3007 in
        // frame 3 and 4007 in frame 4.
        for (size_t i = 0; i < counters.size(); ++i) counters[i]->text = std::to_string(frame * 1000 + int(i));
        engine.Step();
        RenderFrame(*backend, 0);
        // Measured after each frame, as a cache that is trimmed now and then could be small at the
        // end and still have grown too far in between.
        most = std::max(most, backend->cachedTextTextures());
    }
    // 5,000 strings drawn once each: the cache keeps a bounded share of them, and always this frame's.
    EXPECT_LE(most, 3000u);
    EXPECT_GE(backend->cachedTextTextures(), counters.size());
}

}  // namespace
