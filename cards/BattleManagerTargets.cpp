// The director's live target lists, the enemy target cursor and the selection counts.
#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "battle/TargetManager.h"
#include "cards/SPManager.h"
#include "cards/rules/TargetCycle.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "menu/ButtonEffectManager.h"

namespace {

// Null when the object is empty or carries no Status; the callers below test for that through
// Dead.
Ref<Status> StatusOf(const Ref<GameObject>& go) { return ComponentOf<Status>(go); }

// A missing status or a status without character data counts as dead, so after a false result both
// pointers may be used without another check.
bool Dead(const Ref<Status>& s) { return !s || !s->charaData || s->charaData->DEATH; }

// Dereferences charaData unchecked, so call it only after Dead has returned false. The noise
// scales the copied HATE alone: a stored 2 with noise 1.2 is listed as 2.4 while the status keeps
// 2.
TARGETLIST EntryOf(const Status& s, float hateNoise) {
    const auto& c = *s.charaData;
    TARGETLIST t;
    t.SEQ = c.PARTYSEQ;
    t.HP = c.HP;
    // The bonus HPX counts towards the full bar: HP 150 with MAXHP 180 and HPX 20 gives 150 / 200
    // = 0.75. A maximum of 0 or less yields 0 instead of a division by zero.
    const int max = c.MAXHP + c.HPX;
    t.HPper = max > 0 ? static_cast<float>(c.HP) / static_cast<float>(max) : 0.0f;
    t.HATE = s.HATE * hateNoise;
    return t;
}

}  // namespace

// Rebuilds both lists from nothing, so entries copied out earlier go stale. HP and HATE in them
// are snapshots; a later hit or heal shows only after the next call.
void BattleManager::UPDLiveSEQ() {
    LivePartySEQs.clear();
    LiveEnemySEQs.clear();
    for (const auto& go : BCHARs) {
        auto s = StatusOf(go);
        if (Dead(s)) continue;
        // Unlike the noise, this roll is written back to the status. It may land below 3 again,
        // and then the next call rolls anew. Only party members get this floor.
        if (s->HATE < 3) s->HATE = Random::Range(0.0f, 3.0f);
        LivePartySEQs.push_back(EntryOf(*s, Random::Range(0.8f, 1.2f)));
    }
    for (const auto& go : BCHARENEMYs) {
        auto s = StatusOf(go);
        if (Dead(s)) continue;
        auto t = EntryOf(*s, Random::Range(0.8f, 1.2f));
        t.POSX = go->transform()->localPosition.x;
        LiveEnemySEQs.push_back(t);
    }
    // Also true when the battle has no enemy objects at all, since the list is then empty too.
    RestartFLG = LiveEnemySEQs.empty();
}

Routine BattleManager::Aligment() {
    co_await Wait(1.0f);
    for (const auto& go : BCHARs) {
        auto s = StatusOf(go);
        // Tested after the second's wait, so a member who fell during it is left where it lies.
        if (Dead(s)) continue;
        // A quick commit may have sent the member off already: a move home would take over its dash, whose
        // end starts its cards, and the turn would wait for it for ever.
        if (auto a = go->GetComponent<ActionManager>(); a && !a->BACK_FLG) continue;
        Tween::LocalMove(go->transform(), s->charaData->BATTLEPOS, 0.1f);
    }
}

// The seat is range-checked after the wait, against the party as it stands then. An unknown seat
// or an empty status ends the routine without a charge.
Routine BattleManager::UseSP(int seq, int cost, float wait) {
    co_await Wait(wait);
    auto s = seq >= 0 && seq < static_cast<int>(BCHARs.size()) ? StatusOf(BCHARs[seq]) : Ref<Status>{};
    if (!s || !s->charaData) co_return;
    // Soul points never go below 0: a negative count would show and carry into later costs.
    s->charaData->SP = std::max(0, s->charaData->SP - cost);
    // The card holds its own copy of the number, so it has to be written each time the character's
    // SP changes.
    if (auto card = ComponentOf<BcUiManager>(s->BCUI)) card->SP = s->charaData->SP;
}

Routine BattleManager::HealSoulFX(Vector3 POS) {
    co_await NextFrame();
    if (!OP_FXFLG || !UTSUWASOUL) co_return;
    // The director's soul-heal effect, a child of the soul orb where the heal happened.
    Ref<GameObject> fx = Instantiate(Template("SoulHealFX"), UTSUWASOUL->transform());
    if (!fx) co_return;
    fx->transform()->SetPosition({POS.x - 10, POS.y + 10, 0});
    if (auto ps = fx->GetComponent<ParticleSystem>()) ps->Play();
}

