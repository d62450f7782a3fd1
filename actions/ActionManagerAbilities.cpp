// A party member's use of a battle item or a soul ability: the banner, the use effect and sound, and the
// ability itself (soul drive start, decoy, alternate form, bail-out, overclock, or a general one); the
// return from the alternate form, the ability-ready glow, the soul-drive material and sounds, the boss aura.
#include <map>
#include <string>

#include "actions/ActionManager.h"
#include "actions/rules/AbilityEffects.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/OverrideSprite.h"
#include "battle/Status.h"
#include "battle/records/ESELECTADD.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "items/records/ItemData.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"

namespace {

using LongLived::Director;
using LongLived::Shell;

using ABI = ITEM::ESOULABITYPE;

// Without a director, effects count as on.
bool EffectsOn(const Ref<BattleManager>& bm) { return !bm || bm->OP_FXFLG; }

// An ability's number or label over its own user.
void PopOnSelf(ActionManager& am, std::string text, ::KIND kind, ESPSTATUS status) {
    ActionManager::DamagePopup p;
    Ref<Status> self = am.GetComponent<Status>();
    // The popup addresses its target by side and index, so both are worked out from the actor
    // itself. An actor without a Status or record counts as party side, and one not found in its
    // list keeps index 0.
    p.flg = !self || !self->charaData || self->charaData->TARGETFLG;
    if (Ref<BattleManager> bm = Director()) {
        const auto& side = p.flg ? bm->BCHARs : bm->BCHARENEMYs;
        for (size_t i = 0; i < side.size(); ++i)
            if (side[i] == am.gameObject()) p.seq = static_cast<int>(i);
    }
    p.Dmg = std::move(text);
    p.kIND = kind;
    p.eSPSTATUS = status;
    am.PopDamge(p);
}

void PlayFx(const Ref<GameObject>& fx) {
    if (auto ps = ComponentOf<ParticleSystem>(fx)) ps->Play();
}

// An effect made on `on` at `at` and played; `toCanvas`: then moved under the battle canvas where it is.
Ref<GameObject> Spawn(const Template& t, const Ref<GameObject>& on, Vector3 at, bool toCanvas) {
    if (t.empty() || !on) return {};
    auto fx = Instantiate(t, on->transform());
    if (!fx) return {};
    // The position is set while the effect is still the actor's child, so `at` is measured from
    // the actor. The move to the canvas then keeps the world position, and from there the effect
    // no longer follows the actor. Without a canvas it stays on the actor.
    fx->transform()->localPosition = at;
    if (toCanvas)
        if (auto bm = Director(); bm && bm->SceneCanvas) fx->transform()->SetParent(bm->SceneCanvas->transform(), true);
    PlayFx(fx);
    return fx;
}

Ref<BcUiManager> CardOf(const Ref<Status>& s) { return s ? ComponentOf<BcUiManager>(s->BCUI) : Ref<BcUiManager>{}; }

}  // namespace

void ActionManager::UseAbiRAP(ITEM::ItemData item, float wait) {
    auto bm = Director();
    auto gm = Shell();
    if (bm && !item.SOULDRIVEFLG) {
        // The member BattleManager does not get in the way here: before a :: the language looks up
        // only types and namespaces.
        BattleManager::MessageOptions o;
        o.abi = true;
        o.wait = 0.2f;
        bm->ShowMessage(gm ? gm->ConvT_ItemName(item.ITEMID) : item.NAME, o);
    }
    // This has to come last, since the banner above still reads the item. The routine takes its
    // own copy, which must outlive this call because it is read after the wait.
    StartCoroutine(UseAbi(std::move(item), wait));
}

