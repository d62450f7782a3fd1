// The town's cards as the software renderer draws them: the lead's card with its bars, two dimmed dummies
// padding the party to three, and the vessel card, held to pixel probes; every text fits its plate.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "engine/render/RenderBackend.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/ui/Text.h"
#include "menu/MainManager.h"
#include "menu/McUiManager.h"
#include "menu/UcUiManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace {
struct Rgb {
    int r = 0, g = 0, b = 0;
};

// The viewport the renderer last drew with turns canvas units into pixels, and a point off the
// picture is clamped to its edge pixel. The pitch is in bytes, so a quarter of it steps one row of
// 32-bit pixels. Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7: 0x181200 reads as
// 24, 18, 0, the bare plate's colour.
Rgb At(SDL_Surface* s, Vector2 units) {
    Vector2 p = SceneRenderer::viewport().ToPixels(units);
    int x = std::clamp(int(p.x), 0, s->w - 1), y = std::clamp(int(p.y), 0, s->h - 1);
    Uint32 v = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    return {int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)};
}

// Each channel is held to the tolerance by itself, bounds included: with 20, a wanted green of 178
// accepts 158 to 198.
bool Near(Rgb got, Rgb want, int tolerance = 12) {
    return std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
           std::abs(got.b - want.b) <= tolerance;
}

std::string Show(Rgb c) { return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b); }

template <class T>
Ref<T> Hub(const char* name) {
    Ref<GameObject> g = GameObject::Find(name);
    return ComponentOf<T>(g);
}

class TownCardsLook : public Scenario {};

TEST_F(TownCardsLook, TheLeadsCardTwoDummiesAndTheVesselCardDrawInTheirColumns) {
    Boot();
    ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
    ASSERT_TRUE(play().Tap("UiStartButton"));
    auto gm = Hub<GameManager>(GameManager::kObjectName);
    // A saved play-through at full HP and SP, so no opening takes the town.
    SoulData* record = gm->Record();
    record->ITEM_INIT = true;
    for (const auto& c : record->CDats) c->HP = 9999, c->SP = 9999;
    gm->StartCoroutine(gm->WaitMain());
    play().RunSeconds(3.0f);
    auto mm = Hub<MainManager>(MainManager::kObjectName);
    ASSERT_EQ(mm->McUiPrefabs.size(), 3u);

    auto backend = SdlRenderBackend::CreateOffscreen(540, 1000);
    ASSERT_TRUE(backend);
    RenderFrame(*backend);
    RenderFrame(*backend);
    SDL_Surface* s = backend->surface();
    const Rgb plate{24, 18, 0};  // COLROR_DB
    // Canvas y grows upward, so this lies lower than the SP bar's probe at -110 and the HP bar's
    // at -48.
    const float below = -135;    // under the SP bar, where the plate shows bare
    const Rgb lead = At(s, {-133, below});
    EXPECT_TRUE(Near(lead, plate)) << "the lead's plate is " << Show(lead);
    const Rgb hp = At(s, {-80, -48});
    EXPECT_TRUE(Near(hp, {236, 178, 0}, 20)) << "the full HP bar is gold, not " << Show(hp);
    const Rgb sp = At(s, {-80, -110});
    EXPECT_TRUE(Near(sp, {46, 166, 255}, 20)) << "the full SP bar is blue, not " << Show(sp);
    // The cards' columns stand 262 units apart: the vessel at -395, the lead at -133, the dummies
    // at 129 and 391.
    for (float x : {129.0f, 391.0f}) {
        const Rgb dummy = At(s, {x, below});
        // This passes as soon as one channel is more than 12 off the plate's colour, which a
        // brighter card would do too. The red bound on the next line rules that out: with the
        // lead's red at 24, a dummy's must stay under 36.
        EXPECT_FALSE(Near(dummy, plate)) << "a dummy's plate is dimmed: " << Show(dummy);
        EXPECT_LT(dummy.r, lead.r + 12) << "and no brighter than the lead's";
    }
    const Rgb vessel = At(s, {-395, -135});
    EXPECT_TRUE(Near(vessel, plate)) << "the vessel's plate is " << Show(vessel);
    const Rgb soul = At(s, {-395, -118});
    EXPECT_TRUE(Near(soul, {46, 166, 255}, 20)) << "the full soul gauge is blue, not " << Show(soul);

    auto card = mm->McUiPrefabs[0]->GetComponent<McUiManager>();
    for (const Ref<Text>& t : {card->UiNAME, card->UiMAXHP, card->UiMAXSP}) EXPECT_FALSE(t->isTruncated()) << t->text;
    auto uc = mm->UcUi->GetComponent<UcUiManager>();
    for (const Ref<Text>& t : {uc->UiPLAYTIME, uc->UiSOULMAX}) EXPECT_FALSE(t->isTruncated()) << t->text;
}
}  // namespace
