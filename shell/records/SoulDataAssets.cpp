/*
 * Runs the three record loaders in a fixed order and joins their errors into one list, so a single
 * boot reports the faults of all three families.
 */
#include "shell/records/SoulDataAssets.h"

std::vector<RecordError> LoadRecordAssets(const std::filesystem::path& assetsDir, const ITEM::ItemObjects& items,
                                          RecordAssets& out) {
    std::vector<RecordError> errors;
    // Takes the list by value so that its strings can be moved, not copied.
    auto add = [&errors](std::vector<RecordError> more) {
        errors.insert(errors.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    };
    add(LoadCharaObject((assetsDir / kCharaObjectFile).string(), items, out.charas));
    add(LoadEnemyObject((assetsDir / kEnemyObjectFile).string(), items, out.enemies));
    // The template's characters are checked against the rows just loaded.
    add(LoadSoulDataTemplate((assetsDir / kSoulDataTemplateFile).string(), items, out.charas, out.newGame));
    return errors;
}
