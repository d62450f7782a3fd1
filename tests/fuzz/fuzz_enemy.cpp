// enemy/EnemyObject.json as the boot loader reads it.
#include "battle/records/EnemyObject.h"
#include "items/records/ItemObjects.h"
#include "tests/fuzz/FuzzSupport.h"

int Fuzz_enemy(const uint8_t* data, size_t size) {
    const std::string file = "enemy/EnemyObject.json";
    OrderedJson doc;
    if (!BoundedJson::Parse(fuzz::Text(data, size), doc, file)) return 0;
    // The catalogue is passed in directly, so no scope is needed here. An empty error list counts
    // as accepted, both for the input and for its rewritten text.
    auto read = [&](const OrderedJson& d, EnemyObject& out) { return ReadEnemyObject(d, file, fuzz::ShippedItems(), out).empty(); };
    EnemyObject out;
    if (read(doc, out)) fuzz::RequireRoundTrip(out, EnumForm::Name, read);
    return 0;
}
