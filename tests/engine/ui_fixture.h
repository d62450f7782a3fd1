/*
 * Each test starts with cleared input and its own EventSystem, and assembles its screen from
 * builders that stack on one another. MakeCanvas gives the root that the other builders can take
 * as parent. MakeRect does the placing, MakeImage adds a coloured Image to it and MakeButton adds
 * a Button to that, while MakeText goes straight from MakeRect. Input is reached through static
 * calls, so it is reset on both sides of a test to keep presses from carrying over.
 */
#pragma once
// A fresh engine with an event system, and small builders for test screens.
#include <string>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/core_fixture.h"

class UiTest : public EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        Input::Reset();
    }
    // Undoes SetUp in reverse, with input cleared while the base fixture is still up.
    void TearDown() override {
        Input::Reset();
        EngineTest::TearDown();
    }

    // A root canvas of the reference size 1100 x 2000 at the screen centre.
    Ref<GameObject> MakeCanvas(const std::string& name, int order = 0) {
        auto go = GameObject::Create<RectTransform>(name);
        auto c = go->AddComponent<Canvas>();
        c->sortingOrder = order;
        go->AddComponent<CanvasScaler>()->referenceResolution = {1100, 2000};
        return go;
    }
    static Ref<GameObject> MakeRect(const std::string& name, GameObject& parent, Vector2 pos, Vector2 size) {
        auto go = GameObject::Create<RectTransform>(name, parent.transform());
        // The object was created with a RectTransform just above, so the lookup has one to find.
        auto* rt = RectTransform::Of(go.get());
        rt->SetSize(size);
        rt->SetAnchoredPosition(pos);
        return go;
    }
    static Ref<GameObject> MakeImage(const std::string& name, GameObject& parent, Vector2 pos, Vector2 size,
                                     Color color = Color::white()) {
        auto go = MakeRect(name, parent, pos, size);
        go->AddComponent<Image>()->color = color;
        return go;
    }
    // A button with an image; clicks counted in `clicks`.
    static Ref<Button> MakeButton(const std::string& name, GameObject& parent, Vector2 pos, Vector2 size,
                                  int* clicks = nullptr) {
        auto go = MakeImage(name, parent, pos, size);
        auto b = go->AddComponent<Button>();
        // The listener holds the bare pointer, so the counter must outlive every click on the
        // button. Without a counter no listener is added.
        if (clicks) b->onClick.AddListener([clicks] { ++*clicks; });
        return b;
    }
    static Ref<Text> MakeText(const std::string& name, GameObject& parent, Vector2 pos, Vector2 size,
                              const std::string& text, int fontSize = 30) {
        auto go = MakeRect(name, parent, pos, size);
        auto t = go->AddComponent<Text>();
        t->text = text;
        t->fontSize = fontSize;
        return t;
    }

    // As a member it is constructed before SetUp runs and destroyed after TearDown.
    EventSystem events;
};
