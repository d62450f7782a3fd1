// The countdown ranks: every living actor's readiness countdown renewed from its speed rank.
#include "battle/BattleManager.h"
#include "battle/BattleManagerTurnShared.h"
#include "battle/CharaManager.h"
#include "battle/rules/CountdownRanks.h"
#include "engine/core/Random.h"
#include "engine/ui/Slider.h"
#include "shell/SoulData.h"

using namespace battle_turn;

namespace {
// Adds an entry for each object, even a missing or dead one, so that positions in the result match
// positions in the side's vector. UpdateCOUNTDOWNMAX relies on this when it indexes BCHARs or
// BCHARENEMYs with c.index; filtering here would give countdowns to the wrong actors.
std::vector<RankedActor> Ranked(const std::vector<Ref<GameObject>>& side) {
    std::vector<RankedActor> out;
    for (const auto& go : side) {
        RankedActor r;
        auto s = StatusOf(go);
        if (s && s->charaData) {
            r.PARTYSEQ = s->charaData->PARTYSEQ;
            r.SPD = static_cast<float>(s->charaData->SPD);
            r.inParty = s->charaData->PARTYinFLG;
            r.BREAKTURN = s->BREAKTURN;
        }
        r.alive = !Dead(s);
        out.push_back(r);
    }
    return out;
}
}  // namespace

void BattleManager::UpdateCOUNTDOWNMAX() {
    Ref<::CharaManager> chara = Part<::CharaManager>(CharaManager);
    Ref<SoulData> record = chara && !chara->soulDatas.empty() ? chara->GetSoulData() : Part<SoulData>(ItemManager);
    // NORMAL mode leaves the countdowns untouched, and so does a missing record.
    if (!record || record->BATTLEMODE == EBATTLEMODE::NORMAL) return;
    for (const CountdownAssignment& c : CountdownRanks(Ranked(BCHARs), Ranked(BCHARENEMYs), Random::Source())) {
        auto a = ActorOf((c.party ? BCHARs : BCHARENEMYs)[c.index]);
        if (!a) continue;
        a->COUNTDOWNMAX = c.COUNTDOWNMAX;
        // The slider restarts from 0 whenever its maximum changes, so progress shown against the
        // old countdown is not carried over.
        if (a->UiAutoActionSlider) {
            a->UiAutoActionSlider->SetMaxValue(c.COUNTDOWNMAX);
            a->UiAutoActionSlider->SetValue(0);
        }
    }
}
