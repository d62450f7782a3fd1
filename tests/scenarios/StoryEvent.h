#pragma once
// The story's last chapters in scenarios: the play-through they start from, a story event run from its town
// icon and read on to its battles, each won by the careful player and its result panel tapped away (the scene after
// the last battle is left to the caller), and the overpass's guided battle of the other form.
//
//   ASSERT_NO_FATAL_FAILURE(BootIntoSlot(SavedAtTheCarPark));
//   ASSERT_TRUE(PlayStoryEvent(play(), 21, 1));
#include <gtest/gtest.h>

#include <string>

#include "app/BattlePlayer.h"
#include "battle/BattleManager.h"
#include "engine/scene/GameObject.h"
#include "items/ItemManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "tests/scenarios/AbilityWindow.h"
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

// The dungeon's room `room` on show, no sub scene playing over it.
inline bool InDungeonRoom(Driver& play, DUN::EROOMID room) {
    auto bm = LongLived::Director();
    auto record = LongLived::Record();
    return bm && record && bm->DUNGEONFLG && !bm->CUTSUB_FLG && record->CURRENT_DUNGEON_ROOM == room &&
           play.IsActive("UiDUNGEON");
}

// The overpass's guided battle of the other form: the careful player's turns, and once the lead is low in the
// second wave and the guide swaps in the form's abilities, the lead's alternation used from its ability window
// before the cards; won, and its result panel tapped away. `guided` tells whether the guide asked for the form.
inline ::testing::AssertionResult PlayOtherFormBattle(Driver& play, bool& guided) {
    constexpr int kAlternation = 4007;
    using Outcome = BattlePlayer::Outcome;
    BattlePlayer::Options careful;
    careful.cards = BattlePlayer::Cards::Careful;
    careful.keepSoul = 20;  // what the alternation asks
    BattlePlayer player(play, careful);
    for (int turn = 0; turn < 40 && player.Result() == Outcome::Stalled; ++turn) {
        // Pages closed until the party may choose, then the hands left to settle as the player waits for them.
        for (int tries = 0;; ++tries) {
            const bool back = play.RunUntil(
                [&] {
                    if (play.IsActive("UiCONFIRM")) {
                        play.Tap("UiCLOSE");
                        play.RunSeconds(0.3f);
                    }
                    return player.Result() != Outcome::Stalled ||
                           (player.PartyMayChoose() && !play.IsActive("UiCONFIRM"));
                },
                90);
            if (!back) return ::testing::AssertionFailure() << "turn " << turn << " never came back";
            if (player.Result() != Outcome::Stalled || player.WaitForChoice(60)) break;
            if (tries >= 20) return ::testing::AssertionFailure() << player.why();
        }
        if (player.Result() != Outcome::Stalled) break;
        auto bm = LongLived::Director();
        if (bm && bm->TR_ALTANATION2_FLG && !bm->TR_ALTANATION3_FLG) {
            guided = true;
            if (auto used = UseAbilityByTaps(play, *bm, kAlternation); !used) return used;
            play.RunSeconds(1.2f);  // the form's cards drawn, the buttons open again
            if (bm->StorageOpenFLG) return ::testing::AssertionFailure() << "the ability window stayed open";
            if (!bm->TR_ALTANATION3_FLG) return ::testing::AssertionFailure() << "the guide's step was not answered";
            if (!player.WaitForChoice(60 * 10)) return ::testing::AssertionFailure() << player.why();
        }
        if (!player.ChooseAndCommit()) return ::testing::AssertionFailure() << player.why();
    }
    if (player.Result() != Outcome::Won) return ::testing::AssertionFailure() << player.why();
    if (!play.RunUntilActive("ResulButton", 10))
        return ::testing::AssertionFailure() << "no result panel after the win";
    play.RunSeconds(0.5f);
    if (!play.Tap("ResulButton")) return ::testing::AssertionFailure() << "the result panel took no tap";
    return ::testing::AssertionSuccess();
}
