#pragma once
// The shop dialog's count buttons: how far plus one, plus ten, minus one and minus ten move the count of a
// purchase or a sale, within the money, the carrying limit and the stock, and which refusal each shows.
// A purchase stops where count plus carried reaches the limit minus one.
//
//   PurchaseCount c{.kind = PurchaseKind::BuyCount, .count = 1, .unit = 50, .money = record.YEN, ...};
//   CountStep s = PlusTen(c);   // s.count is the new count; s.error a refusal to show (looked up)
#include <string>

enum class PurchaseKind { BuyCount, BuyOne, SellCount, SellOne };
enum class PurchaseLimit { None, Item, Arts, Gear };

struct PurchaseCount {
    PurchaseKind kind = PurchaseKind::BuyCount;
    int count = 0;  // chosen so far
    int unit = 0;   // price of one
    int money = 0;  // the party's YEN
    int have = 0;   // carried of the limit's sort (buying)
    int stock = 0;  // the stack on offer (selling)
    PurchaseLimit limit = PurchaseLimit::None;
    int max = 0;  // the limit's value: CMAXITEM, CMAXBOOK or CMAXGEAR
};

struct CountStep {
    int count = 0;           // the count afterwards
    bool confirmed = false;  // the count moved (the OK sound plays)
    std::string error;       // a refusal line, empty for none
    bool alert = false;      // the total turns the alert colour
};

CountStep PlusOne(const PurchaseCount& c);
CountStep PlusTen(const PurchaseCount& c);
CountStep MinusOne(const PurchaseCount& c);
CountStep MinusTen(const PurchaseCount& c);
