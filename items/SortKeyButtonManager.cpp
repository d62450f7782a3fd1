/*
 * Switches the sort key of a list button and redraws its label. Awake, Set and Next store a key
 * first and then call Change, which turns it into a word.
 */
#include "items/SortKeyButtonManager.h"

#include "items/rules/ListButtonCycle.h"
#include "shell/GameManager.h"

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
    // Looked up afresh because Awake calls Change before it fills the GameManager field.
    Ref<GameObject> holder = GameObject::Find(::GameManager::kObjectName);
    Ref<::GameManager> gm = ComponentOf<::GameManager>(holder);
    Buttontext->text = gm ? gm->ConvT_WORD(word) : std::string(word);
}

}  // namespace CSO
