#include "dialogs/ConfirmWideViewAnswers.h"

#include "engine/core/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "items/EnhanceManager.h"
#include "items/ItemStorageManager.h"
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
    Ref<StatusWideViewManager> view = d.MainManager ? ComponentOf<StatusWideViewManager>(d.MainManager->StatusWideView)
                                                    : Ref<StatusWideViewManager>{};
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

// After a slot was filled or emptied the dialog waits, invisible and inert, until the view has rebuilt its
// list and hides it.
O BackToTheView(ConfirmManager& d) {
    Ref<StatusWideViewManager> view = d.MainManager ? ComponentOf<StatusWideViewManager>(d.MainManager->StatusWideView)
                                                    : Ref<StatusWideViewManager>{};
    if (!view) {
        d.gameObject()->SetActive(false);
        return O::Closed;
    }
    if (Ref<CanvasGroup> group = d.GetComponent<CanvasGroup>()) {
        group->interactable = false;
        group->alpha = 0;
    }
    view->StartCoroutine(view->TouchEnhanceCANCEL(0.5f, Ref<GameObject>(d.gameObject())));
    return O::Closed;
}

Ref<EnhanceManager> CoreOf(ConfirmManager& d) { return ComponentOf<EnhanceManager>(d.Ecore); }

// The storage screen puts the dialog away itself once its gear list is rebuilt.
O BackToTheStorage(ConfirmManager& d) {
    Ref<ItemStorageManager> storage = ComponentOf<ItemStorageManager>(d.Storage);
    if (!storage) {
        d.gameObject()->SetActive(false);
        return O::Closed;
    }
    if (Ref<CanvasGroup> group = d.GetComponent<CanvasGroup>()) {
        group->interactable = false;
        group->alpha = 0;
    }
    storage->StartCoroutine(storage->TouchEnhanceCANCEL(0.5f, Ref<GameObject>(d.gameObject())));
    return O::Closed;
}
}  // namespace

ConfirmOutcome OkEnhance(ConfirmManager& d) {
    d.GameManager->OK_SE();
    Ref<EnhanceManager> core = CoreOf(d);
    if (core) {
        if (d.En_Sb)
            core->SetEnhance(*d.En_Sb);
        else if (d.En_St)
            core->SetEnhance(*d.En_St);
    }
    if (SoulData* record = d.Record())
        if (ITEM::ItemData* used = d.Item ? ITEM::FindByUID(record->itemDatas, d.Item->UID) : nullptr) --used->AMOUNT;
    return d.StorageFLG ? BackToTheStorage(d) : BackToTheView(d);
}

ConfirmOutcome OkEnhanceClear(ConfirmManager& d) {
    d.GameManager->OK_SE();
    if (Ref<EnhanceManager> core = CoreOf(d)) core->ClearEnhance();
    return d.StorageFLG ? BackToTheStorage(d) : BackToTheView(d);
}

ConfirmOutcome OkArtsToAwake(ConfirmManager& d) { return Convert(d, true); }
ConfirmOutcome OkAwakeToArts(ConfirmManager& d) { return Convert(d, false); }
