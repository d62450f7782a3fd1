// cutscenes/CutSceneObject.json as the boot loader reads it.
#include "cutscenes/records/CutSceneObject.h"
#include "items/records/ItemMonoRef.h"
#include "items/records/ItemObjects.h"
#include "tests/fuzz/FuzzSupport.h"

int Fuzz_cutscenes(const uint8_t* data, size_t size) {
    const std::string file = "cutscenes/CutSceneObject.json";
    OrderedJson doc;
    if (!BoundedJson::Parse(fuzz::Text(data, size), doc, file)) return 0;
    // ReadCutSceneObject has no catalogue parameter; the scope provides the shipped items instead.
    // It lasts until the function returns, so it covers the first read and the read-back inside
    // RequireRoundTrip.
    ITEM::ItemCatalogueScope scope(fuzz::ShippedItems());
    auto read = [&](const OrderedJson& d, CutSceneObject& out) { return ReadCutSceneObject(d, file, out).empty(); };
    CutSceneObject out;
    if (read(doc, out)) fuzz::RequireRoundTrip(out, EnumForm::Name, read);
    return 0;
}
