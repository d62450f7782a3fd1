#include "menu/UcUiManager.h"

#include "engine/core/Debug.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "shell/Palette.h"

void UcUiManager::Left(float x, float y, float z) { transform()->localPosition = {x, y, z}; }

void UcUiManager::DownStorage() { transform()->localPosition.y -= kStorageDrop; }

void UcUiManager::UpStorage() { transform()->localPosition.y += kStorageDrop; }

void UcUiManager::DownWindowDungeon() { transform()->localPosition.y -= 900; }

void UcUiManager::Up() { Debug::Log("UcUiManager.Up is not built yet"); }

void UcUiManager::Down() { Debug::Log("UcUiManager.Down is not built yet"); }

void UcUiManager::LeftAway() { Debug::Log("UcUiManager.LeftAway is not built yet"); }

void UcUiManager::FadeInButton(bool) { Debug::Log("UcUiManager.FadeInButton is not built yet"); }

void UcUiManager::SetLineBase(bool) { Debug::Log("UcUiManager.SetLineBase is not built yet"); }

Ref<GameObject> MakeUcUi() {
    auto root = ObjectBuilder::With<RectTransform>("UcUi");
    UiKit::SetSize(root, {250, 330});
    root.Add<CanvasGroup>();
    root.Add<Image>()->color = Palette::COLROR_DB;
    root.Add<UcUiManager>();
    UiKit::AddLabel(root, "UiNAME", "", 34, {0, 120, 0}, {240, 60})->color = Palette::COLROR_Y;
    return root.object();
}
