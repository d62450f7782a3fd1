// References between the dungeon, town and cut-scene assets.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "battle/records/EnemyObject.h"
#include "cutscenes/records/CutSceneObject.h"
#include "world/records/DungeonObject.h"
#include "world/records/TownObject.h"
#include "world/records/WorldReferences.h"

namespace {

using CUT::EBHAVIORTYPE;
using CUT::ECUTID;

// Builds a small set of dungeon, town and cut-scene records whose references to each other all
// resolve, then breaks one reference at a time and expects ValidateWorldReferences to report
// exactly that one. Tests construct their own World, so a change made in one case can't reach
// another. The enemy test starts from the same World, adds enemies with and without a sheet row,
// and expects ValidateWorldEnemies to name the places of those without one. Expected entries such
// as DGs[0].ROOMs[0].ROOMOBJs[0] are positions, so the order in which the constructor adds records
// is part of the expectations.
struct World {
    DungeonObject dungeons;
    TownObject town;
    CutSceneObject cuts;

    // The ids form a closed web: the room and its check object need RAMP_EXIT, the town event
    // needs SOULCONTACT, that cut scene needs dungeon D001, and the room's discovered exit and the
    // cut scene's ending need town event 2. Changing an id on one side only makes the
    // consistent-world test fail.
    World() {
        DUN::Dungeon d;
        d.DUNGEONID = DUN::EDUNGEONID::D001;
        DUN::Room room;
        room.FLOOR = 1;
        room.ROOMID = DUN::EROOMID::A;
        room.ROOM_EVENT_CUTID = ECUTID::RAMP_EXIT;
        room.EXIT_DISCOVER_GOTO_EVENTID = 2;
        DUN::RoomObj check;
        check.EVENT = DUN::EEVENT::CHECK_CUTSUB;
        check.OBJID = "CHK";
        check.CUTIDSUB = ECUTID::RAMP_EXIT;
        DUN::RoomObj sw;  // a switch's cut id is only a cleared mark: no cut scene needed
        sw.EVENT = DUN::EEVENT::CHECK_SWITCH;
        sw.CUTIDSUB = ECUTID::GSYSTE01;
        room.ROOMOBJs = {check, sw};
        d.ROOMs.push_back(room);
        dungeons.DGs.push_back(d);

        EV::TownMap map;
        map.aDRESS = EV::ADRESS::suzaku_1_1;
        EV::Event e;
        // Two records point at this id: the room's EXIT_DISCOVER_GOTO_EVENTID and the ending
        // behaviour's CLEAR_AFTER_EVENTID.
        e.EVENTID = 2;
        e.TYPE = EV::EVENTTYPE::CUTSECEN;
        e.ECUTID = ECUTID::SOULCONTACT;
        map.Events.push_back(e);
        town.MAPs.push_back(map);

        CUT::CutScene enter;
        enter.CID = ECUTID::SOULCONTACT;
        enter.DID = DUN::EDUNGEONID::D001;
        CUT::Behavior dungeon;
        // The behaviour carries no dungeon id of its own here; the target is the DID of the cut
        // scene that holds it. That is why the broken case changes CSs[0].DID but is reported at
        // BEHAVIORs[0].
        dungeon.TYPE = EBHAVIORTYPE::DUNGEON;
        CUT::Behavior end;
        end.TYPE = EBHAVIORTYPE::TERMINATE;
        end.CLEAR_AFTER_EVENTID = 2;
        // The dungeon entry must stay at index 0 and the ending at index 1, since the broken cases
        // name BEHAVIORs[0] and BEHAVIORs[1].
        enter.BEHAVIORs = {dungeon, end};
        CUT::CutScene sub;
        sub.CID = ECUTID::RAMP_EXIT;
        cuts.CSs = {enter, sub};
    }
};

// One case of the table: breakIt changes a fresh World in place, file is relative to the assets
// folder, entry must match the reported field exactly, and message need only occur somewhere in
// the reported text.
struct BrokenReference {
    const char* what;
    std::function<void(World&)> breakIt;
    const char* file;
    const char* entry;
    const char* message;
};

class WorldReferences : public ::testing::TestWithParam<BrokenReference> {};

}  // namespace

TEST(WorldReferencesWhole, AConsistentWorldPasses) {
    World w;
    EXPECT_TRUE(ValidateWorldReferences(w.dungeons, w.town, w.cuts, "assets").empty());
}

// The exact count of one matters as much as the text: it shows that a single broken reference
// causes no follow-up errors elsewhere.
TEST_P(WorldReferences, ReportTheBrokenReferenceAtItsFileAndEntry) {
    const auto& c = GetParam();
    World w;
    c.breakIt(w);
    auto errors = ValidateWorldReferences(w.dungeons, w.town, w.cuts, "assets");
    // The assertion ends the test on a wrong count, so errors[0] below is never read from an empty
    // list.
    ASSERT_EQ(errors.size(), 1u) << c.what;
    EXPECT_EQ(errors[0].file, std::string("assets/") + c.file);
    EXPECT_EQ(errors[0].field, c.entry) << errors[0].Describe();
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].Describe();
}

