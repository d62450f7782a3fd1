/*
 * Looks up the character's arts page and opens the shell's shared confirm dialog on it, passing
 * the translated caption and the character's id as context.
 */
#include "battle/ArtsPageDialog.h"

#include <optional>
#include <string>

#include "battle/rules/ArtsPage.h"
#include "dialogs/ConfirmManager.h"
#include "engine/scene/GameObject.h"
#include "shell/GameManager.h"

bool OpenArtsPage(const Ref<GameManager>& gm, int characterId) {
    const std::optional<ArtsPage> page = ArtsPageFor(characterId);
    // These checks come before the dialog object is touched, so a member without arts leaves the
    // screen unchanged.
    if (!page || !gm || !gm->UiCONFIRM) return false;
    gm->UiCONFIRM->SetActive(true);
    Ref<ConfirmManager> dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>();
    if (!dialog) return false;
    ConfirmManager::Context c;
    c.msg = gm->ConvT_WORD(std::string(page->caption));
    c.ARTSLERANID = characterId;
    dialog->Open(page->kind, c);
    return true;
}
