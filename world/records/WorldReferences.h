#pragma once
// References between the dungeon, town and cut-scene assets, checked once all three are loaded: every cut
// scene that a room, a room object or a town event starts exists, every dungeon a cut scene enters exists,
// and every town event that a dungeon or a cut scene goes back to exists. Each error names the file (under
// assetsDir) and the entry that holds the broken reference.
#include <filesystem>
#include <vector>

#include "engine/io/Record.h"

class CutSceneObject;
class DungeonObject;
class TownObject;
struct EnemyObject;

std::vector<RecordError> ValidateWorldReferences(const DungeonObject& dungeons, const TownObject& town,
                                                 const CutSceneObject& cuts, const std::filesystem::path& assetsDir);

// Every enemy that a wave (random encounters, room and gate groups, town battles, cut-scene battles and
// chases) or a cut-scene step names has its row in the enemy sheet.
std::vector<RecordError> ValidateWorldEnemies(const DungeonObject& dungeons, const TownObject& town,
                                              const CutSceneObject& cuts, const EnemyObject& sheet,
                                              const std::filesystem::path& assetsDir);
