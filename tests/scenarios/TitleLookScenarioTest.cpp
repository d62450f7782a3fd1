// The loader and the title as the software renderer draws them, held to pixel probes taken from the pictures
// the game drew before its software drawing was made faster: a grid over the screen, a row through the
// title's letters, one through the start prompt and one through the loading bar, where the glow, the colour split and
// the text show.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/ChromaticAberration.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/GameObject.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace {
// Channels run from 0 to 255, as Probe and Parse mask them. Being plain ints, they subtract to
// signed differences and print as numbers in the failure messages, where 8-bit values would print
// as characters.
struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Where to look, in view units, for the viewport the frame was drawn with.
std::vector<Vector2> ProbePoints(const Viewport& vp) {
    // The order of the points is a contract with the recorded tables, which are compared by index.
    // It gives 384 points at any size: 0-230 are the grid, 231-311 the title row, 312-352 the
    // prompt row and 353-383 the bar row. Adding, dropping or reordering points means every table
    // has to be recorded again.
    std::vector<Vector2> units;
    // Rows are the outer loop, so a grid probe's row is its index / 11 and its column is index %
    // 11. Probe 27, for example, is row 2, column 5.
    for (int j = 0; j < 21; ++j)
        for (int i = 0; i < 11; ++i) {
            // The + 0.5 takes the middle of each cell, so no point lies on the viewport's border.
            // With a pixelWidth of 540, column 0 is at about 24.5 px and column 5 at 270 px, the
            // exact centre.
            Vector2 px(vp.pixelWidth * (float(i) + 0.5f) / 11, vp.pixelHeight * (float(j) + 0.5f) / 21);
            // Grid points are spread in pixels but stored in view units, so that Probe can turn
            // them and the fixed rows below back into pixels in the same way.
            units.push_back(vp.ToUnits(px));
        }
    // The three rows are fixed in view units and so follow the layout, not the picture size. The
    // steps are whole numbers, which a float adds exactly, so the end point is included: (480 +
    // 480) / 12 + 1 = 81 points. To place a reported probe here, take -480 + 12 * (index - 231);
    // probe 271 is at x = 0.
    for (float x = -480; x <= 480; x += 12) units.push_back({x, 425});   // "SOUL VESSEL"
    for (float x = -300; x <= 300; x += 15) units.push_back({x, -520});  // "<TAP TO START>"
    for (float x = -450; x <= 450; x += 30) units.push_back({x, -720});  // the loading bar
    return units;
}

// Returns one colour per probe point, in the order of ProbePoints. The surface must have 32-bit
// pixels with red in bits 16-23, green in 8-15 and blue in 0-7, because the shifts below are fixed
// and the surface's own format is not looked at.
std::vector<Rgb> Probe(SDL_Surface* s, const Viewport& vp) {
    std::vector<Rgb> out;
    for (Vector2 u : ProbePoints(vp)) {
        Vector2 p = vp.ToPixels(u);
        // The conversion to int drops the fraction, and the clamp moves a point outside the
        // picture to the nearest edge pixel. So every point yields a colour and the indices stay
        // in step with the tables.
        int x = std::clamp(int(p.x), 0, s->w - 1), y = std::clamp(int(p.y), 0, s->h - 1);
        // The pitch is the length of a row in bytes, which may be more than width * 4, so the row
        // offset in 32-bit pixels is pitch / 4 and not w.
        Uint32 v = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        // The top eight bits, alpha, are left out: the comparison is on colour alone.
        out.push_back({int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)});
    }
    return out;
}

// Reads one RRGGBB word per probe, separated by any white space, so the line breaks in the tables
// mean nothing. "100d0f" becomes 16, 13, 15.
std::vector<Rgb> Parse(const char* hex) {
    std::vector<Rgb> out;
    std::istringstream in(hex);
    std::string word;
    while (in >> word) {
        // There is no check of the word itself: one that doesn't start with a hex digit reads as
        // 0, black. A word lost or added does show, in the size check of ExpectLooksAsRecorded.
        unsigned long v = std::strtoul(word.c_str(), nullptr, 16);
        out.push_back({int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)});
    }
    return out;
}