// Each kind of item takes one path. A soul driver, the decoy and a general ability finish in their
// own block with co_return; only the alternate form, bail-out and overclock reach the second wait
// and the shared opening. Sounds play whether or not effects are switched on.
Routine ActionManager::UseAbi(ITEM::ItemData item, float wait) {
    co_await Wait(wait);
    auto bm = Director();
    auto gm = Shell();
    auto status = GetComponent<Status>();
    audioSource = GetComponent<AudioSource>();
    const float volume = gm ? gm->GetVolume(1.0f) : 1.0f;
    auto play = [this, volume](const AudioClipPtr& clip, float factor = 1.0f) {
        if (audioSource && clip) audioSource->PlayOneShot(clip, volume * factor);
    };
    const bool fx = EffectsOn(bm);
    Ref<GameObject> self = gameObject();

    if (item.SOULDRIVEFLG) {
        if (fx) ABIUSEFX = Spawn(SOULDEIVEUSEFXPrefab, self, {0, 0, 0}, false);
        play(SOULDRIVE_SE);
        play(SOULDRIVE_SE_START);
        if (audioSource) {
            audioSource->volume = 1;  // the heartbeat ignores the sound option; the drive's end stops it
            audioSource->clip = SOULDRIVE_SE_HART;
            audioSource->Play();
        }
        co_return;
    }
    const ABI kind = item.SOULABILITY.ESOULABITYPE;
    // The bark is hosted by the director, so it does not hold up this routine and runs on after it
    // ends.
    auto say = [bm, self](BattleManager::ETALKTIMING timing) {
        if (bm) bm->StartCoroutine(bm->TalkStart(self, timing, 1.0f));
    };
    // The big abilities open with the link bars, the flash and a shake.
    auto fanfare = [bm] {
        if (!bm) return;
        bm->StartCoroutine(bm->LinkFade(0.7f));
        bm->StartCoroutine(bm->CoPPS(0.7f));
        bm->ShakeCamera(0.2f, 100, 60);
    };

    if (kind == ABI::DECOY) {
        say(CUT::ETALKTIMING::TALK_ALTANATE_RETURN);
        if (bm) {
            bm->StartCoroutine(bm->CoPPS(0.3f));
            // One entry per party slot, with 0 for a member without a Status, so that an index
            // means the same member in `hates`, in `user` and in the write-back. Hates of 3, none
            // and 5 give 3, 0, 5; leaving the gap out would hand the third member's value to the
            // second.
            std::vector<float> hates;
            for (const auto& go : bm->BCHARs) {
                auto s = ComponentOf<Status>(go);
                hates.push_back(s ? s->HATE : 0);
            }
            // Stays -1 when the actor is not in the party list.
            int user = -1;
            for (int i = 0; i < static_cast<int>(bm->BCHARs.size()); ++i)
                if (bm->BCHARs[i] == self) user = i;
            DecoyHate(hates, user);
            for (int i = 0; i < static_cast<int>(bm->BCHARs.size()); ++i)
                if (auto s = ComponentOf<Status>(bm->BCHARs[i])) s->HATE = hates[i];
        }
        PopOnSelf(*this, LongLived::Word(gm, "HATE") + "+", ::KIND::DEBUFF, ESPSTATUS::OTD);
        play(ABIUSESE_DECOY);
        if (fx) Spawn(ABIUSE_DECOYFXprefab, self, {0, 0, 0}, false);
        co_return;
    }
    // A general ability gets only its sound and a tinted effect here; no HP, hate or flag changes
    // in this block.
    if (kind != ABI::ALTANATE && kind != ABI::BAILOUT && kind != ABI::OVERCLOCK) {
        play(ABIUSESE);
        if (fx && !ABIUSEFXPrefab.empty()) {
            // Spawn is not used because it plays the effect at once, and the colour has to be on
            // every particle system, inactive children included, before the first particle is
            // emitted.
            ABIUSEFX = Instantiate(ABIUSEFXPrefab, self->transform());
            if (ABIUSEFX) {
                ABIUSEFX->transform()->localPosition = {0, 0, 0};
                for (const auto& ps : ABIUSEFX->GetComponentsInChildren<ParticleSystem>(true))
                    ps->main.startColor = GetAbiColor(item);
                PlayFx(ABIUSEFX);
            }
        }
        co_return;
    }

    const bool alternate = kind == ABI::ALTANATE;
    // Raised before the wait, so the actor already counts as being in the alternate form while the
    // bark and the fanfare run.
    if (alternate) ALT_FLG = true;
    say(kind == ABI::OVERCLOCK ? CUT::ETALKTIMING::TALK_BATTLE_LVUPs : CUT::ETALKTIMING::TALK_ALTANATE);
    co_await Wait(0.4f);
    fanfare();
    // Everything below writes to the record in place through `c`, so without one the routine ends
    // here. The card keeps its own HP, which is why each branch sets it again after changing c.HP.
    if (!status || !status->charaData) co_return;
    CData& c = *status->charaData;
    auto card = CardOf(status);

    if (alternate) {
        c.ALT_COOLTIME_MINUTE = AlternateCoolTime(item.LV, gm && gm->DEBUG_MODE);
        if (fx) {
            // ALT_AURA holds a single aura, so an earlier one is destroyed before its reference is
            // overwritten.
            if (ALT_AURA) ::Destroy(ALT_AURA);
            ALT_AURA = Spawn(ALT_FX, self, {0, 0, 0}, false);
            Spawn(ABIUSE_ALTANATEFXprefab, self, {0, 0, 0}, true);
        }
        play(ABIUSESE_ALTANATE);
        if (bm && self->GetComponent<OverrideSprite>()) bm->SetAnimation(self, false, false, "", true);
        // The new HP is worked out from MAXHP and HPX, not from the HP left, and the popup shows
        // the resulting total rather than the gain.
        c.HP = AlternateHP(c.MAXHP, c.HPX);
        PopOnSelf(*this, std::to_string(c.HP), ::KIND::HEAL, ESPSTATUS::ATK);
        if (card) card->HP = c.HP;
    } else if (kind == ABI::BAILOUT) {
        if (fx) Spawn(ABIUSE_BAILOUTFXprefab, self, {0, 0, 0}, true);
        play(ABIUSESE_BAILOUT);
        // The number shown is the full maximum, whatever HP was left: MAXHP 800 with HPX 50 shows
        // 850 even for a user at 10.
        PopOnSelf(*this, std::to_string(c.MAXHP + c.HPX), ::KIND::DMG, ESPSTATUS::ATK);
        c.HP = 0;
        if (card) card->HP = 0;
        // Awaited, so the revivals and the user's fall are over before this routine ends. HP is
        // already 0 by now, but the fall itself is handled by DoDeath at the end of Bailout.
        co_await Bailout();
    } else {
        if (fx && bm) Spawn(bm->SF_AP_FX, self, {0, 0, 0}, true);
        if (bm) play(bm->SF_AP_FX_SE);
        status->OVERCLOCK = true;
        c.HP = OverclockHP(c.HP);
        if (card) card->HP = c.HP;
        PopOnSelf(*this, LongLived::Word(gm, "HP") + "-90%", ::KIND::DMG, ESPSTATUS::ATK);
        // Only a count of 4 or less is replaced by the overclock allowance; a card at 5 keeps its
        // count and gets no added-selection display. The HP cost applies in both cases.
        if (card && card->SELECT <= 4) {
            card->SELECT = OverclockAllowance(card->SELECT);
            card->UpdateSELECTADD(true, self->transform()->position(), ESELECTADD::EXTRA);
            card->UpdateSELECT();
        }
    }
}

