#pragma once
// The action-name banner (template "MessageWindow" / "MessageWindowE"). Only what the director needs to show
// a banner is built so far: the text; the icons, the tags, the header kinds and the opening and closing
// tweens come with the banner itself.
#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"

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
        Ref<GameObject> sb;
        float Math = 1;
        bool GET = false, MEMORY = false;
        int MEMORYCOUNT = 0;
        bool LINK = false, info = false, up = false, mission = false;
        std::shared_ptr<Sprite> icon, iconsub, iconR, iconL;
    };
    static constexpr float kShownSeconds = 1.6f;

    Ref<Text> TEXT;
    void SetMessage(const Message& m);
};
