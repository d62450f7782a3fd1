/*
 * Handles the press on a usable entry: the tap is sent on finger down, and Press then shows the
 * effect over the entry's storage screen. Unlike Click, holding on triggers no item action;
 * isPressDown only decides the log line and whether OnPointerUp removes the effect early.
 */
#include "items/ClickUse.h"

#include "engine/core/Debug.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "items/Click.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemStorageManager.h"

namespace {
constexpr float kEffectLife = 0.8f;
}

void ClickUse::OnPointerDown(PointerEventData&) {
    // A switched-off entry (a result list's) takes no press.
    if (Ref<Button> button = GetComponent<Button>(); button && (!button->enabled() || !button->IsInteractable()))
        return;
    Debug::Log("Press Start");
    if (Ref<ItemButtonUseManager> entry = GetComponent<ItemButtonUseManager>()) entry->TouchItem();
    StartCoroutine(Press());
}

Routine ClickUse::Press() {
    isPressDown = true;
    Ref<ItemButtonUseManager> entry = GetComponent<ItemButtonUseManager>();
    if (entry && entry->Storage) {
        // Without a storage screen there is no parent for the effect, but the press is still
        // timed.
        EF = Instantiate(EquipEffectPrefab, entry->Storage->transform());
        if (EF) {
            EF->transform()->localPosition = {180, 230, -50};
            Destroy(EF, kEffectLife);
        }
    }
    co_await Wait(PressTime);
    if (isPressDown) Debug::Log("Long Press Done");
    isPressDown = false;
}

void ClickUse::OnPointerUp(PointerEventData&) {
    if (isPressDown) {
        Debug::Log("Short Press Done");
        isPressDown = false;
        // EF may be empty here, when no effect was made or it has already ended.
        if (EF) Destroy(EF);
    }
    Debug::Log("Press End");
}
