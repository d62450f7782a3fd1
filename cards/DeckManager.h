#pragma once
// The deck widget under a party member's battle card: the soul-driver picture, the pile counter and the HP
// price of a reload. Touching it with an empty pile buys a reload (the first touch of a save shows the reload
// tutorial page instead).
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"

class AudioSource;
class Sprite;
class Text;

class DeckManager : public Behaviour {
public:
    Ref<GameObject> battleManager;
    int SEQ = 0;  // the member's party position, written by its battle card
    Ref<GameObject> ef;
    Template DECK_RELOAD_effect, DRAW_PLUS_effect, DRAW_MINUS_effect;
    Ref<AudioSource> audioSource;
    AudioClipPtr DECK_DRAW_Clip, DECK_RELOAD_Clip, SeNoSP, DECK_ADD_Clip;
    Template DECK_ADDITEM_effect;
    Ref<GameObject> UiDRIVERICON;
    Ref<Text> UiRELOADTEXT;

    // Finds the director, takes the widget's audio source and writes the price label.
    void Awake() override;

    void TouchDeck();
    void TouchDeckTR();
    void Reload();
    void AddItem();
    void PanelMessagePOPLAP(std::string msg, Color colour, float y);
    Routine PanelMessagePOP(std::string message, Color colour, float y);
    void SetDriverICON(std::shared_ptr<Sprite> icon);
    void PlayDrawPlus();
    void PlayDrawMinus();
    void SEPlayReloadPanel();
    void SEPlayDeckAdd();
    void SEPlayDrawPanel();
    void SEPlayNoSP();
    Routine DeckTouchWait();

private:
    void PlayClip(const AudioClipPtr& clip);
    void SpawnUnderDirector(const Template& t);
    void SpawnOnWidget(const Template& t);
};

// The deck widget "UiDECK", a 320 x 28 strip of the battle card: a button with the driver icon at its left and
// the price label at its right (the card puts its pile counter over the strip).
Ref<GameObject> MakeDeckManager(Transform* parent = nullptr);
