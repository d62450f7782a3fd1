#include "app/GameScenes.h"

#include "engine/device/Device.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

void GameScenes::Register() {
    SceneManager::Register("Title", BuildTitle);
    SceneManager::Register("Main", BuildMain);
}

void GameScenes::BuildTitle() {
    auto canvas = ObjectBuilder::With<RectTransform>("TitleCanvas");
    canvas.Add<Canvas>();
    canvas.Add<CanvasScaler>();

    auto back = canvas.Child<RectTransform>("Background");
    auto rt = back.object()->GetComponent<RectTransform>();
    rt->anchorMin = {0, 0};
    rt->anchorMax = {1, 1};
    rt->sizeDelta = {0, 0};
    back.Add<Image>()->color = Color(0.06f, 0.05f, 0.12f, 1);

    auto label = canvas.Child<RectTransform>("BUIDNO");
    label.object()->GetComponent<RectTransform>()->SetSize({1000, 80});
    label.At({0, -900, 0});
    auto text = label.Add<Text>();
    Device& device = Device::Current();
    text->text = "Soul Vessel " + device.ApplicationVersion() + device.BuildId();
    text->fontSize = 36;
    text->alignment = TextAnchor::MiddleCenter;
}

void GameScenes::BuildMain() {}
