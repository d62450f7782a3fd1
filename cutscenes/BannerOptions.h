#pragma once
// A party banner's optional arguments, with their defaults: what the director's and the item screens'
// ShowMessage pass on to the banner (MessageManger::PartyMessage).
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

class Sprite;

struct BannerOptions {
    bool union_ = false;
    float wait = 0;
    bool abi = false, item = false;
    Ref<GameObject> sb;
    bool GET = false, MEMORY = false;
    int MEMORYCOUNT = 0;
    bool link = false, info = false, up = false, mission = false;
    std::shared_ptr<Sprite> icon, iconsub, iconR, iconL;
};
