// The screen filters as the software renderer draws them (the old TV's scan lines, flicker and vignette, the
// colour split), held to pixel probes taken from the pictures drawn before the software path did them in one
// pass over the picture: a grid over the screen, a row across the boxes' edges (where the split shows) and a
// run of rows (where the scan lines show).
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ChromaticAberration.h"
#include "engine/render/OldTVFilter.h"
#include "engine/render/SdlRenderBackend.h"
#include "tests/engine/ui_fixture.h"

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// Probe points as fractions of the picture's width and height.
std::vector<std::pair<float, float>> ProbePoints() {
    // The order of these points is the order of the words in each recorded string: 135 for the
    // grid, 40 for the row and 12 for the run, 187 in all. Adding, dropping or moving a point
    // makes the recordings useless until they are taken again.
    std::vector<std::pair<float, float>> at;
    // The points are the middles of 9 by 15 equal cells, row by row from the top. In a picture 540
    // wide the first column is at 0.5 / 9 * 540 = 30.
    for (int j = 0; j < 15; ++j)
        for (int i = 0; i < 9; ++i) at.push_back({(float(i) + 0.5f) / 9, (float(j) + 0.5f) / 15});
    // The row at 0.3 of the height passes through both upper boxes. Its steps of 0.02 are about 11
    // pixels at a width of 540, running from 0.08 to 0.86 of the width.
    for (int i = 0; i < 40; ++i) at.push_back({0.08f + 0.02f * float(i), 0.3f});  // across the boxes' edges
    // At a height of 1000 each step is one pixel row, enough to catch the scan lines: in the first
    // recording these words repeat every three rows, one dark and two brighter.
    for (int i = 0; i < 12; ++i) at.push_back({0.5f, 0.6f + 0.001f * float(i)});  // row after row
    return at;
}

// Reads the surface as 32-bit pixels with red in bits 16 to 23, green in 8 to 15 and blue in 0 to
// 7, the same layout that Parse takes from a hex word, so the two results can be compared entry by
// entry.
std::vector<Rgb> Probe(SDL_Surface* s) {
    std::vector<Rgb> out;
    for (auto [fx, fy] : ProbePoints()) {
        // The clamp keeps a fraction that rounds up to the full width or height on the last pixel.
        int x = std::clamp(int(fx * float(s->w)), 0, s->w - 1), y = std::clamp(int(fy * float(s->h)), 0, s->h - 1);
        // The pitch is the length of a row in bytes and may include padding, so a quarter of it,
        // not the width, is the step from one row to the next.
        Uint32 v = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        out.push_back({int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)});
    }
    return out;
}

// Words are split at any white space, so the recordings may be broken into lines freely and the
// blank at their end adds no entry. For example e61a80 becomes 230, 26, 128.
std::vector<Rgb> Parse(const std::string& hex) {
    std::vector<Rgb> out;
    std::istringstream in(hex);
    std::string word;
    while (in >> word) {
        unsigned long v = std::strtoul(word.c_str(), nullptr, 16);
        out.push_back({int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)});
    }
    return out;
}

// One picture to check: which filters are on and how strongly, the time handed to RenderFrame, the
// size of the picture, and the colours expected at the points of ProbePoints, in that order. The
// text in what names the case in failure messages.
struct FilterCase {
    const char* what;
    bool oldTV;
    float strength;
    float aberration;
    float time;
    int width, height;
    const char* recorded;
};

