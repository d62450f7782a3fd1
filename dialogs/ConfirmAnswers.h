#pragma once
// The answers of the dialog's OK and CANCEL buttons, by kind: one handler per kind that answers. What became
// of the dialog tells the caller whether its back-key entry goes (closed or re-opened) or stays.
#include "dialogs/ConfirmManager.h"

enum class ConfirmOutcome { Closed, Reopened, StaysOpen };

using ConfirmAnswer = ConfirmOutcome (*)(ConfirmManager&);

// Null where the button does nothing for that kind (the dialog stays open).
ConfirmAnswer ConfirmOkOf(ECONFIRM e);
// Null where CANCEL only plays the cancel sound and hides the dialog.
ConfirmAnswer ConfirmCancelOf(ECONFIRM e);
