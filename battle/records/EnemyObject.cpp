/*
 * Reads the enemy sheet from JSON into a scratch copy, checks it and hands it over only when no
 * error turned up. Control runs from LoadEnemyObject through ReadEnemyObject to
 * ValidateEnemyObject, and errors come back as a list that is empty on success. Lookup by kind is
 * a linear scan, which the wave check uses to find kinds without a row.
 */
#include "battle/records/EnemyObject.h"

#include <set>

#include "engine/io/AssetFile.h"
#include "engine/io/RequiredKeys.h"
#include "items/records/ItemObjects.h"

const Enemy* EnemyObject::Find(ENEMYID ID) const {
    for (const auto& e : ENEMYs)
        if (e.ID == ID) return &e;
    return nullptr;
}

// Collects faults over the whole sheet instead of stopping at the first, so one run can report
// several rows and several fields of one row.
std::vector<RecordError> ValidateEnemyObject(const EnemyObject& sheet, const std::string& file) {
    std::vector<RecordError> errors;
    std::set<ENEMYID> seen;
    for (size_t i = 0; i < sheet.ENEMYs.size(); ++i) {
        const Enemy& e = sheet.ENEMYs[i];
        const std::string at = "ENEMYs[" + std::to_string(i) + "]";
        const std::string kind(EnumName(e.ID));
        // A NONE row never enters `seen`, so two such rows give two NONE errors and no repeat
        // error. For a real kind, the second and later rows are the ones reported.
        if (e.ID == ENEMYID::NONE) errors.push_back({file, at + ".ID", "is NONE, which is no enemy kind"});
        else if (!seen.insert(e.ID).second) errors.push_back({file, at + ".ID", "repeats the row of " + kind});
        for (auto [name, value] : {std::pair<const char*, int>{"MAXHP", e.MAXHP}, {"MAXSP", e.MAXSP},
                                   {"MAXHAND", e.MAXHAND}, {"RECIVEHAND", e.RECIVEHAND}, {"BREAK", e.BREAK},
                                   {"MAXBREAK", e.MAXBREAK}, {"BREAKINTERVAL", e.BREAKINTERVAL},
                                   {"DROP_YEN", e.DROP_YEN}, {"DROP_EXP", e.DROP_EXP}, {"DROP_SF", e.DROP_SF}})
            if (value < 0) errors.push_back({file, at + "." + name, "is " + std::to_string(value) + ", below 0"});
    }
    return errors;
}

std::vector<RecordError> ReadEnemyObject(const OrderedJson& doc, const std::string& file,
                                         const ITEM::ItemObjects& items, EnemyObject& out) {
    static const char* const kRequired[] = {"ENEMYs", "ENEMYs[].ID"};
    EnemyObject read;
    ITEM::ItemCatalogueScope scope(items);
    // A failed read gives a list of one error and skips the checks below, since `read` may be only
    // partly filled.
    if (auto err = ReadRecord(doc, read, EnumForm::Name, file)) return {*err};
    auto errors = ValidateEnemyObject(read, file);
    // Checked last, so that a wrong value is reported as such rather than as missing.
    if (errors.empty()) errors = RequiredKeys(doc, file, kRequired);
    if (!errors.empty()) return errors;
    // Fields does not cover the two shared pointers, so `read` holds null ones. They are carried
    // over from `out`, or the move below would wipe what the loader had set.
    read.SBOBJ = out.SBOBJ;
    read.IOBJ = out.IOBJ;
    out = std::move(read);
    return {};
}

std::vector<RecordError> LoadEnemyObject(const std::string& path, const ITEM::ItemObjects& items, EnemyObject& out) {
    OrderedJson doc;
    if (auto read = ReadAssetFile(path, doc); !read) return {read.error()};
    return ReadEnemyObject(doc, path, items, out);
}

std::vector<RecordError> ValidateWaveEnemies(const std::vector<EV::ENEMYIDPOSGROUP>& waves, const EnemyObject& sheet,
                                             const std::string& file, const std::string& at) {
    std::vector<RecordError> errors;
    for (size_t g = 0; g < waves.size(); ++g)
        for (size_t i = 0; i < waves[g].ENEMYs.size(); ++i) {
            ENEMYID id = waves[g].ENEMYs[i].ENEMYID;
            // A validated sheet has no NONE row, so a wave entry left at NONE is reported here as
            // well.
            if (!sheet.Find(id))
                errors.push_back({file, at + "[" + std::to_string(g) + "].ENEMYs[" + std::to_string(i) + "].ENEMYID",
                                  "names " + std::string(EnumName(id)) + ", which has no row in the enemy sheet"});
        }
    return errors;
}