Routine ActionManager::Bailout() {
    auto bm = Director();
    if (!bm) co_return;
    // A copy, so the members and their indexes stay matched with `dead` even if the director's
    // list changes during the waits.
    const std::vector<Ref<GameObject>> party = bm->BCHARs;
    std::vector<bool> dead;
    for (const auto& go : party) {
        auto s = ComponentOf<Status>(go);
        // Reads the DEATH mark, not HP, so the user, whose HP UseAbi has just set to 0, is not
        // taken for fallen on that account. A member without a record counts as alive and is not
        // revived.
        dead.push_back(s && s->charaData && s->charaData->DEATH);
    }
    for (int i : BailoutRevivals(dead)) {
        auto s = ComponentOf<Status>(party[i]);
        if (!s || !s->charaData) continue;
        // What the storage's revive item does, at 100 %.
        if (!bm) co_return;
        bm->EffectiveItem(i, true, 100, ITEM::VALUTYPE::LIVE, 0);
        Debug::Log("ActionManager.Bailout: " + s->charaData->NAME + " revived");
        // The pause follows the last revival too: with two members revived, the user falls at
        // least 0.6 s after the start.
        co_await Wait(0.3f);
    }
    // Runs even when nobody was revived, so the user pays the price in any case.
    DoDeath(false, false, false);
}

