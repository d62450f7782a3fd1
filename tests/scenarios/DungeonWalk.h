#pragma once
// The station dungeon walked as a new player walks it: a new game to the town, the station's event into the
// dungeon, and moves between rooms by taps on their nodes, a battle on the way played to its win and its result tapped.
// The steps are free functions too, for fixtures that reach a dungeon another way.
//
//   EnterStationAsNewGame();
//   Move("ROOM_1_B");
//   dungeon_walk::Move(play(), "ROOM_1_C");
#include <string>

#include "app/BattlePlayer.h"
#include "battle/BattleManager.h"
#include "engine/scene/GameObject.h"
#include "shell/LongLivedObjects.h"
#include "tests/scenarios/CutTaps.h"
#include "tests/scenarios/TownBattleFixture.h"
#include "world/RoomManager.h"

namespace dungeon_walk {

// Whether a battle holds the screen.
inline bool InBattle() {
    Ref<BattleManager> bm = LongLived::Director();
    return bm && !bm->BCHARENEMYs.empty();
}

// A battle that started is played by taps to its win (the party strikes the weakest enemy together and
// heals when low) and its result tapped, back in the room it started in.
inline void WinBattle(Driver& play) {
    BattlePlayer::Options careful;
    careful.cards = BattlePlayer::Cards::Careful;
    BattlePlayer player(play, careful);
    ASSERT_EQ(player.Play(), BattlePlayer::Outcome::Won) << player.why();
    ASSERT_TRUE(play.RunUntilActive("ResulButton", 5));
    play.RunSeconds(0.5f);
    ASSERT_TRUE(play.Tap("ResulButton"));
    ASSERT_TRUE(play.RunUntil([&] { return LongLived::Director() && !InBattle() && play.IsActive("UiDUNGEON"); }, 10))
        << "the battle's end never gave the room back";
    play.RunSeconds(2.5f);
}

// The room after a move is released, or the battle met on arrival is won (and counted in `battles`).
inline void Arrive(Driver& play, int* battles = nullptr) {
    play.RunSeconds(2);
    if (play.RunUntil([] { return InBattle(); }, 1.5f)) {
        if (battles) ++*battles;
        play.RunSeconds(2);
        WinBattle(play);
    }
}

// Taps the neighbour node; the move ends with the next room released, or with a battle won.
inline void Move(Driver& play, const std::string& node, int* battles = nullptr) {
    ASSERT_TRUE(play.Tap(node)) << node;
    Arrive(play, battles);
}

// Stairs take two taps on their entry.
inline void Stairs(Driver& play, const std::string& entry, int* battles = nullptr) {
    ASSERT_TRUE(play.Tap(entry)) << entry;
    play.RunSeconds(0.3f);
    ASSERT_TRUE(play.Tap(entry)) << entry;
    Arrive(play, battles);
}

// Taps a cut scene through until the dungeon takes the taps again.
inline void ReadSubCut(Driver& play) {
    ASSERT_TRUE(TapThroughCut(
        play, [] { return LongLived::Director() && !LongLived::Director()->CUTSUB_FLG; }, 30))
        << "the sub cut never ended";
    play.RunSeconds(2.5f);
}

}  // namespace dungeon_walk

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

    bool InBattle() const { return bm && !bm->BCHARENEMYs.empty(); }
    void WinBattle() { dungeon_walk::WinBattle(play()); }
    void Move(const std::string& node) { dungeon_walk::Move(play(), node, &battles); }
    void Stairs(const std::string& entry) { dungeon_walk::Stairs(play(), entry, &battles); }
    void ReadSubCut() { dungeon_walk::ReadSubCut(play()); }

    int battles = 0;
};
