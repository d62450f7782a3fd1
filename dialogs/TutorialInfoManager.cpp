#include "dialogs/TutorialInfoManager.h"

#include "engine/scene/ObjectBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

void TutorialInfoManager::SetData(const std::string& Message, const std::string& Step) {
    if (UiMESSAGE) UiMESSAGE->text = Message;
    if (UiSTEP) UiSTEP->text = Step;
    Show();
}

void TutorialInfoManager::Show() {
    hide = false;
    Ref<Transform> t(transform());
    Tween::Kill(Ref<Object>(t));
    t->localPosition.x = kOffRight;
    Tween::LocalMoveX(t, 0, 0.5f).SetEase(Ease::OutCirc);
}

void TutorialInfoManager::Hide() {
    if (hide) return;
    hide = true;
    Ref<Transform> t(transform());
    Tween::Kill(Ref<Object>(t));
    Tween::LocalMoveX(t, kOffLeft, 1.5f).SetEase(Ease::OutCirc);
}

Ref<GameObject> MakeTutorialInfoManager(Transform* parent) {
    auto root = ObjectBuilder::With<RectTransform>("UiTUTORIAL_STEPINFO", parent).At({0, 640, 0});
    RectTransform::Of(root.object().get())->SetSize({1000, 150});
    root.Add<Image>()->color = Color(0.094f, 0.072f, 0, 0.85f);
    auto banner = root.Add<TutorialInfoManager>();
    auto step = root.Child<RectTransform>("UiSTEP").At({-400, 0, 0});
    RectTransform::Of(step.object().get())->SetSize({180, 120});
    banner->UiSTEP = step.Add<Text>();
    banner->UiSTEP->fontSize = 34;
    banner->UiSTEP->alignment = TextAnchor::MiddleCenter;
    banner->UiSTEP->color = Color(0.925f, 0.7f, 0, 1);
    banner->UiSTEP->raycastTarget = false;
    auto message = root.Child<RectTransform>("UiMESSAGE").At({90, 0, 0});
    RectTransform::Of(message.object().get())->SetSize({780, 130});
    banner->UiMESSAGE = message.Add<Text>();
    banner->UiMESSAGE->fontSize = 30;
    banner->UiMESSAGE->alignment = TextAnchor::MiddleLeft;
    banner->UiMESSAGE->color = Color(0.925f, 0.7f, 0, 1);
    banner->UiMESSAGE->raycastTarget = false;
    root.Active(false);
    return root.object();
}
