#pragma once
// What each dialog kind adds to the reset dialog: its body, buttons, look and panels. One handler per kind
// that has a set-up; a kind without one shows the reset dialog (empty body, OK and CANCEL, back key CANCEL).
#include "dialogs/ConfirmManager.h"

using ConfirmSetUp = void (*)(ConfirmManager&, const ConfirmManager::Context&);

// Null for a kind (or any value) without a set-up.
ConfirmSetUp ConfirmSetUpOf(ECONFIRM e);

// The picture part a tutorial page shows, as a field of the dialog; null for a page without a single part.
Ref<GameObject> ConfirmManager::*TutorialPanelOf(ECONFIRM e);