Routine ActionManager::ReturnAltanate() {
    co_await Wait(0.3f);
    auto bm = Director();
    auto status = GetComponent<Status>();
    Ref<GameObject> self = gameObject();
    if (bm) bm->StartCoroutine(bm->TalkStart(self, CUT::ETALKTIMING::TALK_ALTANATE_RETURN, 1.0f));
    const bool dead = status && status->charaData && status->charaData->DEATH;
    // A fallen actor gets no return motion, which would otherwise break into its death motion; the
    // rest of the return still takes place.
    if (!dead)
        if (auto anim = GetComponent<Animator>()) anim->SetTrigger("RETURN_ALT");
    ALT_FLG = false;
    if (EffectsOn(bm)) {
        if (auto ps = ComponentOf<ParticleSystem>(ALT_AURA)) ps->Stop();
        if (ALT_AURA) ::Destroy(ALT_AURA);
        // Cleared so that the next alternate form does not find the destroyed aura.
        ALT_AURA = {};
        Spawn(ABIUSE_ALTANATEFXprefab, self, {0, 0, 0}, false);
    }
    auto gm = Shell();
    audioSource = GetComponent<AudioSource>();
    if (audioSource && ABIUSESE_ALTANATE) audioSource->PlayOneShot(ABIUSESE_ALTANATE, gm ? gm->GetVolume(1.0f) : 1.0f);
    // Counterpart of the call in UseAbi, whose last argument is true on entering the form; here it
    // is false. Only actors with an OverrideSprite need it.
    if (bm && self->GetComponent<OverrideSprite>()) bm->SetAnimation(self, false, false, "", false);
}

void ActionManager::UseItemRAP(ITEM::ItemData item, float wait) {
    if (auto bm = Director()) {
        auto gm = Shell();
        BattleManager::MessageOptions o;
        o.item = true;
        o.wait = 0.2f;
        bm->ShowMessage(gm ? gm->ConvT_ItemName(item.ITEMID) : item.NAME, o);
    }
    // Only the wait is passed on, as the item serves the banner alone.
    StartCoroutine(UseItem(wait));
}

Routine ActionManager::UseItem(float wait) {
    co_await Wait(wait);
    if (EffectsOn(Director())) ITEMUSEFX = Spawn(ITEMUSEFXPrefab, gameObject(), {-50, 0, 0}, true);
    auto gm = Shell();
    audioSource = GetComponent<AudioSource>();
    if (audioSource && ITEMSUESE) audioSource->PlayOneShot(ITEMSUESE, gm ? gm->GetVolume(1.0f) : 1.0f);
}

void ActionManager::ReadyAbiRAP() { StartCoroutine(ReadyAbi()); }

