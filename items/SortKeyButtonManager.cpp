#include "items/SortKeyButtonManager.h"

#include "items/rules/ListButtonCycle.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

namespace CSO {

void SortKeyButtonManager::Awake() {
    SORTKEY = ESORTKEY::GET;
    Change();
    GameManager = GameObject::Find(::GameManager::kObjectName);
}

void SortKeyButtonManager::Set(ESORTKEY sk) {
    SORTKEY = sk;
    Change();
}

void SortKeyButtonManager::Next() {
    if (Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager))
        gm->PlaySE(::GameManager::ESE::SELECT, 1, true);
    SORTKEY = NextSortKey(SORTKEY, EQUIP);
    Change();
}

void SortKeyButtonManager::Change() {
    const char* word = SortKeyWord(SORTKEY);
    if (!word || !Buttontext) return;
    Ref<::GameManager> gm = LongLived::Shell();
    Buttontext->text = LongLived::Word(gm, word);
}

}  // namespace CSO
