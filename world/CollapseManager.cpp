/*
 * On Awake turns the panel and its four groups transparent and zeroes the sliders, skipping any
 * unset one.
 */
#include "world/CollapseManager.h"

void CollapseManager::Awake() {
    if (Ref<CanvasGroup> panel = GetComponent<CanvasGroup>()) panel->alpha = 0;
    for (Ref<CanvasGroup>* part : {&UiGATE, &UiBOSS, &UiWARNING, &UiCORNER})
        if (*part) (*part)->alpha = 0;
    if (!UiSLIDERs.empty() && UiSLIDERs[0]) UiSLIDERs[0]->SetMaxValue(100);
    for (auto& s : UiSLIDERs)
        if (s) s->SetValue(0);
}
