#pragma once
// Plays a new game's guided opening battle as a player following its guide: each turn's pages are read and
// closed, the ability the step names is used from the member's ability window, the cards the guide has
// focused are tapped (as many as the step asks), ACTION commits, and the turn is acted out; at the end the
// result panel takes its tap and the cut scene goes on.
//
//   OpeningGuide guide(play());
//   guide.onStep = [&](int turn) { ... };       // the guide has shown the turn's step
//   ASSERT_TRUE(guide.WinByTaps()) << guide.why();
//   ASSERT_TRUE(PlayOpeningByTaps(play()));   // the whole opening, from its first line to the town
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/BattlePlayer.h"
#include "app/Driver.h"
#include "app/Game.h"
#include "app/ScriptHooks.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "cards/rules/SelectionAllowance.h"
#include "cards/rules/TutorialGuide.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemStorageManager.h"
#include "shell/LongLivedObjects.h"
#include "tests/scenarios/CutTaps.h"
#include "tests/scenarios/TownEvent.h"
#include "world/CityManager.h"

class OpeningGuide {
public:
    explicit OpeningGuide(Driver& driver) : driver_(driver), player_(driver) {}

    // Called when a turn's step is on screen, before any card is tapped.
    std::function<void(int turn)> onStep;
    // Which of the focused cards to tap next (by default the first).
    std::function<Ref<SPManager>(int turn, const std::vector<Ref<SPManager>>& focused)> choose;

    static Ref<Status> First() {
        auto bm = LongLived::Director();
        return bm && !bm->BCHARs.empty() && bm->BCHARs[0] ? bm->BCHARs[0]->GetComponent<Status>() : Ref<Status>();
    }
    // The first member's cards that the guide lets it play now.
    static std::vector<Ref<SPManager>> Focused() {
        std::vector<Ref<SPManager>> out;
        if (auto s = First())
            for (const auto& go : s->SPPREFABs)
                if (auto sp = ComponentOf<SPManager>(go);
                    sp && !sp->TUTORIAL_LOCK_FLG && !sp->blnSelect && sp->eSPID != ESPID::END &&
                    IsCountedCard(true, sp->Data.ESPSTATUS, sp->eSPID, sp->PETRO_SUBFLG))
                    out.push_back(sp);
        return out;
    }
    // How many cards the turn's step asks for (later turns: as many as the points allow).
    static int Asked(int turn) { return turn == 1 ? 1 : turn <= 4 ? 2 : 99; }

    // Pages closed until the party may choose and the guide has applied the turn's step.
    bool WaitForStep(float seconds) {
        const bool ok = driver_.RunUntil(
            [&] {
                if (player_.Result() != BattlePlayer::Outcome::Stalled) return true;
                if (driver_.IsActive("UiCONFIRM")) {
                    driver_.Tap("UiCLOSE");
                    driver_.RunSeconds(0.3f);
                    return false;
                }
                auto bm = LongLived::Director();
                if (!bm || !bm->FirstTutorialInfoFlg || !player_.PartyMayChoose()) {
                    driver_.RunFrames(1);
                    return false;
                }
                driver_.RunSeconds(0.6f);  // the guide's own wait and look after the page
                return player_.PartyMayChoose();
            },
            seconds);
        if (!ok) why_ = "the turn's step never came: " + Waiting();
        return ok;
    }

    // One guided turn: the step, the focused cards, ACTION, then the turn acted out.
    bool PlayTurn() {
        if (!WaitForStep(30)) return false;
        if (player_.Result() != BattlePlayer::Outcome::Stalled) return true;
        auto bm = LongLived::Director();
        const int turn = bm->TurnCount;
        if (onStep) onStep(turn);
        if (!UseNamedAbility(turn)) return false;
        auto first = First();
        auto card = first ? ComponentOf<BcUiManager>(first->BCUI) : Ref<BcUiManager>{};
        for (int tapped = 0; tapped < Asked(turn); ++tapped) {
            if (card && card->SELECTED >= card->SELECT) break;
            auto focused = Focused();
            if (focused.empty()) break;
            auto pick = choose ? choose(turn, focused) : focused.front();
            driver_.game().events().TapObject(*pick->gameObject());
            driver_.RunSeconds(0.1f);
            if (!pick->blnSelect) {
                why_ = "turn " + std::to_string(turn) + ": a focused card refused its tap";
                return false;
            }
        }
        if (!driver_.Tap(bm->BACTION->name)) {
            why_ = "no ACTION button";
            return false;
        }
        const bool on = driver_.RunUntil(
            [&] {
                auto d = LongLived::Director();
                return !d || d->TurnCount > turn || player_.Result() != BattlePlayer::Outcome::Stalled;
            },
            90);
        if (!on)
            why_ = "turn " + std::to_string(turn) + " never ended (" + std::to_string(card ? card->SELECTED : -1) +
                   " of " + std::to_string(card ? card->SELECT : -1) + " points chosen, " +
                   std::to_string(Focused().size()) + " focused cards left; hand" + HandText() + "): " + Waiting();
        return on;
    }

    // Every turn to the result, and the result's tap.
    bool Play(int maxTurns = 12) {
        for (int i = 0; i < maxTurns && player_.Result() == BattlePlayer::Outcome::Stalled; ++i)
            if (!PlayTurn()) return false;
        if (player_.Result() == BattlePlayer::Outcome::Stalled && !player_.WaitForChoice(60 * 10)) {
            why_ = player_.why();
            return false;
        }
        if (player_.Result() != BattlePlayer::Outcome::Won) {
            why_ = "the opening battle was not won";
            return false;
        }
        driver_.RunSeconds(0.5f);
        return driver_.Tap("ResulButton");
    }

