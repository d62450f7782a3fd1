// A town battle of a new game played headless from its first turn to its result, as fast as the machine
// allows: every member plays its first damage card at the enemies each turn and the actors act out their turn in
// the committed order. Reported: the battle's game time over its wall time (goal: above 500) and the
// busiest frame's update against the 16.7 ms budget (goal: under 5 %). Until the turn loop and the hit
// frames are in the game, the benchmark starts each actor itself and resolves the members' hit frames with a
// stand-in that calls the damage formula.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "actions/ActionManager.h"
#include "app/Driver.h"
#include "app/Game.h"
#include "app/ScriptHooks.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/CharaManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "bench/BenchBudget.h"
#include "cards/SPManager.h"
#include "engine/anim/AnimationEventReceiver.h"
#include "engine/core/Debug.h"
#include "engine/scene/GameObject.h"
#include "items/ItemManager.h"
#include "shell/SoulData.h"

namespace {

// The members' hit frames: each Event_Effect of a card animation resolves one hit on the card's target.
class StandInHits : public Behaviour, public AnimationEventReceiver {
public:
    void Awake() override {
        OnAnimationEvent("Event_Effect", [this] { Hit(); });
    }
    void Hit() {
        auto am = GetComponent<ActionManager>();
        auto sp = am && am->SPact ? am->SPact->GetComponent<SPManager>() : Ref<SPManager>{};
        if (!sp || sp->Data.TotalHit == am->coshit) return;
        am->BKTURN = sp->Data.TURN;
        if (am->KIND == KIND::DMG || am->KIND == KIND::DMG_DEBUFF) {
            ++am->hit;
            ++am->coshit;
        }
        std::string wr, debuff;
        int type = static_cast<int>(am->DAMAGETYPE);
        am->CalcDamage(am->FxFLG, am->FxSEQ, wr, debuff, type);
    }
};

struct TownBattle {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "sv-bench-battle";
    std::unique_ptr<Game> game;
    std::unique_ptr<Driver> play;
    Ref<BattleManager> bm;
    std::string error;
    double gameSeconds = 0, wallSeconds = 0, busiest = 0;
    int turns = 0;

