#pragma once
// The town screen manager on the object "CityManager". Declared so far: what an event's director uses (the
// running event's copy, the battle and town canvases, the town's wipe) and the selected-event panel.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "shell/records/EFADETYPE.h"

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
};

Ref<GameObject> MakeCityManager();