// Holds the one scene that all the recordings were taken from. A change to a box, a colour or the
// label here shifts the expected values of each case.
class ScreenFilters : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        auto cam = GameObject::Create("Main Camera");
        cam->tag = "MainCamera";
        cam->AddComponent<Camera>()->backgroundColor = Color(0.3f, 0.35f, 0.5f);
        // Both filters sit on the camera's object and stay there for the whole test, which sets
        // them anew for each case.
        tv = cam->AddComponent<OldTVFilter>();
        ca = cam->AddComponent<ChromaticAberration>();
        auto canvas = MakeCanvas("Canvas");
        // The view is 1100 units wide, so at 540 pixels this box covers about 74 to 221 and the
        // red one 270 to 417. The middle column of the grid falls on pixel 270, the red box's very
        // edge, where a split is easiest to see.
        MakeImage("White", *canvas, {-250, 400}, {300, 300}, Color(0.95f, 0.95f, 0.95f));
        MakeImage("Red", *canvas, {150, 400}, {300, 300}, Color(0.9f, 0.1f, 0.1f));
        MakeImage("Dark", *canvas, {0, -300}, {900, 500}, Color(0.05f, 0.05f, 0.1f));
        MakeText("Label", *canvas, {0, -300}, {800, 100}, "Soul Vessel", 70)->color = Color(1, 0.85f, 0.2f);
    }
    Ref<OldTVFilter> tv;
    Ref<ChromaticAberration> ca;
};

