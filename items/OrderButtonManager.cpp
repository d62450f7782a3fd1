/*
 * Holds the sort direction and keeps the button's label matching it: Awake, Set and Next each
 * change ASC first and then redraw through Change.
 */
#include "items/OrderButtonManager.h"

#include "shell/GameManager.h"

namespace CSO {

void OrderButtonManager::Awake() {
    ASC = true;
    Change();
    GameManager = GameObject::Find(::GameManager::kObjectName);
}

void OrderButtonManager::Set(bool order) {
    ASC = order;
    Change();
}

void OrderButtonManager::Next() {
    if (Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager))
        gm->PlaySE(::GameManager::ESE::SELECT, 1, true);
    // Flipped before the redraw, so the label shows the new order.
    ASC = !ASC;
    Change();
}

void OrderButtonManager::Change() {
    if (Buttontext) Buttontext->text = ASC ? "ASC" : "DESC";
}

}  // namespace CSO
