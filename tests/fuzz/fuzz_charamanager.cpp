// chara/CharaManager.json (the new-game item lists) as the boot loader reads it.
#include "battle/records/CharaManagerSettings.h"
#include "items/records/ItemObjects.h"
#include "tests/fuzz/FuzzSupport.h"

int Fuzz_charamanager(const uint8_t* data, size_t size) {
    // This loader takes an assets folder instead of a parsed document, so the input has to be on
    // disk first.
    const auto assets = fuzz::AssetsWith(kCharaManagerSettingsFile, fuzz::Text(data, size));
    CharaManagerSettings accepted;
    if (!LoadCharaManagerSettings(assets, fuzz::ShippedItems(), accepted).empty()) return 0;
    fuzz::RequireRoundTrip(accepted, EnumForm::Name, [](const OrderedJson& d, CharaManagerSettings& out) {
        // ReadRecord is given no catalogue, so the scope provides the shipped items for the read
        // and the validation after it.
        ITEM::ItemCatalogueScope scope(fuzz::ShippedItems());
        return !ReadRecord(d, out, EnumForm::Name) && ValidateCharaManagerSettings(out, "").empty();
    });
    return 0;
}
