/*
 * Turns a district's events into map entries and steps an index through them. ListTownEvents drops
 * events by their conditions first and only then asks KindOf for an icon, so an event filtered out
 * earlier never logs a missing one. The result keeps the input's order.
 */
#include "world/rules/EventListing.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/io/EnumTraits.h"
#include "world/rules/TownTreasure.h"

namespace {

struct IconKind {
    const char* iconTemplate;
    const char* title;
    bool red;
};

// The template and entry title per event type; nullptr template: no icon exists for it.
IconKind KindOf(EV::EVENTTYPE type) {
    using T = EV::EVENTTYPE;
    // The grouped types are matched by numeric range, so this relies on the enum's order: an
    // enumerator inserted between ITEM_N and ITEM_UR would be listed as an item.
    const int t = static_cast<int>(type);
    if (type == T::MAIN) return {"Event_Ex", "M", true};
    if (type == T::SUB) return {"Event_Ex", "S", false};
    if (t >= int(T::ITEM_N) && t <= int(T::ITEM_UR)) return {"Event_Item", "I", false};
    if (t >= int(T::ENEMY_N) && t <= int(T::ENEMY_UR)) return {"Event_Enemy", "E", false};
    if (t >= int(T::QUES_N) && t <= int(T::QUES_SR)) return {"Event_Qes", "Q", false};
    if (t >= int(T::SHOP_A) && t <= int(T::SHOP_G)) return {"Event_Shop", "S", false};
    switch (type) {
        case T::Move_R:
            return {"Event_Move_R", "→", false};
        case T::Move_L:
            return {"Event_Move_L", "←", false};
        case T::Move_U:
            return {"Event_Move_U", "↑", false};
        case T::Move_D:
            return {"Event_Move_D", "↓", false};
        case T::Move_CAR:
        case T::Move_TRAIN:
        case T::Move_SHIP:
        case T::Move_AIR:
            return {"Event_Move_U", "", false};
        case T::HEAL:
            return {"Event_Heal", "R", false};
        case T::HEAT:
            return {"Event_Heat", "", false};
        case T::CUTSECEN:
            return {"Event_Ex", "", false};
        default:
            return {nullptr, "", false};
    }
}

bool Contains(const auto& list, const auto& value) { return std::find(list.begin(), list.end(), value) != list.end(); }

}  // namespace

std::vector<EventListing> ListTownEvents(const std::vector<EV::Event>& events,
                                         const std::vector<CUT::ECUTID>& clearedCuts,
                                         const std::vector<int>& shownEventIds,
                                         const std::vector<int>& takenTreasureIds) {
    std::vector<EventListing> listed;
    for (const EV::Event& e : events) {
        if (e.FORCEEVENT != EV::EFORCEEVENT::NO) continue;
        const bool gated = e.CLEARCUTID != CUT::ECUTID::NONE;
        if (gated && !Contains(clearedCuts, e.CLEARCUTID)) continue;
        if (TreasureTaken(e, takenTreasureIds)) continue;
        const IconKind kind = KindOf(e.TYPE);
        // This must come before the entry is built, because iconTemplate becomes a std::string,
        // which can't be made from a null pointer.
        if (!kind.iconTemplate) {
            Debug::LogWarning("town event " + std::to_string(e.EVENTID) + " of type " + std::string(EnumName(e.TYPE)) +
                              " has no map icon; it is not listed");
            continue;
        }
        // The entry points into the caller's vector, so that vector must outlive the list and not
        // reallocate. An event without a cut condition is never marked new.
        listed.push_back({&e, gated && !Contains(shownEventIds, e.EVENTID), kind.iconTemplate, kind.title, kind.red});
    }
    return listed;
}

int SteppedIconIndex(int count, int current, int direction) {
    if (count <= 0) return -1;
    // The remainder of a negative number is negative in C++, hence the added count: with 5 icons,
    // stepping -1 from 0 gives -1, then 4; stepping +1 from 4 gives 0.
    return ((current + direction) % count + count) % count;
}
