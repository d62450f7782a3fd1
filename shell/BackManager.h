#pragma once
// The back-key stack: every screen that opens pushes what the back key should do for it and pops it when it
// closes. When the back key goes down, the action of the screen on top runs (the screen then pops its own
// entry); with nothing open on the title the game quits.
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/scene/Behaviour.h"
#include "shell/records/ECLOSE.h"

class ButtonManager;
class ConfirmManager;
class GameManager;
class ItemStorageManager;
class MainManager;
class SaveSlotManager;

class BackManager : public Behaviour {
public:
    using ECLOSE = ::ECLOSE;

    static constexpr const char* kObjectName = "BackManager";
    static constexpr size_t kStackLimit = 100;

    KeyCode _bindKey = KeyCode::Escape;  // the phone's back key arrives as Escape too
    std::vector<ECLOSE> eCLOSEs;         // the last entry is the top
    Ref<::GameManager> GameManager;
    Ref<ConfirmManager> Confirm;
    Ref<SaveSlotManager> Save;
    Ref<MainManager> Main;
    Ref<ButtonManager> Button;

    void SetClose(ECLOSE e);
    void TouchClose(ECLOSE e);
    void SetClear();

    void Update() override;

private:
    void Press(ECLOSE e);
    // The item storage of the town's running event, when there is one.
    Ref<ItemStorageManager> BattleStorage() const;
};

// The object "BackManager" with an empty stack; its references are wired by the scene.
Ref<GameObject> MakeBackManager();
