#pragma once
// The shell's one dialog, made active and opened on `kind`; nothing without a shell or a dialog.
#include "dialogs/ConfirmManager.h"

void AskConfirm(ECONFIRM kind, const ConfirmManager::Context& context);
