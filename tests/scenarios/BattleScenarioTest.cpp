// A town event in the real game, tapped on the town's map of a new game: the director and its battle screen
// come up with the party's cards, a turn played by taps shows the banners and the hit counter, and the
// event's end hands back to the town.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <sstream>

#include "app/BattlePlayer.h"
#include "app/ScriptRunner.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/scenarios/TownBattleFixture.h"
#include "world/CityManager.h"

namespace {

// Pixels of the cards' gold (the name, the HP bar) in a rectangle of a screenshot.
int GoldPixels(const std::string& png, int left, int top, int right, int bottom) {
    SDL_Surface* loaded = IMG_Load(png.c_str());
    if (!loaded) return -1;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!s) return -1;
    int gold = 0;
    for (int y = std::max(top, 0); y < std::min(bottom, s->h); ++y)
        for (int x = std::max(left, 0); x < std::min(right, s->w); ++x) {
            const auto* p = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * 4;
            if (p[0] > 170 && p[1] > 110 && p[2] < 90) ++gold;
        }
    SDL_FreeSurface(s);
    return gold;
}

TEST_F(TownBattle, ATownEventOpensTheBattleScreenAndItsEndReturnsToTheTown) {
    EnterTownBattle();
    if (HasFatalFailure()) return;
    std::ostringstream out, err;
    // The card shows the member's HP: full, its starting gear's bonus included.
    const int hp = member->charaData->MAXHP + member->charaData->HPX;
    EXPECT_EQ(member->charaData->HP, hp);
    const std::string script =
        "expect-active BattleManager\n"
        "expect-active BcUi(Clone)\n"
        "expect-text UiHP " +
        std::to_string(hp) + "\n";
    ASSERT_EQ(ScriptRunner::RunText(script, "battle.txt", play(), out, err), 0) << err.str();

    // The party's card is a band across the 540 x 1000 picture below the stage: its gold name and HP bar at its
    // left end, its middle left to the hand (set aside for the picture).
    for (const auto& sp : member->SPPREFABs) sp->SetActive(false);
    std::string shot = (saveDir() / "battle.png").string();
    std::string why;
    ASSERT_TRUE(play().Screenshot(shot, why)) << why;
    for (const auto& sp : member->SPPREFABs) sp->SetActive(true);
    EXPECT_GT(GoldPixels(shot, 0, 580, 150, 720), 300);
    EXPECT_LT(GoldPixels(shot, 185, 580, 355, 720), 20);

    ASSERT_EQ(bm->BcUiPrefabs.size(), 1u);  // a new game's party: one member beside the vessel
    auto card = bm->BcUiPrefabs[0]->GetComponent<BcUiManager>();
    EXPECT_EQ(card->UiSP->text, "30");
    // The player's hands stay still while the scene is locked, and come back with the release.
    auto lock = bm->SceneCanvas->GetComponent<CanvasGroup>();
    bm->SceneLock();
    EXPECT_FALSE(lock->interactable);
    bm->SceneOpen(0.2f);
    play().RunSeconds(0.3f);
    EXPECT_TRUE(lock->interactable);

    // A turn played by taps: the party's cards show their banners and the hit counter, the enemies' theirs.
    BattlePlayer player(play());
    ASSERT_TRUE(player.ChooseAndCommit()) << player.why();
    std::set<std::string> seen;
    const std::set<std::string> banners = {"MessageWindow(Clone)", "MessageWindowE(Clone)", "HitCounter(Clone)"};
    play().RunUntil(
        [&] {
            for (const auto& name : banners)
                if (play().IsActive(name)) seen.insert(name);
            return seen == banners;
        },
        60);
    EXPECT_EQ(seen, banners);
    ASSERT_TRUE(player.WaitForChoice(60 * 60)) << player.why();

    Debug::ClearCaptured();  // the town showed its map once already, on the way in
    ASSERT_EQ(ScriptRunner::RunText("hook battle-end\nwait 0.5\nexpect-inactive BattleManager\n", "end.txt", play(),
                                    out, err),
              0)
        << err.str();
    EXPECT_FALSE(city->BPrefab);
    EXPECT_TRUE(play().LogContains("MainManager.MainShow"));
}

TEST_F(Scenario, HooksRefuseWhatCanNotRunNow) {
    Boot();
    play().RunSeconds(1);
    std::ostringstream out, err;
    EXPECT_EQ(ScriptRunner::RunText("hook battle-end\n", "end.txt", play(), out, err), 2);
    EXPECT_NE(err.str().find("no event is running"), std::string::npos);
    EXPECT_EQ(ScriptRunner::RunText("hook nothing\n", "x.txt", play(), out, err), 2);
}

}  // namespace
