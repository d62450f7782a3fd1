#pragma once
// The story's last chapters in scenarios: the play-through they start from, and a story event run from its town
// icon and read on to its battles, each won by the careful player and its result panel tapped away (the scene after
// the last battle is left to the caller).
//
//   ASSERT_NO_FATAL_FAILURE(BootIntoSlot(SavedAtTheCarPark));
//   ASSERT_TRUE(PlayStoryEvent(play(), 21, 1));
#include <gtest/gtest.h>

#include <string>

#include "app/BattlePlayer.h"
#include "engine/scene/GameObject.h"
#include "items/ItemManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "tests/scenarios/CutTaps.h"
#include "tests/scenarios/TownEvent.h"
#include "world/CityManager.h"

// The play-through the story's last chapters start from: the road so far behind it (the station, the park, the
// ramp, the bridge and the car park), Izuna in the party, saved in the second district.
inline void SavedAtTheCarPark(SoulData& r) {
    for (CUT::ECUTID cut :
         {CUT::ECUTID::OPENING, CUT::ECUTID::SOULCONTACT, CUT::ECUTID::RAMP_EXIT, CUT::ECUTID::DISCOVER_STATION,
          CUT::ECUTID::IZUNA, CUT::ECUTID::HIGHWAYRAMP, CUT::ECUTID::C_BRIDGE_01, CUT::ECUTID::C5_5_BRIDGE,
          CUT::ECUTID::C_PARKING_06, CUT::ECUTID::C3_1_PARKING})
        r.CLEAREVENTs.push_back(cut);
    for (ECONFIRM page : {ECONFIRM::TR_MAIN, ECONFIRM::TR_OPTION}) r.TutorialDatas.push_back({page, true});
    // Izuna joined in the park and has worn her starting gear since.
    for (const auto& c : r.CDats)
        if (c && c->ID == 9) {
            c->PARTYinFLG = true;
            c->PARTYSEQ = 1;
            if (auto im = ComponentOf<ItemManager>(GameObject::Find("ItemManager"))) im->MakeDefaultEquip({c});
        }
    r.aDRESS = EV::ADRESS::suzaku_1_2;  // saved in the second district, where the car park's way came back
}

// The player's turns, one line each, for a failure's message.
inline std::string TurnsOf(const BattlePlayer& player) {
    std::string out;
    for (const std::string& line : player.log())
        if (line.starts_with("turn")) out += "\n" + line;
    return out;
}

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
            return ::testing::AssertionFailure() << "event " << event << ": " << player.why() << TurnsOf(player);
        if (!play.RunUntilActive("ResulButton", 10))
            return ::testing::AssertionFailure() << "no result panel after the win";
        play.RunSeconds(0.5f);
        if (!play.Tap("ResulButton")) return ::testing::AssertionFailure() << "the result panel took no tap";
    }
    return ::testing::AssertionSuccess();
}