Routine BattleManager::InitTarget() {
    co_await Wait(0.3f);
    std::vector<float> xs;
    std::vector<bool> dead;
    for (const auto& go : BCHARENEMYs) {
        // An empty slot still gets an entry, far to the left, so that positions in xs and dead
        // stay equal to positions in BCHARENEMYs and best can index it directly.
        xs.push_back(go ? go->transform()->localPosition.x : -1e9f);
        dead.push_back(Dead(StatusOf(go)));
    }
    const int best = RightmostLivingEnemy(xs, dead);
    if (best < 0 || CutSceneFLG) co_return;
    if (const Ref<GameObject>& enemy = BCHARENEMYs[static_cast<size_t>(best)])
        if (auto target = enemy->GetComponent<TargetManager>()) {
            // An enemy with a TargetManager does its own targeting and the routine ends there. The
            // lines below are the fallback, setting the cursor by hand for an enemy without one.
            target->Target();
            co_return;
        }
    CurrentTargetFlg = false;
    CurrentTargetSEQ = best;
    CTEnemySEQ = best;
    UpdateTarget();
}

namespace {

// Shared body of both touch handlers. Deaths are read afresh on each step instead of from
// LiveEnemySEQs, so an enemy killed since the last UPDLiveSEQ is skipped.
void StepTarget(BattleManager& bm, int step) {
    if (bm.WINFLG) return;
    bm.CurrentTargetFlg = false;
    std::vector<bool> dead;
    for (const auto& go : bm.BCHARENEMYs) dead.push_back(Dead(StatusOf(go)));
    auto next = StepLivingEnemy(bm.CTEnemySEQ, dead, step);
    if (!next) return;  // nobody alive: one full cycle and stop
    bm.CTEnemySEQ = *next;
    bm.CurrentTargetSEQ = *next;
    if (const Ref<GameObject>& enemy = bm.BCHARENEMYs[static_cast<size_t>(*next)])
        if (auto target = enemy->GetComponent<TargetManager>()) target->SetTarget(false);
    // The list holds PARTYSEQ values while next is a position in BCHARENEMYs, so the two have to
    // agree for the display to refresh. An enemy not yet in the live list moves the cursor without
    // a refresh.
    for (const auto& t : bm.LiveEnemySEQs)
        if (t.SEQ == *next) {
            bm.UpdateTarget();
            break;
        }
}

}  // namespace

// Both handlers move the cursor by a single living enemy, one with step +1 and the other with -1.
void BattleManager::TouchONE() { StepTarget(*this, +1); }
void BattleManager::TouchALL() { StepTarget(*this, -1); }

// Adds up SELECTED over living members that have a card; the dead add nothing, so they can't hold
// up the comparison in CheckActionFocus.
int BattleManager::GetSelectedSBCount() const {
    int n = 0;
    for (const auto& go : BCHARs) {
        auto s = StatusOf(go);
        auto card = s ? ComponentOf<BcUiManager>(s->BCUI) : Ref<BcUiManager>{};
        if (!Dead(s) && card) n += card->SELECTED;
    }
    return n;
}

int BattleManager::GetSelectSBCount() const {
    int n = 0;
    for (const auto& go : BCHARs) {
        auto s = StatusOf(go);
        auto card = s ? ComponentOf<BcUiManager>(s->BCUI) : Ref<BcUiManager>{};
        if (!Dead(s) && card) n += card->SELECT;
    }
    return n;
}

// The button glows when the two sums match: SELECTED 2 + 1 against SELECT 2 + 2 leaves it off, and
// one more selected card turns it on. Two sums of 0 match as well.
void BattleManager::CheckActionFocus() {
    const bool on = GetSelectedSBCount() == GetSelectSBCount();
    if (Ref<ButtonEffectManager> glow = ComponentOf<ButtonEffectManager>(BACTION)) glow->FOCUS(on);
}

int BattleManager::GetSBCount(const std::vector<Ref<GameObject>>& sbs) {
    int n = 0;
    for (const auto& go : sbs) {
        auto sp = ComponentOf<SPManager>(go);
        // END marks a card without a kind; such cards and empty slots are left out of the count.
        if (sp && sp->eSPID != ESPID::END) ++n;
    }
    return n;
}
