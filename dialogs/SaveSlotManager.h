#pragma once
// The save-slot screen on GameManager.UiSAVESLOT: on the title it loads a play-through (or starts a new one in
// an empty slot, continues from the automatic save or loads the recovery point); in play it saves into slots
// 1 to 3; in delete mode it deletes. Each summary is read by loading its slot into the live record, which is
// the new-game template again once the screen is open.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/records/CharaObject.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/records/ItemObjects.h"

class GameManager;
class MainManager;
class SlotManager;
namespace EV {
struct Event;
}

class SaveSlotManager : public Behaviour {
public:
    static constexpr int kSlots = 3;
    static constexpr int kRecoverySlot = 7;
    static constexpr int kContinueSlot = 9;

    std::vector<Ref<GameObject>> SLOTs;  // index = slot number - 1; each carries a SlotManager
    bool SLFLG = false;                  // save mode (false: load mode)
    bool SOULSAVEFLG = false;
    bool DELETE_FLG = false;
    bool ENDING_FLG = false;
    int CURRENT_SLOT = 0;
    Ref<Text> UiSAVE_TEXT, UiDELETE_TEXT, UiDELETE_ALERT;
    Ref<GameObject> UiAUTOSAVE, UiEndingMessage, UiLANGUAGE_BUTTON;
    Ref<::GameManager> GameManager;
    Ref<::MainManager> MainManager;
    Ref<GameObject> ItemManager, CityManager;
    // What the face cards show: the item catalogue and the characters.
    std::shared_ptr<const ITEM::ItemObjects> IOBJ;
    std::shared_ptr<const CharaObject> COBJ;

    void Awake() override;

    void Open(bool MAINLOAD_FLG, bool SOULSAVE_FLG, bool ending_flg);
    // False when the slot could not be written; the slot then keeps its old file and summary.
    bool SaveConfirm(int SLOT);
    // The same, written off the frame: `then` runs once the slot is on disk (or failed), with the summary
    // already updated on success.
    void SaveConfirmInBackground(int SLOT, std::function<void(bool)> then);
    // False when the slot's file could not be read: the template is loaded and play does not start.
    bool LoadConfirm(int SLOT);
    bool LoadConfirmRecovery(int SLOT);
    bool LoadConfirmContinue(int SLOT);
    void Clear(int SLOT);
    void TouchLockSwitch(bool flg);
    void TouchDelete();
    void TouchClose();
    void TouchContinue();
    Routine ShowSlot(Ref<GameObject> s, float wait, bool continueflg);
    Routine CloseSlot(Ref<GameObject> s, float wait);
    // The current event of the live record, for a summary: its name (looked up) and pictures A to D.
    std::string GetDungeonName(int eventid);
    void SetDungeonImage(Ref<Image> img, int eventid, int Number);
    std::string GetDungeonImage(int eventid, int Number);

    Ref<SlotManager> Slot(int SLOT) const;
    // Fills one entry's summary from the live record.
    void FillSummary(SlotManager& slot);

private:
    const EV::Event* FindEvent(int eventid) const;
    // A saved slot's entry: its summary from the live record, and the frame on it.
    void ShowSaved(int SLOT);
    void Link();
    void SetFrames();
    // Loads and enters play; a slot that can't be read is reported and gives the buttons back.
    bool EnterPlay(int slot, bool empty);
    void AskConfirm(int kind, int SLOT);
};

// The screen "UiSAVESLOT" on its own screen canvas: header, three slot entries, the continue entry, the delete
// and close buttons, the language button and the ending message. Hidden until the shell opens it.
Ref<GameObject> MakeSaveSlotManager();
