/*
 * Turns the dungeon JSON into records and refuses the whole document if anything is wrong.
 * LoadDungeonObject parses the file and passes it to ReadDungeonObject, which fills a local
 * object, validates it, checks the required keys and only then moves it into the caller's object.
 * Validation gathers every problem it finds, while a parse or record failure ends the load with
 * that single error.
 */
#include "world/records/DungeonObject.h"

#include <set>
#include <utility>

#include "engine/io/AssetFile.h"
#include "engine/io/RequiredKeys.h"

using DUN::EEVENT;
using DUN::EROOMID;

namespace {

// Idx("ROOMs", 2) gives "ROOMs[2]"; joined with dots, the pieces form paths such as
// DGs[0].ROOMs[2].CONNECTROOMs[1].
std::string Idx(const char* list, size_t i) { return std::string(list) + "[" + std::to_string(i) + "]"; }

std::string RoomName(int floor, EROOMID id) {
    return "floor " + std::to_string(floor) + " room " + std::string(EnumName(id));
}

// Exits are nodes of the room view, not rooms of the dungeon.
bool IsExit(EROOMID id) { return id == EROOMID::EXIT || id == EROOMID::EXIT_DISCOVER; }

// Serves both a room's own objects and the dungeon's defaults; `list` is the path prefix that
// tells them apart in messages. Errors are appended, so earlier findings stay.
void CheckObjects(const DUN::Dungeon& d, const std::vector<DUN::RoomObj>& objs, const std::string& list,
                  const std::string& file, std::vector<RecordError>& errors) {
    for (size_t k = 0; k < objs.size(); ++k) {
        const auto& o = objs[k];
        std::string here = list + "[" + std::to_string(k) + "]";
        // Only stairs have their target checked; MOVEFLOOR and MOVEROOMID of other events pass
        // unexamined. The target must be in the same dungeon, since the lookup runs on `d`.
        if (o.EVENT == EEVENT::KAIDAN_UP || o.EVENT == EEVENT::KAIDAN_DOWN) {
            if (!d.FindRoom(o.MOVEFLOOR, o.MOVEROOMID))
                errors.push_back({file, here,
                                  "stairs \"" + o.OBJID + "\" lead to " + RoomName(o.MOVEFLOOR, o.MOVEROOMID) +
                                      ", which the dungeon does not have"});
        }
        if (o.EVENT == EEVENT::TALK && o.TalkScripts.empty())
            errors.push_back({file, here, "talking object \"" + o.OBJID + "\" has no talk script"});
    }
}

}  // namespace

// The pointer refers into DGs, so it holds only while that vector is left alone.
const DUN::Dungeon* DungeonObject::Find(DUN::EDUNGEONID id) const {
    for (const auto& d : DGs)
        if (d.DUNGEONID == id) return &d;
    return nullptr;
}

