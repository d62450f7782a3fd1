/*
 * Loads the town asset in stages: parse the file, fill a record, validate its content, then check
 * that the required keys were written. A stage runs only if the one before it found no error, and
 * the caller's object is replaced only after the last. Validation walks all maps and events and
 * gathers its errors, taking at most one fault per event from Fault.
 */
#include "world/records/TownObject.h"

#include <set>
#include <utility>

#include "engine/io/AssetFile.h"
#include "engine/io/RequiredKeys.h"

using EV::EVENTTYPE;

namespace {

// These range tests rely on the numeric order of EVENTTYPE: Move_R (13) to Move_AIR (20) are
// moves, so HEAL (21) is not.
bool IsMove(EVENTTYPE t) { return t >= EVENTTYPE::Move_R && t <= EVENTTYPE::Move_AIR; }
bool IsEnemy(EVENTTYPE t) { return t >= EVENTTYPE::ENEMY_N && t <= EVENTTYPE::ENEMY_UR; }
bool IsTreasure(EVENTTYPE t) { return t >= EVENTTYPE::ITEM_N && t <= EVENTTYPE::ITEM_UR; }
bool IsBoss(EVENTTYPE t) { return t >= EVENTTYPE::BOSS_S && t <= EVENTTYPE::BOSS_LL; }
bool IsCut(EVENTTYPE t) { return t == EVENTTYPE::CUTSECEN || t == EVENTTYPE::FORCECUTSECEN; }

// What an event of its type cannot run without; empty when it is whole.
std::string Fault(const EV::Event& e, const TownObject& town) {
    // The first fault found is returned, so an event with two shows the second only once the first
    // is mended.
    if (IsMove(e.TYPE)) {
        if (e.TOADRESS == EV::ADRESS::Unspecified) return "moves to no district (TOADRESS)";
        // Looks through the whole asset, so a move may lead to a district whose map comes later in
        // the list.
        if (!town.Find(e.TOADRESS))
            return "moves to district " + std::string(EnumName(e.TOADRESS)) + ", which has no map";
    }
    if (IsEnemy(e.TYPE) && e.ENMEYGROUPs.empty()) return "is a battle without enemy waves (ENMEYGROUPs)";
    if (IsEnemy(e.TYPE))
        for (const auto& g : e.ENMEYGROUPs)
            if (g.ENEMYs.empty()) return "has an enemy wave without enemies";
    if (IsTreasure(e.TYPE) && e.ITEMs.empty()) return "is a treasure without items (ITEMs)";
    if (IsCut(e.TYPE) && e.ECUTID == CUT::ECUTID::NONE) return "plays no cut scene (ECUTID)";
    // Reached only when ECUTID is set, since the line above has already returned for NONE.
    if (e.TYPE == EVENTTYPE::FORCECUTSECEN && e.FORCEEVENT == EV::EFORCEEVENT::NO)
        return "is a forced cut scene without a FORCEEVENT, so the map would list it without an icon";
    // A boss event passes only with a FORCEEVENT, as forced events are run by the game and not
    // listed.
    if (IsBoss(e.TYPE) && e.FORCEEVENT == EV::EFORCEEVENT::NO) return "is a boss event, which the town cannot show";
    return "";
}

}  // namespace

// Linear search; the first map wins if a district has two. The pointer goes into MAPs and is
// invalid once that vector is changed or reallocated.
const EV::TownMap* TownObject::Find(EV::ADRESS district) const {
    for (const auto& m : MAPs)
        if (m.aDRESS == district) return &m;
    return nullptr;
}

std::vector<RecordError> ValidateTownObject(const TownObject& asset, const std::string& file) {
    std::vector<RecordError> errors;
    std::set<EV::ADRESS> districts;
    for (size_t i = 0; i < asset.MAPs.size(); ++i) {
        const auto& map = asset.MAPs[i];
        std::string at = "MAPs[" + std::to_string(i) + "]";
        std::string district(EnumName(map.aDRESS));
        // Tested before the insert, so two maps without a district are both reported as such and
        // not as duplicates.
        if (map.aDRESS == EV::ADRESS::Unspecified)
            errors.push_back({file, at, "map \"" + map.NAME + "\" belongs to no district"});
        else if (!districts.insert(map.aDRESS).second)
            errors.push_back({file, at, "district " + district + " has a second map"});
        // Fresh for each map: EVENTID 5 may occur in two districts, but not twice in one.
        std::set<int> ids;
        for (size_t k = 0; k < map.Events.size(); ++k) {
            const auto& e = map.Events[k];
            std::string eat = at + ".Events[" + std::to_string(k) + "]";
            std::string name = "event " + std::to_string(e.EVENTID) + " \"" + e.NAME + "\" of district " + district;
            if (!ids.insert(e.EVENTID).second) errors.push_back({file, eat, name + " repeats its EVENTID"});
            std::string fault = Fault(e, asset);
            if (!fault.empty()) errors.push_back({file, eat, name + " " + fault});
        }
    }
    return errors;
}

std::vector<RecordError> ReadTownObject(const OrderedJson& doc, const std::string& file, TownObject& out) {
    static const char* const kRequired[] = {"MAPs", "MAPs[].aDRESS", "MAPs[].Events[].EVENTID", "MAPs[].Events[].TYPE"};
    // Filled apart from `out`, which thus stays untouched on every error path.
    TownObject read;
    // A record that cannot be read gives this single error; validating a half-filled one would
    // only add misleading ones.
    if (auto err = ReadRecord(doc, read, EnumForm::Name, file)) return {*err};
    auto errors = ValidateTownObject(read, file);
    // Checked last, so that a wrong value is reported as such rather than as missing.
    if (errors.empty()) errors = RequiredKeys(doc, file, kRequired);
    if (errors.empty()) out = std::move(read);
    return errors;
}

std::vector<RecordError> LoadTownObject(const std::filesystem::path& assetsDir, TownObject& out) {
    std::string path = (assetsDir / kTownObjectFile).string();
    OrderedJson doc;
    if (auto read = ReadAssetFile(path, doc); !read) return {read.error()};
    return ReadTownObject(doc, path, out);
}
