#pragma once
// The one modal confirmation dialog. Only its kinds and its three answer buttons are declared so far; the
// buttons log and do nothing until the dialog is built.
#include "dialogs/ECONFIRM.h"
#include "engine/core/Debug.h"
#include "engine/scene/Behaviour.h"

class ConfirmManager : public Behaviour {
public:
    using ECONFIRM = ::ECONFIRM;

    void PushClose() { Debug::Log("ConfirmManager.PushClose: no dialog yet"); }
    void PushCANCEL() { Debug::Log("ConfirmManager.PushCANCEL: no dialog yet"); }
    void PushOK() { Debug::Log("ConfirmManager.PushOK: no dialog yet"); }
};
