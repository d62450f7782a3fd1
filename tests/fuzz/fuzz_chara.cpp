// chara/Chara.json as the boot loader reads it.
#include "battle/records/CharaObject.h"
#include "items/records/ItemObjects.h"
#include "tests/fuzz/FuzzSupport.h"

int Fuzz_chara(const uint8_t* data, size_t size) {
    const std::string file = "chara/Chara.json";
    OrderedJson doc;
    if (!BoundedJson::Parse(fuzz::Text(data, size), doc, file)) return 0;
    // The same reader serves the first read and the read-back, so both check against the shipped
    // items. Input it rejects is a normal outcome and ends with 0.
    auto read = [&](const OrderedJson& d, CharaObject& out) { return ReadCharaObject(d, file, fuzz::ShippedItems(), out).empty(); };
    CharaObject out;
    if (read(doc, out)) fuzz::RequireRoundTrip(out, EnumForm::Name, read);
    return 0;
}
