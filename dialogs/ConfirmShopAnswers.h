#pragma once
// The OK answers of the shop's and the item screen's questions: a purchase, a sale of a count or of one
// piece, and throwing an item away.
#include "dialogs/ConfirmAnswers.h"

ConfirmOutcome OkShopBuy(ConfirmManager& d);
ConfirmOutcome OkShopSellCount(ConfirmManager& d);
ConfirmOutcome OkShopSellOne(ConfirmManager& d);
ConfirmOutcome OkDust(ConfirmManager& d);

// Money after a sale: never above 9,999,999.
int YenAfterSale(int yen, int gain);
