/*
 * Turns a finger's down and up events into a tap or a long press on an item entry. The tap goes
 * out at once and Press then waits for PressTime; isPressDown is shared between Press and
 * OnPointerUp and tells, when the wait ends, whether the long press still counts. The effect
 * template is registered here too, and ClickUse uses the same one.
 */
#include "items/Click.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "items/ItemButtonManager.h"
#include "menu/StatusWideViewManager.h"
#include "shell/Palette.h"

namespace {
constexpr float kEffectLife = 0.8f;  // the press effect ends by itself
constexpr int kVesselSeq = 4;        // the wide view shows the vessel
}  // namespace

void Click::OnPointerDown(PointerEventData&) {
    // A switched-off entry (a result list's) takes no press.
    if (Ref<Button> button = GetComponent<Button>(); button && (!button->enabled() || !button->IsInteractable()))
        return;
    Debug::Log("Press Start");
    Ref<ItemButtonManager> entry = GetComponent<ItemButtonManager>();
    if (entry) entry->TouchItem();
    StartCoroutine(Press());
}

Routine Click::Press() {
    isPressDown = true;
    Ref<ItemButtonManager> entry = GetComponent<ItemButtonManager>();
    // A button without an entry, or one whose entry has TYPE set, gets neither the effect nor the
    // long-press equip.
    const bool slotButton = !entry || entry->TYPE;
    Ref<StatusWideViewManager> view = entry ? entry->StatusWideView : Ref<StatusWideViewManager>();
    if (!slotButton && view) {
        EF = Instantiate(EquipEffectPrefab, view->transform());
        if (EF) {
            EF->transform()->localPosition = {180, -40, 1};
            // The 0.8 s life outlasts the 0.5 s press, so after a long press the ring stays about
            // 0.3 s more.
            Destroy(EF, kEffectLife);
        }
    }
    co_await Wait(PressTime);
    // Looked up again because the entry may have changed or gone during the wait.
    entry = GetComponent<ItemButtonManager>();
    if (isPressDown) {
        Debug::Log("Long Press Done");
        if (entry && !entry->TYPE && entry->StatusWideView)
            entry->StatusWideView->SEQ == kVesselSeq ? entry->ChangeEquipU() : entry->ChangeEquip();
    }
    isPressDown = false;
}

void Click::OnPointerUp(PointerEventData&) {
    // After a completed long press the flag is already false, so the effect is left to its own
    // timer.
    if (isPressDown) {
        Debug::Log("Short Press Done");
        isPressDown = false;
        Ref<ItemButtonManager> entry = GetComponent<ItemButtonManager>();
        if (entry && !entry->TYPE && EF) {
            Destroy(EF);
            Debug::Log("装備長押しエフェクトSTOPしました");
        }
    }
    Debug::Log("Press End");
}

void RegisterEquipPressEffectTemplate() {
    Templates::Register("EquipPressEffect", [] {
        auto root = ObjectBuilder::With<RectTransform>("EquipPressEffect");
        UiKit::SetSize(root, {120, 120});
        Ref<Image> ring = root.Add<Image>();
        ring->sprite = Sprite::Placeholder("EquipPressEffect", {120, 120});
        ring->color = Palette::COLROR_Y;
        // The ring must not catch the pointer events meant for what lies under it.
        ring->raycastTarget = false;
        return root.object();
    });
}
