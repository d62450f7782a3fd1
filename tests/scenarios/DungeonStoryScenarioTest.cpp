// The station dungeon's story as a new player meets it, by taps: the map's scene plays over the concourse and
// leaves the floor map and the mission buttons; the moves after it cost their minute, shown on the clock; the
// worker's talk is read to its end, its question answered, and the rooms take taps again afterwards.
#include <algorithm>
#include <cstdio>

#include "app/Game.h"
#include "cutscenes/records/ECUTID.h"
#include "dialogs/ConfirmManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/MainManager.h"
#include "shell/SoulData.h"
#include "tests/scenarios/DungeonWalk.h"
#include "world/BcManager.h"
#include "world/CityManager.h"
#include "world/ObjectManager.h"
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
        ASSERT_TRUE(RunTownEvent(play(), id));
        ASSERT_TRUE(TapThroughCut(
            play(),
            [] { return LongLived::Director() && LongLived::Director()->DUNGEONFLG && GameObject::Find("ROOM_1_B"); },
            20))
            << "event " << id << " never reached its dungeon";
        play().RunSeconds(1.5f);
        bm = LongLived::Director();
    }

    // Out through an exit node, answered OK, back in the town.
    void LeaveBy(const char* node) {
        ASSERT_TRUE(play().Tap(node)) << node;
        play().RunSeconds(0.5f);
        ASSERT_TRUE(play().IsActive("UiCONFIRM"));
        ASSERT_TRUE(play().Tap("UiOK"));
        ASSERT_TRUE(play().RunUntil([] { return !LongLived::Director(); }, 6)) << "the dungeon was not left";
        play().RunSeconds(1.5f);
    }

    // Whether a room object's picture is drawn with the backdrop's lit material (else its default one).
    bool DrawnLit(const std::string& objid) {
        for (const Ref<GameObject>& obj : bm->ROOMOBJs) {
            Ref<ObjectManager> o = ComponentOf<ObjectManager>(obj);
            if (!o || o->OBJID != objid) continue;
            Ref<Image> picture = ComponentOf<Image>(o->PICTURE);
            Ref<BcManager> bc = obj->GetComponentInParent<BcManager>(true);
            EXPECT_TRUE(picture && bc && picture->material) << objid << " is drawn with no backdrop material";
            return picture && bc && picture->material == bc->M_Difuse;
        }
        ADD_FAILURE() << objid << " is not in the room";
        return false;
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
// at the platform's end, and the way out the party discovers.
TEST_F(DungeonStory, EveryRoomTheGatesTheBossAndTheDiscoveredExit) {
    options.seed = 11;
    options.seedGiven = true;
    EnterStationAsNewGame();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_FALSE(DrawnLit("D001_SIGN1")) << "indoors the objects keep the default material";
    ASSERT_TRUE(play().Tap("ROOM_1_B"));
    ASSERT_TRUE(play().RunUntil([this] { return bm->CUTSUB_FLG; }, 4));
    ReadSubCut();
    ASSERT_FALSE(HasFatalFailure());

    // The stair hall's lever, pulled once.
    Move("ROOM_1_D");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(bm->CURRENT_ROOMID, DUN::EROOMID::D);
    ASSERT_TRUE(play().Tap("OBJ_D001_LEVER"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(play().IsActive("UiCONFIRM"));
    ASSERT_EQ(dialog()->eCONFIRM, ECONFIRM::CHECK_SWITCH);
    EXPECT_NE(dialog()->UiCONFIRM_TEXT->text, "");
    ASSERT_TRUE(play().Tap("UiOK"));
    play().RunSeconds(2);
    EXPECT_TRUE(Cleared(CUT::ECUTID::C_STATION_02));
    EXPECT_TRUE(std::ranges::any_of(record->OPEN_OBJECTs, [](const auto& o) { return o.OBJID == "D001_LEVER"; }));

    // Up the stairs.
    Stairs("OBJ_D001_UP");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(bm->CURRENT_FLOOR, 2);
    ASSERT_EQ(bm->CURRENT_ROOMID, DUN::EROOMID::A);
    EXPECT_TRUE(bm->DTORI && bm->DTORI->activeInHierarchy()) << "the bird flies with the party";

    // The strange gate asks its own question; it is left standing.
    ASSERT_TRUE(play().Tap("OBJ_D001_SGATE"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(play().IsActive("UiCONFIRM"));
    ASSERT_EQ(dialog()->eCONFIRM, ECONFIRM::GATE);
    EXPECT_TRUE(bm->SGATE_FLG);
    ASSERT_TRUE(play().Tap("UiCANCEL"));
    play().RunSeconds(1);

    // The standing gate bars the way east.
    Move("ROOM_2_B");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(bm->CURRENT_ROOMID, DUN::EROOMID::B);
    ASSERT_TRUE(play().Tap("ROOM_2_C"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(play().IsActive("UiCONFIRM")) << "the locked way says why";
    ASSERT_TRUE(play().Tap("UiCLOSE"));
    play().RunSeconds(1.5f);
    EXPECT_EQ(bm->CURRENT_ROOMID, DUN::EROOMID::B);

    // Broken, it opens the way and is stored once; its entry offers nothing more.
    ASSERT_TRUE(play().Tap("OBJ_D001_GATE1"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(play().IsActive("UiCONFIRM"));
    ASSERT_TRUE(play().Tap("UiOK"));
    ASSERT_TRUE(play().RunUntil([this] { return InBattle(); }, 6)) << "the gate's battle never started";
    play().RunSeconds(2);
    WinBattle();
    ASSERT_FALSE(HasFatalFailure());
    const auto stored =
        std::ranges::count_if(record->OPEN_OBJECTs, [](const auto& o) { return o.OBJID == "D001_GATE1"; });
    EXPECT_EQ(stored, 1);
    if (play().IsActive("OBJ_D001_GATE1")) {
        play().Tap("OBJ_D001_GATE1");
        play().RunSeconds(0.5f);
        EXPECT_FALSE(play().IsActive("UiCONFIRM")) << "a broken gate asks nothing";
    }
    Move("ROOM_2_C");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(bm->CURRENT_ROOMID, DUN::EROOMID::C);

    // The boss at the platform's end.
    Move("ROOM_2_D");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(bm->CURRENT_ROOMID, DUN::EROOMID::D);
    ASSERT_TRUE(play().Tap("OBJ_D001_BOSS"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(play().IsActive("UiCONFIRM"));
    ASSERT_EQ(dialog()->eCONFIRM, ECONFIRM::BOSS);
    ASSERT_TRUE(play().Tap("UiOK"));
    ASSERT_TRUE(play().RunUntil([this] { return InBattle(); }, 6)) << "the boss's battle never started";
    play().RunSeconds(2);
    WinBattle();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Cleared(CUT::ECUTID::C_STATION_03));

    // Out through the way the party found.
    Move("ROOM_2_C");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(play().Tap("ROOM_2_EXIT_DISCOVER"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(play().IsActive("UiCONFIRM"));
    const int before = record->HOUR * 60 + record->MIN;
    ASSERT_TRUE(play().Tap("UiOK"));
    play().RunSeconds(4);
    EXPECT_FALSE(LongLived::Director());
    EXPECT_FALSE(record->DUNGEON_FLG);
    EXPECT_TRUE(Cleared(CUT::ECUTID::DISCOVER_STATION));
    EXPECT_EQ((record->HOUR * 60 + record->MIN - before + 1440) % 1440, 1);

    // ---- the cold bridge, offered once the station's way out is found: a time limit, a coat, a stone ----
    ASSERT_TRUE(play().RunUntil([this] { return !city->BPrefab && TownEventIcon(19); }, 10)) << "no bridge event";
    play().RunSeconds(1.5f);
    EnterEvent(19);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(record->CURRENT_DUNGEON, DUN::EDUNGEONID::D5_5_BRIDGE);
    EXPECT_TRUE(bm->DUNGEON_LIFE_FLG) << "the bridge is explored against the clock";
    EXPECT_EQ(record->DUNGEON_LIFE_MIN, 30);
    ASSERT_TRUE(play().Tap("OBJ_D55_BOX1"));
    play().RunSeconds(1);
    EXPECT_TRUE(std::ranges::any_of(record->itemDatas, [](const auto& i) { return i.ITEMID == 2006; }))
        << "the coat against the cold";
    Move("ROOM_1_B");
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(DrawnLit("D55_BENCH")) << "outdoors the objects are lit";
    EXPECT_FALSE(DrawnLit("D55_HUT")) << "the hut's door keeps its own material";
    for (const char* still : {"OBJ_D55_BENCH", "OBJ_D55_HUT"}) {
        ASSERT_TRUE(play().Tap(still)) << still;
        play().RunSeconds(0.3f);
        ASSERT_TRUE(play().Tap(still)) << still;
        play().RunSeconds(0.5f);
        EXPECT_FALSE(play().IsActive("UiCONFIRM")) << still << " does nothing";
    }
    EXPECT_LT(record->DUNGEON_LIFE_MIN, 30);
    Move("ROOM_1_C");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(bm->CURRENT_ROOMID, DUN::EROOMID::C) << "the room takes taps after the still objects";
    ASSERT_TRUE(play().Tap("OBJ_D55_STONE"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(play().IsActive("UiCONFIRM"));
    ASSERT_EQ(dialog()->eCONFIRM, ECONFIRM::CHECK_CUT);
    ASSERT_TRUE(play().Tap("UiOK"));
    ASSERT_TRUE(play().RunUntil([this] { return bm->CUTSUB_FLG; }, 3)) << "the stone's scene never started";
    ReadSubCut();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Cleared(CUT::ECUTID::C_BRIDGE_01)) << "the cold is lifted";
    // The way out asks first and, answered no, leaves the party where it stands; the shortcut beside it asks to
    // go on to the garage and, answered yes, leaves the bridge for the garage's own event at once.
    ASSERT_TRUE(play().Tap("ROOM_1_EXIT_DISCOVER"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(play().IsActive("UiCONFIRM"));
    ASSERT_TRUE(play().Tap("UiCANCEL"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(play().Tap("OBJ_D55_SHORTCUT"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(play().IsActive("UiCONFIRM"));
    ASSERT_EQ(dialog()->eCONFIRM, ECONFIRM::CHECK_CUT_RESUME);
    EXPECT_EQ(dialog()->UiCONFIRM_TEXT->text, gm->ConvT_WORD("@Aへいどうしますか？", gm->ConvT_EVENT("立体駐車場へ")));
    ASSERT_TRUE(play().Tap("UiOK"));

    // ---- the parking garage's magnetic field, its warped gate, its terminals and its control panel ----
    ASSERT_TRUE(TapThroughCut(
        play(),
        [this] {
            auto d = LongLived::Director();
            return d && d->DUNGEONFLG && record->CURRENT_DUNGEON == DUN::EDUNGEONID::D3_1_PARKING &&
                   GameObject::Find("ROOM_1_B");
        },
        30))
        << "the shortcut never led into the garage";
    play().RunSeconds(1.5f);
    bm = LongLived::Director();
    EXPECT_TRUE(Cleared(CUT::ECUTID::C5_5_BRIDGE)) << "the bridge is behind the party";
    EXPECT_EQ(bm->CURRENT_ROOMID, DUN::EROOMID::A) << "the garage is entered at its start";
    ASSERT_TRUE(play().Tap("OBJ_D31_SIGN"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(play().IsActive("UiCONFIRM"));
    EXPECT_EQ(dialog()->eCONFIRM, ECONFIRM::CHECK);
    ASSERT_TRUE(play().Tap("UiCLOSE"));
    play().RunSeconds(0.5f);
    for (const char* still : {"OBJ_D31_NUMDOOR"}) {
        ASSERT_TRUE(play().Tap(still));
        play().RunSeconds(0.3f);
        ASSERT_TRUE(play().Tap(still));
        play().RunSeconds(0.5f);
    }
    Move("ROOM_1_B");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(bm->CURRENT_ROOMID, DUN::EROOMID::B);
    ASSERT_TRUE(play().Tap("OBJ_D31_MEMO"));
    play().RunSeconds(0.3f);
    ASSERT_TRUE(play().Tap("OBJ_D31_MEMO"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(play().IsActive("UiCONFIRM")) << "the memo reads";
    ASSERT_TRUE(play().Tap("UiCLOSE"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(play().Tap("OBJ_D31_WGATE"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(play().IsActive("UiCONFIRM"));
    ASSERT_EQ(dialog()->eCONFIRM, ECONFIRM::GATE);
    ASSERT_TRUE(play().Tap("UiOK"));
    ASSERT_TRUE(play().RunUntil([this] { return InBattle(); }, 6)) << "the warped gate's battle never started";
    play().RunSeconds(2);
    WinBattle();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Cleared(CUT::ECUTID::PARKING_GATE01));
    Move("ROOM_1_C");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(bm->CURRENT_ROOMID, DUN::EROOMID::C);
    EXPECT_TRUE(DrawnLit("D31_PANEL")) << "the control room is a lit room";
    // The mission terminal opens the missions; its close gives the room back.
    ASSERT_TRUE(play().Tap("OBJ_D31_MISSIONS"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(play().IsActive("NaviClose"));
    ASSERT_TRUE(play().Tap("NaviClose"));
    play().RunSeconds(0.5f);
    ASSERT_TRUE(play().Tap("OBJ_D31_PANEL"));
    ASSERT_TRUE(play().RunUntil([this] { return bm->CUTSUB_FLG; }, 3)) << "the panel's scene never started";
    ReadSubCut();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(Cleared(CUT::ECUTID::C_PARKING_06)) << "the field is gone";
    Move("ROOM_1_B");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(bm->CURRENT_ROOMID, DUN::EROOMID::B) << "the room takes taps after the terminal and the scene";
    Move("ROOM_1_A");
    ASSERT_FALSE(HasFatalFailure());
    LeaveBy("ROOM_1_EXIT");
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
