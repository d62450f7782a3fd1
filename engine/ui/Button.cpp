/*
 * Turns pointer calls into button events, with Selectable keeping the pressed state and downSent_
 * making sure an up event goes out only after a down event.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"

void Button::OnPointerDown(PointerEventData& e) {
    bool wasPressed = pressed_;
    Selectable::OnPointerDown(e);
    if (pressed_ && !wasPressed) {
        downSent_ = true;
        onPointerDown.Invoke("Button.onPointerDown on '" + gameObject()->name + "'");
    }
}

void Button::OnPointerUp(PointerEventData& e) {
    Selectable::OnPointerUp(e);
    if (!downSent_) return;
    downSent_ = false;
    onPointerUp.Invoke("Button.onPointerUp on '" + gameObject()->name + "'");
}

void Button::OnPointerClick(PointerEventData&) { Press(); }

void Button::Press() {
    // Covers presses made in code as well as clicks.
    if (!IsInteractable()) return;
    onClick.Invoke("Button.onClick on '" + gameObject()->name + "'");
}
