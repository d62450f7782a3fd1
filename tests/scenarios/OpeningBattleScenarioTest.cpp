// A new game from the title: the opening cut plays, its battle step hands over to the guided opening battle,
// whose step guide lets only the focused cards be played (and at its fourth step the ability it names, from
// the member's ability window), the battle is won by taps, the cut goes on at its next step and ends in the
// town with the main menu. Everything is done by taps.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/BattlePlayer.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "cards/rules/TutorialGuide.h"
#include "dialogs/ConfirmManager.h"
#include "dialogs/TutorialInfoManager.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "tests/scenarios/OpeningGuide.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "world/CityManager.h"

using LongLived::Director;
using LongLived::Menu;
using LongLived::Shell;

namespace {

class OpeningRoad : public Scenario {
protected:
    // Kept in the build folder (and in SV_SCENARIO_SHOTS when set) to be looked at.
    void Shot(const std::string& name) {
        auto dir = std::filesystem::path(SV_BINARY_DIR) / "scenario-shots";
        std::filesystem::create_directories(dir);
        std::string why;
        ASSERT_TRUE(play().Screenshot((dir / name).string(), why)) << why;
        if (const char* keep = std::getenv("SV_SCENARIO_SHOTS"))
            std::filesystem::copy_file(dir / name, std::filesystem::path(keep) / name,
                                       std::filesystem::copy_options::overwrite_existing);
    }

