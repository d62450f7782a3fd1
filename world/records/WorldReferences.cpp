/*
 * Checks the links that cross asset borders, which no single asset can check by itself. One pass
 * follows cut scenes, dungeons and town events named in the dungeon, town and cut-scene assets;
 * the other looks up enemies in the enemy sheet. Both walk the loaded records, change nothing in
 * them, and return all errors found, each with the file and index path of the entry. The assets
 * directory serves only to build the file names in those messages.
 */
#include "world/records/WorldReferences.h"

#include <string>

#include "battle/records/EnemyObject.h"
#include "cutscenes/records/CutSceneObject.h"
#include "world/records/DungeonObject.h"
#include "world/records/TownObject.h"

using CUT::EBHAVIORTYPE;
using CUT::ECUTID;
using DUN::EEVENT;

namespace {

std::string Name(ECUTID id) { return std::string(EnumName(id)); }

// Searches every district, because the callers hold a bare id without one. Ids are unique only
// within a district, so this proves that some event has the id, not which.
bool HasTownEvent(const TownObject& town, int id) {
    for (const auto& m : town.MAPs)
        for (const auto& e : m.Events)
            if (e.EVENTID == id) return true;
    return false;
}

// Room objects whose tap starts a sub cut scene of their own id.
bool StartsCut(EEVENT e) { return e == EEVENT::CHECK_CUTSUB || e == EEVENT::CHECK_CUTSUB_CONFIRM; }

// Gathers the errors of one validation run. It holds the assets by reference, so they must outlive
// it.
struct Checker {
    const DungeonObject& dungeons;
    const TownObject& town;
    const CutSceneObject& cuts;
    std::vector<RecordError> errors;

    // NONE means no cut scene and passes. `who` starts the sentence of the message, `at` is the
    // path within the file.
    void Cut(ECUTID id, const std::string& file, const std::string& at, const std::string& who) {
        if (id != ECUTID::NONE && !cuts.Find(id))
            errors.push_back(
                {file, at, who + " starts cut scene " + Name(id) + ", which the cut-scene asset does not have"});
    }
    // 0 means no event to go back to and passes, so a town event with EVENTID 0 cannot be checked
    // as a target.
    void Event(int id, const std::string& file, const std::string& at, const std::string& who) {
        if (id != 0 && !HasTownEvent(town, id))
            errors.push_back({file, at,
                              who + " goes back to town event " + std::to_string(id) + ", which no district of " +
                                  kTownObjectFile + " has"});
    }
    // Only the link that the object's EVENT uses is checked; an id left in CUTIDSUB on another
    // kind of object raises no error.
    void Objects(const std::vector<DUN::RoomObj>& objs, const std::string& file, const std::string& list) {
        for (size_t k = 0; k < objs.size(); ++k) {
            const auto& o = objs[k];
            std::string at = list + "[" + std::to_string(k) + "]";
            std::string who = "room object \"" + o.OBJID + "\"";
            if (StartsCut(o.EVENT)) Cut(o.CUTIDSUB, file, at, who);
            if (o.EVENT == EEVENT::CHECK_CUTSUB_CONFIRM_RESUME) Event(o.RESUME_EVENT_ID, file, at, who);
        }
    }
};

}  // namespace

// Errors come out in the order dungeons, town, cut scenes, and within each in authored order.
std::vector<RecordError> ValidateWorldReferences(const DungeonObject& dungeons, const TownObject& town,
                                                 const CutSceneObject& cuts, const std::filesystem::path& assetsDir) {
    // Aggregate initialisation: the values follow the declaration order of the members, so
    // reordering those means changing this line.
    Checker c{dungeons, town, cuts, {}};
    const std::string dfile = (assetsDir / kDungeonObjectFile).string();
    const std::string tfile = (assetsDir / kTownObjectFile).string();
    const std::string cfile = (assetsDir / kCutSceneObjectFile).string();

    for (size_t i = 0; i < dungeons.DGs.size(); ++i) {
        const auto& d = dungeons.DGs[i];
        std::string at = "DGs[" + std::to_string(i) + "]";
        for (size_t r = 0; r < d.ROOMs.size(); ++r) {
            const auto& room = d.ROOMs[r];
            std::string rat = at + ".ROOMs[" + std::to_string(r) + "]";
            std::string who = "room " + std::to_string(room.FLOOR) + "/" + std::string(EnumName(room.ROOMID)) +
                              " of dungeon " + std::string(EnumName(d.DUNGEONID));
            c.Cut(room.ROOM_EVENT_CUTID, dfile, rat, who);
            c.Event(room.EXIT_DISCOVER_GOTO_EVENTID, dfile, rat, who);
            c.Objects(room.ROOMOBJs, dfile, rat + ".ROOMOBJs");
        }
        // Default objects belong to the dungeon and not to a room, so they are checked once per
        // dungeon.
        c.Objects(d.DEFAULTROOMOBJs, dfile, at + ".DEFAULTROOMOBJs");
    }

    for (size_t i = 0; i < town.MAPs.size(); ++i)
        for (size_t k = 0; k < town.MAPs[i].Events.size(); ++k) {
            const auto& e = town.MAPs[i].Events[k];
            // ECUTID is looked up only for the two cut-scene types. NONE on these passes here, as
            // ValidateTownObject already reports it.
            if (e.TYPE != EV::EVENTTYPE::CUTSECEN && e.TYPE != EV::EVENTTYPE::FORCECUTSECEN) continue;
            c.Cut(e.ECUTID, tfile, "MAPs[" + std::to_string(i) + "].Events[" + std::to_string(k) + "]",
                  "town event " + std::to_string(e.EVENTID) + " \"" + e.NAME + "\"");
        }

    for (size_t i = 0; i < cuts.CSs.size(); ++i) {
        const auto& cs = cuts.CSs[i];
        for (size_t s = 0; s < cs.BEHAVIORs.size(); ++s) {
            const auto& b = cs.BEHAVIORs[s];
            std::string at = "CSs[" + std::to_string(i) + "].BEHAVIORs[" + std::to_string(s) + "]";
            std::string who = "cut scene " + Name(cs.CID);
            // Only a DUNGEON behavior enters the scene's DID, so a DID on a scene without one is
            // not looked up. The error points at the behavior, though DID sits on the scene.
            if (b.TYPE == EBHAVIORTYPE::DUNGEON && cs.DID != DUN::EDUNGEONID::NOTHING && !dungeons.Find(cs.DID))
                c.errors.push_back({cfile, at,
                                    who + " enters dungeon " + std::string(EnumName(cs.DID)) +
                                        ", which the dungeon asset does not have"});
            // These three types end the scene, and CLEAR_AFTER_EVENTID is followed for them alone.
            if (b.TYPE == EBHAVIORTYPE::TERMINATE || b.TYPE == EBHAVIORTYPE::END_TO_TITLE ||
                b.TYPE == EBHAVIORTYPE::TERMINATE_RESUME)
                c.Event(b.CLEAR_AFTER_EVENTID, cfile, at, who);
        }
    }
    // The move is needed to avoid a copy: a returned member of a local, unlike the local itself,
    // is not moved implicitly.
    return std::move(c.errors);
}

