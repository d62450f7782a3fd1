// soul/SoulData0.json as the boot loader reads it.
#include "items/records/ItemObjects.h"
#include "shell/records/SoulDataAssets.h"
#include "tests/fuzz/FuzzSupport.h"

// Reads the input as a soul template, checked against the shipped items and characters. One reader
// serves both the first read and the round trip, so rewritten data faces the same checks.
int Fuzz_newgame(const uint8_t* data, size_t size) {
    const std::string file = "soul/SoulData0.json";
    OrderedJson doc;
    if (!BoundedJson::Parse(fuzz::Text(data, size), doc, file)) return 0;
    auto read = [&](const OrderedJson& d, SoulDataRecord& out) {
        return ReadSoulDataTemplate(d, file, fuzz::ShippedItems(), fuzz::ShippedRecords().charas, out).empty();
    };
    SoulDataRecord out;
    if (read(doc, out)) fuzz::RequireRoundTrip(out, EnumForm::Name, read);
    return 0;
}
