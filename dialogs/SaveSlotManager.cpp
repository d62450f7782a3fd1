#include "dialogs/SaveSlotManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/ui/RectTransform.h"
#include "shell/CanvasScaleManager.h"

namespace {
const char* Flag(bool b) { return b ? "true" : "false"; }
}  // namespace

void SaveSlotManager::Open(bool main, bool soul, bool ending) {
    Debug::Log(std::string("SaveSlotManager.Open(") + Flag(main) + ", " + Flag(soul) + ", " + Flag(ending) +
               "): no slot screen yet; the road ends here");
}

void SaveSlotManager::TouchClose() { Debug::Log("SaveSlotManager.TouchClose: no slot screen yet"); }

void SaveSlotManager::TouchLockSwitch(bool flg) {
    Debug::Log(std::string("SaveSlotManager.TouchLockSwitch(") + Flag(flg) + "): no slot panels yet");
}

void SaveSlotManager::Clear(int slot) {
    Debug::Log("SaveSlotManager.Clear(" + std::to_string(slot) + "): no slot panels yet");
}

Ref<GameObject> MakeSaveSlotManager() {
    auto slots = MakeScreenCanvas("UiSAVESLOT", 40);
    Ref<SaveSlotManager> screen = slots.Add<SaveSlotManager>();
    screen->UiLANGUAGE_BUTTON = slots.Child<RectTransform>("UiLANGUAGE_BUTTON").object();
    return slots.object();
}
