// The one way a battle actor dies. A party member falls, loses its selections and modifiers, and the battle
// is lost when nobody is left. An enemy falls, takes its linked followers with it or moves the player's
// target, is counted in the defeat log, rolls its drop and adds its rewards to the battle's totals with
// icons flying out of it.
#include <algorithm>

#include "actions/ActionManager.h"
#include "actions/HitPresentation.h"
#include "actions/rules/DefeatLog.h"
#include "actions/rules/DropRoll.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/EnemyManager.h"
#include "battle/Status.h"
#include "cards/SPManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "items/DropItemManager.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"

namespace {

// A null object, or one without a RectTransform, gives zero size, so offsets computed from it
// shrink to nothing instead of failing.
Vector2 SizeOf(const Ref<GameObject>& go) {
    if (auto rt = go ? RectTransform::Of(go.get()) : nullptr) return rt->size();
    return {0, 0};
}

// The save record's character that keeps the defeat log (the last one with ID 8).
std::shared_ptr<CData> LogKeeper(const ::BattleManager& bm) {
    auto record = ComponentOf<SoulData>(bm.ItemManager);
    if (!record) return nullptr;
    std::shared_ptr<CData> keeper;
    for (const auto& c : record->CDats)
        if (c && c->ID == 8) keeper = c;
    return keeper;
}

}  // namespace

// TARGETFLG alone picks the branch: set means a party member, clear means an enemy. slover and
// rider matter only to the party branch, linkdeath only to the enemy one. BACK_FLG is raised even
// when there is no character data and the call stops early.
void ActionManager::DoDeath(bool slover, bool rider, bool linkdeath) {
    BACK_FLG = true;
    auto status = GetComponent<Status>();
    if (!status || !status->charaData) return;
    if (status->charaData->TARGETFLG)
        PartyMemberFalls(slover, rider);
    else
        EnemyFalls(linkdeath);
}

void ActionManager::PartyMemberFalls(bool slover, bool rider) {
    auto status = GetComponent<Status>();
    auto bm = HitDirector();
    CData& c = *status->charaData;
    ChangeABIandSOTRAGE(false);
    if (status->UNIONINFO) Destroy(status->UNIONINFO);
    // The line runs as a coroutine of the battle manager, not of the falling actor. slover
    // suppresses it and changes nothing else.
    if (!slover && bm) bm->StartCoroutine(bm->TalkStart(gameObject(), CUT::ETALKTIMING::TALK_BATTLE_DEATHs, 0.8f));
    c.DEATH = true;
    auto anim = GetComponent<Animator>();
    if (rider) {
        if (anim) anim->SetTrigger("BIKEDOWN");
        if (bm && bm->BikeDash) Destroy(bm->BikeDash);
    } else if (anim) {
        anim->SetTrigger("DEATH");
    }
    // The panel stays visible but dimmed, and its CanvasGroup stops taking input.
    if (status->BCUI) {
        if (auto group = status->BCUI->GetComponent<CanvasGroup>()) {
            group->alpha = 0.8f;
            group->interactable = false;
            group->blocksRaycasts = false;
        }
        if (auto ui = status->BCUI->GetComponent<BcUiManager>()) {
            if (ui->UiFACE)
                if (auto face = ui->UiFACE->GetComponent<Image>()) face->color = Color(1, 1, 1, 0.4f);
            ui->StopSADDfx();
        }
    }
    // Only cards that are selected but not yet used are cancelled, and DEBUFF_LOCK is cleared
    // first so that TouchCancel meets an unlocked card. The union effect and blnSC are cleared on
    // used and unselected cards too.
    for (const auto& go : status->SPPREFABs) {
        auto sp = ComponentOf<SPManager>(go);
        if (!sp) continue;
        if (sp->blnSelect && !sp->blnUsed) {
            if (sp->SelectedParticle) sp->SelectedParticle->SetActive(false);
            sp->DEBUFF_LOCK = false;
            sp->TouchCancel();
        }
        sp->blnSC = false;
        if (sp->SoulUnionElementEffect) Destroy(sp->SoulUnionElementEffect);
    }
    on_damage = false;
    ClearDBDeath();
    // Without a battle manager the actor's own cleanup is already complete; only the check for a
    // lost battle is skipped.
    if (!bm) return;
    bm->UPDLiveSEQ();
    if (bm->LivePartySEQs.empty()) bm->Lose();
}

