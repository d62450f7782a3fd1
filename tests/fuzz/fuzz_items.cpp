// items/ItemObjects.json as the boot loader reads it.
#include "items/records/ItemObjects.h"
#include "items/records/ItemObjectsAssets.h"
#include "tests/fuzz/FuzzSupport.h"

// Parses the input within the parser's bounds, reads it into item records, and validates only a
// catalogue that read without errors. Validation findings are discarded, since rejecting input is
// a normal result here.
int Fuzz_items(const uint8_t* data, size_t size) {
    const std::string file = "items/ItemObjects.json";
    OrderedJson doc;
    if (!BoundedJson::Parse(fuzz::Text(data, size), doc, file)) return 0;
    ITEM::ItemObjects out;
    auto errors = ITEM::ReadItemObjects(doc, file, out);
    if (errors.empty()) (void)ITEM::ValidateItemObjects(out, file);
    return 0;
}