// Each row swaps in an id that the World doesn't hold, for example town event 77 where the only
// event is 2. The record that was referred to stays in place, so other references to it still
// resolve: when the room's cut id changes, the check object still finds RAMP_EXIT.
INSTANTIATE_TEST_SUITE_P(
    Cases, WorldReferences,
    ::testing::Values(
        BrokenReference{"room event without its cut scene",
                        [](World& w) { w.dungeons.DGs[0].ROOMs[0].ROOM_EVENT_CUTID = ECUTID::C_RIVER_01; },
                        "world/DungeonObject.json", "DGs[0].ROOMs[0]", "starts cut scene C_RIVER_01"},
        BrokenReference{"cut check object without its cut scene",
                        [](World& w) { w.dungeons.DGs[0].ROOMs[0].ROOMOBJs[0].CUTIDSUB = ECUTID::C_RIVER_02; },
                        "world/DungeonObject.json", "DGs[0].ROOMs[0].ROOMOBJs[0]",
                        "room object \"CHK\" starts cut scene C_RIVER_02"},
        BrokenReference{"discovered exit to a missing town event",
                        [](World& w) { w.dungeons.DGs[0].ROOMs[0].EXIT_DISCOVER_GOTO_EVENTID = 77; },
                        "world/DungeonObject.json", "DGs[0].ROOMs[0]", "town event 77"},
        BrokenReference{"town cut-scene event without its cut scene",
                        [](World& w) { w.town.MAPs[0].Events[0].ECUTID = ECUTID::ANNA; }, "world/TownObject.json",
                        "MAPs[0].Events[0]", "starts cut scene ANNA"},
        BrokenReference{"cut scene entering a missing dungeon",
                        [](World& w) { w.cuts.CSs[0].DID = DUN::EDUNGEONID::D002; }, "cutscenes/CutSceneObject.json",
                        "CSs[0].BEHAVIORs[0]", "enters dungeon D002"},
        BrokenReference{"cut scene ending at a missing town event",
                        [](World& w) { w.cuts.CSs[0].BEHAVIORs[1].CLEAR_AFTER_EVENTID = 9; },
                        "cutscenes/CutSceneObject.json", "CSs[0].BEHAVIORs[1]", "town event 9"}));

// The sheet has a row for Worm only, so Imago and Evilhand are the enemies to be reported, once
// for each place that names them.
TEST(WorldEnemies, AnEnemyWithoutASheetRowIsReportedWhereverItIsNamed) {
    World w;
    EnemyObject sheet;
    sheet.ENEMYs.resize(1);
    sheet.ENEMYs[0].ID = ENEMYID::Worm;
    EV::ENEMYIDPOSGROUP wave;
    wave.ENEMYs.resize(2);
    // The known enemy comes first so that the error has to point at ENEMYs[1], which shows that
    // the index is that of the faulty member and not just of its group.
    wave.ENEMYs[0].ENEMYID = ENEMYID::Worm;
    wave.ENEMYs[1].ENEMYID = ENEMYID::Imago;
    w.dungeons.DGs[0].ROOMs[0].ROOMOBJs[0].DISASTER_ENEMYGROUPs = {wave};
    w.town.MAPs[0].Events[0].ENMEYGROUPs = {wave};
    CUT::Behavior enemy;  // none of the object flags: an enemy
    enemy.TYPE = EBHAVIORTYPE::INSTANTIATE;
    enemy.INSTANTOBJ = "CutEnemy";
    enemy.ENEMYID = ENEMYID::Evilhand;
    CUT::Behavior narration;  // a talk without speaker names no enemy
    narration.TYPE = EBHAVIORTYPE::TALK;
    narration.TALKSCRIPT = "……";
    // This replaces the behaviours of the second cut scene, which had none. The enemy at index 0
    // is reported and the narration at index 1 must stay silent.
    w.cuts.CSs[1].BEHAVIORs = {enemy, narration};

    auto errors = ValidateWorldEnemies(w.dungeons, w.town, w.cuts, sheet, "assets");
    std::vector<std::string> at;
    for (const auto& e : errors) at.push_back(e.file + " " + e.field);
    // The vectors are compared in order, so the errors must come dungeon first, then town, then
    // cut scenes.
    EXPECT_EQ(
        at, (std::vector<std::string>{
                "assets/world/DungeonObject.json DGs[0].ROOMs[0].ROOMOBJs[0].DISASTER_ENEMYGROUPs[0].ENEMYs[1].ENEMYID",
                "assets/world/TownObject.json MAPs[0].Events[0].ENMEYGROUPs[0].ENEMYs[1].ENEMYID",
                "assets/cutscenes/CutSceneObject.json CSs[1].BEHAVIORs[0].ENEMYID"}));
}
