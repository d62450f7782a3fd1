/*
 * Takes a freshly booted game from its title to a new game, to the town's map or into a town
 * battle, by tapping named objects and letting frames pass in between. The three entry points
 * build on one another: ReachTownBattle calls ReachTown, which calls StartNewGame. Each stops at
 * its first failed step, leaving the reason in `why`. The fixed waits after taps are part of the
 * route, since the next tap needs its target on screen.
 */
#include "bench/TownBattleReach.h"

#include <utility>

#include "app/BattlePlayer.h"
#include "app/Driver.h"
#include "app/ScriptHooks.h"
#include "battle/BattleManager.h"
#include "dialogs/ConfirmManager.h"
#include "engine/scene/GameObject.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "world/CityManager.h"
#include "world/EventIconManager.h"

namespace {
// Always false, so a failed step can be written as `return Fail(...)`. `what` is taken by value,
// which lets a caller build it from `why` itself.
bool Fail(std::string& why, std::string what) {
    why = std::move(what);
    return false;
}

// Its first pages closed, the battle won through the script driver's hook, and the result panel tapped.
bool WinGuidedBattle(Driver& play, std::string& why) {
    play.RunSeconds(2.5f);  // the battle's set-up and its first page
    // Each pass closes at most one page, then lets 0.3 s go by before looking again, so a
    // following page has time to open. The result is ignored: running out of time here is not a
    // failure by itself.
    play.RunUntil(
        [&] {
            if (play.IsActive("UiCONFIRM")) play.Tap("UiCLOSE");
            play.RunSeconds(0.3f);
            return !play.IsActive("UiCONFIRM");
        },
        10);
    if (!ScriptHooks::Run("battle-win", why)) return false;
    if (!play.RunUntilActive("ResulButton", 10)) return Fail(why, "no result panel after the win");
    play.RunSeconds(0.5f);
    return play.Tap("ResulButton") || Fail(why, "the result panel took no tap");
}
}  // namespace

bool StartNewGame(Driver& play, std::string& why) {
    if (!play.RunUntilActive("UiStartButton", 10)) return Fail(why, "no start button");
    if (!LongLived::Shell() || !LongLived::Town()) return Fail(why, "no game scene");
    if (!play.Tap("UiStartButton")) return Fail(why, "the start button took no tap");
    play.RunSeconds(0.6f);
    if (!play.Tap("SLOT1")) return Fail(why, "no slot screen");
    play.RunSeconds(0.2f);
    // UiOK is listed twice because two successive dialogs use that name; the frame run after each
    // tap lets the game move on before the next lookup.
    for (const char* button : {"UiOK", "UiOK", "UiCLOSE"}) {  // new game, difficulty, the notice
        if (!play.Tap(button)) return Fail(why, std::string("the new game's dialog has no ") + button);
        play.RunFrames(1);
    }
    return true;
}

bool ReachTown(Driver& play, int event, std::string& why) {
    const std::string icon = "EventIcon" + std::to_string(event);
    if (!StartNewGame(play, why)) return false;
    auto gm = LongLived::Shell();
    auto city = LongLived::Town();
    // The developers' skip button (shown in the no-encounter mode) plays the opening out to the town's map.
    gm->NO_ENCOUNT_DEBUG_MODE = true;
    bool guided = false, guidedWon = false;  // the opening's guided battle, won at once by the developers' hook
    const bool town = play.RunUntil(
        [&] {
            // The town counts as back only when BPrefab is empty and the event's icon exists with
            // its manager.
            if (!city->BPrefab && ComponentOf<EventIconManager>(GameObject::Find(icon))) return true;
            // `guided` is set before the battle is played, so later passes can't enter this branch
            // again.
            if (auto bm = LongLived::Director(); !guided && bm && bm->OpeningFLG_8 && !bm->BCHARs.empty()) {
                guided = true;
                guidedWon = WinGuidedBattle(play, why);
                // A failed win returns true to end the wait at once instead of using up the 60
                // seconds.
                return !guidedWon;
            }
            if (play.IsActive("SkipButton"))
                play.Tap("SkipButton");
            else if (play.IsActive("UiNEXTCUT"))
                play.Tap("UiNEXTCUT");
            play.RunSeconds(0.25f);
            return !city->BPrefab && ComponentOf<EventIconManager>(GameObject::Find(icon));
        },
        60);
    // Switched off before either failure return, so the mode doesn't outlast the opening.
    gm->NO_ENCOUNT_DEBUG_MODE = false;
    // Must come before the `town` check, because a lost guided battle also ends the wait with
    // true.
    if (guided && !guidedWon) return Fail(why, "the opening's guided battle was not won: " + why);
    if (!town) return Fail(why, "the opening never handed back to the town");
    play.RunSeconds(1.5f);
    return true;
}

bool ReachTownBattle(Driver& play, int event, std::string& why) {
    if (!ReachTown(play, event, why)) return false;
    const std::string icon = "EventIcon" + std::to_string(event);
    // An icon that is already READY_FLG skips the first tap and gets only the second one below.
    if (!ComponentOf<EventIconManager>(GameObject::Find(icon))->READY_FLG) {
        if (!play.Tap(icon)) return Fail(why, "the event's icon took no tap");
        play.RunSeconds(0.5f);
    }
    if (!play.Tap(icon)) return Fail(why, "the event's icon took no second tap");
    play.RunSeconds(0.3f);
    if (!play.Tap("UiOK")) return Fail(why, "the event's dialog has no OK");
    if (!play.RunUntil([] { return GameObject::Exists(BattleManager::kObjectName); }, 3))
        return Fail(why, "the event made no battle");
    BattlePlayer waiter(play);
    if (!waiter.WaitForChoice(60 * 10)) return Fail(why, waiter.why());
    return true;
}
