/*
 * Two independent steps for a battle's end: one filters the character list in place, the other
 * strips a hand of its effects and then empties it.
 */
#include "battle/BattleEndCleanup.h"

#include "battle/Status.h"
#include "cards/SPManager.h"
#include "engine/ui/EventTrigger.h"

void RemoveEnemyRecords(std::vector<std::shared_ptr<CData>>& charaDatas) {
    // Going backwards, an erase shifts only records already visited. The test i-- > 0 also stops
    // correctly at index 0 and on an empty list, although size_t can't go negative. Null records
    // are removed as well.
    for (size_t i = charaDatas.size(); i-- > 0;)
        if (!charaDatas[i] || !charaDatas[i]->TARGETFLG)
            charaDatas.erase(charaDatas.begin() + static_cast<std::ptrdiff_t>(i));
}

void ClearHandAfterBattle(const Ref<GameObject>& actor, Status& s) {
    for (const Ref<GameObject>& card : s.SPPREFABs) {
        if (actor)
            if (auto trigger = actor->GetComponent<EventTrigger>()) trigger->SetEnabled(false);
        // An empty slot has already switched the actor's touches off above; only the effects are
        // skipped for it.
        if (!card) continue;
        if (Ref<SPManager> sp = card->GetComponent<SPManager>()) {
            if (sp->SPBUFFDEBUFFEffect) Destroy(sp->SPBUFFDEBUFFEffect);
            if (sp->ABILITY_BORN_SBFX) Destroy(sp->ABILITY_BORN_SBFX);
        }
    }
    s.SPPREFABs.clear();
}
