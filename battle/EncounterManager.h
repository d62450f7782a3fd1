#pragma once
// The banner shown at the start of every wave and the battle's result panel, one component on the director's
// `Encounter` object. The result panel shows money, soul fragments, the drops (those the party could not
// carry marked) and one sync-rate row per party member wearing a soul driver; a tap on the director's
// `ResulButton` ends the battle.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "items/records/DROPITEM.h"

class EncounterManager : public Behaviour {
public:
    static constexpr const char* kObjectName = "Encounter";

    Ref<GameObject> WavePanel, AdventPanel, BossAddventPanel;
    Ref<Text> Wave, WaveAll;
    Ref<GameObject> EncounterEFFECT, EncounterEFFECTLASTWAVE;
    AudioClipPtr FadeSE;
    Ref<AudioSource> audioSource;

    Ref<GameObject> ResultPanel, ResultBG;
    Ref<Text> DROP_YEN_Data, DROP_SF_Data, DROP_Item;
    Ref<GameObject> DROP_Items_Title_Panel, DROP_Items_Panel;
    Template ItemUseButtonprefab, ItemEquipButtonprefab;
    Ref<GameObject> DROP_Item_Button;
    std::vector<Ref<GameObject>> ITEMs;
    Ref<GameObject> UiSOULDRIVER;
    Template UiSYNCRATRESULTPrefab;
    Ref<GameObject> BattleManager, MainManager;

    void Awake() override;

    // The wave banner for wave w of wall; the last wave adds the boss panel.
    void ShowEncounter(int w, int wall);
    Routine FadeEncounter();
    Routine FadeEncounterLastWave();
    void PlayFadeSE();

    // Fills and places the result panel; `overindex` lists the drops that were not given.
    void ShowResult(int yen, int exp, int sf, std::vector<ITEM::DROPITEM> items, std::vector<int> overindex);
    // Shows the director's result button after `wait` seconds.
    Routine WaitInteractable(float wait);
    // The result button's handler: clears the panel and ends the battle.
    void TouchResult();
};

// Where the panel rests off screen between battles, and where it shows.
namespace EncounterLayout {
inline constexpr float kResultShownY = -426.8f;
}

// The banner and result panel under the battle canvas, off screen until used.
Ref<GameObject> MakeEncounterManager(Transform* parent);
// The director's full-screen result button, hidden until the panel may be tapped; it calls TouchResult on
// `encounter`.
Ref<GameObject> MakeResultButton(Transform* parent, Ref<EncounterManager> encounter);
