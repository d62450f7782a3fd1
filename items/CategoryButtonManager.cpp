/*
 * Awake, Set and Next store a category and redraw through Change, which keeps the old label if the
 * category has no word or no text is linked.
 */
#include "items/CategoryButtonManager.h"

#include "items/rules/ListButtonCycle.h"

namespace CSO {

void CategoryButtonManager::Awake() {
    CATEGORY = ECATEGORY::WEAPON;
    Change();
}

void CategoryButtonManager::Set(ECATEGORY cate) {
    CATEGORY = cate;
    Change();
}

void CategoryButtonManager::Next() {
    CATEGORY = NextCategory(CATEGORY);
    Change();
}

void CategoryButtonManager::Change() {
    if (const char* word = CategoryWord(CATEGORY); word && Buttontext) Buttontext->text = word;
}

}  // namespace CSO
