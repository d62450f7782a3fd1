// The station dungeon's story as a new player meets it, by taps: the map's scene plays over the concourse and
// leaves the floor map and the mission buttons; the moves after it cost their minute, shown on the clock; the
// worker's talk is read to its end, its question answered, and the rooms take taps again afterwards.
#include <algorithm>
#include <cstdio>

#include "app/Game.h"
#include "cutscenes/records/ECUTID.h"
#include "dialogs/ConfirmManager.h"
#include "engine/ui/Text.h"
#include "menu/MainManager.h"
#include "shell/SoulData.h"
#include "tests/scenarios/DungeonWalk.h"
#include "tests/scenarios/RoadToTheCarPark.h"
#include "world/CityManager.h"
#include "world/RoomManager.h"

namespace {

class DungeonStory : public DungeonWalk {
protected:
    bool Cleared(CUT::ECUTID id) const {
        return std::ranges::find(record->CLEAREVENTs, id) != record->CLEAREVENTs.end();
    }

    static std::string TwoDigits(int v) {
        char b[8];
        std::snprintf(b, sizeof b, "%02d", v);
        return b;
    }

    // The talk is tapped on until it ends; each question is answered with `answer`. The lines shown are kept.
    void ReadTalk(const char* answer) {
        ASSERT_TRUE(play().RunUntil(
            [&] {
                if (!bm->DUNGEONTALK) return true;
                if (play().IsActive("UiCONFIRM")) {
                    questions.push_back(dialog()->UiCONFIRM_TEXT->text);
                    play().Tap(answer);
                } else if (play().IsActive("EventButton")) {
                    if (bm->ActiveFukidashi) lines += 1;
                    play().Tap("EventButton");
                }
                play().RunSeconds(0.4f);
                return !bm->DUNGEONTALK;
            },
            30))
            << "the talk never ended";
        play().RunSeconds(0.5f);
    }

    Ref<ConfirmManager> dialog() { return gm->UiCONFIRM->GetComponent<ConfirmManager>(); }

    // A talk whose second line opens a screen of the main menu over the dungeon (the gear box, a shop); its
    // close button gives the dungeon back and the talk is read on to its end.
    void OpenAndCloseByTalk(const char* object) {
        ASSERT_TRUE(play().Tap(object)) << object;
        play().RunSeconds(0.5f);
        ASSERT_TRUE(bm->DUNGEONTALK);
        ASSERT_TRUE(play().IsActive("EventButton"));
        ASSERT_TRUE(play().Tap("EventButton"));
        play().RunSeconds(1);
        Ref<MainManager> menu = LongLived::Menu();
        ASSERT_TRUE(menu);
        EXPECT_EQ(menu->STATE, MENU::ESTATE::DUNGEON_SHOP) << object;
        ASSERT_TRUE(menu->ItemStroage && menu->ItemStroage->activeInHierarchy()) << object;
        EXPECT_FALSE(play().IsActive("UiDUNGEON")) << object << ": the screen takes the dungeon's place";
        ASSERT_TRUE(play().Tap("BSHOPCLOSE")) << object;
        play().RunSeconds(1);
        EXPECT_FALSE(menu->ItemStroage) << object;
        EXPECT_EQ(menu->STATE, MENU::ESTATE::DUNGEON) << object;
        ReadTalk("UiOK");
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_TRUE(play().IsActive("UiDUNGEON")) << object;
    }

    // A town event into a dungeon, its scene read through until its first room takes taps.
    void EnterEvent(int id) {
        road::EnterEvent(play(), id);
        bm = LongLived::Director();
    }

    std::vector<std::string> questions;
    int lines = 0;
};

}  // namespace