    // Title, start, the empty first slot, the difficulty, the notice.
    void NewGameFromTheTitle() {
        Boot();
        ASSERT_TRUE(play().RunUntilActive("UiStartButton", 5));
        play().RunSeconds(0.5f);
        ASSERT_TRUE(play().Tap("UiStartButton"));
        play().RunSeconds(0.6f);
        ASSERT_TRUE(play().Tap("SLOT1"));
        play().RunSeconds(0.2f);
        auto dialog = Shell()->UiCONFIRM->GetComponent<ConfirmManager>();
        ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::NEW);
        ASSERT_TRUE(play().Tap("UiOK"));
        play().RunFrames(1);
        ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::GAMEMODE);
        ASSERT_TRUE(play().Tap("UiOK"));
        play().RunFrames(1);
        ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::NOAUTOSAVE);
        ASSERT_TRUE(play().Tap("UiCLOSE"));
        ASSERT_TRUE(play().RunUntil([] { return static_cast<bool>(Director()); }, 5)) << "the opening starts";
    }

    // Taps the cut's tap area (as a player taps through talk) until `done` holds.
    template <class Pred>
    bool TapCutUntil(Pred done, float seconds) {
        return play().RunUntil(
            [&] {
                if (done()) return true;
                if (play().IsActive("UiNEXTCUT")) play().Tap("UiNEXTCUT");
                play().RunSeconds(0.3f);
                return done();
            },
            seconds);
    }

    // The tutorial pages of a turn, read and closed (NEXT on a chained page, then CLOSE).
    bool ClosePages(float seconds) {
        return play().RunUntil(
            [&] {
                if (!play().IsActive("UiCONFIRM")) return true;
                play().Tap("UiCLOSE");
                play().RunSeconds(0.3f);
                return !play().IsActive("UiCONFIRM");
            },
            seconds);
    }

    Ref<Status> First() {
        auto bm = Director();
        return bm && !bm->BCHARs.empty() && bm->BCHARs[0] ? bm->BCHARs[0]->GetComponent<Status>() : Ref<Status>();
    }
    std::vector<Ref<SPManager>> Hand() {
        std::vector<Ref<SPManager>> cards;
        if (auto s = First())
            for (const auto& go : s->SPPREFABs)
                if (auto sp = ComponentOf<SPManager>(go)) cards.push_back(sp);
        return cards;
    }
    std::string Banner() {
        auto info = Menu()->UiTUTORIAL_STEPINFO->GetComponent<TutorialInfoManager>();
        return info->UiSTEP->text + "|" + info->UiMESSAGE->text;
    }
    std::string Expected(int step) {
        auto text = TutorialStepOf(step);
        return Shell()->ConvT_WORD("STEP") + text->label + "|" + Shell()->ConvT_WORD(text->message);
    }

    // What a turn's step shows: its banner, the cards it focuses, and a dimmed card refusing its tap.
    void CheckStep(int turn) {
        SCOPED_TRACE("turn " + std::to_string(turn));
        if (turn <= 4) {
            EXPECT_EQ(Banner(), Expected(turn));
        }
        // The second to fourth steps ask for two cards, and ACTION refuses fewer.
        if (turn >= 2 && turn <= 4) {
            EXPECT_GE(First()->BCUI->GetComponent<BcUiManager>()->SELECT, 2);
        }
        // The steps keep the storage shut and open the ability button at the fourth only; the first hides the
        // vessel's card.
        if (turn <= 4) {
            auto card = First()->BCUI->GetComponent<BcUiManager>();
            auto storage = ComponentOf<Button>(card->UiSTORAGE);
            auto ability = ComponentOf<Button>(card->UiABI);
            ASSERT_TRUE(storage && ability);
            EXPECT_FALSE(storage->interactable);
            EXPECT_EQ(ability->interactable, turn == 4);
        }
        if (turn == 1 && Director()->CanvasUtsuwa) {
            auto vessel = Director()->CanvasUtsuwa->GetComponent<CanvasGroup>();
            EXPECT_TRUE(vessel && vessel->alpha == 0 && !vessel->interactable);
        }
        Shot("opening-battle-step-" + std::to_string(turn) + ".png");
        std::vector<ESPID> focused;
        Ref<SPManager> locked;
        for (const auto& sp : Hand()) {
            if (!sp->TUTORIAL_LOCK_FLG)
                focused.push_back(sp->eSPID);
            else if (!locked)
                locked = sp;
        }
        if (turn == 1) {
            // The fixed pile's first hand: SLASH CHARGE GURD SLASH SLASH, the first three of the kinds taught.
            EXPECT_EQ(focused, (std::vector<ESPID>{ESPID::SLASH, ESPID::CHARGE, ESPID::GURD}));
        } else if (turn == 2) {
            EXPECT_GE(std::ranges::count(focused, ESPID::SLASH), 2);
            EXPECT_EQ(std::ranges::count(focused, ESPID::SLASH), static_cast<long>(focused.size()));
        } else if (turn == 3) {
            // The fixed pile's quick and heavy kicks, and nothing of the normal type.
            EXPECT_EQ(focused, (std::vector<ESPID>{ESPID::KICK, ESPID::KICK}));
        } else if (turn == 4) {
            // Only heat cards, and the ability button marked for the ability that loads more of them.
            EXPECT_EQ(std::ranges::count(focused, ESPID::HEAT), static_cast<long>(focused.size()));
            auto card = First()->BCUI->GetComponent<BcUiManager>();
            EXPECT_TRUE(card->UiABIFOCUS && card->UiABIFOCUS->activeSelf());
            EXPECT_TRUE(card->UiABI->GetComponent<Button>()->interactable);
        } else {
            // The steps are over: the whole hand plays.
            EXPECT_EQ(focused.size(), Hand().size());
        }
        if (locked) {
            game().events().TapObject(*locked->gameObject());
            play().RunSeconds(0.2f);
            EXPECT_FALSE(locked->blnSelect) << "a dimmed card refuses the tap";
        }
        turns.push_back(turn);
    }
    // After the fourth step's ability: what it loaded.
    void CheckLoaded(int turn) {
        // The heat cards the ability loaded are in the hand and focused; the ability button's marker is gone.
        SCOPED_TRACE("turn " + std::to_string(turn));
        Shot("opening-battle-step-" + std::to_string(turn) + "-loaded.png");
        long loaded = 0;
        for (const auto& sp : Hand())
            if (sp->ABILITY_BORN_SB) {
                ++loaded;
                EXPECT_EQ(sp->eSPID, ESPID::HEAT);
                EXPECT_FALSE(sp->TUTORIAL_LOCK_FLG);
            }
        EXPECT_GE(loaded, 1);
        EXPECT_FALSE(First()->BCUI->GetComponent<BcUiManager>()->UiABIFOCUS->activeSelf());
        abilityTurns.push_back(turn);
    }
    std::vector<int> turns, abilityTurns;
};

TEST_F(OpeningRoad, TheCutHandsOverToTheGuidedBattleWonByTapsAndGoesOnToTheTown) {
    NewGameFromTheTitle();
    auto bm = Director();
    ASSERT_TRUE(TapCutUntil([&] { return !bm->BCHARs.empty(); }, 90))
        << "the cut reaches its battle step; it is at step " << bm->BehaviorIndex;
    EXPECT_TRUE(bm->OpeningFLG_8);
    const int resume = bm->BehaviorIndexBK;
    EXPECT_EQ(bm->CUTDATA->BEHAVIORs[resume - 1].TYPE, CUT::EBHAVIORTYPE::BATTLE);
    play().RunSeconds(2.5f);
    Shot("opening-battle-page.png");

    // Every turn played as the guide asks, the fourth one's ability from the ability window, to the win.
    OpeningGuide guide(play());
    guide.onStep = [this](int turn) { CheckStep(turn); };
    guide.onAbilityWindow = [this](int turn) { Shot("opening-battle-step-" + std::to_string(turn) + "-window.png"); };
    guide.onAbilityUsed = [this](int turn) { CheckLoaded(turn); };
    ASSERT_TRUE(guide.WinByTaps()) << guide.why();
    // The shipped creature outlasts the first three steps, so the fourth one's ability is played too.
    ASSERT_GE(turns.size(), 4u);
    EXPECT_EQ(std::vector<int>(turns.begin(), turns.begin() + 4), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(abilityTurns, (std::vector<int>{4}));
    // The cut goes on at the step after its battle and plays on to its end and the town.
    ASSERT_TRUE(play().RunUntil([&] { return bm->CutSceneFLG && bm->BehaviorIndex > resume; }, 5));
    Shot("opening-resumed.png");
    ASSERT_TRUE(TapCutUntil([&] { return !bm; }, 120)) << "the cut ends";
    auto record = GameObject::Find("ItemManager")->GetComponent<SoulData>();
    EXPECT_NE(std::ranges::find(record->CLEAREVENTs, CUT::ECUTID::OPENING), record->CLEAREVENTs.end());
    play().RunSeconds(1.5f);
    EXPECT_EQ(Menu()->STATE, MENU::ESTATE::STORY);
    EXPECT_TRUE(play().IsActive("BACTION"));
    Shot("opening-town.png");
}

}  // namespace

