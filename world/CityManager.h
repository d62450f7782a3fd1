#pragma once
// The town screen manager on the object "CityManager": the map of the district the party is in, with its event
// icons and list, the two-tap selection, running the confirmed event by its type (treasure, a district move, a
// town battle or a story scene handed to a new director), leaving and showing the screen, and the game clock
// with rest and the quick heal.
//   CityManager.cpp       showing and leaving, the wipe, the clock, rest and the quick heal
//   CityManagerMap.cpp    building the map, selecting, centring, next and previous
//   CityManagerRun.cpp    running events and their hand-overs, forced events
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "shell/records/EFADETYPE.h"
#include "shell/records/ETIMECATEGORY.h"
#include "world/records/ADRESS.h"
#include "world/records/EFORCEEVENT.h"
#include "world/records/Event.h"

class Text;
class Image;
class AudioSource;
class ScrollRect;

class CityManager : public Behaviour {
public:
    static constexpr const char* kObjectName = "CityManager";
    // ---- hubs, found by name when created ----
    Ref<GameObject> MainManager, CharaManager, GameManager, ItemManager;

    // ---- the event's director ----
    Ref<GameObject> BPrefab;       // the current event's copy; empty when no event runs
    Template BattleManagerPrefab;  // the event template
    Ref<GameObject> canvas_b;      // the battle canvas the copy and the borrowed clock sit under

    // ---- the screen ----
    Ref<GameObject> CityCanvas;  // the town canvas (with a canvas group)
    Ref<GameObject> CityPanel;   // the town panel that moves away while the screen is left
    Ref<GameObject> cityTile;    // parent of the treasure effect
    Ref<GameObject> EventData;   // carries the selected-event panel (EventManager)
    Template Event_Ex{"Event_Ex"}, Event_Qes{"Event_Qes"}, Event_Enemy{"Event_Enemy"}, Event_Item{"Event_Item"};
    Template Event_Move_R{"Event_Move_R"}, Event_Move_L{"Event_Move_L"}, Event_Move_U{"Event_Move_U"},
        Event_Move_D{"Event_Move_D"}, Event_Heal{"Event_Heal"}, Event_Heat{"Event_Heat"}, Event_Shop{"Event_Shop"};
    Template Event_Item_get{"Event_Item_get"};
    Ref<GameObject> Event_EXE_EFFECT;  // the treasure effect of the last run
    int EventCount = 0;
    std::vector<Ref<GameObject>> EventIconPrefabs;  // left to right once built
    Template EventSelectPrefab{"EventSelect"};
    Ref<GameObject> SelectFX;       // the live selection marker
    std::vector<EV::Event> Events;  // the current district's events
    AudioClipPtr selectSE, SE_ITEM_N, SE_ENEMY_N, SE_GO_MOVE;
    int OLDEVID = 0;          // the event of the last first tap; 0 after a second tap
    bool ExeFLG = false;      // an event is running: no other may be asked for
    bool MapMoveFLG = false;  // the map is panning to the selected icon
    Ref<Text> ContentDetail;
    Ref<GameObject> MAP;                // the current district's map
    std::vector<Ref<GameObject>> MAPs;  // every district's map (MapManager)
    std::string MapName;
    EV::ADRESS PrevAdress = EV::ADRESS::Unspecified;  // the district before the last move
    int PrevEventID = 0;
    int DefaultEventID = 0;
    std::vector<std::shared_ptr<Sprite>> BGBs, BGFs;  // the district's backdrops for town battles
    Template FadePrefab{"Fade"};
    Ref<ScrollRect> EventMenuScrollView;
    Ref<GameObject> EventMenuScrollContent;
    Template SelectableEventUIPrefab{"SelectableEventUI"};
    std::vector<Ref<GameObject>> SelectableEventUIs;  // in authored order
    Ref<Text> SELECTEVENTTEXT;                        // the district caption
    Ref<GameObject> CityMASK;
    Ref<Image> UiEVENTIMAGE_A, UiEVENTIMAGE_B, UiEVENTIMAGE_C, UiEVENTIMAGE_D, UiEVENTIMAGE_E_L, UiEVENTIMAGE_E_R;
    Ref<GameObject> UiICONPANEL;
    Vector3 MAPposBK{0, 0, 0};               // the map's resting place
    std::vector<Ref<GameObject>> MapCovers;  // the buttons and captions laid over the map's view
    float PrevWait = 0;

    void Awake() override;

