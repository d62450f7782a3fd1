#pragma once
// A town event run as a player runs it: a tap on its map icon selects it (unless it is selected already), a
// second tap asks through the dialog, and OK answers it.
//
//   ASSERT_TRUE(RunTownEvent(play(), 4));
#include <gtest/gtest.h>

#include <string>

#include "app/Driver.h"
#include "engine/scene/GameObject.h"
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
