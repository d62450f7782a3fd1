#pragma once
// Base of the widgets a player presses (Button, Slider). It takes presses even when not interactable (so what
// is behind doesn't get them) but then ignores them. It is interactable when its own flag is on, it is
// enabled, and every canvas group above allows interaction. Its target graphic is tinted by state.
#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/PointerHandler.h"

class Graphic;

struct ColorBlock {
    Color normalColor = Color::white();
    Color pressedColor = Color(0.78f, 0.78f, 0.78f, 1);
    Color disabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
};

class Selectable : public Behaviour, public PointerHandler {
public:
    bool interactable = true;
    Ref<Graphic> targetGraphic;
    ColorBlock colors;
    bool tintTarget = true;

    bool IsInteractable() const;
    bool isPressed() const { return pressed_; }

    unsigned pointerEvents() const override { return kPointerEnter | kPointerExit | kPointerDown | kPointerUp; }
    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;

    void Awake() override;
    void Update() override;  // keeps the tint in step with the state
    void OnDisable() override;

protected:
    void ApplyTint();
    bool pressed_ = false;
};
