#pragma once
// The OK answer of a sync-bonus purchase: the fragments are paid, the reward is granted to the character with
// its card's balloon, its key is remembered and the list opens again.
#include "dialogs/ConfirmAnswers.h"

ConfirmOutcome OkSyncBonus(ConfirmManager& d);
