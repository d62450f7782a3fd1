#pragma once
// A button: a click (press and release over it) while interactable calls onClick; onPointerDown and
// onPointerUp follow the finger (hold buttons, info panels shown while pressed).
//
//   button->onClick.AddListener([this] { TouchLogButton(); });
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

class Button : public Selectable {
public:
    UiEvent<> onClick;
    UiEvent<> onPointerDown;
    UiEvent<> onPointerUp;

    unsigned pointerEvents() const override { return Selectable::pointerEvents() | kPointerClick; }
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerClick(PointerEventData& e) override;
    // What a click does, for callers that press it in code.
    void Press();

private:
    bool downSent_ = false;  // the up follows the down wherever the finger lifts
};
