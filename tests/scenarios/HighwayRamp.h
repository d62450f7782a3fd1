#pragma once
// A play-through past the park's scene (the three scenes before the highway ramp cleared, the party as a new game
// has it) arrives in the first district, runs the ramp's event from its map icon and reads its scene through to
// the chase, until the first wave's enemies are on the road.
//
//   class MyChase : public highway_ramp::HighwayRamp {};
//   ASSERT_NO_FATAL_FAILURE(EnterTheChase());
//   ASSERT_NO_FATAL_FAILURE(highway_ramp::RideTheRamp(play()));  // from any town with the ramp on its map
#include <gtest/gtest.h>

#include "app/ChasePlayer.h"
#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "cutscenes/records/ECUTID.h"
#include "engine/scene/GameObject.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "tests/scenarios/CutTaps.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "tests/scenarios/TownEvent.h"

namespace highway_ramp {

// The ramp's event run from its map icon and its scene read to the chase, until the first wave is on the road.
inline void ReachTheChase(Driver& play) {
    ASSERT_TRUE(RunTownEvent(play, 9));
    // The scene talks, then its chase step brings up the bike panel.
    ASSERT_TRUE(TapThroughCut(
        play, [&] { return play.IsActive("UiBIKE"); }, 30));
    Ref<BattleManager> bm = LongLived::Director();
    ASSERT_TRUE(bm && bm->MobileShootingFLG);
    ASSERT_TRUE(play.RunUntil([&] { return !bm->BCHARENEMYs.empty(); }, 3));
}

// The ramp's chase ridden with care to its win, its result tapped, and its scene read on to the town.
inline void RideTheRamp(Driver& play) {
    ASSERT_NO_FATAL_FAILURE(ReachTheChase(play));
    ChasePlayer player(play, {ChasePlayer::Style::Careful, 600});
    ASSERT_EQ(player.Play(), ChasePlayer::Outcome::Won) << player.why();
    ASSERT_TRUE(play.RunUntilActive("ResulButton", 3));
    ASSERT_TRUE(play.Tap("ResulButton"));
    ASSERT_TRUE(TapThroughCut(
        play, [] { return !GameObject::Find(BattleManager::kObjectName); }, 30))
        << "the ramp's scene never ended";
    play.RunSeconds(1.5f);
}

class HighwayRamp : public Scenario {
protected:
    void EnterTown() {
        Boot();
        ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
        gm = LongLived::Shell();
        ASSERT_TRUE(gm);
        record = gm->Record();
        ASSERT_TRUE(record);
        record->ITEM_INIT = true;
        for (auto id : {CUT::ECUTID::OPENING, CUT::ECUTID::SOULCONTACT, CUT::ECUTID::IZUNA})
            record->CLEAREVENTs.push_back(id);
        ComponentOf<CharaManager>(GameObject::Find(CharaManager::kObjectName))->SetSoulDatas();
        gm->StartCoroutine(gm->WaitMain());
        play().RunSeconds(2.5f);
        // The pages the town opens on arrival are read and closed.
        for (int i = 0; i < 5 && play().IsActive("UiCONFIRM"); ++i) {
            play().Tap("UiCLOSE");
            play().RunSeconds(0.5f);
        }
    }

    void EnterTheChase() {
        ASSERT_NO_FATAL_FAILURE(EnterTown());
        ASSERT_NO_FATAL_FAILURE(ReachTheChase(play()));
        bm = LongLived::Director();
    }

    Ref<GameManager> gm;
    Ref<SoulData> record;
    Ref<BattleManager> bm;
};

}  // namespace highway_ramp
