#pragma once
// A bar with a value between minValue and maxValue (rounded with wholeNumbers). The fill rectangle grows with
// the value; pressing or dragging along the bar sets it while interactable. onValueChanged runs when the
// value changes (SetValueWithoutNotify skips it). Changing the range clamps the value into it.
//
//   slider->SetMaxValue(12); slider->SetValue(3);
//   slider->onValueChanged.AddListener([this](float v) { ChangeScreenSize(v); });
#include "engine/scene/Ref.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

class Slider : public Selectable, public LayoutController {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    Direction direction = Direction::LeftToRight;
    UiEvent<float> onValueChanged;

    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return whole_; }
    void SetWholeNumbers(bool on);
    float normalizedValue() const;
    void SetNormalizedValue(float n);

    unsigned pointerEvents() const override { return Selectable::pointerEvents() | kInitializePotentialDrag | kDrag; }
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void ApplyLayout() override { UpdateVisuals(); }
    void UpdateVisuals();

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void SetFromPointer(Vector2 canvasPoint);
    float value_ = 0, min_ = 0, max_ = 1;
    bool whole_ = false;
};
