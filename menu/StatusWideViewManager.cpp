#include "menu/StatusWideViewManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"

namespace {
SoulData* Record() {
    Ref<GameObject> holder = GameObject::Find("ItemManager");
    return holder ? holder->GetComponent<SoulData>().get() : nullptr;
}
}  // namespace

bool StatusWideViewManager::CheckSlotMax(int id, int select_item_slot) {
    SoulData* record = Record();
    if (!record) return false;
    auto member = record->FindChara(id);
    if (!member) return false;
    int used = select_item_slot;
    for (const auto& item : record->itemDatas)
        if (item.TYPE == ITEM::EITEMTYPE::SOULFUL && item.LEARNINGID == id && item.UNIONSWITCH)
            used += item.SOULABILITY.SLOT;
    return used <= member->ABI_SLOT;
}

bool StatusWideViewManager::CheckUNMax(int id) {
    SoulData* record = Record();
    if (!record) return false;
    Ref<GameObject> shell = GameObject::Find(GameManager::kObjectName);
    Ref<GameManager> gm = shell ? shell->GetComponent<GameManager>() : Ref<GameManager>();
    int max = gm ? gm->GetArtsMax() : GameManager::kArtsMax;
    int on = 0;
    for (const auto& item : record->itemDatas)
        if (item.TYPE == ITEM::EITEMTYPE::UNION && item.LEARNINGID == id && item.UNIONSWITCH) ++on;
    return on < max;
}

void StatusWideViewManager::SetClear() { Debug::Log("StatusWideViewManager.SetClear is not built yet"); }

void StatusWideViewManager::Left() {
    Debug::Log("StatusWideViewManager.Left is not built yet (slot list " + std::to_string(static_cast<int>(MENU)) +
               " of card " + std::to_string(SEQ) + ")");
}

void StatusWideViewManager::Right() { Debug::Log("StatusWideViewManager.Right is not built yet"); }