void ActionManager::EnemyFalls(bool linkdeath) {
    auto status = GetComponent<Status>();
    auto bm = HitDirector();
    CData& c = *status->charaData;
    if (BFX) Destroy(BFX);
    if (status->SHADOW) status->SHADOW->SetActive(false);
    // Set before the linked deaths below, whose loop skips actors already marked. If A and B both
    // have the link flag, A's fall fells B, and B's own pass finds A dead and does not call back
    // into it.
    c.DEATH = true;
    if (BREAKFX) Destroy(BREAKFX);
    ActionFlg = false;
    if (auto idle = GetComponent<EnemyManager>()) idle->blnAction = true;
    if (auto tap = GetComponent<EventTrigger>()) tap->SetEnabled(false);
    if (!bm) return;

    const Vector3 p = gameObject()->transform()->localPosition;
    const Vector2 size = SizeOf(gameObject());
    // A SHADOWMATH of zero falls back to 2, which also keeps the division below valid. With size
    // 200 x 300 and position (100, 50), the effect lands at x = 100 - 50 = 50 and y = 50 - 150 +
    // 100 = 0.
    const float shadow = c.SHADOWMATH != 0 ? c.SHADOWMATH : 2.0f;
    if (auto fx = HitPresentation::Make(ENEMYDEATHEFFECT, bm->gameObject()->transform())) {
        fx->transform()->localPosition = {p.x - 0.25f * size.x, p.y - size.y / shadow + 100, 0};
        if (bm->OP_FXFLG) HitPresentation::Play(fx);
    }
    PlayDeathSE();
    Tween::PunchPosition(gameObject()->transform(), {30, 1, c.BATTLEPOS.z}, 0.3f, 10, 1);
    DeathFade(gameObject());

    bm->UPDLiveSEQ();
    // With no enemy left alive there is nobody to link to or aim at, so both branches are skipped
    // and the rewards still follow.
    if (!bm->LiveEnemySEQs.empty()) {
        if (c.ENEMY_LINK_DEATH_FLG) {
            // A copy is walked because each linked DoDeath reenters this function while the loop
            // is still running.
            const auto enemies = bm->BCHARENEMYs;
            for (const auto& other : enemies) {
                if (!other || other == gameObject()) continue;
                auto s = other->GetComponent<Status>();
                auto am = other->GetComponent<ActionManager>();
                if (!s || !s->charaData || s->charaData->DEATH || !am) continue;
                s->charaData->HP = 0;
                if (s->BCUI)
                    if (auto ui = s->BCUI->GetComponent<BcUiManager>()) ui->HP = 0;
                // Passing linkdeath makes the follower return before its drop, log write and
                // totals, so only the enemy that started the chain pays out.
                am->DoDeath(false, false, true);
            }
        } else {
            // Sorts the manager's own list in place, highest POSX first, with ties keeping their
            // order. The front entry then becomes the target.
            std::stable_sort(bm->LiveEnemySEQs.begin(), bm->LiveEnemySEQs.end(),
                             [](const TARGETLIST& a, const TARGETLIST& b) { return a.POSX > b.POSX; });
            // The actor's own target tap is not built yet: the cursor is set as that tap would.
            bm->CurrentTargetFlg = false;
            bm->CurrentTargetSEQ = bm->LiveEnemySEQs.front().SEQ;
            bm->CTEnemySEQ = bm->LiveEnemySEQs.front().SEQ;
            bm->UpdateTarget();
        }
    }

    auto keeper = LogKeeper(*bm);
    if (!keeper) Debug::Log("撃破ログ: ID 8 のキャラクターがいません");
    // Find is given a copy of the log, so nothing is stored until Write below. Without a keeper it
    // gets an empty list and still supplies the flags that the drop slots point to.
    DefeatLog::Defeat defeat =
        DefeatLog::Find(keeper ? keeper->TALK_ITEM_MEDIC : std::vector<std::string>{}, status->SEQ, c.NAME);
    if (linkdeath) return;

    auto gm = ComponentOf<::GameManager>(GameManager);
    // Ties each rarity to its item, its flag inside defeat.line and its icon look. The flags are
    // raw pointers, so defeat must stay in place until the loop ends.
    struct SlotDrop {
        DropRoll::Slot slot;
        const ITEM::ItemMonoRef* item;
        bool* flag;
        DropItemManager::EDROPITEMRARE look;
    };
    using R = DropItemManager::EDROPITEMRARE;
    const SlotDrop slots[] = {{DropRoll::Slot::N, &c.DROP_ITEM_N, &defeat.line.n, R::N},
                              {DropRoll::Slot::R, &c.DROP_ITEM_R, &defeat.line.r, R::R},
                              {DropRoll::Slot::SR, &c.DROP_ITEM_SR, &defeat.line.sr, R::SR},
                              {DropRoll::Slot::UR, &c.DROP_ITEM_UR, &defeat.line.ur, R::UR}};
    const bool all = gm && gm->DEBUG_DROPMAX;
    // One roll picks at most one slot. DEBUG_DROPMAX skips the roll and lets every filled slot
    // drop.
    const DropRoll::Slot rolled =
        all ? DropRoll::Slot::NONE : DropRoll::SlotOf(DropRoll::Roll(Random::Source(), bm->DROP_UP, bm->SGATE_FLG));
    for (const auto& s : slots) {
        // A rolled slot with no item drops nothing and does not fall back to another rarity.
        if (!*s.item || (!all && s.slot != rolled)) continue;
        *s.flag = true;
        ITEM::DROPITEM drop;
        drop.dropitem = *s.item;
        drop.ForceDrop = false;
        bm->DROP_ITEMs_TOTAL.push_back(drop);
        // Drop holds its own reference to the icon, so the member can be overwritten by the next
        // one while earlier icons are still flying.
        Drop_Item = Icon(DROP_ItemPrefab, static_cast<int>(s.look));
        StartCoroutine(Drop(gameObject(), Drop_Item, 0));
    }
    // Written after the loop so that the flags raised by this drop are included.
    if (keeper) DefeatLog::Write(keeper->TALK_ITEM_MEDIC, defeat);

    bm->DROP_EXP_TOTAL += c.DROP_EXP;
    bm->DROP_SF_TOTAL += c.DROP_SF;
    for (int i = 0; i < DropRoll::SoulFragmentIcons(c.DROP_SF); ++i) {
        Drop_SF = Icon(DROP_SoulFragmentPrefab, -1);
        // 1080 degrees is three full turns; coins use -1080 to spin the other way, and items do
        // not spin.
        StartCoroutine(Drop(gameObject(), Drop_SF, 1080));
    }
    bm->DROP_YEN_TOTAL += c.DROP_YEN;
    const auto coins = DropRoll::CoinsFor(c.DROP_YEN);
    for (int i = 0; i < coins.count; ++i) {
        Drop_Yen = Icon(DROP_YenPrefab, coins.look);
        StartCoroutine(Drop(gameObject(), Drop_Yen, -1080));
    }
}