Routine ActionManager::ReadyAbi() {
    co_await NextFrame();
    if (ABIREADYFXPrefab.empty()) co_return;
    // ReadyAbi can run again while a glow is up, so the old one goes first and at most one is
    // kept.
    if (ABIREADYFX) ::Destroy(ABIREADYFX);
    ABIREADYFX = Instantiate(ABIREADYFXPrefab, gameObject()->transform());
    if (!ABIREADYFX) co_return;
    ABIREADYFX->transform()->localPosition = {0, 0, 0};
    // With effects off the glow object still exists but is not told to play, and StopAbi removes
    // it in the same way.
    if (EffectsOn(Director())) PlayFx(ABIREADYFX);
}

void ActionManager::StopAbi() {
    // Calling this without a glow does nothing, so callers need not check first.
    if (!ABIREADYFX) return;
    if (auto ps = ABIREADYFX->GetComponent<ParticleSystem>()) ps->Stop();
    ::Destroy(ABIREADYFX);
    ABIREADYFX = {};
}

Color ActionManager::GetAbiColor(const ITEM::ItemData& item) { return AbilityColor(item.ELTYPE); }

void ActionManager::PlayBOSSFX() {
    if (!EffectsOn(Director())) return;
    // Stays a child of the boss, 60 units up from its origin, and so moves with it.
    BFX = Spawn(BOSS_FX, gameObject(), {0, 60, 0}, false);
}

void ActionManager::SetSDMaterial(bool on) {
    // One shared material per name, as the authoring tool's materials are shared.
    static std::map<std::string, std::shared_ptr<Material>> materials;
    // An empty name is a valid setting: it takes the material off the renderer instead of looking
    // one up.
    const std::string& name = on ? SOULDRIVEMATERIAL : NORMALMATERIAL;
    auto sr = GetComponent<SpriteRenderer>();
    if (!sr) sr = gameObject()->GetComponentInParent<SpriteRenderer>(true);
    if (!sr) return;
    if (name.empty()) {
        sr->material = nullptr;
        return;
    }
    // `m` refers to the map's own slot, so filling it stores the material for every later call.
    // Actors with the same name therefore share one object, and a colour changed on it shows on
    // all of them. The tint is set only on creation.
    auto& m = materials[name];
    if (!m) {
        m = Material::Create(name);
        // The drive's glow: the actor's picture tinted violet while its soul drives it.
        if (on) m->color = Color(0.85f, 0.6f, 1, 1);
    }
    sr->material = m;
}

void ActionManager::PlaySOULDRIVE_END_SE() {
    auto gm = Shell();
    audioSource = GetComponent<AudioSource>();
    // Plays the closing sound only; the heartbeat UseAbi put on the same source is not stopped
    // here.
    if (audioSource && SOULDRIVE_SE_END) audioSource->PlayOneShot(SOULDRIVE_SE_END, gm ? gm->GetVolume(1.0f) : 1.0f);
}

void ActionManager::PlayALTSTART() {
    auto gm = Shell();
    audioSource = GetComponent<AudioSource>();
    if (audioSource && ALTSTART_FX_SE) audioSource->PlayOneShot(ALTSTART_FX_SE, gm ? gm->GetVolume(1.0f) : 1.0f);
}

void ActionManager::PlayALTWAVE() {
    if (EffectsOn(Director())) Spawn(ALTWAVE_FX, gameObject(), {0, 0, 0}, false);
    auto gm = Shell();
    audioSource = GetComponent<AudioSource>();
    // Quieter than the other ability sounds, at a factor of 0.6, which is also the plain volume
    // when there is no shell.
    if (audioSource && ALTWAVE_FX_SE) audioSource->PlayOneShot(ALTWAVE_FX_SE, gm ? gm->GetVolume(0.6f) : 0.6f);
}

void ActionManager::RegisterAbilityEvents() {
    // The string is what the animation clip calls, so it has to match the event name in the clip;
    // renaming the method alone changes nothing there.
    OnAnimationEvent("PlayALTWAVE", [this] { PlayALTWAVE(); });
}
