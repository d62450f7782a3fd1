/*
 * Looks the shell up afresh on each call and switches the dialog's object on before opening its
 * ConfirmManager on the question.
 */
#include "dialogs/AskConfirm.h"

#include "engine/scene/GameObject.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

void AskConfirm(ECONFIRM kind, const ConfirmManager::Context& context) {
    Ref<GameManager> gm = LongLived::Shell();
    if (!gm || !gm->UiCONFIRM) return;
    gm->UiCONFIRM->SetActive(true);
    if (Ref<ConfirmManager> dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>()) dialog->Open(kind, context);
}
