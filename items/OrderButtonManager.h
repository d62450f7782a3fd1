#pragma once
// The wide view's order button: ascending or descending, shown as "ASC" or "DESC" in every language.
#include "engine/scene/Behaviour.h"
#include "engine/ui/Text.h"

namespace CSO {
class OrderButtonManager : public Behaviour {
public:
    bool ASC = true;
    Ref<Text> Buttontext;
    Ref<GameObject> GameManager;

    void Awake() override;
    void Set(bool order);
    void Next();

private:
    void Change();
};
}  // namespace CSO
