#include "items/ItemStorageManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/io/EnumTraits.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "shell/Palette.h"

void ItemStorageManager::TouchUSE() { Debug::Log("ItemStorageManager.TouchUSE: the item list is not built yet"); }

void ItemStorageManager::SetShop(const std::vector<int>& items, bool sellflg) {
    Debug::Log("ItemStorageManager.SetShop: the shop is not built yet (" + std::to_string(items.size()) + " goods" +
               (sellflg ? ", selling" : "") + ")");
}

void ItemStorageManager::TouchShopDefault() {
    Debug::Log("ItemStorageManager.TouchShopDefault: the shop is not built yet");
}

void ItemStorageManager::SetBox() { Debug::Log("ItemStorageManager.SetBox: the gear box is not built yet"); }

void ItemStorageManager::TouchBoxDefault() {
    Debug::Log("ItemStorageManager.TouchBoxDefault: the gear box is not built yet");
}

void ItemStorageManager::AddItem(ITEM::EITEMTYPE type) {
    Debug::Log("ItemStorageManager.AddItem is not built yet (item type " + std::to_string(static_cast<int>(type)) +
               ")");
}

void ItemStorageManager::ShowSelectedAmount(int amount) {
    Debug::Log("ItemStorageManager.ShowSelectedAmount is not built yet (x" + std::to_string(amount) + ")");
}

std::string ItemStorageManager::ChangeStatusString(ITEM::VALUTYPE kind) {
    // Until the item texts exist, the kind's own name stands for its word.
    return std::string(EnumName(kind));
}

Ref<GameObject> MakeItemStorage() {
    auto root = ObjectBuilder::With<RectTransform>("ItemStorage");
    UiKit::SetSize(root, {1060, 1100});
    root.Add<CanvasGroup>();
    root.Add<Image>()->color = Palette::COLROR_DBA;
    Ref<ItemStorageManager> storage = root.Add<ItemStorageManager>();
    storage->BSHOPCLOSE = root.Child<RectTransform>("BSHOPCLOSE").object();
    return root.object();
}
