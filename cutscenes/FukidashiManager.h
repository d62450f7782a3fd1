#pragma once
// One talk balloon: outline, fill, speaker name, line and a next marker on a canvas of its own. Every balloon
// is a fresh copy of the template, laid out once for its kind, shown once, then ended.
#include <map>
#include <memory>
#include <string>

#include "cutscenes/records/ETALKFUKIDASHITYPE.h"
#include "cutscenes/records/ETALKTIMING.h"
#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "world/records/Event.h"

class AudioSource;
class CanvasGroup;
class GameManager;
class Sprite;

class FukidashiManager : public Behaviour {
public:
    using ETYPE = CUT::ETALKFUKIDASHITYPE;
    using ETALKTIMING = CUT::ETALKTIMING;

    bool ReadyFLG = false;
    Ref<Text> Message;
    Ref<GameObject> CityManager;
    EV::Event EventData;
    Ref<AudioSource> audioSource;
    Ref<::GameManager> GameManager;
    Ref<Image> LINE;
    Ref<Image> BASE;
    Ref<Image> NEXT;
    Ref<GameObject> PANELNEXT;
    // Outline and fill sprite of each sized kind that has its own pair.
    std::map<ETYPE, std::shared_ptr<Sprite>> Fukidashi, FukidashiBASE;
    std::shared_ptr<Sprite> INFO, WEAPON, ARMMOR, ACCE, ITEM, HEAL, SHOP, ARTS, MISSION;
    Color FontColor = Color(1, 1, 1, 1);
    bool StayFLG = false;  // the balloon stays over the next tap
    Ref<Text> UiNAME;
    ETYPE curretType = ETYPE::NORMAL;
    float destructwait = 3;
    Ref<::Canvas> Canvas;  // the balloon's own canvas (sorting order set by each caller)

    void Awake() override;

    ETYPE CheckSize(const std::string& s, ETYPE type) const;
    void SetSprite(ETYPE type, bool FLIPFLG, bool objflg = false);
    Routine StartWaitTalk(std::string talkname, std::string talk, float wait, bool flip, bool next);
    // A battle bark on a balloon just placed over C: with chance `prob` one of C's lines for the moment,
    // in the player's language; invisible without one. Either way the balloon removes itself.
    void BattleTalk(Ref<GameObject> C, ETALKTIMING eTALKTIMING, float prob, ETYPE type, bool bossready);
    Routine StartTalk(std::string talk, float wait, float talkspan);
    void ObjTalk(std::string message, int prob, ETYPE type);
    Routine StartOBJ(std::string talk, float wait, std::string tarkName);
    Routine TypeText(Ref<Text> text, std::string msg, float wait);
    void Ready(std::string msg, EV::Event ev);
    void Execute(std::string msg);
    Routine SelfDestruct();
    // Fades the balloon out over `fade` s; the owner destroys it.
    Routine FadeAndSelfDestruct(float fade);

private:
    bool Japanese() const;
    Ref<CanvasGroup> Group();
    // A laid-out balloon near the screen's edge moves in, so that neither it nor its line's slide runs off.
    void KeepOnScreen(bool flip);
};
