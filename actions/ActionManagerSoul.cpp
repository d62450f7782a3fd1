// The enemies' soul attacks on the vessel's soul gauge: the damage, the shake and pop-up over the vessel,
// the soul snatcher's heal, and the soul image put back after its shake.
#include <algorithm>
#include <string>

#include "actions/ActionManager.h"
#include "actions/rules/PopupLook.h"
#include "actions/rules/SoulAttack.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/PDamage.h"
#include "battle/Status.h"
#include "battle/UtsuwaManager.h"
#include "cards/SPManager.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"

namespace {

Ref<UtsuwaManager> GaugeOf(const ::BattleManager& bm) { return ComponentOf<UtsuwaManager>(bm.BATTLEUTSUWA); }

}  // namespace

// Damage and heal are both settled here, from the gauge and the enemy's maximum HP at the moment
// of the call; the two coroutines only apply them once their waits are over.
void ActionManager::CalcSoulDamage(Ref<SPManager> card, float wait) {
    auto bm = HitDirector();
    if (!card || !bm || !SoulAttack::IsSoulAttack(card->eSPID)) return;
    auto gauge = GaugeOf(*bm);
    auto status = GetComponent<Status>();
    // Maximum HP is the base plus HPX, or 0 when the actor has no character data.
    const int maxhp = status && status->charaData ? status->charaData->MAXHP + status->charaData->HPX : 0;
    const auto strike = SoulAttack::Of(card->eSPID, card->Data.LV, gauge ? gauge->SOUL : 0, maxhp);
    StartCoroutine(SoulDMG(strike.damage, wait));
    if (strike.snatch) StartCoroutine(SoulHeal(strike.heal, wait));
}

Routine ActionManager::SoulDMG(int dmg, float wait) {
    // The damage lands 0.2 s ahead of the heal, which waits the full time: a wait of 0.5 becomes
    // 0.3 here, and 0.1 is held at 0 instead of going negative.
    co_await Wait(std::max(wait - 0.2f, 0.0f));
    auto bm = HitDirector();
    if (!bm) co_return;
    PlaySoulDamage();
    if (auto gauge = GaugeOf(*bm)) {
        // SOUL is read again after the wait, so a change made to the gauge meanwhile is kept and
        // not overwritten with a total worked out at the call.
        const auto after = SoulAttack::After(gauge->SOUL, dmg);
        gauge->SOUL = after.soul;
        if (after.emptied)
            bm->ShakeCamera(0.3f, 80, 30);
        else
            bm->ShakeCamera(0.1f, 30, 20);
    }
    // PopSOUL places its number from its own gameObject(), so it must run on the vessel's
    // ActionManager; on this one the number would appear at the enemy.
    if (bm->BATTLEUTSUWA)
        if (auto vessel = bm->BATTLEUTSUWA->GetComponent<ActionManager>())
            vessel->StartCoroutine(vessel->PopSOUL(std::to_string(dmg), ::KIND::DMG, 0));
}

Routine ActionManager::SoulHeal(int heal, float wait) {
    co_await Wait(wait);
    auto bm = HitDirector();
    if (!bm) co_return;
    bm->StartCoroutine(bm->HealSoulFX(gameObject()->transform()->position()));
    // The number shown is the heal done, up to the enemy's maximum.
    auto status = GetComponent<Status>();
    if (status && status->charaData) {
        CData& c = *status->charaData;
        // HP stops at MAXHP + HPX: with 900 + 100, HP 980 and a heal of 50 end at 1000. The
        // enemy's card is then given the same value.
        c.HP = std::min(c.HP + heal, c.MAXHP + c.HPX);
        if (status->BCUI)
            if (auto card = status->BCUI->GetComponent<BcUiManager>()) card->HP = c.HP;
    }
    DamagePopup p;
    p.flg = status && status->charaData && status->charaData->TARGETFLG;
    p.seq = PartySEQ;
    p.Dmg = std::to_string(heal);
    p.eELEMNT = ELEMENT;
    p.kIND = ::KIND::HEAL;
    p.eSPSTATUS = ESPSTATUS::PSY;
    p.shakewait = 0.1f;
    PopDamge(p);
}

Routine ActionManager::PopSOUL(std::string Dmg, ::KIND kIND, float wait) {
    co_await Wait(wait);
    auto bm = HitDirector();
    if (!bm) co_return;
    auto holder = GameObject::Create("PopSOUL");
    auto pop = holder->AddComponent<PDamage>();
    pop->TargetCanvas = bm->DamageCanvas;
    pop->PopupTextObject = bm->DamageText;
    pop->PopupString = Dmg;
    pop->PopupTextWidth = 19.5f;
    pop->PopupTextScale = 1.5f;
    const Vector3 local = gameObject()->transform()->localPosition;
    pop->PopupPosition = {local.x, local.y - 30, -100};
    if (kIND == ::KIND::DMG) {
        pop->PopupTextColor = PopupLook::kOrange;
        if (bm->UTSUWASOUL) Tween::ShakePosition(bm->UTSUWASOUL->transform(), 0.5f, 50.0f, 50, 90.0f, true);
        // 0.6 s outlasts the 0.5 s shake, so the reset comes after the tween has stopped moving
        // the image.
        StartCoroutine(SoulAdjust(0.6f));
    } else {
        pop->PopupTextColor = Color(0.8f, 0.3f, 0.7f, 1);
        // The || binds before the ?:, so either condition alone moves the effect from the soul
        // image to this actor.
        const Vector3 at = bm->MobileShootingFLG || !bm->UTSUWASOUL ? gameObject()->transform()->position()
                                                                    : bm->UTSUWASOUL->transform()->position();
        bm->StartCoroutine(bm->HealSoulFX(at));
    }
    pop->Popup();
}

Routine ActionManager::SoulAdjust(float wait) {
    co_await Wait(wait);
    // Writes the fixed SOULPOS, not an offset, so overlapping shakes still end at the same place.
    auto bm = HitDirector();
    if (bm && bm->UTSUWASOUL) bm->UTSUWASOUL->transform()->localPosition = bm->SOULPOS;
}
