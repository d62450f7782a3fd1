#pragma once
// The wide view's sort-key button: holds the key and shows it ("NEW" or "GRADE" in the player's language).
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"
#include "shell/records/ESORTKEY.h"

namespace CSO {
class SortKeyButtonManager : public Behaviour {
public:
    ESORTKEY SORTKEY = ESORTKEY::GET;
    Ref<Text> Buttontext;
    bool EQUIP = false;  // a button of the equipment lists
    Ref<GameObject> GameManager;

    void Awake() override;
    void Set(ESORTKEY sk);
    void Next();

private:
    void Change();
};
}  // namespace CSO