// The helpers return void because the ASSERT_ macros need it. A failed ASSERT_ leaves only the
// helper it is in, so the test carries on with its next state unless it checks for itself.
class TitleLook : public Scenario {
protected:
    // Draws the current frame at that size and compares its probes with the recorded ones.
    void ExpectLooksAsRecorded(const char* what, int width, int height, const char* recorded, int tolerance = 8) {
        auto backend = SdlRenderBackend::CreateOffscreen(width, height);
        ASSERT_TRUE(backend);
        RenderFrame(*backend);
        RenderFrame(*backend);  // the second draws from warm caches, as every frame after the first
        // viewport() is asked of the class and not of this backend, so it is read right after this
        // backend's frames and before the window below draws its own.
        std::vector<Rgb> got = Probe(backend->surface(), SceneRenderer::viewport());
        // The window is compared with the fresh picture, not with the recording, and no game frame
        // runs in between. If both checks fail, the drawing itself has changed; if this one alone
        // fails, the two backends disagree.
        ExpectWindowDrawsTheSame(what, width, height, got);
        std::vector<Rgb> want = Parse(recorded);
        // The loop below indexes both lists with i, so a table of the wrong length has to stop the
        // helper here.
        ASSERT_EQ(got.size(), want.size()) << what;
        int off = 0;
        for (size_t i = 0; i < got.size(); ++i) {
            // The distance is that of the worst channel, not a sum. Against 15,13,31 a probe of
            // 23,21,39 is 8 off and passes, while 24,13,31 is 9 off and counts as a miss.
            int d = std::max(
                {std::abs(got[i].r - want[i].r), std::abs(got[i].g - want[i].g), std::abs(got[i].b - want[i].b)});
            // The order of the two conditions matters: off goes up only for a probe beyond the
            // tolerance, and it goes on counting after the fifth message. With 40 misses, five are
            // described and the check after the loop reports 40.
            if (d > tolerance && ++off <= 5)
                ADD_FAILURE() << what << ": probe " << i << " is " << got[i].r << "," << got[i].g << "," << got[i].b
                              << ", was " << want[i].r << "," << want[i].g << "," << want[i].b;
        }
        EXPECT_EQ(off, 0) << what << ": probes off by more than " << tolerance;
    }

    // A window without a graphics card (the dummy video driver's) draws through its own surface.
    void ExpectWindowDrawsTheSame(const char* what, int width, int height, const std::vector<Rgb>& offscreen) {
        // Same size as the offscreen picture, so that both give the same viewport and the probes
        // fall on the same pixels.
        auto window = SdlRenderBackend::CreateWindow("look", width, height, false);
        ASSERT_TRUE(window);
        RenderFrame(*window);
        RenderFrame(*window);
        // The folder has to exist before the picture is saved into it; one that is already there
        // is no error.
        std::filesystem::create_directories(saveDir());
        const std::string file = (saveDir() / "window.png").string();
        std::string why;
        ASSERT_TRUE(window->SavePng(file, &why)) << why;
        // The window's picture is read back through the saved file. PNG keeps colours exactly, so
        // the detour adds no difference of its own.
        SDL_Surface* loaded = IMG_Load(file.c_str());
        ASSERT_TRUE(loaded);
        // The loader picks a pixel format to suit the file, while Probe reads fixed 32-bit
        // positions, hence the conversion.
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        // Freed before the next check, since a failed ASSERT_ returns at once and would leak it.
        // The converted surface below is freed ahead of its size check for the same reason.
        SDL_FreeSurface(loaded);
        ASSERT_TRUE(s);
        std::vector<Rgb> got = Probe(s, SceneRenderer::viewport());
        SDL_FreeSurface(s);
        ASSERT_EQ(got.size(), offscreen.size());
        // No tolerance here: a difference of 1 in one channel fails, and every differing probe is
        // reported.
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(got[i].r == offscreen[i].r && got[i].g == offscreen[i].g && got[i].b == offscreen[i].b)
                << what << ": the window's probe " << i << " differs from the offscreen picture";
    }

    // Gives 0 when the component is absent or disabled, so a wait on this value runs on to its
    // limit and fails there.
    float Aberration() {
        Ref<GameObject> cam = GameObject::Find("Main Camera");
        Ref<ChromaticAberration> ca = ComponentOf<ChromaticAberration>(cam);
        return ca && ca->enabled() ? ca->intensity : 0.0f;
    }
};

const char* kLoader =
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f ecb300 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f ecb300 ecb300 ecb300 "
    "ecb300 ecb300 ecb300 ecb300 ecb300 ecb300 ecb300 ecb300 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 100d0f 100d0f 100d0f 100d0f 100d0f 100d0f 100d0f 100d0f "
    "100d0f 100d0f 100d0f 100d0f 100d0f 100d0f 100d0f 100d0f 100d0f 100d0f 100d0f "
    "100d0f 100d0f 100d0f 100d0f 100d0f 100d0f 100d0f 100d0f 0f0d1f 0f0d1f ";