// In the last case the old TV is off, so most probes show the plain scene: 4d5980 is the
// background of 0.3, 0.35 and 0.5. On the red box's left edge the word is e61a80 instead of
// e61a1a, because the split takes the blue there from the background beside the box.
const FilterCase kCases[] = {
    {"old TV", true, 1, 0, 0.3f, 540, 1000,
     "090b10 161a25 1f2434 252b3e 272d41 252b3e 1f2434 161a25 090b10 "
     "191c29 2b3147 37405c 3f4969 424c6d 3f4969 37405c 2b3147 171b27 "
     "24293c 363e5a 424d6e 49557a 4b577d 49557a 424d6e 363e5a 222839 "
     "2d344b c6c6c6 eaeaea f2f2f2 e61a1a e61a1a de1919 3f4868 2b3248 "
     "242a3d 9d9d9d afafaf afafaf a61212 a61212 a61212 313952 24293c "
     "282f43 a6a6a6 afafaf afafaf a61212 a61212 a61212 343c57 272e42 "
     "3b4563 4b577d 4d5980 4d5980 4d5980 4d5980 4d5980 4b577d 3a4360 "
     "3c4664 4c587e 4d5980 4d5980 4d5980 4d5980 4d5980 4c587e 3b4462 "
     "3b4563 0c0c19 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0c0c19 3a4360 "
     "282f43 7f6c1d 090912 090912 090912 090912 090912 080811 272e42 "
     "333b55 0b0b17 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0b0b17 323a53 "
     "2d344b 0a0a15 0c0c19 0d0d1a 0d0d1a 0d0d1a 0c0c19 0a0a15 2b3248 "
     "24293c 363e5a 424d6e 49557a 4b577d 49557a 424d6e 363e5a 222839 "
     "11141d 1e2333 272e42 2d344c 2f364f 2d344c 272e42 1e2333 10131c "
     "090b10 161a25 1f2434 252b3e 272d41 252b3e 1f2434 161a25 090b10 "
     "282e43 293045 2c334a 939393 9b9b9b a1a1a1 a5a5a5 aaaaaa acacac "
     "afafaf afafaf afafaf afafaf afafaf afafaf afafaf afafaf 37405c "
     "37405c 37405c 37405c a61212 a61212 a61212 a61212 a61212 a61212 "
     "a61212 a61212 a61212 a61212 a61212 a61212 a61212 a41111 353e59 "
     "333c56 323a54 303851 2e354d 090912 0d0d1a 0d0d1a 090912 0d0d1a "
     "0d0d1a 090912 0d0d1a 0d0d1a 090912 0d0d1a 0d0d1a "},
    {"old TV at half strength", true, 0.5f, 0, 1.7f, 540, 1000,
     "252b3f 2d344c 323a55 353e5a 363f5c 353e5a 323a55 2d344c 252b3f "
     "323a53 3a4462 414b6c 444f72 465174 444f72 414b6c 3a4462 313851 "
     "37405c 404a6a 465175 49557a 4a567c 49557a 465175 404a6a 363f5b "
     "3b4563 d9d9d9 ebebeb eeeeee e21919 e21919 df1818 444f72 3b4462 "
     "353e5a c2c2c2 cccccc cccccc c21515 c21515 c21515 3c4666 353d59 "
     "37405e c8c8c8 cccccc cccccc c21515 c21515 c21515 3e4869 373f5d "
     "424d6f 4a567c 4b577d 4b577d 4b577d 4b577d 4b577d 4a567c 424c6e "
     "434e70 4b577d 4b577d 4b577d 4b577d 4b577d 4b577d 4b577d 424d6f "
     "424d6f 0b0b18 0c0c19 0c0c19 0c0c19 0c0c19 0c0c19 0b0b18 424c6e "
     "37405e 998223 0a0a15 0a0a15 0a0a15 0a0a15 0a0a15 090914 373f5d "
     "3e4968 0b0b17 0c0c19 0c0c19 0c0c19 0c0c19 0c0c19 0b0b17 3e4867 "
     "3b4563 0a0a16 0b0b18 0c0c19 0c0c19 0c0c19 0b0b18 0a0a16 3b4462 "
     "37405c 404a6a 465175 49557a 4a567c 49557a 465175 404a6a 363f5b "
     "2a3148 323a54 37405d 3a4363 3b4564 3a4363 37405d 323a54 293046 "
     "252b3f 2d344c 323a55 353e5a 363f5c 353e5a 323a55 2d344c 252b3f "
     "37405d 38415f 3a4362 bcbcbc c0c0c0 c4c4c4 c7c7c7 c9c9c9 cbcbcb "
     "cccccc cccccc cccccc cccccc cccccc cccccc cccccc cccccc 404a6c "
     "404a6c 404a6c 404a6c c21515 c21515 c21515 c21515 c21515 c21515 "
     "c21515 c21515 c21515 c21515 c21515 c21515 c21515 c11414 3f496a "
     "3e4869 3d4768 3c4566 3b4463 0a0a15 0c0c19 0c0c19 0a0a15 0c0c19 "
     "0c0c19 0a0a15 0c0c19 0c0c19 0a0a15 0c0c19 0c0c19 "},
    {"old TV over a three-pixel split", true, 1, 1, 0.9f, 540, 1000,
     "090b10 161a25 1f2434 252b3e 272d41 252b3e 1f2434 161a25 090b10 "
     "191c29 2b3147 37405c 3f4969 424c6d 3f4969 37405c 2b3147 171b27 "
     "24293c 363e5a 424d6e 49557a 4b577d 49557a 424d6e 363e5a 222839 "
     "2d344b c6c6c6 eaeaea f2f2f2 e61a80 e61a1a de1919 3f4868 2b3248 "
     "242a3d 9d9d9d afafaf afafaf a6125c a61212 a61212 313952 24293c "
     "282f43 a6a6a6 afafaf afafaf a6125c a61212 a61212 343c57 272e42 "
     "3b4563 4b577d 4d5980 4d5980 4d5980 4d5980 4d5980 4b577d 3a4360 "
     "3c4664 4c587e 4d5980 4d5980 4d5980 4d5980 4d5980 4c587e 3b4462 "
     "3b4563 0c0c19 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0c0c19 3a4360 "
     "282f43 0e6c11 090912 090912 090912 090912 090912 080811 272e42 "
     "333b55 0b0b17 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0b0b17 323a53 "
     "2d344b 0a0a15 0c0c19 0d0d1a 0d0d1a 0d0d1a 0c0c19 0a0a15 2b3248 "
     "24293c 363e5a 424d6e 49557a 4b577d 49557a 424d6e 363e5a 222839 "
     "11141d 1e2333 272e42 2d344c 2f364f 2d344c 272e42 1e2333 10131c "
     "090b10 161a25 1f2434 252b3e 272d41 252b3e 1f2434 161a25 090b10 "
     "282e43 293045 2c334a 93934d 9b9b9b a1a1a1 a5a5a5 aaaaaa acacac "
     "afafaf afafaf afafaf afafaf afafaf afafaf afafaf afafaf 37405c "
     "37405c 37405c 37405c a6125c a61212 a61212 a61212 a61212 a61212 "
     "a61212 a61212 a61212 a61212 a61212 a61212 a61212 a41111 353e59 "
     "333c56 323a54 303851 2e354d 090912 0d0d1a 0d0d1a 090912 0d0d1a "
     "0d0d1a 090912 0d0d1a 0d0d1a 090912 0d0d1a 0d0d1a "},
    {"a split of a pixel on a large screen", false, 1, 0.15f, 0, 1080, 2000,
     "4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 "
     "4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 "
     "4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 "
     "4d5980 f2f2f2 f2f2f2 f2f2f2 e61a80 e61a1a e61a1a 4d5980 4d5980 "
     "4d5980 f2f2f2 f2f2f2 f2f2f2 e61a80 e61a1a e61a1a 4d5980 4d5980 "
     "4d5980 f2f2f2 f2f2f2 f2f2f2 e61a80 e61a1a e61a1a 4d5980 4d5980 "
     "4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 "
     "4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 "
     "4d5980 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0d0d1a 4d5980 "
     "4d5980 b8471a 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0d0d1a 4d5980 "
     "4d5980 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0d0d1a 4d5980 "
     "4d5980 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0d0d1a 4d5980 "
     "4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 "
     "4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 "
     "4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 4d5980 "
     "4d5980 4d5980 4d5980 f2f2f2 f2f2f2 f2f2f2 f2f2f2 f2f2f2 f2f2f2 "
     "f2f2f2 f2f2f2 f2f2f2 f2f2f2 f2f2f2 f2f2f2 f2f2f2 f2f2f2 4d5980 "
     "4d5980 4d5980 4d5980 e61a80 e61a1a e61a1a e61a1a e61a1a e61a1a "
     "e61a1a e61a1a e61a1a e61a1a e61a1a e61a1a e61a1a e61a1a 4d5980 "
     "4d5980 4d5980 4d5980 4d5980 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0d0d1a "
     "0d0d1a 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0d0d1a 0d0d1a "},
};

