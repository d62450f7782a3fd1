#pragma once
// The weakness panel of the dialog's enemy-library page: nine icons for the four strike kinds and five
// elements, each showing the enemy's weakness or resistance mark.
#include <vector>

#include "battle/WRIIconManager.h"
#include "battle/records/CharaData.h"
#include "engine/scene/Behaviour.h"

class EnemyLibraryManager : public Behaviour {
public:
    Ref<WRIIconManager> SLASH, STRIKE, THRUST, SHOT, FLAME, FREEZ, THUNDER, STORM, GRAND;

    // Every icon back to no mark, then each entry's mark on its icon (a later entry for the same icon wins).
    void SetData(const std::vector<CharaData::WeakCrush>& crushes, const std::vector<CharaData::WeakElement>& elements);

private:
    void Clear();
};

// The panel "UiLIBRARY_ENEMYINFO" with its nine icons in a row.
Ref<GameObject> MakeEnemyLibraryManager(Transform* parent);