// Belongs to the first frame at which Aberration() reaches 0.95. Other steps or timing in the
// intro may stop the test on another frame and call for a new table.
const char* kIntroPeak =
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 100e1f 110e1f 100e1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 110e1f 141020 161120 171221 161221 141020 110e1f 0f0d1f 0f0d1f "
    "0f0d1f 100e1f 151020 1a1521 1f1823 211923 1f1823 1a1522 151121 110e1f 0f0d1f "
    "0f0d1f 130f20 1b1421 241b24 2b2026 2f2327 2b2126 241c24 1b1522 141020 100d1f "
    "100e1f 151120 201723 2d2126 392a29 412f2c 392b2a 2d2327 201924 171221 110e1f "
    "110e1f 171221 241923 322427 44312c ede320 44342e 322728 edc121 191321 120f1f "
    "100e1f 161221 221823 2f2326 3f2d2a 49342e 3f2f2c 2f2528 221a24 181321 110e1f "
    "100d1f 141120 1f1622 291f25 342628 392a2a 342729 292026 1f1723 161120 100e1f "
    "0f0d1f 110e1f 171221 1e1722 241b24 261d25 241b24 1e1823 171221 120f1f 0f0d1f "
    "0f0d1f 0f0d1f 120f1f 161220 191421 1a1522 191421 161221 120f20 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 110e1f 120f1f 130f20 120f1f 110e1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "130f1f 130f20 141020 141020 d31120 f4b705 f4b802 f6b902 1a2f02 1a1422 ea1422 "
    "5ebc04 1f1703 211723 211923 231a23 961a24 fec215 291c06 ee1e25 50c609 2e2020 "
    "2e2227 312227 f32428 5fcc0c 382623 ff2929 59d10b 3c2b17 3f2e2a 432e2b 43302c "
    "47322c 4a322d 4a352e 4e372e ff372f 51df10 52392f ae3a30 ffe030 503a11 503930 "
    "ff3930 ffdd10 ffdb10 ffdb0f ffd80e 43a70e 3f302c ff2e2b ffd41d ffd10b ffcf0b "
    "35390b 352629 312429 f82428 ffc80b ffc808 dbc607 291e0d 291e25 261c25 ffa725 "
    "ffc005 febf05 fcbf04 fcbd04 1c1604 1c1622 f7ba22 191403 191321 171221 151221 "
    "151120 141120 141020 130f20 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f ";
// Recorded one second after the start button appears, at 540 x 1000.
const char* kRest =
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 100e1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 120f1f 141020 151120 141120 120f1f 100d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 130f20 181321 1c1622 1f1823 1d1622 191321 131020 100d1f 0f0d1f "
    "0f0d1f 120f1f 181321 221924 2a1f26 2f2327 2b2026 241b24 191421 130f20 0f0d1f "
    "0f0d1f 141020 1c1622 2a1f26 372829 412f2c 392a2a 2d2126 1e1723 151120 0f0d1f "
    "0f0d1f 151120 1f1723 2f2227 402e2c ffe312 44312d 322428 febf04 171221 100d1f "
    "0f0d1f 151120 1e1722 2d2126 3c2b2a 49342e 3f2d2b 2f2327 201823 161221 100d1f "
    "0f0d1f 130f20 1a1421 251c24 2f2327 362729 312428 271d25 1b1522 141020 0f0d1f "
    "0f0d1f 100e1f 151120 1d1622 231a24 261d25 241b24 1e1723 161221 110e1f 0f0d1f "
    "0f0d1f 0f0d1f 100e1f 141020 171221 191321 171221 151120 110e1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 100d1f 110e1f 120f1f 110e1f 100d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "110e1f 110e1f 120f1f 130f20 130f20 f1b601 f2b701 f2b701 3d2e1b 191321 191321 "
    "f7ba03 1c1622 1c1622 1f1723 211923 211923 ffc005 261c25 261c25 ffc406 2b2026 "
    "2b2026 2e2227 2e2227 ffca09 352629 382929 ffcf0a 3c2b2a 3c2b2a 3f2e2b 43302c "
    "43302c 47322d 4a352e 4a352e 4e372f ffdf11 503930 523a30 ffe011 523a30 503930 "
    "4e372f ffdd10 ffdb0f ffd80e ffd80e e2a715 3f2e2b 3f2e2b ffd10b ffd10b ffcf0a "
    "4b3625 312428 312428 2e2227 ffc808 ffc607 ffc406 291e25 261c25 231a24 dca509 "
    "febf04 fcbd04 fcbd04 f9bc03 1a1422 1a1422 f6b902 171221 171221 151120 141020 "
    "141020 130f20 120f1f 120f1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f a67f09 2c221a 0f0d1f "
    "0f0d1f 31261a 0f0d1f 0f0d1f 544015 ecb300 ecb300 0f0d1f 0f0d1f ecb300 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 3c2f18 ecb300 0f0d1f 362a19 0f0d1f 3b2d18 584414 "
    "ecb300 ecb300 0f0d1f 584314 0f0d1f 0f0d1f 120f1e d7a302 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f ";
