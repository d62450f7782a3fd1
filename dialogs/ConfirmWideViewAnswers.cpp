#include "dialogs/ConfirmWideViewAnswers.h"

#include "menu/MainManager.h"
#include "menu/StatusWideViewManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"

namespace {
using O = ConfirmOutcome;

// The converted item is the owned entry (the dialog holds a copy); the list of the same slot is rebuilt on
// it and the dialog says what became of it.
O Convert(ConfirmManager& d, bool toAbility) {
    d.GameManager->PlaySE(GameManager::ESE::SUCCESS, 1, true);
    SoulData* record = d.Record();
    Ref<StatusWideViewManager> view = d.MainManager && d.MainManager->StatusWideView
                                          ? d.MainManager->StatusWideView->GetComponent<StatusWideViewManager>()
                                          : Ref<StatusWideViewManager>();
    ITEM::ItemData* owned = record && d.Item ? ITEM::FindByUID(record->itemDatas, d.Item->UID) : nullptr;
    if (!owned || !view) {
        d.gameObject()->SetActive(false);
        return O::Closed;
    }
    toAbility ? view->ChangeArtsToAbi(*owned) : view->ChangeAbiToArts(*owned);
    view->ClearItems();
    view->RefleshPanel();
    view->SetClear();
    view->Left();
    ConfirmManager::Context c;
    c.msg = toAbility ? d.GameManager->ConvT_WORD("アビリティ[A.@A]にへんかんしました",
                                                  d.GameManager->ConvT_ItemName(owned->ITEMID))
                      : d.GameManager->ConvT_WORD("アーツにへんかんしました");
    d.Open(ECONFIRM::ALERT_CLOSE, c);
    return O::Reopened;
}
}  // namespace

ConfirmOutcome OkArtsToAwake(ConfirmManager& d) { return Convert(d, true); }
ConfirmOutcome OkAwakeToArts(ConfirmManager& d) { return Convert(d, false); }
