// world/DungeonObject.json as the boot loader reads it.
#include "items/records/ItemMonoRef.h"
#include "items/records/ItemObjects.h"
#include "world/records/DungeonObject.h"
#include "tests/fuzz/FuzzSupport.h"

int Fuzz_dungeon(const uint8_t* data, size_t size) {
    const std::string file = "world/DungeonObject.json";
    OrderedJson doc;
    if (!BoundedJson::Parse(fuzz::Text(data, size), doc, file)) return 0;
    // Must be in place before the first read, because ReadDungeonObject isn't passed the items.
    // Being local to the function, it is still active when the round trip calls the reader again.
    ITEM::ItemCatalogueScope scope(fuzz::ShippedItems());
    auto read = [&](const OrderedJson& d, DungeonObject& out) { return ReadDungeonObject(d, file, out).empty(); };
    DungeonObject out;
    if (read(doc, out)) fuzz::RequireRoundTrip(out, EnumForm::Name, read);
    return 0;
}