// The same moment as kRest at twice the size. It needs its own table because the colour split is a
// different number of pixels wide there, which changes the probes on the edges of letters.
const char* kRestLarge =
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 100e1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 100d1f 120f1f 141020 151120 141120 120f1f 100d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 130f20 181321 1d1622 1f1823 1d1622 191321 131020 100d1f 0f0d1f "
    "0f0d1f 120f1f 191321 221924 2b1f26 2f2327 2b2026 241b24 191422 130f20 0f0d1f "
    "0f0d1f 141020 1e1622 2a1f26 392829 412f2c 392a2a 2d2126 1e1723 151120 0f0d1f "
    "100d1f 151120 211723 2f2227 442e2c ffe312 44312e 322428 febf05 171221 100d1f "
    "100d1f 151120 201722 2d2126 3f2b2a 49342e 3f2d2c 2f2327 201824 161221 100d1f "
    "0f0d1f 130f20 1b1421 251c24 312327 362729 312428 271d25 1b1522 141020 0f0d1f "
    "0f0d1f 100e1f 161120 1d1622 241a24 261d25 241b24 1e1723 161221 110e1f 0f0d1f "
    "0f0d1f 0f0d1f 110e1f 141020 171221 191321 171221 151120 110e1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 100d1f 110e1f 120f1f 110e1f 100d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "110e1f 120e1f 120f1f 130f20 140f20 f1b502 f2b701 f2b701 f4b802 191321 191321 "
    "f7ba03 1c1622 1c1622 1f1723 211923 211923 ffc005 261c1d 261c25 ffc406 2b2026 "
    "2b2026 2e2227 312427 ffca09 352629 382629 ffcf0a 3c2b2a 3f2b2a 3f2e2b 43302c "
    "43302c 47322d 4a352e 4a352e 4e372f ffdf11 503930 523a30 ffe011 523a30 503930 "
    "4e372f ffdd10 ffdb0f ffd80e ffd80e ffd60d 3f2e2c 3f2e2b ffcd14 ffcf0b ffcf0a "
    "ffcc0a 312629 312428 2e2227 ffc808 ffc607 ffc406 ffc406 261c25 231a24 ff8c21 "
    "febf04 fcbd04 fcbd04 f9bc03 1a1422 1a1422 f6b90c 171209 171221 151120 141020 "
    "141020 130f20 120f20 120f1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 8d301f 0e1b12 0f0d1f "
    "0f0d1f 0f1b0b 0f0d1f 0f0d1f 0f1204 ecb300 ecb300 0f0d1f 0f0d1f ecb300 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f eba30d eab300 0f0d1f 257b00 0f0d1f 0f0d1b 0f1302 "
    "ecb300 ecb300 0f0d1f 240d1f 0f0d1f 0f0d1f 1a0d1f 527a01 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f "
    "0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f 0f0d1f ";
}  // namespace

// The three states follow one another in a single run of the game, so their order is fixed. A wait
// that times out ends the test, since the later pictures would show the wrong moment.
TEST_F(TitleLook, LoaderAndTitleDrawAsRecorded) {
    Boot();
    // One frame is enough to have the loader on screen, and the picture has to be taken before the
    // game moves on to the title.
    play().RunFrames(1);
    ExpectLooksAsRecorded("loader", 540, 1000, kLoader);

    // The intro's colour split at its widest: channels three pixels apart.
    ASSERT_TRUE(play().RunUntil([&] { return Aberration() >= 0.95f; }, 3));
    // Drawing runs no game frames, so the intro stands still while both backends draw it and goes
    // on with the next wait.
    ExpectLooksAsRecorded("intro at its peak", 540, 1000, kIntroPeak);

    // At rest the split is under a pixel at this size, and one pixel on a screen twice as large.
    ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
    // The length of this wait is part of the recording: whatever still moves on the title is
    // caught at this moment.
    play().RunSeconds(1);
    ExpectLooksAsRecorded("title at rest", 540, 1000, kRest);
    // 1080 x 2000 has the same proportions as 540 x 1000, so each probe looks at the same place in
    // the picture: grid column 0 moves from about 24.5 px to 49 px.
    ExpectLooksAsRecorded("title at rest, twice as large", 1080, 2000, kRestLarge);
}
