#pragma once
// The enemy sheet: one row per enemy kind (the file assets/enemy/EnemyObject.json). Read-only in play.
//
//   EnemyObject enemies;
//   auto errors = LoadEnemyObject(SV_SOURCE_DIR "/assets/enemy/EnemyObject.json", itemCatalogue, enemies);
#include <memory>
#include <string>
#include <vector>

#include "battle/records/ENEMYIDPOSGROUP.h"
#include "battle/records/Enemy.h"
#include "engine/io/Record.h"

struct SoulPanelObject;
namespace ITEM {
class ItemObjects;
}

struct EnemyObject {
    // The card master and the item catalogue the sheet's exports read; set by whoever loads the sheet.
    std::shared_ptr<const SoulPanelObject> SBOBJ;
    std::shared_ptr<const ITEM::ItemObjects> IOBJ;
    std::vector<Enemy> ENEMYs;
    // Weakness tallies of the sheet's export.
    int CNT_SLASH = 0, CNT_STRIKE = 0, CNT_THRUST = 0, CNT_SHOT = 0;
    int CNT_FLAME = 0, CNT_ICE = 0, CNT_VOLT = 0, CNT_WIND = 0, CNT_GROUND = 0;

    // The first row of that kind, or null.
    const Enemy* Find(ENEMYID ID) const;

    template <class V>
    void Fields(V& v) {
        v("ENEMYs", ENEMYs);
        v("CNT_SLASH", CNT_SLASH);
        v("CNT_STRIKE", CNT_STRIKE);
        v("CNT_THRUST", CNT_THRUST);
        v("CNT_SHOT", CNT_SHOT);
        v("CNT_FLAME", CNT_FLAME);
        v("CNT_ICE", CNT_ICE);
        v("CNT_VOLT", CNT_VOLT);
        v("CNT_WIND", CNT_WIND);
        v("CNT_GROUND", CNT_GROUND);
    }
};

// One row per kind, no row of kind NONE, no negative pools, hands or break values.
std::vector<RecordError> ValidateEnemyObject(const EnemyObject& sheet, const std::string& file);
// Reads an asset document (enumerations by name); `out` changes only when there is no error.
std::vector<RecordError> ReadEnemyObject(const OrderedJson& doc, const std::string& file,
                                         const ITEM::ItemObjects& items, EnemyObject& out);
std::vector<RecordError> LoadEnemyObject(const std::string& path, const ITEM::ItemObjects& items, EnemyObject& out);

// Every enemy a wave list names must have a sheet row. `at` is the list's place in its own file, e.g.
// "DGs[2].BASEENEMYGROUPs".
std::vector<RecordError> ValidateWaveEnemies(const std::vector<EV::ENEMYIDPOSGROUP>& waves, const EnemyObject& sheet,
                                             const std::string& file, const std::string& at);