// Returns the icon inactive and fully transparent; Drop later activates it and fades it in. A
// negative look leaves the prefab's appearance alone.
Ref<GameObject> ActionManager::Icon(const Template& t, int look) {
    auto bm = HitDirector();
    if (!bm) return {};
    Ref<GameObject> icon = HitPresentation::Make(t, bm->gameObject()->transform());
    if (!icon) return {};
    if (look >= 0)
        if (auto d = icon->GetComponent<DropItemManager>())
            d->SetItem(static_cast<DropItemManager::EDROPITEMRARE>(look));
    if (auto g = icon->GetComponent<CanvasGroup>()) g->alpha = 0;
    icon->SetActive(false);
    return icon;
}

Routine ActionManager::Drop(Ref<GameObject> Pobj, Ref<GameObject> obj, float rotation) {
    auto bm = HitDirector();
    if (!obj || !Pobj || !bm) co_return;
    obj->transform()->SetParent(bm->gameObject()->transform(), true);
    // Position and height are read before the wait, so the flight starts from where the enemy
    // stood at this moment.
    const Vector3 at = Pobj->transform()->localPosition;
    const float height = SizeOf(Pobj).y;
    obj->transform()->localPosition = at;
    co_await Wait(0.2f);
    // The icon may have been destroyed during the wait, so it is checked again.
    if (!obj) co_return;
    obj->SetActive(true);
    const float u = Random::Range(-40.5f, 80.5f);
    const float power = static_cast<float>(Random::Range(40, 100));
    const int jumps = Random::Range(1, 10);
    const float duration = Random::Range(0.1f, 0.3f);
    Ref<ActionManager> self(this);
    // The landing point is shifted sideways by u and down a quarter of the height: from (100, 50)
    // with height 200 and u = 20, it is (120, 0).
    Tween::LocalJump(obj->transform(), {at.x + u, at.y - 0.25f * height, at.z}, power, jumps, duration)
        .SetEase(Ease::InSine)
        .OnComplete([self] {
            // The jump can outlast the actor, so the callback starts the sound only if the actor
            // still exists.
            if (self) self->StartCoroutine(self->DropSound());
        });
    // FastBeyond360 keeps the whole turns; a shortest-path rotation would reduce 1080 to no
    // movement.
    Tween::LocalRotate(obj->transform(), {0, 0, rotation}, 0.5f, RotateMode::FastBeyond360);
    if (auto g = obj->GetComponent<CanvasGroup>()) {
        Ref<CanvasGroup> group = g;
        Tween::To<float>(
            group, [group] { return group ? group->alpha : 0.0f; },
            [group](const float& a) {
                if (group) group->alpha = a;
            },
            1, 0.2f, "alpha");
    }
}

Routine ActionManager::DropSound() {
    co_await NextFrame();
    HitPresentation::Sound(GameManager, audioSource, DropSE_SF, 0.1f);
}

void ActionManager::DeathFade(Ref<GameObject> C) { StartCoroutine(CoDeathFade(C)); }

// Greys the sprite at once, then steps its alpha through 1, 2/3, 1/3 and 0 at 0.1 second
// intervals, reaching zero after about 0.3 seconds. The object is checked at each step because it
// may vanish during a wait.
Routine ActionManager::CoDeathFade(Ref<GameObject> C) {
    const float alphas[] = {1, 2.0f / 3, 1.0f / 3, 0};
    for (size_t i = 0; i < 4; ++i) {
        if (!C) co_return;
        if (auto sprite = C->GetComponent<SpriteRenderer>()) sprite->color = Color(0.5f, 0.5f, 0.5f, alphas[i]);
        if (i < 3) co_await Wait(0.1f);
    }
}
