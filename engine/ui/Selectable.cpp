/*
 * Keeps a pressed flag and tints the target graphic from it and from whether the widget may be
 * used. The pointer handlers change the flag and repaint at once through ApplyTint, while Update
 * repaints to catch changes made elsewhere, such as to the interactable field or a canvas group.
 */
#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

bool Selectable::IsInteractable() const {
    return interactable && enabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
    ApplyTint();
}

void Selectable::OnPointerDown(PointerEventData&) {
    if (!IsInteractable()) return;
    pressed_ = true;
    ApplyTint();
}

void Selectable::OnPointerUp(PointerEventData&) {
    // Cleared without asking IsInteractable, so a widget switched off during a press doesn't stay
    // pressed.
    pressed_ = false;
    ApplyTint();
}

void Selectable::OnPointerExit(PointerEventData&) {
    pressed_ = false;
    ApplyTint();
}

void Selectable::Update() {
    Graphic* g = targetGraphic.get();
    if (!g || !tintTarget) return;
    // Mirrors IsInteractable with the per-frame group query; the two conditions must stay alike.
    const bool on = interactable && enabled() && CanvasGroup::AllowsInteractionThisFrame(gameObject());
    g->tint = !on ? colors.disabledColor : pressed_ ? colors.pressedColor : colors.normalColor;
}

void Selectable::OnDisable() {
    pressed_ = false;
    if (Graphic* g = targetGraphic.get(); g && tintTarget) g->tint = colors.disabledColor;
}

void Selectable::ApplyTint() {
    Graphic* g = targetGraphic.get();
    if (!g || !tintTarget) return;
    g->tint = !IsInteractable() ? colors.disabledColor : pressed_ ? colors.pressedColor : colors.normalColor;
}
