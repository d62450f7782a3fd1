#include "shell/LogManager.h"

#include "engine/tween/Tween.h"

void LogManager::LogOpen() {
    Tween::LocalMove(Ref<Transform>(transform()), kOpenPosition, kSlideTime).SetEase(Ease::InOutCubic);
}

void LogManager::LogClose() {
    Tween::LocalMove(Ref<Transform>(transform()), kClosedPosition, kSlideTime).SetEase(Ease::InOutCubic);
}
