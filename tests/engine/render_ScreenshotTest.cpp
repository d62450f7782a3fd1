/*
 * Draws one fixed screen with the software backend and reads pixels back to see that layers,
 * pictures, placeholders and texts came out where they should. TestScreen builds the screen before
 * each test, and its At and InkIn turn canvas units into pixels through the viewport. The first
 * test renders offscreen, probes the surface and also saves a PNG. The second sends the same
 * screen through a backend that draws nothing and checks that the commands and the text layout are
 * still worked out.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <filesystem>
#include <string>

#include "engine/core/Utf16.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/ui_fixture.h"

namespace {

struct Rgb {
    int r, g, b;
};

// A test screen: a stage sprite with no picture, and three canvases: a backdrop panel, a panel of texts in
// Japanese, Korean and Hindi with a real picture, and a top canvas whose red box overlaps the green one below.
class TestScreen : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->backgroundColor = Color(0.1f, 0.1f, 0.2f);

        auto hero = GameObject::Create("Hero");
        // With its size of 400 by 300 the sprite spans x -200 to 200 and y -750 to -450. The test
        // probes (-150, -700), near a corner and away from the middle.
        hero->transform()->localPosition = Vector3(0, -600, 0);
        auto sr = hero->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Load("Characters/HeroPlaceholder");
        sr->size = {400, 300};

        auto back = MakeCanvas("BackCanvas", -1);
        // Spans x -450 to -150, while the red box of the top canvas spans -300 to -100. So x =
        // -380 shows green alone and x = -200 shows which canvas is on top.
        MakeImage("Green", *back, {-300, 600}, {300, 300}, Color(0, 0.8f, 0));

        auto mid = MakeCanvas("TextCanvas", 1);
        MakeImage("Panel", *mid, {0, 100}, {1000, 600}, Color(0.25f, 0.25f, 0.3f));
        ja = MakeText("Japanese", *mid, {0, 300}, {900, 100}, "吾輩は猫である。名前はまだ無い。", 56);
        ko = MakeText("Korean", *mid, {0, 180}, {900, 100}, "안녕하세요, 세계!", 56);
        hi = MakeText("Hindi", *mid, {0, 60}, {900, 100}, "नमस्ते दुनिया, हिन्दी", 56);
        MakeText("Latin", *mid, {0, -60}, {900, 100}, "Soul Vessel <color=#FFD000>1.0</color>", 56);

        // A real picture: blue on the left half, yellow on the right.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 64, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* px = static_cast<Uint32*>(s->pixels);
        // Rows are stepped by the pitch in pixels, as the surface may pad them. The picture is
        // later shown from x 140 to 460, so the probes at 220 and 380 fall in the middle of its
        // blue and its yellow half.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 64; ++x) px[y * (s->pitch / 4) + x] = x < 32 ? 0xFF0000FFu : 0xFFFFFF00u;
        auto picture = MakeImage("Picture", *mid, {300, -160}, {320, 160});
        picture->GetComponent<Image>()->sprite = Sprite::FromTexture(Texture::FromSurface("test_picture", s));
        MakeImage("MissingIcon", *mid, {-300, -160}, {320, 160})->GetComponent<Image>()->sprite =
            Sprite::Load("UI/Icon_Sword");

        auto top = MakeCanvas("TopCanvas", 5);
        MakeImage("Red", *top, {-200, 600}, {200, 200}, Color(0.9f, 0.1f, 0.1f));
        MakeText("ButtonLabel", *top, {300, 600}, {300, 100}, "OK", 60)->alignment = TextAnchor::MiddleCenter;
    }

    Rgb At(SDL_Surface* s, const Viewport& vp, Vector2 unit) {
        Vector2 p = vp.ToPixels(unit);
        int x = std::clamp(int(p.x), 0, s->w - 1), y = std::clamp(int(p.y), 0, s->h - 1);
        Uint32 v = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        return {int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)};
    }
    // Pixels inside a text's rectangle much brighter than the panel: the glyphs drawn.
    int InkIn(SDL_Surface* s, const Viewport& vp, const Text& t) {
        // Corner 1 is the top left and corner 3 the bottom right, so after ToPixels a holds the
        // smaller pixel coordinates and b the larger. The loops don't clamp, so the text's
        // rectangle must lie inside the surface.
        Vector3 c[4];
        RectTransform::Of(&t)->GetWorldCorners(c);
        Vector2 a = vp.ToPixels({c[1].x, c[1].y}), b = vp.ToPixels({c[3].x, c[3].y});
        int n = 0;
        for (int y = int(a.y); y < int(b.y); ++y)
            for (int x = int(a.x); x < int(b.x); ++x) {
                Uint32 v = static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
                // The panel's channels are at most 0.3, about 77 of 255, far below the 200 asked
                // here in all three, so the panel is never counted as ink.
                if (((v >> 16) & 255) > 200 && ((v >> 8) & 255) > 200 && (v & 255) > 200) ++n;
            }
        return n;
    }
    Ref<Text> ja, ko, hi;
};

bool Near(Rgb a, Rgb b, int tol = 12) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

TEST_F(TestScreen, ScreenshotShowsTheCanvasesInOrderWithTextPicturesAndPlaceholders) {
    auto b = SdlRenderBackend::CreateOffscreen(540, 1000);
    ASSERT_TRUE(b);
    RenderFrame(*b);
    SDL_Surface* s = b->surface();
    Viewport vp = SceneRenderer::viewport();
    // The probes below are in these units with the origin in the middle: (450, 900) is pixel (490,
    // 50) of the 540 by 1000 picture.
    ASSERT_EQ(vp.viewSize, Vector2(1100, 2000));

    EXPECT_TRUE(Near(At(s, vp, {450, 900}), {26, 26, 51})) << "camera background";
    EXPECT_TRUE(Near(At(s, vp, {-380, 600}), {0, 204, 0})) << "the green box where nothing covers it";
    EXPECT_TRUE(Near(At(s, vp, {-200, 600}), {230, 26, 26})) << "the top canvas's red box over the green one";
    EXPECT_TRUE(Near(At(s, vp, {220, -160}), {0, 0, 255})) << "picture, left half";
    EXPECT_TRUE(Near(At(s, vp, {380, -160}), {255, 255, 0})) << "picture, right half";
    Color ph = Sprite::ColorForName("Icon_Sword");
    // Adding 0.5 before the cut to int rounds to the nearest step. The tolerance is 3 instead of
    // 12, to tell the name's own colour from similar ones.
    EXPECT_TRUE(
        Near(At(s, vp, {-420, -120}), {int(ph.r * 255 + 0.5f), int(ph.g * 255 + 0.5f), int(ph.b * 255 + 0.5f)}, 3))
        << "placeholder image in its name's colour";
    Color hero = Sprite::ColorForName("HeroPlaceholder");
    EXPECT_TRUE(Near(At(s, vp, {-150, -700}),
                     {int(hero.r * 255 + 0.5f), int(hero.g * 255 + 0.5f), int(hero.b * 255 + 0.5f)}, 3))
        << "placeholder sprite on the stage";
    for (const Text* t : {ja.get(), ko.get(), hi.get()}) EXPECT_GT(InkIn(s, vp, *t), 60) << t->text;
    // Nothing is cut: every script has its glyphs.
    for (const Text* t : {ja.get(), ko.get(), hi.get()}) EXPECT_FALSE(const_cast<Text*>(t)->isTruncated()) << t->text;

    const std::string file = std::string(SV_BINARY_DIR) + "/ui_test_screen.png";
    std::string why;
    ASSERT_TRUE(SdlRenderBackend::SaveScreenshot(file, 540, 1000, &why)) << why;
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
}

TEST_F(TestScreen, HeadlessKeepsTheStateWithoutDrawing) {
    NullRenderBackend null;
    RenderFrame(null);
    EXPECT_GT(null.lastCommands, 10u);
    // The count is in UTF-16 units, not bytes: the Japanese line has 16 of them but takes 48 bytes
    // in UTF-8.
    EXPECT_EQ(ja->visibleCharacterCount(), int(Utf16::Length(ja->text)));
}

}  // namespace
