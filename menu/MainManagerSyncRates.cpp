// The soul drivers' sync rates as every screen reads and raises them.
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "items/ItemManager.h"
#include "menu/MainManager.h"
#include "menu/rules/SyncRates.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"

// Reads a driver's sync rate from the save record's inventory, raises it on the character data
// passed in, and draws the over-sync bonus item. The rules themselves are in SyncRates; these
// methods find the record or the item data, hand them over and log the outcome. UID 0 and a
// missing record both read as a rate of 0.
float MainManager::GetSyncRate(std::int64_t UID, int ID) {
    if (UID == 0) {
        Debug::Log("ドライバーエラー");
        return 0;
    }
    ::SoulData* record = Record();
    if (!record) return 0;
    if (!ITEM::FindByUID(record->itemDatas, UID))
        Debug::Log("MainManager.GetSyncRate: the driver " + std::to_string(UID) + " is not owned; its rate reads as 0");
    return SyncRates::Read(record->itemDatas, UID, ID);
}

void MainManager::UpdateSyncrate(CData& C, float Sync) {
    ::SoulData* record = Record();
    if (!record) return;
    bool inventoryMissing = false;
    // Raise reports through inventoryMissing that only the copy in C was raised. The warning needs
    // both results, so a call that raised nothing stays silent.
    if (SyncRates::Raise(C, record->itemDatas, Sync, inventoryMissing) && inventoryMissing)
        Debug::LogWarning("MainManager.UpdateSyncrate: the worn driver " + std::to_string(C.ACCE_2.UID) +
                          " has no inventory copy; only the worn copy was raised");
}

ITEM::ItemMonoRef MainManager::GetOverSyncBonus(int itemid) {
    // Inside the class ItemManager names the member object, so the type has to be written
    // ::ItemManager.
    Ref<GameObject> holder = ItemManager ? ItemManager : GameObject::Find("ItemManager");
    Ref<::ItemManager> factory = ComponentOf<::ItemManager>(holder);
    const ITEM::Item* driver = factory && factory->IOBJ ? factory->IOBJ->FindItem(itemid) : nullptr;
    if (!driver) return nullptr;
    ::GameManager* gm = Shell();
    SyncRates::OverSyncDraw d = SyncRates::DrawOverSync(*driver, Random::Source(), gm && gm->DEBUG_MODE);
    if (!d.tried) return nullptr;
    Debug::Log("OVER SYNC bonus抽選!" + std::to_string(d.draw) + "が" + std::to_string(d.threshold) +
               "よりおおきければ成功！");
    if (!d.bonus) return nullptr;
    Debug::Log("抽選成功！");
    Debug::Log("抽選ボーナスは" + std::to_string(d.index) + "個目のアイテム！");
    std::string name = d.bonus->ABILITY ? d.bonus->ABILITY->item.NAME : std::string();
    Debug::Log("個目のアイテムは" + name + "！ゲット!");
    // This can be null even after a won draw, when the bonus entry has no ABILITY; callers must
    // test it.
    return d.bonus->ABILITY;
}
