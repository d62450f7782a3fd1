/*
 * Builds the log console's canvas and slides its panel between two fixed local positions, each
 * move a tween of the panel's own transform.
 */
#include "shell/LogManager.h"

#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiKit.h"
#include "shell/CanvasScaleManager.h"
#include "shell/CatchLog.h"

void LogManager::LogOpen() {
    Tween::LocalMove(Ref<Transform>(transform()), kOpenPosition, kSlideTime).SetEase(Ease::InOutCubic);
}

void LogManager::LogClose() {
    Tween::LocalMove(Ref<Transform>(transform()), kClosedPosition, kSlideTime).SetEase(Ease::InOutCubic);
}

Ref<GameObject> MakeLogManager() {
    auto log = MakeScreenCanvas("Canvas_LOG", 100);
    // The panel is created at the open position, so it is in view until LogClose moves it. LogText
    // is its child and slides along with it.
    auto panel = log.Child<RectTransform>("LOG").At(LogManager::kOpenPosition);
    UiKit::SetSize(panel, {1080, 1600});
    panel.Add<Image>()->color = Color(0, 0, 0, 0.7f);
    panel.Add<LogManager>();
    auto text = panel.Child<RectTransform>("LogText");
    UiKit::Stretch(text);
    text.Add<Text>()->fontSize = 24;
    text.Add<CatchLog>();
    return log.object();
}