std::vector<RecordError> ValidateDungeonObject(const DungeonObject& asset, const std::string& file) {
    std::vector<RecordError> errors;
    std::set<DUN::EDUNGEONID> seen;
    for (size_t i = 0; i < asset.DGs.size(); ++i) {
        const auto& d = asset.DGs[i];
        std::string at = Idx("DGs", i);
        std::string name(EnumName(d.DUNGEONID));
        // An entry with NOTHING never enters `seen`, so several of them each get this error and
        // none is called a duplicate.
        if (d.DUNGEONID == DUN::EDUNGEONID::NOTHING)
            errors.push_back({file, at, "dungeon has no DUNGEONID"});
        else if (!seen.insert(d.DUNGEONID).second)
            errors.push_back({file, at, "dungeon " + name + " is listed twice"});
        // FindRoom needs both parts to match: START_FLOOR 1 with START_ROOM A fails if A exists
        // only on floor 2. A dungeon without rooms always fails here.
        if (!d.FindRoom(d.START_FLOOR, d.START_ROOM))
            errors.push_back({file, at, "dungeon " + name + " starts in " + RoomName(d.START_FLOOR, d.START_ROOM) +
                                            ", which it does not have"});
        // Uniqueness is per floor and starts afresh for each dungeon: room A on floors 1 and 2 is
        // accepted, a second A on floor 1 is not. FindRoom could never return that second one.
        std::set<std::pair<int, EROOMID>> rooms;
        for (size_t r = 0; r < d.ROOMs.size(); ++r) {
            const auto& room = d.ROOMs[r];
            std::string rat = at + "." + Idx("ROOMs", r);
            if (room.ROOMID == EROOMID::NOTHING)
                errors.push_back({file, rat, "room of dungeon " + name + " has no ROOMID"});
            else if (!rooms.insert({room.FLOOR, room.ROOMID}).second)
                errors.push_back({file, rat, RoomName(room.FLOOR, room.ROOMID) + " of dungeon " + name +
                                                 " is listed twice"});
            for (size_t c = 0; c < room.CONNECTROOMs.size(); ++c) {
                const auto& con = room.CONNECTROOMs[c];
                // Has to precede the lookup, because an exit need not be listed in ROOMs and would
                // be reported as a missing room.
                if (IsExit(con.CONNECTROOMID)) continue;
                if (!d.FindRoom(con.CONNECTFLOOR, con.CONNECTROOMID))
                    errors.push_back({file, rat + "." + Idx("CONNECTROOMs", c),
                                      RoomName(room.FLOOR, room.ROOMID) + " of dungeon " + name + " connects to " +
                                          RoomName(con.CONNECTFLOOR, con.CONNECTROOMID) +
                                          ", which the dungeon does not have"});
            }
            CheckObjects(d, room.ROOMOBJs, rat + ".ROOMOBJs", file, errors);
        }
        // Run once per dungeon rather than once per room, so a bad default object is reported a
        // single time.
        CheckObjects(d, d.DEFAULTROOMOBJs, at + ".DEFAULTROOMOBJs", file, errors);
    }
    return errors;
}

std::vector<RecordError> ReadDungeonObject(const OrderedJson& doc, const std::string& file, DungeonObject& out) {
    // Members have defaults that look like real values: START_FLOOR starts as 1, so after reading,
    // an absent key could not be told from a written 1. That is why these are looked for in the
    // document, not in the record.
    static const char* const kRequired[] = {
        "DGs", "DGs[].DUNGEONID", "DGs[].START_FLOOR", "DGs[].START_ROOM", "DGs[].ROOMs", "DGs[].ROOMs[].FLOOR",
        "DGs[].ROOMs[].ROOMID", "DGs[].ROOMs[].CONNECTROOMs[].CONNECTWAY", "DGs[].ROOMs[].CONNECTROOMs[].CONNECTFLOOR",
        "DGs[].ROOMs[].CONNECTROOMs[].CONNECTROOMID", "DGs[].ROOMs[].ROOMOBJs[].OBJID", "DGs[].ROOMs[].ROOMOBJs[].EVENT",
        "DGs[].DEFAULTROOMOBJs[].OBJID", "DGs[].DEFAULTROOMOBJs[].EVENT", "DGs[].BASEENEMYGROUPs[].ENEMYs[].ENEMYID"};
    // Filled apart from `out`, so that each error return leaves the caller's object as it was.
    DungeonObject read;
    if (auto err = ReadRecord(doc, read, EnumForm::Name, file)) return {*err};
    auto errors = ValidateDungeonObject(read, file);
    // Checked last, so that a wrong value is reported as such rather than as missing.
    if (errors.empty()) errors = RequiredKeys(doc, file, kRequired);
    if (errors.empty()) out = std::move(read);
    return errors;
}

std::vector<RecordError> LoadDungeonObject(const std::filesystem::path& assetsDir, DungeonObject& out) {
    // The full path also becomes the `file` label of the errors found later.
    std::string path = (assetsDir / kDungeonObjectFile).string();
    OrderedJson doc;
    if (auto read = ReadAssetFile(path, doc); !read) return {read.error()};
    return ReadDungeonObject(doc, path, out);
}