namespace {

// Step 1 lets the player pick a slash (the first test), a charge or a guard. Whichever it is, the shipped battle
// reaches the fourth step with the two points its heat cards need, plays a fifth turn with the whole hand and is
// won.
TEST_F(OpeningRoad, EveryFirstPickReachesTheFourthStepWithItsTwoPointsAndIsWon) {
    const struct {
        int pick;
        ESPID kind;
    } firsts[] = {{1, ESPID::CHARGE}, {2, ESPID::GURD}};
    for (const auto& first : firsts) {
        SCOPED_TRACE(std::string("first pick ") + std::string(EnumName(first.kind)));
        turns.clear();
        abilityTurns.clear();
        NewGameFromTheTitle();
        if (HasFatalFailure()) return;
        auto bm = Director();
        ASSERT_TRUE(TapCutUntil([&] { return !bm->BCHARs.empty() && !bm->BCHARENEMYs.empty(); }, 90));
        play().RunSeconds(2.5f);
        OpeningGuide guide(play());
        guide.choose = [&](int turn, const std::vector<Ref<SPManager>>& focused) {
            if (turn != 1) return focused.front();
            EXPECT_EQ(focused.at(first.pick)->eSPID, first.kind);
            return focused.at(first.pick);
        };
        guide.onStep = [this](int turn) { CheckStep(turn); };
        guide.onAbilityWindow = [this](int turn) {
            Shot("opening-battle-step-" + std::to_string(turn) + "-window.png");
        };
        guide.onAbilityUsed = [this](int turn) { CheckLoaded(turn); };
        ASSERT_TRUE(guide.WinByTaps()) << guide.why();
        ASSERT_GE(turns.size(), 5u);
        EXPECT_EQ(std::vector<int>(turns.begin(), turns.begin() + 5), (std::vector<int>{1, 2, 3, 4, 5}));
        EXPECT_EQ(abilityTurns, (std::vector<int>{4}));
        ShutDown();
    }
}

}  // namespace

namespace {

// A player who taps ACTION before choosing anything at every step (the guide ignores those taps) and plays on
// without the guide once its four steps are over, the spent pile reloaded from its prompt: over ten seeds the
// game's first battle is always won, within 30 turns.
TEST_F(OpeningRoad, IgnoredTapsAtEveryStepStillWinTheBattleWithinThirtyTurnsOverTenSeeds) {
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        options.seed = seed;
        options.seedGiven = true;
        NewGameFromTheTitle();
        if (HasFatalFailure()) return;
        auto bm = Director();
        ASSERT_TRUE(TapCutUntil([&] { return !bm->BCHARs.empty() && !bm->BCHARENEMYs.empty(); }, 90));
        play().RunSeconds(2.5f);
        OpeningGuide guide(play());
        int ignored = 0;
        guide.onStep = [&](int turn) {
            const int before = bm->TurnCount;
            ASSERT_TRUE(play().Tap(bm->BACTION->name));
            play().RunSeconds(0.5f);
            EXPECT_EQ(bm->TurnCount, before) << "turn " << turn << ": ACTION with nothing chosen starts nothing";
            ++ignored;
        };
        BattlePlayer player(play());
        for (int turn = 1; turn <= 4 && player.Result() == BattlePlayer::Outcome::Stalled; ++turn)
            ASSERT_TRUE(guide.PlayTurn()) << guide.why();
        EXPECT_GE(ignored, 1);
        BattlePlayer::Options rest;
        rest.maxTurns = 30;
        BattlePlayer after(play(), rest);
        ASSERT_EQ(after.Play(), BattlePlayer::Outcome::Won) << after.why();
        EXPECT_LE(bm->TotalTurnCount, 30);
        ShutDown();
    }
}

}  // namespace