    // ---- showing and leaving ----
    // Shows the town: rebuilds the map when asked, the rest button by its cut, the menu's clock.
    void Show(bool makeflg, bool selectseflg, bool directdungeon);
    Routine LeftAway(float wait, bool storageflg);
    void LeftAwayD(bool storageflg);
    void HideLeft();
    void ReleaseEvent();
    void InitInfo();
    void UpdateInfo(float wait = 0);
    // A wipe under the main menu's scene canvas; ends 0.2 s after it starts.
    Routine StartFade(EFADETYPE eFADETYPE, bool blackpanel, bool forceblack, float wait, bool blackandfade);

    // ---- the map ----
    void MakeEvent(bool selectseflg);
    void SelectEvent(const EV::Event& ev);
    Routine CoMoveMap(float x, float y, EV::Event ev);
    // Where the map rests with `ev` selected, so that every icon it can show stays clear of the view's edges.
    Vector3 PanFor(const EV::Event& ev) const;
    // Turns the marker's caption to the side of the selected icon where it covers nothing.
    void PlaceCaption(const EV::Event& ev);
    Routine CoSelect(Ref<GameObject> icon, bool selectseflg);
    void SetEventPanel(const EV::Event& ev, Ref<GameObject> icon);
    void SetNextEvent(const EV::Event& ev);
    void SetPrevEvent(const EV::Event& ev);
    // The verb of the event's action; locks the town's input for a moment.
    std::string OpenEvent(const EV::Event& ev);
    void SEPlaySelect();
    void ClearContentDetail();
    Routine TypeText(Ref<Text> text, std::string msg, float wait);
    void UpdateCollapse();
    void AddEventPanel() {}
    void AddLog(const std::string& log, bool NotEnter);

    // ---- running events ----
    // Asks whether to go to the event; ignored while one runs.
    void ExeEvent(const EV::Event& ev);
    void Exe(const EV::Event& ev, bool LOADDUNGEON);
    Routine WaitEvent(float wait);
    Routine WaitExe(float wait);
    Routine WaitExeNoB(float wait);
    Routine GET_ITEM(EV::Event ev);
    Routine GO_MOVE(EV::Event ev);
    Routine PlayStepSE();
    Routine Encounter();
    Routine CutScene(bool force, int eventid);
    void ForceEV(EV::EFORCEEVENT ef);
    void LoadDungeonEV(int evid, bool loaddungeon);

    // ---- the clock ----
    Color EnvColor = Color::white();  // the time-of-day tint of town battles and outdoor backdrops
    Ref<Text> txtDAY, txtTIME_H, txtTIME_M, txtADRRES;
    Ref<GameObject> UiREST;  // the rest button, shown once the town's rest is open
    AudioClipPtr healSE;
    Ref<AudioSource> audioSource;

    // Advances the clock: minutes in steps of `defaultmin`, then hours one by one, `wait` seconds a step.
    void UpdateTime(int hour, int min, float wait, int defaultmin, bool dungeonflg);
    Routine UpdateTimeC(int hour, int min, float wait, int defaultmin, bool dungeonflg);
    // Sets the save record's time of day and EnvColor for hour H.
    void UpdateEnv(int H, float wait);
    Routine FadeEnvColor(Color color, float wait);
    // An outdoor backdrop layer's (1 front .. 5 sky) tint in the current or the given time of day.
    Color GetColor(bool fieldflg, int BGnumber, Color defaultcolor, ETIMECATEGORY forcetimecategory) const;
    void UpdateDateTime();
    // The rest button: asks how many hours to rest, suggesting enough for the most worn member.
    void TouchBreak();
    Routine HEAL(int hour, float healrate);
    void QuickHEAL();

private:
    std::string ShownMapName() const;  // MapName in the player's language
    void PlayHealSound();
    void PlayOnTown(const AudioClipPtr& clip);
    void HideScreen(bool storageflg);
    int IconIndexOf(int eventId) const;
    void MakeDirector();
    void RunTreasure(const EV::Event& ev, bool loaddungeon);
    void RunBattle(const EV::Event& ev, bool loaddungeon);
    void RunMove(const EV::Event& ev, bool loaddungeon);
    void RunShop(const EV::Event& ev, bool loaddungeon);
    void RunCutScene(const EV::Event& ev, bool loaddungeon);
    void RunForcedCutScene(const EV::Event& ev, bool loaddungeon);
};

Ref<GameObject> MakeCityManager();
