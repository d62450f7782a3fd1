// The wave's sync-rate factor, the info label's buff panels and the party's opening barks.
#include <string>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "battle/rules/SyncRateFactor.h"
#include "cutscenes/FukidashiManager.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/time/Wait.h"
#include "engine/ui/Text.h"

namespace {
// The holder may be an empty Ref, since callers test the returned component and not the holder
// they pass in.
template <class T>
Ref<T> Part(const Ref<GameObject>& holder) {
    return ComponentOf<T>(holder);
}

// Sums DP over the actors whose Status has a record and passes over the rest, so an empty list
// gives 0. DEATH isn't looked at: a fallen actor still on the list counts in full.
int TotalDP(const std::vector<Ref<GameObject>>& actors) {
    int total = 0;
    for (const auto& a : actors)
        if (auto s = Part<Status>(a); s && s->charaData) total += s->charaData->DP;
    return total;
}

// std::to_string writes six decimals, and the loop strips the zeros at the end: 1.5 goes from
// "1.500000" to "1.5".
std::string Number(float v) {
    std::string s = std::to_string(v);
    while (s.size() > 1 && s.back() == '0') s.pop_back();
    // A whole number has lost all its decimals by now, so 2 stands as "2." and still needs its
    // point dropped.
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}
}  // namespace

// Both totals must be fresh before SyncRateFactor runs, and they come from each record's DP, which
// CharaInitEnemy fills for enemies. Call this once the wave's actors are in BCHARs and
// BCHARENEMYs.
void BattleManager::SetDPAndRate() {
    DPTOTAL_PARTY = TotalDP(BCHARs);
    DPTOTAL_ENEMY = TotalDP(BCHARENEMYs);
    Debug::Log("DPTOTAL_ENEMY:" + std::to_string(DPTOTAL_ENEMY) + "/DPTOTAL_PARTY:" + std::to_string(DPTOTAL_PARTY));
    SyncRate r = SyncRateFactor(DPTOTAL_ENEMY, DPTOTAL_PARTY);
    DP_SYNCRATE = r.factor;
    Debug::Log(r.log);
    // DP_SYNCRATE_MAX only rises here: a lower or equal factor leaves it alone.
    if (DP_SYNCRATE_MAX < DP_SYNCRATE) {
        Debug::Log("DP_SYNCRATE_MAX 更新" + Number(DP_SYNCRATE));
        DP_SYNCRATE_MAX = DP_SYNCRATE;
    }
    Debug::Log("<EDP:" + std::to_string(DPTOTAL_ENEMY) + "/PDP:" + std::to_string(DPTOTAL_PARTY) +
               "/PER:" + Number(r.ratio) + "/SR:" + Number(DP_SYNCRATE) + ">");
}

// Party panels open on the card that Status points to through BCUI, enemy panels on the enemy's
// own ActionManager. Fallen actors get none, nor do party members without PARTYinFLG.
void BattleManager::EnterINFO() {
    for (const auto& a : BCHARs)
        if (auto s = Part<Status>(a); s && s->charaData && !s->charaData->DEATH && s->charaData->PARTYinFLG)
            if (auto card = Part<BcUiManager>(s->BCUI)) card->ShowBUFFDEBUFF();
    for (const auto& e : BCHARENEMYs)
        if (auto s = Part<Status>(e); s && s->charaData && !s->charaData->DEATH)
            if (auto actor = Part<ActionManager>(e)) actor->ShowBUFFDEBUFF();
}

void BattleManager::LeaveINFO() {
    for (const auto& a : BCHARs)
        if (auto s = Part<Status>(a); s && s->charaData && s->charaData->PARTYinFLG)
            if (auto card = Part<BcUiManager>(s->BCUI)) card->CloseBUFFDEBUFF();
    // Fallen enemies too: one that fell while the panels were open would otherwise keep its panel.
    for (const auto& e : BCHARENEMYs)
        if (auto actor = Part<ActionManager>(e)) actor->CloseBUFFDEBUFF();
}

namespace {
// A fresh balloon at its place over the actor, asked for the actor's line for the moment.
Ref<GameObject> Bark(BattleManager& bm, const Ref<GameObject>& actor, BattleManager::ETALKTIMING timing, float prob,
                     bool bossready) {
    Ref<GameObject> balloon = Instantiate(bm.FukidashiPrefab);
    if (!balloon) return {};
    balloon->transform()->SetParent(actor->transform(), false);
    balloon->transform()->localPosition = {-30, 110, 0};
    if (auto fm = balloon->GetComponent<FukidashiManager>())
        fm->BattleTalk(actor, timing, prob, CUT::ETALKFUKIDASHITYPE::NORMAL, bossready);
    return balloon;
}
}  // namespace

// Actors speak one after another, with a random gap of 0.1 to 0.5 seconds. BarkBalloon keeps just
// the latest balloon, as each bark overwrites it.
Routine BattleManager::TalkStartALL(ETALKTIMING eTALKTIMING, bool bossready) {
    float p = 0.8f;
    co_await Wait(0.5f);
    // BCHARs may change while the routine is suspended, so the loop goes by index and reads the
    // size again after each wait; a range-for could be left with dead iterators.
    for (size_t k = 0; k < BCHARs.size(); ++k) {
        Ref<GameObject> actor = BCHARs[k];
        if (!actor) continue;
        if (bossready) p = 0.6f;
        BarkBalloon = Bark(*this, actor, eTALKTIMING, p, bossready);
        co_await Wait(Random::Range(0.1f, 0.5f));
    }
}

// The last argument goes to Bark as its prob and delays nothing; the pause before the line is a
// fixed half second.
Routine BattleManager::TalkStart(Ref<GameObject> C, ETALKTIMING eTALKTIMING, float wait) {
    co_await Wait(0.5f);
    if (C) BarkBalloon = Bark(*this, C, eTALKTIMING, wait, false);
}
