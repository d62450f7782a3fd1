#pragma once
// The OK answers of the wide view's questions: turning arts into an ability and back, filling an enhancement
// slot and emptying one.
#include "dialogs/ConfirmAnswers.h"

ConfirmOutcome OkArtsToAwake(ConfirmManager& d);
ConfirmOutcome OkAwakeToArts(ConfirmManager& d);
ConfirmOutcome OkEnhance(ConfirmManager& d);
ConfirmOutcome OkEnhanceClear(ConfirmManager& d);