TEST_F(DungeonStory, TheMapsSceneThenTheRoomsMinutesAndTheWorkersTalk) {
    options.seed = 7;
    options.seedGiven = true;
    EnterStationAsNewGame();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(play().IsActive("UiMAPALLBUTTON")) << "the map is not found yet";

    // The concourse plays the map's scene over the room, read through by taps.
    ASSERT_TRUE(play().Tap("ROOM_1_B"));
    ASSERT_TRUE(play().RunUntil([this] { return bm->CUTSUB_FLG; }, 4)) << "the concourse's scene never started";
    EXPECT_FALSE(play().IsActive("UiDUNGEON")) << "the room's panel gives way to the scene";
    ReadSubCut();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Cleared(CUT::ECUTID::RAMP_EXIT));
    EXPECT_EQ(bm->CURRENT_ROOMID, DUN::EROOMID::B);
    EXPECT_TRUE(play().IsActive("UiDUNGEON"));
    ASSERT_TRUE(play().IsActive("UiMAPALLBUTTON"));
    EXPECT_TRUE(play().IsActive("UiMISSIONBUTTON"));

    // The floor map opens and closes.
    ASSERT_TRUE(play().Tap("UiMAPALLBUTTON"));
    play().RunSeconds(0.5f);
    EXPECT_TRUE(play().IsActive("MAP_1_A") && play().IsActive("MAP_1_B"));
    ASSERT_TRUE(play().Tap("UiMAPALLBUTTON"));
    play().RunSeconds(0.5f);

    // The next moves cost their minute, and the clock on screen shows it.
    for (const char* node : {"ROOM_1_A", "ROOM_1_B"}) {
        const int before = record->HOUR * 60 + record->MIN;
        const int fought = battles;
        Move(node);
        ASSERT_FALSE(HasFatalFailure());
        if (battles == fought) {
            EXPECT_EQ((record->HOUR * 60 + record->MIN - before + 1440) % 1440, 1) << node;
        }
        EXPECT_EQ(city->txtTIME_M->text, TwoDigits(record->MIN)) << node;
    }
    EXPECT_FALSE(bm->CUTSUB_FLG) << "the map's scene plays once";

    // The worker's talk: the first time its lines, the second time its question, each read to the end.
    Move("ROOM_1_C");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(bm->CURRENT_ROOMID, DUN::EROOMID::C);
    ASSERT_TRUE(play().Tap("OBJ_D001_WORKER"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(bm->DUNGEONTALK);
    ReadTalk("UiOK");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_GE(lines, 2);
    ASSERT_TRUE(play().Tap("OBJ_D001_WORKER"));
    play().RunSeconds(0.5f);
    ReadTalk("UiCANCEL");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(questions.size(), 1u) << "the second talk asks";
    EXPECT_NE(questions[0], "") << "the question shows what it asks";

    // The rooms take taps again.
    Move("ROOM_1_B");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(bm->CURRENT_ROOMID, DUN::EROOMID::B);

    // The locker's talk opens the gear box.
    Move("ROOM_1_C");
    ASSERT_FALSE(HasFatalFailure());
    OpenAndCloseByTalk("OBJ_D001_LOCKER");
    ASSERT_FALSE(HasFatalFailure());
    Move("ROOM_1_B");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(bm->CURRENT_ROOMID, DUN::EROOMID::B) << "the rooms take taps after the gear box";

    // From the entrance, the floor map's ring beyond the concourse's node holds the visited room past it
    // only, reached both ways (the concourse's way north and the shop's way back south): the entrance is
    // where the party stands and the stair hall was never entered.
    Move("ROOM_1_A");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(play().Tap("UiMAPALLBUTTON"));
    play().RunSeconds(0.5f);
    Ref<RoomManager> concourse = Node("MAP_1_B");
    ASSERT_TRUE(concourse);
    concourse->State = ROOM::EROOMSTATE::NEAR;
    const size_t ring = bm->ROOMNEARNEARs.size();
    concourse->MakeNearRoomReDrawMAPALL();
    ASSERT_EQ(bm->ROOMNEARNEARs.size(), ring + 2);
    for (size_t i = ring; i < ring + 2; ++i) {
        Ref<RoomManager> beyond = ComponentOf<RoomManager>(bm->ROOMNEARNEARs[i]);
        ASSERT_TRUE(beyond);
        EXPECT_EQ(beyond->ID, DUN::EROOMID::C);
        EXPECT_EQ(beyond->transform()->parent(), bm->UiMAPALL->transform());
        EXPECT_FLOAT_EQ(beyond->transform()->localScale.x, 0.25f);
        EXPECT_FLOAT_EQ(beyond->transform()->localPosition.y, concourse->transform()->localPosition.y + 30);
    }
    EXPECT_EQ(bm->PREV_WAY, DUN::EWAY::SOUTH) << "the way back from the ring";
    ASSERT_TRUE(play().Tap("UiMAPALLBUTTON"));
    play().RunSeconds(0.5f);

    // The current frame slides out east and is gone a few seconds later; the move's sound plays on its own.
    Ref<RoomManager> entrance = Node("ROOM_1_A");
    ASSERT_TRUE(entrance && entrance->uiselect);
    Ref<GameObject> frame = entrance->uiselect;
    entrance->MoveSelecter(DUN::EWAY::EAST);
    EXPECT_EQ(frame->transform()->parent(), entrance->transform()->parent()->parent());
    const float x = frame->transform()->localPosition.x;
    play().RunSeconds(0.3f);
    EXPECT_FLOAT_EQ(frame->transform()->localPosition.x, x + 100);
    play().RunSeconds(4);
    EXPECT_FALSE(frame);
    const size_t moves = game().soundRecord().PlaysOf(bm->MoveSE->name()).size();
    bm->StartCoroutine(bm->SEPlayMove());
    play().RunFrames(1);
    EXPECT_EQ(game().soundRecord().PlaysOf(bm->MoveSE->name()).size(), moves + 1);
}

// Every room of the station by taps: the lever in the stair hall, the stairs up, the strange gate on the
// platform, the standing gate that bars the way east until it is broken (and is not offered again), the boss
// at the platform's end, and the way out the party discovers; then the cold bridge and the car park it opens.
TEST_F(DungeonStory, EveryRoomTheGatesTheBossAndTheDiscoveredExit) {
    options.seed = 11;
    options.seedGiven = true;
    EnterStationAsNewGame();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NO_FATAL_FAILURE(road::WalkTheStation(play()));
    ASSERT_NO_FATAL_FAILURE(road::CrossTheBridge(play(), road::BridgeWayOut::Shortcut));
    ASSERT_NO_FATAL_FAILURE(road::ClearTheCarPark(play()));
}

// The forced exit asks and, answered OK, charges a quarter of an hour and leaves for the town.
TEST_F(DungeonStory, TheForcedExitChargesAQuarterOfAnHour) {
    options.seed = 3;
    options.seedGiven = true;
    EnterStationAsNewGame();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(play().Tap("UiFORCEEXIT"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(play().IsActive("UiCONFIRM"));
    ASSERT_EQ(dialog()->eCONFIRM, ECONFIRM::FORCE_EXIT);
    const int before = record->HOUR * 60 + record->MIN;
    ASSERT_TRUE(play().Tap("UiOK"));
    play().RunSeconds(4);
    EXPECT_FALSE(LongLived::Director());
    EXPECT_FALSE(record->DUNGEON_FLG);
    EXPECT_EQ((record->HOUR * 60 + record->MIN - before + 1440) % 1440, 15);

    // Back in: the stall keeper's talk opens the shop.
    ASSERT_TRUE(play().RunUntil([this] { return !city->BPrefab && TownEventIcon(2); }, 10));
    play().RunSeconds(1.5f);
    EnterEvent(2);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(play().Tap("ROOM_1_B"));
    ASSERT_TRUE(play().RunUntil([this] { return bm->CUTSUB_FLG; }, 4));
    ReadSubCut();
    ASSERT_FALSE(HasFatalFailure());
    Move("ROOM_1_C");
    ASSERT_FALSE(HasFatalFailure());
    OpenAndCloseByTalk("OBJ_D001_SELLER");
    ASSERT_FALSE(HasFatalFailure());
    Move("ROOM_1_B");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(bm->CURRENT_ROOMID, DUN::EROOMID::B) << "the rooms take taps after the shop";
}
