// What an item or ability used in battle does to one card: level changes, a change of kind, range, the
// removal of bad-status cards, an extra action point, a reinforced guard; and the tap that applies it.
#include <string>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "battle/records/ESELECTADD.h"
#include "cards/SPManager.h"
#include "cards/rules/ChoiceLevel.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemStorageManager.h"
#include "items/records/ItemData.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

using LongLived::Director;

namespace {

using ABI = ITEM::ESOULABITYPE;

// An empty director gives an empty storage, and ChoiceButton passes that emptiness on in the same
// way, so callers need only test the last handle they get.
Ref<ItemStorageManager> StorageOf(const Ref<BattleManager>& bm) {
    return bm ? ComponentOf<ItemStorageManager>(bm->ItemStorage) : Ref<ItemStorageManager>{};
}

Ref<ItemButtonUseManager> ChoiceButton(const Ref<ItemStorageManager>& storage) {
    return storage ? ComponentOf<ItemButtonUseManager>(storage->CHOICEITEM) : Ref<ItemButtonUseManager>{};
}

// Without a director the effects count as on; only an existing director with OP_FXFLG off
// suppresses them.
bool EffectsOn() {
    auto bm = Director();
    return !bm || bm->OP_FXFLG;
}

// Accepts an empty transform, so callers can pass a footer or level text that the card does not
// have.
void Punch(Ref<Transform> tr, Vector3 by, float duration, int vibrato) {
    if (tr) Tween::PunchScale(tr, by, duration, vibrato, 1).SetEase(Ease::InCirc);
}

// The ability record each kind reads: the storage's chosen item for plain level changes and the item in
// use for a reinforcement; otherwise the item given.
const ITEM::SOULABI& AbilityFor(ABI kind, bool memory, const ITEM::ItemData& given,
                                const Ref<ItemStorageManager>& storage) {
    // A memory item skips the chosen button and reads the record it was passed, as do LVD and
    // LVDx. The result is a reference into the button's item, the storage's item or the caller's
    // `given`, so use it only while that owner lives.
    if ((kind == ABI::LV || kind == ABI::LVx) && !memory)
        if (auto button = ChoiceButton(storage)) return button->Item_.SOULABILITY;
    if (kind == ABI::REINFORCE && storage && storage->SELECTITEM) return storage->SELECTITEM->SOULABILITY;
    return given.SOULABILITY;
}

}  // namespace

void SPManager::Tap() {
    // A menu view gets an empty storage on purpose: its tap then goes to TouchSoulPanel even while
    // a card choice is open in battle.
    auto storage = StatusMenuFlg ? Ref<ItemStorageManager>{} : StorageOf(Director());
    if (storage && storage->ChoiceOpen)
        Choice();
    else
        TouchSoulPanel();
}

void SPManager::CharaChoiceFX(const Template& effect) {
    // BCharaID is looked up in the party list without a look at BcharaFLG, so call this for party
    // cards only; an enemy's number would pick the party member at the same index. ChoiceEffect
    // returns for enemy cards before it gets here.
    if (effect.empty() || !EffectsOn()) return;
    auto bm = Director();
    if (!bm || BCharaID < 0 || BCharaID >= static_cast<int>(bm->BCHARs.size()) || !bm->BCHARs[BCharaID]) return;
    auto fx = Instantiate(effect, bm->BCHARs[BCharaID]->transform());
    if (!fx) return;
    fx->transform()->localPosition = {0, 0, 0};
    if (auto ps = fx->GetComponent<ParticleSystem>()) ps->Play();
}

