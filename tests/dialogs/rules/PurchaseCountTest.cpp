// The shop dialog's count buttons over plain values: money, the carrying limit and the stock bound the count,
// and each refusal says why; a sale's money stops at the cap.
#include "dialogs/rules/PurchaseCount.h"

#include <gtest/gtest.h>

#include "dialogs/ConfirmShopAnswers.h"

namespace {

using K = PurchaseKind;
using L = PurchaseLimit;

// The fields are kind, count, unit price, money, number carried, stock, limit kind and limit.
// Buying here uses a price of 10 throughout and a stock of 0, because the stock matters only for
// selling.
PurchaseCount Buy(int count, int money, int have, L limit = L::Item, int max = 100) {
    return {K::BuyCount, count, 10, money, have, 0, limit, max};
}

TEST(PurchaseCount, PlusOneStopsAtTheMoneyAndOneBelowTheLimit) {
    // The count and the number carried together stop one below the limit. With a limit of 100, 1 +
    // 98 = 99 leaves no room, while 1 + 97 = 98 allows one more. Money must cover the whole new
    // count: two units cost 20, so 10 is refused, and this is the refusal that sets the alert.
    struct Case {
        const char* what;
        PurchaseCount c;
        int count;
        const char* error;
        bool alert;
    } cases[] = {
        {"the first unit", Buy(0, 10, 0), 1, "", false},
        {"money for one only", Buy(1, 10, 0), 1, "おかねがたりません", true},
        {"count and carried already one below the limit", Buy(1, 1000, 98), 1, "これいじょうもてません", false},
        {"room for one more", Buy(1, 1000, 97), 2, "", false},
        {"a kind no limit covers", Buy(5, 1000, 500, L::None), 6, "", false},
        {"one gear piece when the bag is full",
         {K::BuyOne, 0, 10, 100, 99, 0, L::Gear, 100},
         0,
         "これいじょうもてません",
         false},
        {"selling within the stock", {K::SellCount, 2, 10, 0, 0, 3, L::None, 0}, 3, "", false},
        {"selling past the stock", {K::SellCount, 3, 10, 0, 0, 3, L::None, 0}, 3, "これいじょううれません", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CountStep s = PlusOne(c.c);
        EXPECT_EQ(s.count, c.count);
        EXPECT_EQ(s.error, c.error);
        EXPECT_EQ(s.alert, c.alert);
        // A step is confirmed exactly when it changed the count, so a refused press must not
        // report one.
        EXPECT_EQ(s.confirmed, s.count != c.c.count);
    }
}

TEST(PurchaseCount, PlusTenFillsWhatMoneyAndRoomAllow) {
    // The step adds as much of ten as fits. Money of 30 pays for three, so the count goes from 1
    // to 3 and the money error still appears. With 94 carried the total may reach 99, so the count
    // stops at 5. Selling stops at the stock: 1 + 10 is cut to 7.
    struct Case {
        const char* what;
        PurchaseCount c;
        int count;
        const char* error;
        bool alert;
    } cases[] = {
        {"money and room for ten", Buy(1, 1000, 0), 11, "", false},
        {"money for exactly three, room for twenty", Buy(1, 30, 80), 3, "おかねがたりません", false},
        {"room for four more", Buy(1, 1000, 94) /* 1 + 94 = limit - 5 */, 5, "", false},
        {"no room for consumables: only the alert colour", Buy(1, 1000, 98), 1, "", true},
        {"no room for gear", Buy(1, 1000, 98, L::Gear), 1, "これいじょうこうにゅうできません", false},
        {"not even one more paid for", Buy(1, 10, 0), 1, "おかねがたりません", false},
        {"arts have no plus ten", Buy(1, 1000, 0, L::Arts), 1, "", false},
        {"a single purchase has no plus ten", {K::BuyOne, 1, 10, 1000, 0, 0, L::Gear, 100}, 1, "", false},
        {"selling ten of twenty", {K::SellCount, 1, 10, 0, 0, 20, L::None, 0}, 11, "", false},
        {"selling takes the rest of a stock of seven", {K::SellCount, 1, 10, 0, 0, 7, L::None, 0}, 7, "", false},
        {"selling a whole stock", {K::SellCount, 7, 10, 0, 0, 7, L::None, 0}, 7, "これいじょううれません", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CountStep s = PlusTen(c.c);
        EXPECT_EQ(s.count, c.count);
        EXPECT_EQ(s.error, c.error);
        // The alert works differently from PlusOne: here the money errors leave it off, and it is
        // set for a full bag of consumables, which gives no text.
        EXPECT_EQ(s.alert, c.alert);
    }
}

TEST(PurchaseCount, MinusButtonsNeverGoBelowOne) {
    struct Case {
        // Ten less than 12 is 2, but 10 and 5 would fall to 0 and -5 and are held at 1. The single
        // purchase and single sale stay at their one piece.
        K kind;
        int count, minusOne, minusTen;
    } cases[] = {
        {K::BuyCount, 12, 11, 2}, {K::BuyCount, 10, 9, 1}, {K::BuyCount, 1, 1, 1},
        {K::SellCount, 5, 4, 1},  {K::BuyOne, 1, 1, 1},    {K::SellOne, 1, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        // Money of 1000 and a stock of 20 are ample for each count in the table, so the lower
        // bound is what decides.
        PurchaseCount p{c.kind, c.count, 10, 1000, 0, 20, L::Item, 100};
        EXPECT_EQ(MinusOne(p).count, c.minusOne);
        EXPECT_EQ(MinusTen(p).count, c.minusTen);
    }
}

// The cap is 9999999. A sale of 999 on top of 9999000 lands exactly on it; 5000 would give
// 10003999 and is cut back.
TEST(ShopSale, MoneyNeverPassesTheCap) {
    EXPECT_EQ(YenAfterSale(100, 250), 350);
    EXPECT_EQ(YenAfterSale(9999000, 999), 9999999);
    EXPECT_EQ(YenAfterSale(9999000, 5000), 9999999);
    EXPECT_EQ(YenAfterSale(9999999, 2000000000), 9999999) << "no overflow on the way";
}

}  // namespace
