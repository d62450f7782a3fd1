#pragma once
// The town screen manager on the object "CityManager": what an event's director uses (the running event's copy,
// the battle and town canvases, the town's wipe), the selected-event panel, and the game clock with rest and the
// quick heal.
#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "shell/records/EFADETYPE.h"
#include "shell/records/ETIMECATEGORY.h"
#include "world/records/ADRESS.h"
#include "world/records/EFORCEEVENT.h"

class Text;
class AudioSource;

class CityManager : public Behaviour {
public:
    Ref<GameObject> BPrefab;       // the current event's copy; empty when no event runs
    Ref<GameObject> EventData;     // carries the selected-event panel (EventManager)
    Template BattleManagerPrefab;  // the event template
    Ref<GameObject> canvas_b;      // the battle canvas the copy and the borrowed clock sit under
    Ref<GameObject> CityCanvas;    // the town canvas (with a canvas group)
    Template FadePrefab{"Fade"};

    // Shows the town: rebuilds the map when asked, the rest button by its cut, the menu's clock.
    // Forced events, dungeon resume, leaving and releasing the screen are logged until the town map is built.
    void Show(bool makeflg, bool selectseflg, bool directdungeon);
    void MakeEvent(bool selectseflg);
    EV::ADRESS PrevAdress = EV::ADRESS::Unspecified;
    void ForceEV(EV::EFORCEEVENT e);
    void LoadDungeonEV(int eventId, bool resume);
    void ReleaseEvent();
    void LeftAwayD(bool flg);
    Routine LeftAway(float wait, bool flg);
    void HideLeft();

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

    // A wipe under the main menu's scene canvas; ends 0.2 s after it starts.
    Routine StartFade(EFADETYPE eFADETYPE, bool blackpanel, bool forceblack, float wait, bool blackandfade);

private:
    void PlayHealSound();
};

Ref<GameObject> MakeCityManager();