void SPManager::ChoiceEffect(int Count, bool Memory, const ITEM::ItemData& MItem) {
    const ABI kind = ChoiceABIFLG;
    const ITEM::SOULABI& abi = AbilityFor(kind, Memory, MItem, StorageOf(Director()));
    const bool party = BcharaFLG;
    auto tr = gameObject()->transform();

    // The effect under the card and its sound, quieter the more cards change at once.
    auto effectAndSound = [&](const Template& t) {
        if (!t.empty() && EffectsOn()) {
            ABIFX = Instantiate(t, tr);
            if (ABIFX) {
                ABIFX->transform()->localPosition = {0, 0, 0};
                if (auto ps = ABIFX->GetComponent<ParticleSystem>()) ps->Play();
            }
        }
        // Outside the test above, so the sound still plays when effects are switched off or the
        // template is empty.
        PlayCardSound(SeChoiceSB, ChoiceVolumeFactor(Count));
    };
    auto footerPunch = [&] {
        Punch(FOOTER ? FOOTER->gameObject()->transform() : Ref<Transform>{}, {1.5f, 1.5f, 0}, 0.4f, 2);
    };
    auto textPunch = [&] {
        Punch(txtLvData ? txtLvData->gameObject()->transform() : Ref<Transform>{}, {2, 2, 0}, 0.2f, 2);
    };

    auto level = [&] {
        // ChoiceLevel may give no value; OwLv then keeps its old level, but the card is still set
        // up again and the presentation still runs.
        if (auto lv = ChoiceLevel(kind, OwLv, abi.VALUE)) OwLv = *lv;
        SetSoulPanel(false, false, false);
        // An enemy card takes the new level silently; the punches, effect and sound are for party
        // cards.
        if (!party) return;
        textPunch();
        // LVD and LVDx share the level-down effect.
        effectAndSound(kind == ABI::LV ? LvUpEffect : kind == ABI::LVx ? LvMultiplyEffect : LvDownEffect);
        Punch(tr, {0.3f, 0.3f, 0}, 0.15f, 10);
    };
    // CHANGE and REPLACE differ only in the last argument to SetSoulPanel. The new kind goes into
    // eSPID first, because SetSoulPanel sets the card up from it.
    auto change = [&](bool replace) {
        eSPID = abi.CHANGE_AFTER;
        SetSoulPanel(true, false, replace);
        // TouchSoulPanel is a toggle, so it must run only for a selected card; on any other it
        // would select the card instead.
        if (blnSelect) TouchSoulPanel();  // gives the point back when it counts
        if (party) {
            footerPunch();
            effectAndSound(ChangeEffect);
            Punch(tr, {0.2f, 0.2f, 0}, 0.15f, 10);
        }
        if (SPBUFFDEBUFFEffect) ::Destroy(SPBUFFDEBUFFEffect);
        SPBUFFDEBUFFEffect = {};
    };
    switch (kind) {
        case ABI::LV:
        case ABI::LVx:
        case ABI::LVD:
        case ABI::LVDx:
            level();
            return;
        case ABI::CHANGE:
            change(false);
            return;
        case ABI::REPLACE:
            change(true);
            return;
        case ABI::RANGE:
            // The range override applies to both sides; the return below only leaves out the
            // presentation for an enemy card.
            OWRange = true;
            SetSoulPanel(false, false, false);
            if (!party) return;
            footerPunch();
            effectAndSound(RangeEffect);
            Punch(tr, {0.2f, 0.2f, 0}, 0.15f, 10);
            return;
        case ABI::REMOVE_DEBUFF:
        case ABI::REMOVE:
            // Presentation only. The card's status is lifted, or the card used up, in Choice()
            // after this call returns.
            if (!party) return;
            effectAndSound(ChangeEffect);
            CharaChoiceFX(ChangeEffect);
            Punch(tr, {0.3f, 0.3f, 0}, 0.15f, 10);
            return;
        case ABI::REINFORCE:
            if (!party) return;
            // Adds to the hits of a standing guard, whose GURD_COUNT was set by UsePanel. A count
            // of 3 with a VALUE of 2 becomes 5, and the level text shows that count instead of a
            // level.
            GURD_COUNT += abi.VALUE;
            if (txtLvData) txtLvData->text = std::to_string(GURD_COUNT);
            textPunch();
            effectAndSound(LvUpEffect);
            CharaChoiceFX(LvUpEffect);
            Punch(tr, {0.3f, 0.3f, 0}, 0.15f, 10);
            return;
        default:
            // REPLACE_AP also ends here: it shows nothing at this point, and its whole effect is
            // in Choice().
            return;
    }
}

