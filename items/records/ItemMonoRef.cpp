/*
 * Converts item references to ids for files, and ids back to references. Reading an id asks the
 * innermost ItemCatalogueScope of the current thread. The scopes form a chain: each one remembers
 * its predecessor and makes it current again when it ends.
 */
#include "items/records/ItemMonoRef.h"

#include <string>
#include <utility>

#include "items/records/ItemMonoObject.h"

namespace ITEM {
namespace {
// Per thread: the shipped data may be read on a thread of its own while the game's thread has its scope.
thread_local const ItemCatalogueScope* gInnermost = nullptr;
}  // namespace

ItemCatalogueScope::ItemCatalogueScope(ItemRefResolver resolver)
    : resolver_(std::move(resolver)), previous_(gInnermost) {
    gInnermost = this;
}

// Scopes have to end in the reverse order of their making and on the same thread, as local
// variables do, or gInnermost would point at the wrong scope.
ItemCatalogueScope::~ItemCatalogueScope() { gInnermost = previous_; }

const ItemRefResolver* ItemCatalogueScope::Current() { return gInnermost ? &gInnermost->resolver_ : nullptr; }

int ItemMonoRefId(const ItemMonoRef& ref) { return ref ? ref->item.ITEMID : 0; }
}  // namespace ITEM

OrderedJson RecordCodec<ITEM::ItemMonoRef>::Write(const ITEM::ItemMonoRef& value, RecordWriter&) {
    if (!value) return OrderedJson(nullptr);
    return value->item.ITEMID;
}

void RecordCodec<ITEM::ItemMonoRef>::ReadId(long long id, ITEM::ItemMonoRef& value, RecordReaderBase& r) {
    // An id of 0 empties the reference before the catalogue is asked for, so it reads without a
    // scope.
    if (id == 0) {
        value.reset();
        return;
    }
    const ITEM::ItemRefResolver* resolve = ITEM::ItemCatalogueScope::Current();
    if (!resolve) return r.Fail("names item " + std::to_string(id) + " but no item catalogue is loaded");
    // The range is tested before the cast: 4294968296 would otherwise shrink to 1000 and could
    // find an unrelated entry.
    ITEM::ItemMonoRef found = (id > 0 && id <= 0x7fffffff) ? (*resolve)(static_cast<int>(id)) : nullptr;
    if (!found) return r.Fail("names item " + std::to_string(id) + ", which is not in the item catalogue");
    value = std::move(found);
}
