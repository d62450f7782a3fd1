// cards/SoulPanelObject.json as the boot loader reads it, beside the shipped recipes.
#include "cards/records/SoulChainObject.h"
#include "cards/records/SoulPanelAssets.h"
#include "cards/records/SoulPanelObject.h"
#include "tests/fuzz/FuzzSupport.h"

// Puts the input in place of the card table and loads it together with the recipes. Only the table
// is round-tripped, and that step uses the plain record reader without the loader's joint checks.
int Fuzz_soulpanel(const uint8_t* data, size_t size) {
    const auto assets = fuzz::AssetsWith(kSoulPanelObjectFile, fuzz::Text(data, size));
    SoulPanelObject table;
    SoulChainObject recipes;
    if (!LoadCardAssets(assets, table, recipes).empty()) return 0;
    fuzz::RequireRoundTrip(table, EnumForm::Name, [](const OrderedJson& d, SoulPanelObject& out) {
        return !ReadRecord(d, out, EnumForm::Name);
    });
    return 0;
}
