/*
 * Raises a character's stats by looking each entry's kind up in a table of handlers, each bound to
 * one CData field and its cap. The table is built on first use and shared by later calls.
 */
#include "items/rules/PermanentStatusUp.h"

#include <functional>
#include <unordered_map>

namespace ITEM {
namespace {
// Returns true only when the sum passes the cap: at cap 255, 250 + 10 is cut to 255 and returns
// true, while 250 + 5 lands on 255 and returns false.
template <class T>
bool AddCapped(T& field, T value, T cap) {
    field += value;
    if (field <= cap) return false;
    field = cap;
    return true;
}

using Apply = std::function<bool(CData&, int)>;

Apply Int(int CData::*field, int cap) {
    return [field, cap](CData& c, int v) { return AddCapped(c.*field, v, cap); };
}
Apply Float(float CData::*field, float cap) {
    return [field, cap](CData& c, int v) { return AddCapped(c.*field, static_cast<float>(v), cap); };
}

const std::unordered_map<VALUTYPE, Apply>& Handlers() {
    static const std::unordered_map<VALUTYPE, Apply> table = {
        {VALUTYPE::HPMAX, Int(&CData::MAXHP, 9999)},
        {VALUTYPE::SPMAX, Int(&CData::MAXSP, 999)},
        {VALUTYPE::ATK, Int(&CData::ATK, 255)},
        {VALUTYPE::DEF, Int(&CData::DEF, 255)},
        {VALUTYPE::PSY, Int(&CData::PSY, 255)},
        {VALUTYPE::TEC, Int(&CData::TEC, 255)},
        {VALUTYPE::SPD, Int(&CData::SPD, 255)},
        {VALUTYPE::ELEMF_ATK, Float(&CData::ELEMF_ATK, 255.0f)},
        {VALUTYPE::ELEMI_ATK, Float(&CData::ELEMI_ATK, 255.0f)},
        {VALUTYPE::ELEMV_ATK, Float(&CData::ELEMV_ATK, 255.0f)},
        {VALUTYPE::ELEMW_ATK, Float(&CData::ELEMW_ATK, 255.0f)},
        {VALUTYPE::ELEMG_ATK, Float(&CData::ELEMG_ATK, 255.0f)},
        {VALUTYPE::ABISLOTMAX, Int(&CData::ABI_SLOT, 30)},
    };
    return table;
}
}  // namespace

bool ApplyPermanentStatusUps(CData& C, const std::vector<StatusUP>& sts) {
    bool over = false;
    for (const auto& s : sts) {
        auto it = Handlers().find(s.vALUTYPE);
        // The handler runs before `over` is set and does not depend on it, so later entries still
        // apply after one was cut.
        if (it != Handlers().end() && it->second(C, s.VALUE)) over = true;
    }
    return over;
}
}  // namespace ITEM
