#pragma once
// A category button: holds an item category and shows its English name. Nothing in the game taps it yet.
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "world/records/ECATEGORY.h"

namespace CSO {
class CategoryButtonManager : public Behaviour {
public:
    ECATEGORY CATEGORY = ECATEGORY::WEAPON;
    Ref<Text> Buttontext;

    void Awake() override;
    void Set(ECATEGORY cate);
    void Next();

private:
    void Change();
};
}  // namespace CSO
