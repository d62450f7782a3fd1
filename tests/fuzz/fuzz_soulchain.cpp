// cards/SoulChainObject.json as the boot loader reads it, beside the shipped card table.
#include "cards/records/SoulChainObject.h"
#include "cards/records/SoulPanelAssets.h"
#include "cards/records/SoulPanelObject.h"
#include "tests/fuzz/FuzzSupport.h"

// Puts the input in place of the recipe file and loads both card files together. Accepted recipes
// must round-trip through the plain record reader, whose result is true on an error, hence the
// negation.
int Fuzz_soulchain(const uint8_t* data, size_t size) {
    const auto assets = fuzz::AssetsWith(kSoulChainObjectFile, fuzz::Text(data, size));
    SoulPanelObject table;
    SoulChainObject recipes;
    if (!LoadCardAssets(assets, table, recipes).empty()) return 0;
    fuzz::RequireRoundTrip(recipes, EnumForm::Name, [](const OrderedJson& d, SoulChainObject& out) {
        return !ReadRecord(d, out, EnumForm::Name);
    });
    return 0;
}
