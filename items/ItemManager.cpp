#include "items/ItemManager.h"

#include <utility>

#include "engine/scene/ObjectBuilder.h"
#include "shell/SoulData.h"

Ref<GameObject> MakeItemManager(const SoulDataRecord& record, std::shared_ptr<const ITEM::ItemObjects> catalogue) {
    auto items = ObjectBuilder("ItemManager").Tag("ITEM");
    items.Add<SoulData>()->record() = record;
    items.Add<ItemManager>()->IOBJ = std::move(catalogue);
    DontDestroyOnLoad(items.object());
    return items.object();
}
