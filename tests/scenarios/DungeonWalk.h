#pragma once
// The station dungeon walked as a new player walks it: a new game to the town, the station's event into the
// dungeon, and moves between rooms by taps on their nodes, a battle on the way played to its win and its result tapped.
//
//   EnterStationAsNewGame();
//   Move("ROOM_1_B");
#include <string>

#include "app/BattlePlayer.h"
#include "battle/BattleManager.h"
#include "engine/scene/GameObject.h"
#include "shell/LongLivedObjects.h"
#include "tests/scenarios/CutTaps.h"
#include "tests/scenarios/TownBattleFixture.h"
#include "world/RoomManager.h"

class DungeonWalk : public TownBattle {
protected:
    static Ref<RoomManager> Node(const std::string& name) {
        Ref<GameObject> g = GameObject::Find(name);
        return ComponentOf<RoomManager>(g);
    }

    void EnterStationAsNewGame() {
        EnterTownAsNewGame();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(EnterFirstDungeon(play()));
        bm = LongLived::Director();
        ASSERT_TRUE(bm && bm->DUNGEONFLG);
    }

    // Whether a random battle holds the screen.
    bool InBattle() const { return bm && !bm->BCHARENEMYs.empty(); }

    // A battle that started is played by taps to its win (the party strikes the weakest enemy together and
    // heals when low) and its result tapped, back in the room it started in.
    void WinBattle() {
        BattlePlayer::Options careful;
        careful.cards = BattlePlayer::Cards::Careful;
        BattlePlayer player(play(), careful);
        ASSERT_EQ(player.Play(), BattlePlayer::Outcome::Won) << player.why();
        ASSERT_TRUE(play().RunUntilActive("ResulButton", 5));
        play().RunSeconds(0.5f);
        ASSERT_TRUE(play().Tap("ResulButton"));
        ASSERT_TRUE(play().RunUntil([this] { return bm && !InBattle() && play().IsActive("UiDUNGEON"); }, 10))
            << "the battle's end never gave the room back";
        play().RunSeconds(2.5f);
    }

    // Taps the neighbour node; the move ends with the next room released, or with a battle won.
    void Move(const std::string& node) {
        ASSERT_TRUE(play().Tap(node)) << node;
        Arrive();
    }

    // Stairs take two taps on their entry.
    void Stairs(const std::string& entry) {
        ASSERT_TRUE(play().Tap(entry)) << entry;
        play().RunSeconds(0.3f);
        ASSERT_TRUE(play().Tap(entry)) << entry;
        Arrive();
    }

    // The room after a move is released, or the battle met on arrival is won.
    void Arrive() {
        play().RunSeconds(2);
        if (play().RunUntil([this] { return InBattle(); }, 1.5f)) {
            ++battles;
            play().RunSeconds(2);
            WinBattle();
        }
    }

    // Taps a cut scene through until the dungeon takes the taps again.
    void ReadSubCut() {
        ASSERT_TRUE(TapThroughCut(
            play(), [this] { return bm && !bm->CUTSUB_FLG; }, 30))
            << "the sub cut never ended";
        play().RunSeconds(2.5f);
    }

    int battles = 0;
};