void SPManager::Choice() {
    auto bm = Director();
    auto storage = StorageOf(bm);
    auto button = ChoiceButton(storage);
    // With no pending ability the tap changes nothing on the card; it only ends the choice,
    // reporting false.
    if (ChoiceABIFLG == ABI::NO) {
        if (button) button->RetrunChoiceSB(false);
        return;
    }
    if (auto gm = ComponentOf<GameManager>(gameManager)) gm->VibeSelect();
    // When no item is selected, an empty record stands in. That temporary lives until the call
    // returns, which is long enough for the reference ChoiceEffect takes.
    ChoiceEffect(1, false, storage && storage->SELECTITEM ? *storage->SELECTITEM : ITEM::ItemData{});

    // The hands go back under their members' cards and the storage window shows its list again.
    if (bm)
        for (const auto& member : bm->BCHARs) {
            auto s = ComponentOf<Status>(member);
            if (!s || !s->BCUI) continue;
            for (const auto& card : s->SPPREFABs)
                if (card) card->transform()->SetParent(s->BCUI->transform(), true);
        }
    if (storage) {
        LongLived::SetGroupAlpha(storage->Title, 1);
        LongLived::SetGroupAlpha(storage->TilteSELECTSB, 0);
        LongLived::SetGroupAlpha(storage->UiABIWINDOW, 1);
        if (storage->UiABICLOSEPANEL) storage->UiABICLOSEPANEL->raycastTarget = false;
    }

    bool clearHand = false;
    auto owner = OwnerStatus();
    switch (ChoiceABIFLG) {
        case ABI::REMOVE_DEBUFF:
        case ABI::REMOVE:
            // The lock must go first, since TouchSoulPanel refuses a locked card and the
            // deselection below would do nothing.
            DEBUFF_LOCK = false;
            // One use lifts petrification together with darkness, or darkness alone, and the card
            // stays in the hand. Only a card with neither is itself used up.
            if (PETRO_FLG) {
                SetPETRO(false);
                if (DARK_FLG) SetDARK(false);
            } else if (DARK_FLG) {
                SetDARK(false);
            } else {
                // Deselect before use, so that a counted card gives its action point back.
                // UsePanel with ForceCancel then earns no sync rate, and without BREAK it leaves
                // the action queue unsorted.
                if (blnSelect) TouchSoulPanel();
                UsePanel(false, true);
            }
            clearHand = true;
            break;
        case ABI::REPLACE_AP:
            if (blnSelect) TouchSoulPanel();
            UsePanel(false, true);
            // The card is spent in any case, but the extra point has a limit: with the owner's
            // SELECT at 3 the allowance still goes up by one, at 4 it does not.
            if (owner && owner->SELECT <= 3 && owner->BCUI)
                if (auto card = owner->BCUI->GetComponent<BcUiManager>()) {
                    card->SELECT += 1;
                    card->UpdateSELECTADD(true, gameObject()->transform()->position(), ESELECTADD::EXTRA);
                    card->UpdateSELECT();
                }
            clearHand = true;
            break;
        case ABI::REINFORCE:
            // The mark goes to the member at the storage's SEQ, who need not be the owner of the
            // reinforced card. A SEQ outside the party list marks nobody.
            if (bm && storage && storage->SEQ >= 0 && storage->SEQ < static_cast<int>(bm->BCHARs.size()))
                if (auto user = ComponentOf<Status>(bm->BCHARs[storage->SEQ])) user->REINFORCE = true;
            break;
        default:
            break;
    }
    // Comes last, once the card's state is final; `clearHand` is true for the removal kinds and
    // REPLACE_AP, false for level, change, range and reinforcement.
    if (button) button->RetrunChoiceSB(clearHand);
}
