#pragma once
// The OK answers of the wide view's questions: turning arts into an ability and back.
#include "dialogs/ConfirmAnswers.h"

ConfirmOutcome OkArtsToAwake(ConfirmManager& d);
ConfirmOutcome OkAwakeToArts(ConfirmManager& d);