    bool Start() {
        AppOptions options;
        options.headless = true;
        options.saveDir = (dir / "saves").string();
        game = std::make_unique<Game>(options);
        if (!game->Boot(error)) return false;
        play = std::make_unique<Driver>(*game);
        if (!play->RunUntil([] { return GameObject::Exists("GameManager"); }, 3)) return Fail("no game scene");
        Ref<GameObject> items = GameObject::Find("ItemManager");
        auto factory = items->GetComponent<ItemManager>();
        auto charas = GameObject::Find("CharaManager")->GetComponent<CharaManager>();
        charas->MakeChara();
        charas->MakeInitItem();
        factory->MakeDefaultEquip(charas->charaDatas);
        items->GetComponent<SoulData>()->ITEM_INIT = true;
        charas->MakeDeck(true);
        if (!ScriptHooks::Run("town-event", error)) return false;
        play->RunSeconds(3.5f);
        Ref<GameObject> d = GameObject::Find(BattleManager::kObjectName);
        bm = d ? d->GetComponent<BattleManager>() : Ref<BattleManager>{};
        if (!bm || bm->BCHARs.empty() || bm->BCHARENEMYs.empty()) return Fail("no battle");
        // A new game's member deals a few points a hit; a trained one ends the battle in a handful of turns.
        for (const auto& m : bm->BCHARs) {
            m->AddComponent<StandInHits>();
            if (auto s = m->GetComponent<Status>()) s->charaData->ATK += 300, s->charaData->PSY += 300;
        }
        return true;
    }
    bool Fail(std::string why) {
        error = std::move(why);
        return false;
    }
    void Frame() {
        const auto t0 = std::chrono::steady_clock::now();
        game->Frame();
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        busiest = std::max(busiest, s);
        wallSeconds += s;
        gameSeconds += 1.0 / 60.0;
    }
    bool EnemyLives() {
        bm->UPDLiveSEQ();
        return !bm->LiveEnemySEQs.empty();
    }
    // One turn: the first damage card of each member at its first target, the commit, the actors in order.
    bool Turn() {
        for (size_t i = 0; i < bm->BCHARs.size(); ++i) {
            auto s = bm->BCHARs[i]->GetComponent<Status>();
            if (!s || s->charaData->DEATH) continue;
            s->SELECTED = 0;
            if (auto ui = s->BCUI->GetComponent<BcUiManager>()) {
                ui->SELECT = std::max(ui->SELECT, 1);
                ui->SELECTED = 0;
            }
            for (bool anyKind : {false, true}) {
                for (const auto& c : s->SPPREFABs) {
                    auto sp = c->GetComponent<SPManager>();
                    if (!sp || sp->eSPID == ESPID::END || sp->blnUsed || sp->blnSelect || sp->GURD_FLG) continue;
                    if (!anyKind && sp->Data.KIND != KIND::DMG && sp->Data.KIND != KIND::DMG_DEBUFF) continue;
                    sp->TouchSoulPanel();
                    if (sp->blnSelect) break;
                }
                if (s->SELECTED > 0) break;
            }
        }
        bm->ActionStart();
        int started = 0;
        for (int f = 0; f < 60 * 60 && bm->TurnEndCharCount < bm->AllCharCount; ++f) {
            if (bm->StartActionFlg && bm->TurnEndCharCount == started &&
                started < static_cast<int>(bm->Action.size())) {
                bm->StartActionFlg = false;
                auto actor = bm->Action[started++];
                auto s = actor->GetComponent<Status>();
                auto am = actor->GetComponent<ActionManager>();
                if (!s || !am || s->charaData->DEATH || !EnemyLives()) {
                    bm->TurnEndCharCount += 1;
                    bm->StartActionFlg = true;
                } else if (s->charaData->TARGETFLG) {
                    am->Go();
                } else {
                    am->GoE();
                }
            }
            Frame();
        }
        for (int f = 0; f < 60; ++f) Frame();  // the last actor gets home
        // The turn's end, as the director does it.
        for (const auto& list : {bm->BCHARs, bm->BCHARENEMYs})
            for (const auto& a : list)
                if (auto am = a->GetComponent<ActionManager>()) {
                    am->SP.clear();
                    am->ResetAddFLG();
                    am->BACK_FLG = true;
                }
        bm->UseHandClear(true);
        // An empty pile is dealt again from the deck (the paid reload asks the player).
        for (const auto& m : bm->BCHARs)
            if (auto s = m->GetComponent<Status>(); s && s->TMPDECKs.empty()) s->TMPDECKs = s->charaData->DECKs;
        bm->DeckReloadEnemy();
        bm->ReciveHand();
        bm->ReciveEnemyHand();
        bm->TurnEndCharCount = 0;
        for (int f = 0; f < 90; ++f) Frame();
        ++turns;
        return EnemyLives();
    }
    ~TownBattle() {
        play.reset();
        game.reset();
        std::filesystem::remove_all(dir);
    }
};

void BM_TownBattleToItsResult(benchmark::State& state) {
    Debug::SetEcho(false);
    TownBattle battle;
    if (!battle.Start()) {
        state.SkipWithError(battle.error.c_str());
        Debug::SetEcho(true);
        return;
    }
    for (auto _ : state)
        while (battle.turns < 40 && battle.Turn()) {}
    if (battle.EnemyLives()) state.SkipWithError("the battle did not end");
    state.counters["game_over_wall"] = battle.gameSeconds / std::max(battle.wallSeconds, 1e-9);
    state.counters["busiest_frame_pct"] = battle.busiest / kFrameBudgetSeconds * 100;
    state.counters["turns"] = battle.turns;
    Debug::SetEcho(true);
}
BENCHMARK(BM_TownBattleToItsResult)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