// Kept apart from the check above because it also needs the enemy sheet.
std::vector<RecordError> ValidateWorldEnemies(const DungeonObject& dungeons, const TownObject& town,
                                              const CutSceneObject& cuts, const EnemyObject& sheet,
                                              const std::filesystem::path& assetsDir) {
    std::vector<RecordError> errors;
    // Appends the errors of one wave list, so each caller below only supplies the list and its
    // path.
    auto waves = [&](const std::vector<EV::ENEMYIDPOSGROUP>& list, const std::string& file, const std::string& at) {
        auto more = ValidateWaveEnemies(list, sheet, file, at);
        errors.insert(errors.end(), more.begin(), more.end());
    };
    // A path built here reads, for example, DGs[0].ROOMs[2].ROOMOBJs[1].DISASTER_ENEMYGROUPs.
    auto objects = [&](const std::vector<DUN::RoomObj>& objs, const std::string& file, const std::string& list) {
        for (size_t k = 0; k < objs.size(); ++k)
            waves(objs[k].DISASTER_ENEMYGROUPs, file, list + "[" + std::to_string(k) + "].DISASTER_ENEMYGROUPs");
    };
    const std::string dfile = (assetsDir / kDungeonObjectFile).string();
    const std::string tfile = (assetsDir / kTownObjectFile).string();
    const std::string cfile = (assetsDir / kCutSceneObjectFile).string();

    for (size_t i = 0; i < dungeons.DGs.size(); ++i) {
        const auto& d = dungeons.DGs[i];
        std::string at = "DGs[" + std::to_string(i) + "]";
        waves(d.BASEENEMYGROUPs, dfile, at + ".BASEENEMYGROUPs");
        objects(d.DEFAULTROOMOBJs, dfile, at + ".DEFAULTROOMOBJs");
        for (size_t r = 0; r < d.ROOMs.size(); ++r) {
            std::string rat = at + ".ROOMs[" + std::to_string(r) + "]";
            waves(d.ROOMs[r].OW_ENMEYGROUPs, dfile, rat + ".OW_ENMEYGROUPs");
            objects(d.ROOMs[r].ROOMOBJs, dfile, rat + ".ROOMOBJs");
        }
    }
    // Waves are checked on events of every type, not just enemy events.
    for (size_t i = 0; i < town.MAPs.size(); ++i)
        for (size_t k = 0; k < town.MAPs[i].Events.size(); ++k)
            waves(town.MAPs[i].Events[k].ENMEYGROUPs, tfile,
                  "MAPs[" + std::to_string(i) + "].Events[" + std::to_string(k) + "].ENMEYGROUPs");
    for (size_t i = 0; i < cuts.CSs.size(); ++i)
        for (size_t s = 0; s < cuts.CSs[i].BEHAVIORs.size(); ++s) {
            const auto& b = cuts.CSs[i].BEHAVIORs[s];
            std::string at = "CSs[" + std::to_string(i) + "].BEHAVIORs[" + std::to_string(s) + "]";
            waves(b.ENMEYGROUPs, cfile, at + ".ENMEYGROUPs");
            // ENEMYID counts only where the behavior refers to an enemy. INSTANTIATE does so when
            // none of its three flags is set, and then even NONE is looked up. TALK does so when
            // CHARAFLG is off, CHARAID is below 1000 and ENEMYID is set: 999 with an enemy is
            // checked, 1000 is not.
            bool namesEnemy =
                (b.TYPE == EBHAVIORTYPE::INSTANTIATE && !b.FXFLG && !b.CHARAFLG && !b.OBJFLG) ||
                (b.TYPE == EBHAVIORTYPE::TALK && !b.CHARAFLG && b.CHARAID < 1000 && b.ENEMYID != ::ENEMYID::NONE);
            if (namesEnemy && !sheet.Find(b.ENEMYID))
                errors.push_back(
                    {cfile, at + ".ENEMYID",
                     "names " + std::string(EnumName(b.ENEMYID)) + ", which has no row in the enemy sheet"});
        }
    return errors;
}
