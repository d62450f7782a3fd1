#pragma once
// The bottom bar's handlers on the object "ButtonManager": the equip/story and item toggles (the enemy
// target buttons in a battle), the option and start buttons, the battle's commit, reload and sort handlers,
// the log and debug windows (answered only while the authored DEBUG_MODE is on) and the hidden recovery
// switch. The back key reaches the toggles for the equipment view and the storage.
#include "engine/scene/Behaviour.h"

class BattleManager;
class GameManager;
class MainManager;

class ButtonManager : public Behaviour {
public:
    static constexpr int kRecoveryTouches = 7;  // touches of the hidden switch that arm the recovery load

    Ref<GameObject> Camera;
    Ref<GameObject> gameManager;
    Ref<GameObject> battleManager;  // the director the battle handlers act on; the running event's when empty
    Ref<GameObject> LogPanel;       // carries LogManager
    Ref<GameObject> BACTION;
    Ref<GameObject> BSORT;
    Ref<GameObject> DEBUGWINDOW;    // a canvas group
    Ref<GameObject> DebugControls;  // the debug window and its toggle; shown only while DEBUG_MODE is on
    Ref<GameObject> mainManager;
    bool LogWindowflg = false;
    bool DebugWindowflg = false;
    bool Storyflg = false;  // the map view is current
    bool Equipflg = false;  // the equipment view is open
    bool StorageFlg = false;
    int DebugChangeCount = 0;
    bool WaitFlg = false;

    void Awake() override;
    // Called by the main menu at its creation.
    void Set();

    void TouchEquip_Story();
    void TouchStorage();
    void TouchTitleBtn();
    // The title's start button.
    void TouchMainBtn();
    void TouchBattleBtn();
    void TouchLogOpen();
    void TouchDebugOpen();
    void DebugMode();
    void SwichDebugMode();

    void TouchTurnProgress();
    void TouchAction();
    void TouchDeckReload();
    void TouchSortHand();

    Routine CoDebug();

private:
    ::GameManager* Shell() const;
    ::MainManager* Menu() const;
    // The director named by battleManager, or the running event's.
    Ref<BattleManager> Director() const;
    // The running event's director (the target buttons always act on it).
    Ref<BattleManager> LiveDirector() const;
    bool LockBattleButtons();
};

Ref<GameObject> MakeButtonManager();
