#include "menu/McUiManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiKit.h"
#include "shell/Palette.h"

void McUiManager::DefaultEquip(float x, float y, float z) { transform()->localPosition = {x, y, z}; }

void McUiManager::DownStorage(int) { transform()->localPosition.y -= kStorageDrop; }

void McUiManager::UpStorage(int) { transform()->localPosition.y += kStorageDrop; }

void McUiManager::DownWindowDungeon(int) { transform()->localPosition.y -= 900; }

void McUiManager::Up(bool) { Debug::Log("McUiManager.Up is not built yet (card " + std::to_string(SEQ) + ")"); }

void McUiManager::Down() { Debug::Log("McUiManager.Down is not built yet (card " + std::to_string(SEQ) + ")"); }

void McUiManager::Left() { Debug::Log("McUiManager.Left is not built yet (card " + std::to_string(SEQ) + ")"); }

void McUiManager::Right() { Debug::Log("McUiManager.Right is not built yet (card " + std::to_string(SEQ) + ")"); }

Ref<GameObject> MakeMcUi() {
    auto root = ObjectBuilder::With<RectTransform>("McUi");
    UiKit::SetSize(root, {250, 330});
    root.Add<CanvasGroup>();
    root.Add<Image>()->color = Palette::COLROR_DBA;
    Ref<McUiManager> card = root.Add<McUiManager>();
    card->UiNAME = UiKit::AddLabel(root, "UiNAME", "", 34, {0, 120, 0}, {240, 60});
    card->UiNAME->color = Palette::COLROR_Y;
    card->UiCHANGE = root.Child<RectTransform>("UiCHANGE").Active(false).object();
    card->UiTOUCH = root.Child<RectTransform>("UiTOUCH").Active(false).object();
    card->UiTOUCHUSEPANEL = root.Child<RectTransform>("UiTOUCHUSEPANEL").Active(false).object();
    return root.object();
}
