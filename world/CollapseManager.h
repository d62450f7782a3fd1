#pragma once
// The collapse panel of the town: gate, boss and count displays with three sliders. It only hides itself
// when created; nothing shows it yet.
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"

class CollapseManager : public Behaviour {
public:
    Ref<CanvasGroup> UiGATE;
    Ref<CanvasGroup> UiBOSS;
    Ref<CanvasGroup> UiWARNING;
    Ref<CanvasGroup> UiCORNER;
    std::vector<Ref<Slider>> UiSLIDERs;  // the first is the collapse gauge (0 to 100), the others the counts

    void Awake() override;
};
