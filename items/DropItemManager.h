#pragma once
// The icon that pops up where an enemy falls, showing the rarity of the drop slot that fell; after a short
// random pause it squashes, drifts up and fades, then removes itself.
#include <memory>

#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

class DropItemManager : public Behaviour {
public:
    // Which of an enemy's four drop slots fell.
    enum class EDROPITEMRARE { N = 0, R = 1, SR = 2, UR = 3 };

    std::shared_ptr<Sprite> N, R, SR, UR;
    Ref<Image> image;
    Ref<CanvasGroup> group;

    void Start() override { DropFade(); }
    // Shows that rarity's picture; a value outside 0..3 keeps the picture the icon has.
    void SetItem(EDROPITEMRARE eDROPITEMRARE);
    void DropFade();
    void SelfDestruct();

private:
    Routine CoDropFade();
};

// The icon under `parent` at `at` (local); it starts fading by itself.
Ref<GameObject> MakeDropItem(Transform* parent, const Vector3& at);
