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
#include "engine/scene/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/records/ItemData.h"
#include "world/records/Event.h"

class AudioClip;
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

    // ---- item use on a party card (cutscenes/FukidashiManagerItemUse.cpp) ----
    std::shared_ptr<AudioClip> FOODSE, OTHERSE, SYRINGESE, SKILLSE, NGSE, HPSE, SPSE, SOULSE, ALTANATESE;
    Template HEALFX{"UseFX_HEAL"}, HEALSPFX{"UseFX_HEALSP"}, OTHERFX{"UseFX_OTHER"}, SKILLFX{"UseFX_SKILL"};
    Ref<GameObject> FX;  // the live effect of this balloon
    std::shared_ptr<AudioClip> AC, AC_FX;
    // Uses the item on the member of party card C (or only presents an effect already applied, with
    // USE_STATUSUP, a skill book or an ability), says so in the balloon and fades it out.
    Routine UseItem(std::string msg, ITEM::ItemData item, Ref<GameObject> C, bool uflg, bool USE_STATUSUP);
    Routine PlayEFFECT(Ref<GameObject> fx);
    Routine SEPlayUseItem(std::shared_ptr<AudioClip> a);
    Routine SEPlayUseItemFX(std::shared_ptr<AudioClip> a);
    // ---- end of item use ----

private:
    bool Japanese() const;
    Ref<CanvasGroup> Group();
    // A laid-out balloon near the screen's edge moves in, so that neither it nor its line's slide runs off.
    void KeepOnScreen(bool flip);
};
