#include "dialogs/rules/PurchaseCount.h"

namespace {

constexpr const char* kNoMoney = "おかねがたりません";
constexpr const char* kCantCarry = "これいじょうもてません";
constexpr const char* kNoStock = "これいじょううれません";
constexpr const char* kCantBuy = "これいじょうこうにゅうできません";

bool Buying(const PurchaseCount& c) { return c.kind == PurchaseKind::BuyCount || c.kind == PurchaseKind::BuyOne; }
bool Counted(const PurchaseCount& c) { return c.kind == PurchaseKind::BuyCount || c.kind == PurchaseKind::SellCount; }
bool Affords(const PurchaseCount& c, int count) { return c.money >= c.unit * count; }

CountStep Unchanged(const PurchaseCount& c) { return {c.count, false, {}, false}; }

CountStep Add(CountStep s, int n) {
    if (n == 0) return s;
    s.count += n;
    s.confirmed = true;
    return s;
}

}  // namespace

CountStep PlusOne(const PurchaseCount& c) {
    CountStep s = Unchanged(c);
    if (c.kind == PurchaseKind::SellCount) {
        if (c.stock < c.count + 1) {
            s.error = kNoStock;
            return s;
        }
        return Add(s, 1);
    }
    if (!Buying(c)) return s;
    if (!Affords(c, c.count + 1)) {
        s.error = kNoMoney;
        s.alert = true;
        return s;
    }
    // An item no limit covers may always be carried.
    if (c.limit != PurchaseLimit::None && c.count + c.have + 1 >= c.max) {
        s.error = kCantCarry;
        return s;
    }
    return Add(s, 1);
}

CountStep PlusTen(const PurchaseCount& c) {
    CountStep s = Unchanged(c);
    if (c.kind == PurchaseKind::SellCount) {
        if (c.stock >= c.count + 10) return Add(s, 10);
        if (c.count == c.stock) {
            s.error = kNoStock;
            return s;
        }
        return Add(s, c.stock - c.count);
    }
    if (c.kind != PurchaseKind::BuyCount || (c.limit != PurchaseLimit::Item && c.limit != PurchaseLimit::Gear))
        return s;
    if (Affords(c, c.count + 10) && c.count + 10 + c.have < c.max) return Add(s, 10);
    const int room = c.max - c.have - c.count;
    const int n = room > 10 ? 11 : room;
    if (n < 2) {
        if (c.limit == PurchaseLimit::Item) {
            s.alert = true;
        } else {
            s.error = kCantBuy;
        }
        return s;
    }
    // Walk up to the units the money pays for.
    for (int k = 1; k < n; ++k) {
        if (Affords(c, c.count + k)) continue;
        if (k == 1)
            s.error = kCantBuy;
        else
            s = Add(s, k - 1);
        break;
    }
    if (!Affords(c, s.count + n - 1)) {
        s.error = kNoMoney;
        if (c.limit == PurchaseLimit::Gear) s.alert = true;
        return s;
    }
    return Add(s, n - 1);
}

CountStep MinusOne(const PurchaseCount& c) {
    CountStep s = Unchanged(c);
    if (!Counted(c) || c.count <= 1) return s;
    return Add(s, -1);
}

CountStep MinusTen(const PurchaseCount& c) {
    CountStep s = Unchanged(c);
    if (!Counted(c) || c.count < 2) return s;
    return Add(s, c.count > 10 ? -10 : 1 - c.count);
}
