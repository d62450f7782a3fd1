#pragma once
// The action-name banner (templates "MessageWindow" for the party side, "MessageWindowE" for the enemy side):
// one banner per message. SetMessage fills it once (icons, the card's trait tags, the header of its kind) and
// opens it; it stays `wait` seconds, rises, fades and destroys itself, wait + 1 s after it was filled.
#include <memory>
#include <string>

#include "cutscenes/BannerOptions.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tweener.h"

class GameManager;
class Image;
class ParticleSystem;
class Sprite;
class Text;

class MessageManger : public Behaviour {
public:
    struct Message {  // SetMessage's arguments, with their defaults
        std::string msg;
        bool FLG = true;  // party side
        bool union_ = false;
        float wait = 0;
        bool abi = false, item = false;
        Ref<GameObject> sb;  // the card whose traits are tagged
        float Math = 1;      // no effect
        bool GET = false, MEMORY = false;
        int MEMORYCOUNT = 0;  // the soul-flow line
        bool LINK = false, info = false, up = false, mission = false;
        std::shared_ptr<Sprite> icon, iconsub, iconR, iconL;
    };

    Ref<::GameManager> GameManager;
    Ref<Image> opinfo;  // the header plate; its canvas group fades it in
    Ref<Text> text, linktext, texthitdata;
    Ref<Text> texthit, textLVdata;  // not used by the banner itself
    bool Closeflg = true;
    Ref<ParticleSystem> UnionEffect;
    Ref<GameObject> type1, type2;  // the tag plates, each with a canvas group
    Ref<Text> textType1, textType2;
    std::shared_ptr<Sprite> opinfo_short, opinfo_veryshort;
    Ref<Text> textMath;
    Ref<ParticleSystem> MemoryFX, LinkFX;
    Ref<Image> UiICON, UiICON_SUB, UiICON_R, UiICON_L;

    void Awake() override;
    void SetMessage(const Message& m);
    // The party banner's message for `msg` with the caller's options.
    static Message PartyMessage(const std::string& msg, const BannerOptions& o);
    Routine WinOpenTween(float wait, bool soulflow, bool union_, bool messageflg);
    Routine WinCloseTween();
    void Finish();
    // A newer banner dims this one: the opening fade stops where it is, so the dimming holds.
    void Dim(float alpha);
    // Nothing in the game starts these two.
    Routine Slow(float wait);
    Routine TypeText(Ref<Text> text, std::string msg, float wait);

private:
    Tweener openFade_;
};

// The banner template: the party side's dark plate with gold text, or the enemy side's red plate with white
// text, laid out so that SetMessage's relative moves end in place.
Ref<GameObject> MakeMessageWindow(const char* name, bool party);
