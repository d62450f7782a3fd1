// Director facilities the cut scenes call before the director itself is built: each logs that it is not
// built yet. WaitAnimate already fires its trigger, so cut animations play.
#include "battle/BattleManager.h"
#include "engine/anim/Animator.h"
#include "battle/Status.h"
#include "engine/core/Debug.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Wait.h"
#include "world/BcManager.h"

namespace {
void NotBuiltYet(const char* what) { Debug::Log(std::string(what) + " is not built yet"); }
}  // namespace

void BattleManager::LocKButton(bool) { NotBuiltYet("BattleManager.LocKButton"); }

// Until skins exist an actor shows a placeholder with its name.
void BattleManager::SetAnimation(Ref<GameObject> C, bool riderflg, bool enemy, std::string enemyid, bool altanation) {
    NotBuiltYet("BattleManager.SetAnimation");
    if (!C) return;
    Ref<SpriteRenderer> sr = C->GetComponent<SpriteRenderer>();
    Ref<Status> st = C->GetComponent<Status>();
    if (!sr) return;
    std::string name = enemy ? enemyid : (st && st->charaData && !st->charaData->NAME.empty() ? st->charaData->NAME : C->name);
    if (riderflg) name += " (R)";
    if (altanation) name += " (B)";
    sr->sprite = Sprite::Placeholder(name, sr->drawSize());
}

Routine BattleManager::WaitAnimate(Ref<GameObject> obj, std::string trig, float wait) {
    co_await Wait(wait);
    if (!obj || trig.empty()) co_return;
    Ref<Animator> anim = obj->GetComponent<Animator>();
    if (!anim) co_return;
    for (const auto& p : anim->parameters())
        if (p.type == AnimatorParameterType::Trigger) anim->ResetTrigger(p.name);
    anim->SetTrigger(trig);
}

Routine BattleManager::Fade(Ref<GameObject>, int, float, Ref<GameObject>) {
    NotBuiltYet("BattleManager.Fade");
    co_return;
}

void BattleManager::ShakeCamera(float, float, int) { NotBuiltYet("BattleManager.ShakeCamera"); }

Routine BattleManager::CoPPS(float) {
    NotBuiltYet("BattleManager.CoPPS");
    co_return;
}

void BattleManager::AddTutorial(std::vector<ECONFIRM> es) {
    if (!es.empty()) NotBuiltYet("BattleManager.AddTutorial");
}

Routine BattleManager::Terminate(float, bool) {
    NotBuiltYet("BattleManager.Terminate");
    co_return;
}

void BattleManager::ShowCredit(std::vector<CUT::TextScript>) { NotBuiltYet("BattleManager.ShowCredit"); }
void BattleManager::ShowEndCredit(std::vector<CUT::TextScript>) { NotBuiltYet("BattleManager.ShowEndCredit"); }

void BcManager::ChangeBG(int, std::string, Color, bool, float, bool, bool, bool, bool, bool, bool) {
    NotBuiltYet("BcManager.ChangeBG");
}
void BcManager::ChangeBGB_Clear(int) { NotBuiltYet("BcManager.ChangeBGB_Clear"); }
void BcManager::Go(float) { NotBuiltYet("BcManager.Go"); }
void BcManager::Stop(float) { NotBuiltYet("BcManager.Stop"); }
void BcManager::SetExpress() { NotBuiltYet("BcManager.SetExpress"); }
void BcManager::ChangeMaterial(bool) { NotBuiltYet("BcManager.ChangeMaterial"); }
