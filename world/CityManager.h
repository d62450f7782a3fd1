#pragma once
// The town screen manager on the object "CityManager". Declared so far: what an event's director uses (the
// running event's copy, the battle and town canvases, the town's wipe), the selected-event panel, the backdrop
// tint rule, the clock operations the cut scenes call and what the main menu asks of the town (logged until
// the town is built).
#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "shell/records/EFADETYPE.h"
#include "shell/records/ETIMECATEGORY.h"
#include "world/records/ADRESS.h"
#include "world/records/EFORCEEVENT.h"

class CityManager : public Behaviour {
public:
    Ref<GameObject> BPrefab;    // the current event's copy; empty when no event runs
    Ref<GameObject> EventData;  // carries the selected-event panel (EventManager)
    Template BattleManagerPrefab;  // the event template
    Ref<GameObject> canvas_b;      // the battle canvas the copy and the borrowed clock sit under
    Ref<GameObject> CityCanvas;    // the town canvas (with a canvas group)
    Template FadePrefab{"Fade"};

    // A wipe under the main menu's scene canvas; ends 0.2 s after it starts.
    Routine StartFade(EFADETYPE eFADETYPE, bool blackpanel, bool forceblack, float wait, bool blackandfade);

    // The tint of backdrop layer BGnumber: indoors its own colour; outdoors the shell's time-of-day colour for
    // the forced category, or the save record's when the step forces NO.
    Color GetColor(bool fieldflg, int BGnumber, Color defaultcolor, ETIMECATEGORY forcetimecategory);
    // Sets the time of day and the town tint for hour H.
    void UpdateEnv(int H, float wait);
    // Advances the game clock.
    void UpdateTime(int hour, int min, float wait, int defaultmin, bool dungeonflg);
    // ---- what the main menu asks of the town ----
    Ref<GameObject> UiREST;  // the rest button
    EV::ADRESS PrevAdress = EV::ADRESS::Unspecified;
    void Show(bool makeflg, bool selectseflg, bool directdungeon);
    void ForceEV(EV::EFORCEEVENT e);
    void LoadDungeonEV(int eventId, bool resume);
    void ReleaseEvent();
    void LeftAwayD(bool flg);
    Routine LeftAway(float wait, bool flg);
    void HideLeft();
};

Ref<GameObject> MakeCityManager();
