// items/ItemManager.json (the item factory's soul-flow ability and limits) as the boot loader reads it.
#include "items/records/ItemManagerSettings.h"
#include "items/records/ItemObjects.h"
#include "tests/fuzz/FuzzSupport.h"

int Fuzz_itemmanager(const uint8_t* data, size_t size) {
    const auto assets = fuzz::AssetsWith(ITEM::kItemManagerSettingsFile, fuzz::Text(data, size));
    ITEM::ItemManagerSettings accepted;
    if (!ITEM::LoadItemManagerSettings(assets, fuzz::ShippedItems(), accepted).empty()) return 0;
    fuzz::RequireRoundTrip(accepted, EnumForm::Name, [](const OrderedJson& d, ITEM::ItemManagerSettings& out) {
        ITEM::ItemCatalogueScope scope(fuzz::ShippedItems());
        return !ReadRecord(d, out, EnumForm::Name);
    });
    return 0;
}
