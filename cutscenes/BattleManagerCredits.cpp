// The director's credit rolls.
#include "battle/BattleManager.h"
#include "cutscenes/CreditManager.h"
#include "engine/time/Wait.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

namespace {

enum class Roll { Opening, Ending };

// A caption of the roll where the step puts it; in battle it sits lower, over the battle screen.
Ref<CreditManager> NewCaption(BattleManager& bm, const CUT::Behavior& b, Vector3& at, bool& inBattle) {
    Ref<MainManager> menu = LongLived::Menu();
    inBattle = menu && menu->STATE == MENU::ESTATE::BATTLE;
    at = inBattle ? Vector3(b.DIRECTPOS.x, b.DIRECTPOS.y - 280, 0) : b.DIRECTPOS;
    Ref<GameObject> caption = Instantiate(bm.CreditPrefab, bm.transform());
    // Without a caption the roll still goes on: RollCredits passes over the empty reference but
    // keeps its waits.
    if (!caption) return {};
    // RollCredits clears the captions by this tag once the roll is over.
    caption->tag = "credit";
    caption->transform()->localPosition = at;
    return caption->GetComponent<CreditManager>();
}

// The step is taken by value so that its scripts stay valid while the coroutine is suspended
// between captions.
Routine RollCredits(Ref<BattleManager> bm, CUT::Behavior b, Roll roll) {
    co_await Wait(b.DURATION_SUB + 1);
    for (const CUT::TextScript& s : b.SCRIPTS) {
        while (bm && !bm->CreditFLG) co_await Wait(1);
        // The director may have gone during a wait, so it is tested again before NewCaption
        // dereferences it.
        if (!bm) co_return;
        Vector3 at;
        bool inBattle = false;
        // Place and battle state are worked out anew for each caption, so a battle that begins
        // during the roll moves the later ones.
        Ref<CreditManager> caption = NewCaption(*bm, b, at, inBattle);
        // Captions read in the player's language; a name without a word row stands as written.
        Ref<GameManager> gm = LongLived::Shell();
        const std::string text = LongLived::Word(gm, s.text);
        if (roll == Roll::Opening) {
            if (caption) caption->Show(LongLived::Word(gm, s.title), text, s.wait, true, {at.x + 40, at.y, 0});
            // The opening keeps one pace for the whole step: with DURATION 3 there are 4 s between
            // captions, whatever their own wait.
            co_await Wait(b.DURATION + 1);
        } else {
            const float drift = inBattle ? 40.0f : 90.0f;
            if (caption) caption->ShowEnd(LongLived::Word(gm, s.title), text, s.wait, true, {at.x + drift, at.y, 0});
            // The ending is paced by the caption itself: a wait of 5 holds the next one back for 6
            // s.
            co_await Wait(s.wait + 1);
        }
    }
    if (bm) bm->ClearTagObject("credit");
}

}  // namespace

Routine BattleManager::ShowCredit(CUT::Behavior b) {
    co_await RollCredits(Ref<BattleManager>(this), std::move(b), Roll::Opening);
}

Routine BattleManager::ShowEndCredit(CUT::Behavior b) {
    co_await RollCredits(Ref<BattleManager>(this), std::move(b), Roll::Ending);
}