TEST_F(ScreenFilters, DrawAsRecorded) {
    for (const FilterCase& c : kCases) {
        tv->SetEnabled(c.oldTV);
        tv->strength = c.strength;
        // The component stays enabled in each case; an intensity of 0 stands for a picture without
        // a split.
        ca->intensity = c.aberration;
        // A fresh backend for each case, since the sizes differ. Its caches start empty, which is
        // why the frame is drawn twice below before it is probed.
        auto backend = SdlRenderBackend::CreateOffscreen(c.width, c.height);
        ASSERT_TRUE(backend);
        // Both frames get the same time, so whatever the filter draws from the time is equal in
        // them and the probes can be held to one recording.
        RenderFrame(*backend, c.time);
        RenderFrame(*backend, c.time);  // the second draws from warm caches, as every frame after the first
        std::vector<Rgb> got = Probe(backend->surface());
        std::vector<Rgb> want = Parse(c.recorded);
        // This must come before the loop, which indexes both lists by the same i. The failure is
        // not fatal and the loop goes on, so the remaining cases are still checked.
        if (got.size() != want.size()) {
            ADD_FAILURE() << c.what << ": " << got.size() << " probes, " << want.size() << " recorded";
            continue;
        }
        int off = 0;
        for (size_t i = 0; i < got.size(); ++i) {
            // The largest difference of the three channels counts, not their sum: 4b577d against
            // 4d5980 is off by 2, 2 and 3, so 3.
            int d = std::max({std::abs(got[i].r - want[i].r), std::abs(got[i].g - want[i].g), std::abs(got[i].b - want[i].b)});
            // Up to 6 steps in a channel pass as rounding. The count goes up for each probe beyond
            // that, but the message is written for the first five alone, so a picture that is
            // wrong all over doesn't flood the output.
            if (d > 6 && ++off <= 5)
                ADD_FAILURE() << c.what << ": probe " << i << " is " << got[i].r << "," << got[i].g << "," << got[i].b
                              << ", was " << want[i].r << "," << want[i].g << "," << want[i].b;
        }
        // Gives the full number of bad probes, including those past the fifth.
        EXPECT_EQ(off, 0) << c.what;
    }
}

}  // namespace
