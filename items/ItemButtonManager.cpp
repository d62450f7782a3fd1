#include "items/ItemButtonManager.h"

#include <cstdio>
#include <string>

#include "engine/core/Debug.h"
#include "engine/ui/Text.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"

void ItemButtonManager::SetData(std::int64_t uid, MAIN::EquipMenu menu, int, CSO::ESORTKEY, bool, int, int charaid,
                                bool) {
    UID = uid;
    EQUIPMENU = menu;
    CHARAID = charaid;
    if (!UiNAME) return;
    Ref<GameObject> holder = GameObject::Find("ItemManager");
    Ref<SoulData> record = holder ? holder->GetComponent<SoulData>() : Ref<SoulData>();
    const ITEM::ItemData* item = record && uid != 0 ? ITEM::FindByUID(record->itemDatas, uid) : nullptr;
    if (!item) {
        UiNAME->text = "-";
        return;
    }
    Ref<GameObject> shell = GameObject::Find(GameManager::kObjectName);
    Ref<GameManager> gm = shell ? shell->GetComponent<GameManager>() : Ref<GameManager>();
    std::string name = gm ? gm->ConvT_ItemName(item->ITEMID) : std::string();
    if (name.empty()) name = item->NAME;
    if (menu == MAIN::EquipMenu::AC2 && charaid != 0) {
        Ref<GameObject> menuObject = GameObject::Find(MainManager::kObjectName);
        Ref<MainManager> mm = menuObject ? menuObject->GetComponent<MainManager>() : Ref<MainManager>();
        char rate[32];
        std::snprintf(rate, sizeof rate, "%.2f%%", mm ? static_cast<double>(mm->GetSyncRate(uid, charaid)) : 0.0);
        name += std::string("\n") + rate;
    }
    UiNAME->text = name;
}