    // The guided battle played by taps from its first turn to the result, and the result's tap.
    bool WinByTaps(int maxTurns = 12) { return Play(maxTurns); }

    // The ability named in the turn's step (between 「 and 」): the member's ability button, its first-time
    // page closed, then the named entry of the window tapped until the window closes and the cards it loads
    // are in the hand. A step naming no ability does nothing.
    bool UseNamedAbility(int turn) {
        auto step = TutorialStepOf(turn);
        const std::string open = "「", close = "」";
        const auto from = step ? step->message.find(open) : std::string::npos;
        const auto to = from == std::string::npos ? from : step->message.find(close, from);
        if (to == std::string::npos) return true;
        const std::string name = step->message.substr(from + open.size(), to - from - open.size());
        auto bm = LongLived::Director();
        auto first = First();
        auto card = first ? ComponentOf<BcUiManager>(first->BCUI) : Ref<BcUiManager>{};
        if (!card || !card->UiABI) {
            why_ = "turn " + std::to_string(turn) + ": no ability button";
            return false;
        }
        driver_.game().events().TapObject(*card->UiABI);
        const bool opened = driver_.RunUntil(
            [&] {
                if (driver_.IsActive("UiCONFIRM")) {
                    driver_.Tap("UiCLOSE");
                    driver_.RunSeconds(0.3f);
                }
                return bm->StorageOpenFLG && bm->ItemStorage && !driver_.IsActive("UiCONFIRM");
            },
            10);
        if (!opened) {
            why_ = "turn " + std::to_string(turn) + ": the ability window never opened";
            return false;
        }
        driver_.RunSeconds(0.3f);
        if (onAbilityWindow) onAbilityWindow(turn);
        auto storage = bm->ItemStorage->GetComponent<ItemStorageManager>();
        Ref<GameObject> entry;
        for (const auto& go : storage->Items)
            if (auto e = ComponentOf<ItemButtonUseManager>(go); e && e->Item_.NAME == name) entry = go;
        if (!entry) {
            why_ = "turn " + std::to_string(turn) + ": the window lists no " + name;
            return false;
        }
        // A first tap selects the entry, the tap on the selected entry uses it.
        for (int tap = 0; tap < 2 && bm->StorageOpenFLG; ++tap) {
            driver_.game().events().TapObject(*entry);
            driver_.RunSeconds(0.3f);
        }
        if (bm->StorageOpenFLG) {
            why_ = "turn " + std::to_string(turn) + ": " + name + " was refused: " + storage->UiERROR->text;
            return false;
        }
        driver_.RunSeconds(1.2f);  // the loaded cards drawn, the buttons open again
        if (onAbilityUsed) onAbilityUsed(turn);
        return true;
    }
    // Called when the ability window is open, before its entry is tapped, and once the ability was used.
    std::function<void(int turn)> onAbilityWindow, onAbilityUsed;

    // Ends the battle as won (the script driver's hook), with its pages closed first, and taps the result.
    bool WinAtOnce() {
        driver_.RunUntil(
            [&] {
                if (driver_.IsActive("UiCONFIRM")) driver_.Tap("UiCLOSE");
                driver_.RunSeconds(0.3f);
                return !driver_.IsActive("UiCONFIRM");
            },
            10);
        if (!ScriptHooks::Run("battle-win", why_)) return false;
        if (!driver_.RunUntilActive("ResulButton", 10)) {
            why_ = "no result panel after the win";
            return false;
        }
        driver_.RunSeconds(0.5f);
        return driver_.Tap("ResulButton");
    }

    const std::string& why() const { return why_; }

private:
    static std::string HandText() {
        std::string out;
        if (auto s = First())
            for (const auto& go : s->SPPREFABs)
                if (auto sp = ComponentOf<SPManager>(go))
                    out += " " + std::string(EnumName(sp->eSPID)) + (sp->TUTORIAL_LOCK_FLG ? "-locked" : "") +
                           (sp->blnSelect ? "-selected" : "");
        return out;
    }
    std::string Waiting() {
        player_.WaitForChoice(0);
        return player_.why();
    }

    Driver& driver_;
    BattlePlayer player_;
    std::string why_;
};

// A new game's opening as a player plays it: the scene tapped through to its battle, the battle won by following
// the guide, and the scene read on to its end in the town.
inline ::testing::AssertionResult PlayOpeningByTaps(Driver& play) {
    const auto battle = [] {
        auto d = LongLived::Director();
        return d && d->OpeningFLG_8 && !d->BCHARs.empty();
    };
    if (!TapThroughCut(play, battle, 120)) return ::testing::AssertionFailure() << "the opening's battle never came";
    play.RunSeconds(2.5f);  // the battle's set-up and its first page
    OpeningGuide guide(play);
    if (!guide.WinByTaps()) return ::testing::AssertionFailure() << guide.why();
    const auto town = [] {
        auto city = LongLived::Town();
        return city && !city->BPrefab && TownEventIcon(4);
    };
    if (!TapThroughCut(play, town, 120)) return ::testing::AssertionFailure() << "the opening never ended in the town";
    play.RunSeconds(1.5f);  // the map's input lock after the hand-over
    return ::testing::AssertionSuccess();
}
