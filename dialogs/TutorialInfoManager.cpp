/*
 * Slides a two-text banner along local x. Show and Hide share the hide flag and replace each
 * other's tween, so the latest call decides where the banner ends; the factory builds the widgets
 * and leaves the banner inactive.
 */
#include "dialogs/TutorialInfoManager.h"

#include "engine/scene/ObjectBuilder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "shell/Palette.h"

void TutorialInfoManager::SetData(const std::string& Message, const std::string& Step) {
    if (UiMESSAGE) UiMESSAGE->text = Message;
    if (UiSTEP) UiSTEP->text = Step;
    Show();
}

void TutorialInfoManager::Show() {
    hide = false;
    Ref<Transform> t(transform());
    // A slide still running is ended first, or it would keep pulling x towards its old target
    // after the jump to kOffRight.
    Tween::Kill(Ref<Object>(t));
    t->localPosition.x = kOffRight;
    Tween::LocalMoveX(t, 0, 0.5f).SetEase(Ease::OutCirc);
}

void TutorialInfoManager::Hide() {
    // A repeated call returns here, so the slide out is not restarted from the point it has
    // reached.
    if (hide) return;
    hide = true;
    Ref<Transform> t(transform());
    Tween::Kill(Ref<Object>(t));
    Tween::LocalMoveX(t, kOffLeft, 1.5f).SetEase(Ease::OutCirc);
}

Ref<GameObject> MakeTutorialInfoManager(Transform* parent) {
    auto root = ObjectBuilder::With<RectTransform>("UiTUTORIAL_STEPINFO", parent).At({0, 640, 0});
    UiKit::SetSize(root, {1000, 150});
    root.Add<Image>()->color = Palette::COLROR_DBA;
    auto banner = root.Add<TutorialInfoManager>();
    auto step = root.Child<RectTransform>("UiSTEP").At({-400, 0, 0});
    UiKit::SetSize(step, {180, 120});
    banner->UiSTEP = step.Add<Text>();
    banner->UiSTEP->fontSize = 34;
    banner->UiSTEP->alignment = TextAnchor::MiddleCenter;
    banner->UiSTEP->color = Palette::COLROR_Y;
    banner->UiSTEP->raycastTarget = false;
    auto message = root.Child<RectTransform>("UiMESSAGE").At({90, 0, 0});
    UiKit::SetSize(message, {780, 130});
    banner->UiMESSAGE = message.Add<Text>();
    banner->UiMESSAGE->fontSize = 30;
    banner->UiMESSAGE->alignment = TextAnchor::MiddleLeft;
    banner->UiMESSAGE->color = Palette::COLROR_Y;
    banner->UiMESSAGE->raycastTarget = false;
    // SetData and Show do not activate the object, so the caller has to do that as well.
    root.Active(false);
    return root.object();
}
