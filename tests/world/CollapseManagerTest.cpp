// The collapse panel hides itself and resets its gauges when it is created.
#include <gtest/gtest.h>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "world/CollapseManager.h"

// Checks what the collapse panel does to itself the first time it becomes active. The panel is
// made inactive so that its groups and sliders can be assigned before its start-up code needs
// them. Activating it must then bring every assigned group to alpha 0 and every slider to value 0.
TEST(CollapseManager, OnCreationThePanelAndItsPartsTurnTransparentAndTheGaugesEmpty) {
    Engine engine;
    auto panel = GameObject::Create<RectTransform>("Collapse");
    panel->SetActive(false);  // wired like a template, then shown
    panel->AddComponent<CanvasGroup>();
    auto collapse = panel->AddComponent<CollapseManager>();
    for (Ref<CanvasGroup>* part : {&collapse->UiGATE, &collapse->UiBOSS, &collapse->UiWARNING, &collapse->UiCORNER})
        *part = GameObject::Create<RectTransform>("part", panel->transform())->AddComponent<CanvasGroup>();
    for (int i = 0; i < 3; ++i) {
        auto s = GameObject::Create<RectTransform>("slider", panel->transform())->AddComponent<Slider>();
        // Neither number is a result the test expects for the first slider, so a reset that did
        // not run would show: its maximum must go from 10 to 100, while the second keeps 10.
        s->SetMaxValue(10);
        s->SetValue(7);
        collapse->UiSLIDERs.push_back(s);
    }
    collapse->UiCORNER = nullptr;  // a missing part is passed over

    panel->SetActive(true);

    EXPECT_EQ(panel->GetComponent<CanvasGroup>()->alpha, 0.0f);
    EXPECT_EQ(collapse->UiGATE->alpha, 0.0f);
    EXPECT_EQ(collapse->UiBOSS->alpha, 0.0f);
    EXPECT_EQ(collapse->UiWARNING->alpha, 0.0f);
    EXPECT_EQ(collapse->UiSLIDERs[0]->maxValue(), 100.0f);
    EXPECT_EQ(collapse->UiSLIDERs[1]->maxValue(), 10.0f);
    for (const auto& s : collapse->UiSLIDERs) EXPECT_EQ(s->value(), 0.0f);
}
