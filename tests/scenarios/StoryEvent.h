#pragma once
// A story event run from its town icon and read on to its battles, each won by the careful player and its result
// panel tapped away; the scene after the last battle is left to the caller.
//
//   ASSERT_TRUE(PlayStoryEvent(play(), 21, 1));
#include <gtest/gtest.h>

#include "app/BattlePlayer.h"
#include "shell/LongLivedObjects.h"
#include "tests/scenarios/CutTaps.h"
#include "tests/scenarios/TownEvent.h"
#include "world/CityManager.h"

inline ::testing::AssertionResult PlayStoryEvent(Driver& play, int event, int battles, float seconds = 120) {
    if (auto ran = RunTownEvent(play, event); !ran) return ran;
    if (!play.RunUntil(
            [] {
                auto city = LongLived::Town();
                return city && city->BPrefab;
            },
            4))
        return ::testing::AssertionFailure() << "event " << event << " made no director";
    BattlePlayer probe(play);
    for (int fought = 0; fought < battles; ++fought) {
        if (!TapThroughCut(
                play, [&] { return probe.PartyMayChoose(); }, seconds))
            return ::testing::AssertionFailure() << "battle " << fought + 1 << " of event " << event << " never came";
        BattlePlayer::Options careful;
        careful.cards = BattlePlayer::Cards::Careful;
        BattlePlayer player(play, careful);
        if (player.Play() != BattlePlayer::Outcome::Won)
            return ::testing::AssertionFailure() << "event " << event << ": " << player.why();
        if (!play.RunUntilActive("ResulButton", 10))
            return ::testing::AssertionFailure() << "no result panel after the win";
        play.RunSeconds(0.5f);
        if (!play.Tap("ResulButton")) return ::testing::AssertionFailure() << "the result panel took no tap";
    }
    return ::testing::AssertionSuccess();
}
