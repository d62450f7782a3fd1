#pragma once
// The first chapters' dungeons walked by taps as the story leads a new player through them: the station (its
// concourse scene, the stair hall's lever, the stairs, the strange gate left standing, the standing gate broken,
// the boss and the way out it leaves), the cold bridge against its clock, and the car park's magnetic field with
// its warped gate, its terminals and its control panel. Each starts in the town with its event on the map and ends
// back in the town; the dungeon's battles on the way are won by the careful player.
//
//   ASSERT_TRUE(EnterFirstDungeon(play()));
//   ASSERT_NO_FATAL_FAILURE(road::WalkTheStation(play()));
//   ASSERT_NO_FATAL_FAILURE(road::CrossTheBridge(play()));
//   ASSERT_NO_FATAL_FAILURE(road::ClearTheCarPark(play()));
#include <algorithm>
#include <optional>
#include <string>

#include "battle/BattleManager.h"
#include "cutscenes/records/ECUTID.h"
#include "dialogs/ConfirmManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "tests/scenarios/CutTaps.h"
#include "tests/scenarios/DungeonWalk.h"
#include "tests/scenarios/TownEvent.h"
#include "world/BcManager.h"
#include "world/CityManager.h"
#include "world/ObjectManager.h"

namespace road {

inline SoulData& Record() { return *LongLived::Shell()->Record(); }
inline bool Cleared(CUT::ECUTID id) {
    return std::ranges::find(Record().CLEAREVENTs, id) != Record().CLEAREVENTs.end();
}
inline Ref<ConfirmManager> Dialog() { return LongLived::Shell()->UiCONFIRM->GetComponent<ConfirmManager>(); }
inline bool Owns(int itemId) {
    return std::ranges::any_of(Record().itemDatas, [itemId](const ITEM::ItemData& i) { return i.ITEMID == itemId; });
}

// Whether a room object's picture is drawn with the backdrop's lit material (else its default one).
inline bool DrawnLit(const std::string& objid) {
    Ref<BattleManager> bm = LongLived::Director();
    if (!bm) return false;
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

// A town event into a dungeon, its scene read through until its first room takes taps.
inline void EnterEvent(Driver& play, int id) {
    ASSERT_TRUE(RunTownEvent(play, id));
    ASSERT_TRUE(TapThroughCut(
        play, [] { return LongLived::Director() && LongLived::Director()->DUNGEONFLG && GameObject::Find("ROOM_1_B"); },
        20))
        << "event " << id << " never reached its dungeon";
    play.RunSeconds(1.5f);
}

// Out through an exit node, answered OK, back in the town.
inline void LeaveBy(Driver& play, const char* node) {
    ASSERT_TRUE(play.Tap(node)) << node;
    play.RunSeconds(0.5f);
    ASSERT_TRUE(play.IsActive("UiCONFIRM"));
    ASSERT_TRUE(play.Tap("UiOK"));
    ASSERT_TRUE(play.RunUntil([] { return !LongLived::Director(); }, 6)) << "the dungeon was not left";
    play.RunSeconds(1.5f);
}

inline DUN::EROOMID Room() { return LongLived::Director()->CURRENT_ROOMID; }

// A room object that asks before it starts its battle: asked, answered OK, and the battle won.
inline void FightAt(Driver& play, const char* object, std::optional<ECONFIRM> asks = {}) {
    ASSERT_TRUE(play.Tap(object)) << object;
    play.RunSeconds(0.5f);
    ASSERT_TRUE(play.IsActive("UiCONFIRM")) << object;
    if (asks) {
        ASSERT_EQ(Dialog()->eCONFIRM, *asks) << object;
    }
    ASSERT_TRUE(play.Tap("UiOK"));
    ASSERT_TRUE(play.RunUntil([] { return dungeon_walk::InBattle(); }, 6)) << object << "'s battle never started";
    play.RunSeconds(2);
    dungeon_walk::WinBattle(play);
}

// The station from its first room to the way out the boss leaves, and the town again.
inline void WalkTheStation(Driver& play) {
    using dungeon_walk::Move;
    Ref<BattleManager> bm = LongLived::Director();
    ASSERT_TRUE(bm && bm->DUNGEONFLG);
    SoulData& record = Record();
    EXPECT_FALSE(DrawnLit("D001_SIGN1")) << "indoors the objects keep the default material";
    ASSERT_TRUE(play.Tap("ROOM_1_B"));
    ASSERT_TRUE(play.RunUntil([&] { return bm->CUTSUB_FLG; }, 4));
    ASSERT_NO_FATAL_FAILURE(dungeon_walk::ReadSubCut(play));

    // The stair hall's lever, pulled once.
    ASSERT_NO_FATAL_FAILURE(Move(play, "ROOM_1_D"));
    ASSERT_EQ(Room(), DUN::EROOMID::D);
    ASSERT_TRUE(play.Tap("OBJ_D001_LEVER"));
    play.RunSeconds(0.5f);
    ASSERT_TRUE(play.IsActive("UiCONFIRM"));
    ASSERT_EQ(Dialog()->eCONFIRM, ECONFIRM::CHECK_SWITCH);
    EXPECT_NE(Dialog()->UiCONFIRM_TEXT->text, "");
    ASSERT_TRUE(play.Tap("UiOK"));
    play.RunSeconds(2);
    EXPECT_TRUE(Cleared(CUT::ECUTID::C_STATION_02));
    EXPECT_TRUE(std::ranges::any_of(record.OPEN_OBJECTs, [](const auto& o) { return o.OBJID == "D001_LEVER"; }));

    // Up the stairs.
    ASSERT_NO_FATAL_FAILURE(dungeon_walk::Stairs(play, "OBJ_D001_UP"));
    ASSERT_EQ(bm->CURRENT_FLOOR, 2);
    ASSERT_EQ(Room(), DUN::EROOMID::A);
    EXPECT_TRUE(bm->DTORI && bm->DTORI->activeInHierarchy()) << "the bird flies with the party";

    // The strange gate asks its own question; it is left standing.
    ASSERT_TRUE(play.Tap("OBJ_D001_SGATE"));
    play.RunSeconds(0.5f);
    ASSERT_TRUE(play.IsActive("UiCONFIRM"));
    ASSERT_EQ(Dialog()->eCONFIRM, ECONFIRM::GATE);
    EXPECT_TRUE(bm->SGATE_FLG);
    ASSERT_TRUE(play.Tap("UiCANCEL"));
    play.RunSeconds(1);

    // The standing gate bars the way east.
    ASSERT_NO_FATAL_FAILURE(Move(play, "ROOM_2_B"));
    ASSERT_EQ(Room(), DUN::EROOMID::B);
    ASSERT_TRUE(play.Tap("ROOM_2_C"));
    play.RunSeconds(0.5f);
    ASSERT_TRUE(play.IsActive("UiCONFIRM")) << "the locked way says why";
    ASSERT_TRUE(play.Tap("UiCLOSE"));
    play.RunSeconds(1.5f);
    EXPECT_EQ(Room(), DUN::EROOMID::B);

    // Broken, it opens the way and is stored once; its entry offers nothing more.
    ASSERT_NO_FATAL_FAILURE(FightAt(play, "OBJ_D001_GATE1"));
    const auto stored =
        std::ranges::count_if(record.OPEN_OBJECTs, [](const auto& o) { return o.OBJID == "D001_GATE1"; });
    EXPECT_EQ(stored, 1);
    if (play.IsActive("OBJ_D001_GATE1")) {
        play.Tap("OBJ_D001_GATE1");
        play.RunSeconds(0.5f);
        EXPECT_FALSE(play.IsActive("UiCONFIRM")) << "a broken gate asks nothing";
    }
    ASSERT_NO_FATAL_FAILURE(Move(play, "ROOM_2_C"));
    ASSERT_EQ(Room(), DUN::EROOMID::C);

    // The boss at the platform's end.
    ASSERT_NO_FATAL_FAILURE(Move(play, "ROOM_2_D"));
    ASSERT_EQ(Room(), DUN::EROOMID::D);
    ASSERT_NO_FATAL_FAILURE(FightAt(play, "OBJ_D001_BOSS", ECONFIRM::BOSS));
    EXPECT_TRUE(Cleared(CUT::ECUTID::C_STATION_03));

    // Out through the way the party found.
    ASSERT_NO_FATAL_FAILURE(Move(play, "ROOM_2_C"));
    ASSERT_TRUE(play.Tap("ROOM_2_EXIT_DISCOVER"));
    play.RunSeconds(0.5f);
    ASSERT_TRUE(play.IsActive("UiCONFIRM"));
    const int before = record.HOUR * 60 + record.MIN;
    ASSERT_TRUE(play.Tap("UiOK"));
    play.RunSeconds(4);
    EXPECT_FALSE(LongLived::Director());
    EXPECT_FALSE(record.DUNGEON_FLG);
    EXPECT_TRUE(Cleared(CUT::ECUTID::DISCOVER_STATION));
    EXPECT_EQ((record.HOUR * 60 + record.MIN - before + 1440) % 1440, 1);
}

// How the party leaves the bridge: by the way out it found, back to the town, or by the shortcut beside it,
// straight on into the car park's own event.
enum class BridgeWayOut { Exit, Shortcut };

// The cold bridge, offered once the station's way out is found: a time limit, a coat, a stone.
inline void CrossTheBridge(Driver& play, BridgeWayOut way = BridgeWayOut::Exit) {
    using dungeon_walk::Move;
    SoulData& record = Record();
    Ref<CityManager> city = LongLived::Town();
    ASSERT_TRUE(play.RunUntil([&] { return !city->BPrefab && TownEventIcon(19); }, 10)) << "no bridge event";
    play.RunSeconds(1.5f);
    ASSERT_NO_FATAL_FAILURE(EnterEvent(play, 19));
    Ref<BattleManager> bm = LongLived::Director();
    EXPECT_EQ(record.CURRENT_DUNGEON, DUN::EDUNGEONID::D5_5_BRIDGE);
    EXPECT_TRUE(bm->DUNGEON_LIFE_FLG) << "the bridge is explored against the clock";
    EXPECT_EQ(record.DUNGEON_LIFE_MIN, 30);
    ASSERT_TRUE(play.Tap("OBJ_D55_BOX1"));
    play.RunSeconds(1);
    EXPECT_TRUE(Owns(2006)) << "the coat against the cold";
    ASSERT_NO_FATAL_FAILURE(Move(play, "ROOM_1_B"));
    EXPECT_TRUE(DrawnLit("D55_BENCH")) << "outdoors the objects are lit";
    EXPECT_FALSE(DrawnLit("D55_HUT")) << "the hut's door keeps its own material";
    for (const char* still : {"OBJ_D55_BENCH", "OBJ_D55_HUT"}) {
        ASSERT_TRUE(play.Tap(still)) << still;
        play.RunSeconds(0.3f);
        ASSERT_TRUE(play.Tap(still)) << still;
        play.RunSeconds(0.5f);
        EXPECT_FALSE(play.IsActive("UiCONFIRM")) << still << " does nothing";
    }
    EXPECT_LT(record.DUNGEON_LIFE_MIN, 30);
    ASSERT_NO_FATAL_FAILURE(Move(play, "ROOM_1_C"));
    ASSERT_EQ(Room(), DUN::EROOMID::C) << "the room takes taps after the still objects";
    ASSERT_TRUE(play.Tap("OBJ_D55_STONE"));
    play.RunSeconds(0.5f);
    ASSERT_TRUE(play.IsActive("UiCONFIRM"));
    ASSERT_EQ(Dialog()->eCONFIRM, ECONFIRM::CHECK_CUT);
    ASSERT_TRUE(play.Tap("UiOK"));
    ASSERT_TRUE(play.RunUntil([&] { return bm->CUTSUB_FLG; }, 3)) << "the stone's scene never started";
    ASSERT_NO_FATAL_FAILURE(dungeon_walk::ReadSubCut(play));
    EXPECT_TRUE(Cleared(CUT::ECUTID::C_BRIDGE_01)) << "the cold is lifted";
    if (way == BridgeWayOut::Exit) {
        ASSERT_NO_FATAL_FAILURE(LeaveBy(play, "ROOM_1_EXIT_DISCOVER"));
        return;
    }
    // The way out asks first and, answered no, leaves the party where it stands; the shortcut beside it asks to
    // go on to the garage and, answered yes, leaves the bridge for the garage's own event at once.
    ASSERT_TRUE(play.Tap("ROOM_1_EXIT_DISCOVER"));
    play.RunSeconds(0.5f);
    ASSERT_TRUE(play.IsActive("UiCONFIRM"));
    ASSERT_TRUE(play.Tap("UiCANCEL"));
    play.RunSeconds(0.5f);
    ASSERT_TRUE(play.Tap("OBJ_D55_SHORTCUT"));
    play.RunSeconds(0.5f);
    ASSERT_TRUE(play.IsActive("UiCONFIRM"));
    ASSERT_EQ(Dialog()->eCONFIRM, ECONFIRM::CHECK_CUT_RESUME);
    Ref<GameManager> gm = LongLived::Shell();
    EXPECT_EQ(Dialog()->UiCONFIRM_TEXT->text, gm->ConvT_WORD("@Aへいどうしますか？", gm->ConvT_EVENT("立体駐車場へ")));
    ASSERT_TRUE(play.Tap("UiOK"));
    ASSERT_TRUE(TapThroughCut(
        play,
        [&] {
            auto d = LongLived::Director();
            return d && d->DUNGEONFLG && record.CURRENT_DUNGEON == DUN::EDUNGEONID::D3_1_PARKING &&
                   GameObject::Find("ROOM_1_B");
        },
        30))
        << "the shortcut never led into the garage";
    play.RunSeconds(1.5f);
    EXPECT_TRUE(Cleared(CUT::ECUTID::C5_5_BRIDGE)) << "the bridge is behind the party";
    EXPECT_EQ(LongLived::Director()->CURRENT_ROOMID, DUN::EROOMID::A) << "the garage is entered at its start";
}

// The parking garage's magnetic field, its warped gate, its terminals and its control panel.
inline void ClearTheCarPark(Driver& play) {
    using dungeon_walk::Move;
    if (!LongLived::Director()) {  // from the town; the bridge's shortcut leads straight in
        Ref<CityManager> city = LongLived::Town();
        ASSERT_TRUE(play.RunUntil([&] { return !city->BPrefab && TownEventIcon(20); }, 10)) << "no garage event";
        play.RunSeconds(1.5f);
        ASSERT_NO_FATAL_FAILURE(EnterEvent(play, 20));
    }
    Ref<BattleManager> bm = LongLived::Director();
    EXPECT_EQ(Record().CURRENT_DUNGEON, DUN::EDUNGEONID::D3_1_PARKING);
    ASSERT_TRUE(play.Tap("OBJ_D31_SIGN"));
    play.RunSeconds(0.5f);
    ASSERT_TRUE(play.IsActive("UiCONFIRM"));
    EXPECT_EQ(Dialog()->eCONFIRM, ECONFIRM::CHECK);
    ASSERT_TRUE(play.Tap("UiCLOSE"));
    play.RunSeconds(0.5f);
    ASSERT_TRUE(play.Tap("OBJ_D31_NUMDOOR"));
    play.RunSeconds(0.3f);
    ASSERT_TRUE(play.Tap("OBJ_D31_NUMDOOR"));
    play.RunSeconds(0.5f);
    ASSERT_NO_FATAL_FAILURE(Move(play, "ROOM_1_B"));
    ASSERT_EQ(Room(), DUN::EROOMID::B);
    ASSERT_TRUE(play.Tap("OBJ_D31_MEMO"));
    play.RunSeconds(0.3f);
    ASSERT_TRUE(play.Tap("OBJ_D31_MEMO"));
    play.RunSeconds(0.5f);
    ASSERT_TRUE(play.IsActive("UiCONFIRM")) << "the memo reads";
    ASSERT_TRUE(play.Tap("UiCLOSE"));
    play.RunSeconds(0.5f);
    ASSERT_NO_FATAL_FAILURE(FightAt(play, "OBJ_D31_WGATE", ECONFIRM::GATE));
    EXPECT_TRUE(Cleared(CUT::ECUTID::PARKING_GATE01));
    ASSERT_NO_FATAL_FAILURE(Move(play, "ROOM_1_C"));
    ASSERT_EQ(Room(), DUN::EROOMID::C);
    EXPECT_TRUE(DrawnLit("D31_PANEL")) << "the control room is a lit room";
    // The mission terminal opens the missions; its close gives the room back.
    ASSERT_TRUE(play.Tap("OBJ_D31_MISSIONS"));
    play.RunSeconds(0.5f);
    ASSERT_TRUE(play.IsActive("NaviClose"));
    ASSERT_TRUE(play.Tap("NaviClose"));
    play.RunSeconds(0.5f);
    ASSERT_TRUE(play.Tap("OBJ_D31_PANEL"));
    ASSERT_TRUE(play.RunUntil([&] { return bm->CUTSUB_FLG; }, 3)) << "the panel's scene never started";
    ASSERT_NO_FATAL_FAILURE(dungeon_walk::ReadSubCut(play));
    EXPECT_TRUE(Cleared(CUT::ECUTID::C_PARKING_06)) << "the field is gone";
    ASSERT_NO_FATAL_FAILURE(Move(play, "ROOM_1_B"));
    ASSERT_EQ(Room(), DUN::EROOMID::B) << "the room takes taps after the terminal and the scene";
    ASSERT_NO_FATAL_FAILURE(Move(play, "ROOM_1_A"));
    ASSERT_NO_FATAL_FAILURE(LeaveBy(play, "ROOM_1_EXIT"));
}

}  // namespace road
