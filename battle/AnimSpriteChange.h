#pragma once
// Swaps the current animation frame for the same-numbered frame of another sprite family, after every
// frame's animation step (one shared animation drawn with another family's frames).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

class Sprite;
class SpriteRenderer;

struct ReplaceInfo {
    std::string fromName, toName;
};

class AnimSpriteChange : public Behaviour {
public:
    std::string spriteResourcePath;
    std::vector<ReplaceInfo> replaceInfo;
    Ref<SpriteRenderer> sr;
    std::vector<std::shared_ptr<Sprite>> resSprArr;
    std::map<std::string, std::string> repDic;

    void Awake() override { prepare(); }
    void LateUpdate() override { sprChange(); }
    void prepare();
    void sprChange();
};
