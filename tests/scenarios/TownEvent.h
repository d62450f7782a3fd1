#pragma once
// A town event run as a player runs it: a tap on its map icon selects it (unless it is selected already), a
// second tap asks through the dialog, and OK answers it. The station's event walks into the first dungeon.
//
//   ASSERT_TRUE(RunTownEvent(play(), 4));
//   ASSERT_TRUE(EnterFirstDungeon(play()));  // a play-through whose station map is open, in the town
#include <gtest/gtest.h>

#include <string>

#include "app/Driver.h"
#include "battle/BattleManager.h"
#include "engine/scene/GameObject.h"
#include "tests/scenarios/CutTaps.h"
#include "world/EventIconManager.h"

inline Ref<EventIconManager> TownEventIcon(int id) {
    Ref<GameObject> g = GameObject::Find("EventIcon" + std::to_string(id));
    return ComponentOf<EventIconManager>(g);
}

inline ::testing::AssertionResult RunTownEvent(Driver& play, int id) {
    const std::string name = "EventIcon" + std::to_string(id);
    if (!TownEventIcon(id)) return ::testing::AssertionFailure() << "event " << id << " is not on the map";
    if (!TownEventIcon(id)->READY_FLG) {
        if (!play.Tap(name)) return ::testing::AssertionFailure() << name << " took no tap";
        play.RunSeconds(0.5f);
    }
    if (!TownEventIcon(id) || !TownEventIcon(id)->READY_FLG)
        return ::testing::AssertionFailure() << "the first tap did not select event " << id;
    if (!play.Tap(name)) return ::testing::AssertionFailure() << name << " took no second tap";
    play.RunSeconds(0.3f);
    if (!play.IsActive("UiCONFIRM")) return ::testing::AssertionFailure() << "the second tap asked nothing";
    if (!play.Tap("UiOK")) return ::testing::AssertionFailure() << "the dialog has no OK";
    return ::testing::AssertionSuccess();
}

// The town's pages closed (the station map's comes with it), the station's event run and its scene read
// through until the first dungeon's first room is released for taps.
inline ::testing::AssertionResult EnterFirstDungeon(Driver& play) {
    for (int i = 0; i < 5 && play.IsActive("UiCONFIRM"); ++i) {
        play.Tap("UiCLOSE");
        play.RunSeconds(0.5f);
    }
    if (auto ran = RunTownEvent(play, 2); !ran) return ran;
    const auto inside = [] {
        Ref<GameObject> d = GameObject::Find(BattleManager::kObjectName);
        Ref<BattleManager> bm = ComponentOf<BattleManager>(d);
        return bm && bm->DUNGEONFLG && GameObject::Find("ROOM_1_B");
    };
    if (!TapThroughCut(play, inside, 20)) return ::testing::AssertionFailure() << "the dungeon's first room never came";
    play.RunSeconds(1.5f);
    return ::testing::AssertionSuccess();
}
