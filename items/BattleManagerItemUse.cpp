// A battle item used from a member's storage window: its effects dealt out in order to the chosen member (or
// the whole party), what each effect does to its receiver, the item and the user's use spent, the window closed.
#include <functional>
#include <map>
#include <string>

#include "actions/ActionManager.h"
#include "actions/rules/HealAmount.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/io/EnumTraits.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "items/ItemButtonUseManager.h"
#include "items/ItemStorageManager.h"
#include "items/ItemTemplates.h"
#include "items/rules/CardChoiceRules.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"

using LongLived::GroupOf;
using LongLived::Shell;

namespace {

using V = ITEM::VALUTYPE;

// A null status gives a null card, so callers need a single check on the result.
Ref<BcUiManager> CardOf(const Ref<Status>& s) { return s ? ComponentOf<BcUiManager>(s->BCUI) : Ref<BcUiManager>{}; }

void Trigger(const Ref<GameObject>& actor, std::string_view name) {
    if (auto animator = ComponentOf<Animator>(actor)) animator->SetTrigger(name);
}

// A soft burst in the effect's colour, playing once and removing itself.
Ref<GameObject> ItemBurst(const char* name, Color colour) {
    ObjectBuilder b(name);
    auto ps = b.Add<ParticleSystem>();
    ps->main.loop = false;
    // Starting is left to PlayItemFX and PlayQuickHealFX, which put the instance on its actor
    // first and then call Play.
    ps->main.playOnAwake = false;
    ps->main.duration = 0.4f;
    ps->main.startLifetime = 0.6f;
    ps->main.startSize = 22;
    ps->main.startSpeed = 120;
    ps->main.startColor = colour;
    ps->main.stopAction = ParticleStopAction::Destroy;
    ps->emission.rateOverTime = 0;
    // With the steady rate at zero, this burst is the sole source of particles: 18 of them at time
    // 0.
    ps->emission.bursts = {{0, 18}};
    ps->shape.angle = 180;
    ps->renderer.sortingOrder = 140;
    return b.object();
}

void LoadItemSounds(BattleManager& bm) {
    // The HP clip stands for the whole set: once it is held the loads are skipped, so this can be
    // called on every effect.
    if (bm.SF_HEAL_HP_FX_SE) return;
    bm.SF_HEAL_LIVE_FX_SE = AudioClip::Load("SE/item_revive");
    bm.SF_HEAL_HP_FX_SE = AudioClip::Load("SE/item_heal_hp");
    bm.SF_HEAL_SP_FX_SE = AudioClip::Load("SE/item_heal_sp");
    bm.SF_ADD_FX_SE = AudioClip::Load("SE/item_soulbit");
    bm.SF_ANTI_FX_SE = AudioClip::Load("SE/item_cure");
    bm.SF_STATUS_FX_SE = AudioClip::Load("SE/item_buff");
}

// How one effect of an item is dealt out.
enum class Route { Dealt, SoulBits, Cure, Skip, Revive, AltReset };

// Card cures are tested ahead of the switch, so a kind that IsCardCure accepts goes to Cure
// whatever the cases say. A kind named nowhere falls to Dealt, the one route that looks at
// USE_RANGE.
Route RouteOf(V kind) {
    if (IsCardCure(kind)) return Route::Cure;
    switch (kind) {
        case V::TO_SB:
            return Route::SoulBits;
        case V::ANTI_STATUS:
            return Route::Skip;
        case V::LIVE:
            return Route::Revive;
        case V::ALTANATE:
            return Route::AltReset;
        default:
            return Route::Dealt;
    }
}

}  // namespace

// Each name is registered with a function that builds its burst, and the same name is given to the
// object. The bursts differ only in name and colour.
void RegisterItemEffects() {
    Templates::Register("SF_HEAL_LIVE_FX", [] { return ItemBurst("SF_HEAL_LIVE_FX", {1, 1, 0.8f, 1}); });
    Templates::Register("SF_HEAL_HP_FX", [] { return ItemBurst("SF_HEAL_HP_FX", {0.4f, 1, 0.5f, 1}); });
    Templates::Register("SF_HEAL_SP_FX", [] { return ItemBurst("SF_HEAL_SP_FX", {0.4f, 0.7f, 1, 1}); });
    Templates::Register("SF_ADD_FX", [] { return ItemBurst("SF_ADD_FX", {0.925f, 0.7f, 0, 1}); });
    Templates::Register("SF_ANTI_POISON_FX", [] { return ItemBurst("SF_ANTI_POISON_FX", {0.8f, 0.5f, 1, 1}); });
    Templates::Register("SF_STATUS_FX", [] { return ItemBurst("SF_STATUS_FX", {1, 0.5f, 0.3f, 1}); });
}

// The burst and the sound are independent: a bad index, an empty template or OP_FXFLG being off
// drops the burst, yet the clip still plays. Without the shell it plays at volume 1.
void BattleManager::PlayItemFX(const Template& fx, const AudioClipPtr& se, int i) {
    Ref<GameObject> actor = i >= 0 && i < static_cast<int>(BCHARs.size()) ? BCHARs[i] : Ref<GameObject>{};
    if (OP_FXFLG && actor && !fx.empty())
        if (auto go = Instantiate(fx, actor->transform())) {
            // The burst is a child of the actor, so a zero local position puts it on the actor's
            // own origin.
            go->transform()->localPosition = {0, 0, 0};
            if (auto ps = go->GetComponent<ParticleSystem>()) ps->Play();
        }
    auto gm = Shell();
    if (audioSource && se) audioSource->PlayOneShot(se, gm ? gm->GetVolume(1) : 1);
}

// Locks the storage window, then starts a CoUseItemAction coroutine for each effect that passes
// its checks, in the item's order. It does not wait for those coroutines: the item and the user's
// BS are spent as soon as the dealing is over, while the effects themselves land about 0.4 s after
// their start.
Routine BattleManager::CoUse_Item(int user_seq, ITEM::ItemData Item, Ref<GameObject> Itemusebutton, int targetSEQ) {
    // The manager may be destroyed while the coroutine is suspended, so this reference is tested
    // after each wait, before a member is touched.
    Ref<BattleManager> self = GetComponent<BattleManager>();
    bool consume = true;
    // Input is shut off before the first wait, so a second tap cannot start another use while this
    // one is being worked out. The refusal path below turns it on again.
    if (auto group = GroupOf(ItemStorage)) group->interactable = false;
    co_await Wait(0.01f);
    if (!self) co_return;
    auto entry = ComponentOf<ItemButtonUseManager>(Itemusebutton);
    auto gm = Shell();
    // Looked up when called, so it sees the party as it stands after the waits. A bad index or an
    // empty place gives null.
    auto target = [&]() -> Ref<Status> {
        return targetSEQ >= 0 && targetSEQ < static_cast<int>(BCHARs.size()) && BCHARs[targetSEQ]
                   ? BCHARs[targetSEQ]->GetComponent<Status>()
                   : Ref<Status>{};
    };
    bool first = true;  // the user's pose and the banner go with the first effect dealt out
    // Fills in what the routes share and uses up `first`: the first action made carries true,
    // later ones false. Call it only for an effect that is then started, or the pose is lost with
    // the unused action.
    auto action = [&](int seq, const ITEM::StatusUP& up, int turn) {
        ItemAction a;
        a.user_seq = user_seq;
        a.itemdata = Item;
        a.seq = seq;
        a.value = up.VALUE;
        a.type = up.vALUTYPE;
        a.turn = turn;
        a.itemusebutton = Itemusebutton;
        a.first = first;
        first = false;
        return a;
    };
    for (const ITEM::StatusUP& up : Item.STATUSUPs) {
        switch (RouteOf(up.vALUTYPE)) {
            case Route::Dealt: {
                // HP, SP and AP act at once and carry no turns. Other dealt kinds take
                // ENHANCE_SEQ, which EffectiveItem can pass on to SetBuffDebuff.
                const int turn =
                    up.vALUTYPE == V::HP || up.vALUTYPE == V::SP || up.vALUTYPE == V::AP ? 0 : up.ENHANCE_SEQ;
                if (!Item.USE_RANGE) {
                    StartCoroutine(CoUseItemAction(action(targetSEQ, up, turn)));
                    break;
                }
                // The count is taken once, before the waits. Members start 0.05 s apart, so in a
                // party of four the last one starts 0.2 s in; an index no longer valid by then is
                // turned away by EffectiveItem.
                const int members = static_cast<int>(BCHARs.size());
                for (int i = 0; i < members; ++i) {
                    co_await Wait(0.05f);
                    if (!self) co_return;
                    StartCoroutine(CoUseItemAction(action(i, up, turn)));
                }
                break;
            }
            case Route::SoulBits: {
                ItemAction a = action(targetSEQ, up, 0);
                // The flag makes CoUseItemAction start OpenItemToSB2 on the entry. For this kind
                // EffectiveItem itself only plays the burst and the sound.
                a.tosb = true;
                StartCoroutine(CoUseItemAction(a));
                break;
            }
            case Route::Cure: {
                // A missing entry counts as a refusal, the same as CheckAnti answering false;
                // either way no action is started for this cure.
                consume = entry && entry->CheckAnti(targetSEQ, up.vALUTYPE);
                if (!consume) break;
                ItemAction a = action(targetSEQ, up, 0);
                a.anti = true;
                a.antiid = up.vALUTYPE;
                StartCoroutine(CoUseItemAction(a));
                break;
            }
            case Route::Skip:
                break;
            case Route::Revive: {
                auto s = target();
                // A revive needs a receiver marked dead. A living member or an empty place gets
                // the error text instead, and no action is started.
                if (s && s->charaData && s->charaData->DEATH) {
                    StartCoroutine(CoUseItemAction(action(targetSEQ, up, 0)));
                    break;
                }
                consume = false;
                const std::string name = LongLived::Word(gm, Item.NAME);
                if (entry) entry->ShowError(gm ? gm->ConvT_WORD("[@A]をつかうひつようがありません", name) : name);
                break;
            }
            case Route::AltReset:
                consume = entry && entry->CheckAltanate(targetSEQ);
                if (consume) StartCoroutine(CoUseItemAction(action(targetSEQ, up, 0)));
                break;
        }
    }
    // A refusal leaves here with the window usable again, before the item or the user's BS is
    // touched.
    if (!consume) {
        if (auto group = GroupOf(ItemStorage)) group->interactable = true;
        co_return;
    }
    // Item is this coroutine's own copy, so the amount has to be lowered in the shell's record,
    // found by UID: 3 becomes 2. An entry that reaches 0 stays in the list here.
    if (SoulData* record = gm ? gm->Record() : nullptr)
        for (auto& owned : record->itemDatas)
            if (owned.UID == Item.UID) owned.AMOUNT -= 1;
    // The user pays, not the receiver, and pays one however many members or effects the item had.
    if (user_seq >= 0 && user_seq < static_cast<int>(BCHARs.size()) && BCHARs[user_seq])
        if (auto user = BCHARs[user_seq]->GetComponent<Status>(); user && user->charaData) {
            user->charaData->BS -= 1;
            SetBs(user_seq, user->charaData->BS, false);
        }
    StartCoroutine(CoCloseStorage(0.4f));
}

// Carries out one effect on one receiver: the user's pose at once, the effect after the wait, so
// the receiver changes when the movement is already under way. The action is taken by value
// because the caller's object may be gone before the wait ends.
Routine BattleManager::CoUseItemAction(ItemAction a) {
    Ref<BattleManager> self = GetComponent<BattleManager>();
    Ref<GameObject> user =
        a.user_seq >= 0 && a.user_seq < static_cast<int>(BCHARs.size()) ? BCHARs[a.user_seq] : Ref<GameObject>{};
    if (a.first && user) {
        Trigger(user, "USE_ITEM");
        if (auto actor = user->GetComponent<ActionManager>()) actor->UseItemRAP(a.itemdata, 0.25f);
    }
    co_await Wait(0.4f);
    if (!self) co_return;
    // Looked up after the wait, as the entry may have gone meanwhile. The soul bit and cure steps
    // are then left out, but EffectiveItem still runs.
    if (auto entry = ComponentOf<ItemButtonUseManager>(a.itemusebutton)) {
        if (a.tosb) StartCoroutine(entry->OpenItemToSB2(a.seq));
        if (a.anti) entry->UseAnti(a.itemdata, a.seq, a.antiid);
    }
    // True makes the value count as points for HP and SP: 50 heals 50, not 50 percent of the
    // maximum.
    EffectiveItem(a.seq, true, a.value, a.type, a.turn);
}

// Relies on EffectiveItem having checked the index, the Status and its charaData, which are used
// here without a test. Only the ActionManager and the card may be missing, and their steps are
// then skipped.
void BattleManager::ReviveMember(int i, int value) {
    auto actor = BCHARs[i];
    auto s = actor->GetComponent<Status>();
    auto am = actor->GetComponent<ActionManager>();
    auto card = CardOf(s);
    CData& c = *s->charaData;
    PlayItemFX(SF_HEAL_LIVE_FX, SF_HEAL_LIVE_FX_SE, i);
    Trigger(actor, "LIVE");
    // For a revive the value is a percentage of MAXHP plus HPX: 50 with 180 and 20 gives 50 * 200
    // / 100 = 100. Dividing first would lose the fraction, and here give 0.
    c.HP = value * (c.MAXHP + c.HPX) / 100;
    c.DEATH = false;
    if (am) {
        am->DEATHFLG = false;
        ActionManager::DamagePopup p;
        p.flg = true;
        p.seq = i;
        p.Dmg = std::to_string(c.HP);
        p.kIND = ::KIND::HEAL;
        am->PopDamge(p);
    }
    if (card) {
        // The card keeps an HP of its own, so the new value is copied to it as well.
        card->HP = c.HP;
        if (auto group = card->GetComponent<CanvasGroup>()) {
            group->alpha = 1;
            group->interactable = true;
        }
        if (auto face = ComponentOf<Image>(card->UiFACE)) face->color = Color::white();
        card->CloseBUFFDEBUFF();
    }
    if (am) {
        am->BACK_FLG = true;
        am->blnCancel = false;
        am->ChangeABIandSOTRAGE(true);
        am->StandByTime = DateTime(2998, 12, 31);
        am->TargetOBJ = {};
        am->ResetAddFLG();
        // The slider's maximum below repeats this number, so the two must be changed together.
        am->COUNTDOWNMAX = 20;
        if (am->UiAutoActionSlider) {
            am->UiAutoActionSlider->SetMaxValue(20);
            am->UiAutoActionSlider->SetValue(0);
        }
    }
    StartCoroutine(Aligment());
    if (card) {
        // The card and the Status each hold these three values, so both copies get the same
        // restart: 1, 0, 0.
        card->SELECT = 1;
        card->SELECTED = 0;
        card->SELECTADD = 0;
    }
    s->SELECT = 1;
    s->SELECTED = 0;
    s->SELECTADD = 0;
    if (am) am->ResetSELECT();
    StartCoroutine(InitSoulPanelOne(i, true));
    DeleteEndPanel();
    Tween::LocalMove(actor->transform(), c.BATTLEPOS, 0.3f);
    UPDLiveSEQ();
}

// Applies one effect to member i. The tests run from the narrowest to the widest: a usable member,
// death, the kinds with a handler, the range of cures, and what is left is treated as an
// enhancement.
void BattleManager::EffectiveItem(int i, bool valueflg, int value, ITEM::VALUTYPE type, int turn) {
    if (i < 0 || i >= static_cast<int>(BCHARs.size()) || !BCHARs[i]) return;
    Ref<GameObject> actor = BCHARs[i];
    auto s = actor->GetComponent<Status>();
    auto am = actor->GetComponent<ActionManager>();
    if (!s || !s->charaData) return;
    if (am) am->DamageCount = 0;
    CData& c = *s->charaData;
    LoadItemSounds(*this);
    // Tested ahead of the handlers, so a heal cannot raise HP while DEATH is still set. A dead
    // member takes LIVE and nothing else.
    if (c.DEATH) {
        if (type == V::LIVE) ReviveMember(i, value);
        return;
    }
    auto card = CardOf(s);
    // `now` refers to the member's own HP or SP, which is changed in place. With valueflg false
    // the value is a percentage: 30 of a maximum of 250 is 75. The popup shows this amount, worked
    // out before HealAmount::Apply is given the maximum.
    auto heal = [&](int& now, int max, ::KIND kind) {
        const int amount = valueflg ? value : value * max / 100;
        if (am) {
            ActionManager::DamagePopup p;
            p.flg = true;
            p.seq = i;
            p.Dmg = std::to_string(amount);
            p.kIND = kind;
            am->PopDamge(p);
        }
        now = HealAmount::Apply(now, amount, max);
    };
    // The handlers capture this call's locals by reference, so the table has to be built on each
    // call and must not be made static.
    const std::map<V, std::function<void()>> handlers = {
        {V::HP,
         [&] {
             PlayItemFX(SF_HEAL_HP_FX, SF_HEAL_HP_FX_SE, i);
             heal(c.HP, c.MAXHP + c.HPX, ::KIND::HEAL);
             if (card) card->HP = c.HP;
         }},
        {V::SP,
         [&] {
             PlayItemFX(SF_HEAL_SP_FX, SF_HEAL_SP_FX_SE, i);
             heal(c.SP, c.MAXSP + c.SPX, ::KIND::HEAL_SP);
             if (card) card->SP = c.SP;
         }},
        {V::AP,
         [&] {
             PlayItemFX(SF_AP_FX, SF_AP_FX_SE, i);
             // The burst and sound have already played; only the gain is held back. A card at 4
             // goes to 5, a card at 5 stays there. The return leaves the handler, not
             // EffectiveItem.
             if (!card || card->SELECT >= 5) return;
             card->SELECT += 1;
             card->UpdateSELECTADD(true, transform()->position(), ESELECTADD::EXTRA);
             card->UpdateSELECT();
         }},
        {V::TO_SB, [&] { PlayItemFX(SF_ADD_FX, SF_ADD_FX_SE, i); }},
        {V::ANTI_STATUS, [] {}},
        {V::ALTANATE,
         [&] {
             PlayItemFX(SF_ANTI_POISON_FX, SF_ANTI_FX_SE, i);
             c.ALT_COOLTIME_MINUTE = 0;
         }},
    };
    if (auto h = handlers.find(type); h != handlers.end()) {
        h->second();
        return;
    }
    // Depends on the order of VALUTYPE: the cures must stay between ANTI_POISON and ANTI_ALL, or
    // one would fall through to the enhancement below and be set as a buff.
    if (type >= V::ANTI_POISON && type <= V::ANTI_ALL) {
        // The cards of the tested cures were healed already; the state cures have no card side.
        PlayItemFX(SF_ANTI_POISON_FX, SF_ANTI_FX_SE, i);
        return;
    }
    PlayItemFX(SF_STATUS_FX, SF_STATUS_FX_SE, i);
    // Without an ActionManager the burst and sound still play, but there is nothing to hold the
    // enhancement and none is set.
    if (am) {
        am->PopOther(true, i, ChangeStatusString(type) + "+", ::KIND::BUF, 0, 0, 1.8f, 26, 0.05f);
        am->SetBuffDebuff(CharaData::EBUFFCATEGORY::BUFF, actor, type, turn, static_cast<float>(value));
    }
}

void BattleManager::EffectiveItemSP(int i, bool valueflg, int value) {
    if (i < 0 || i >= static_cast<int>(BCHARs.size()) || !BCHARs[i]) return;
    auto s = BCHARs[i]->GetComponent<Status>();
    if (!s || !s->charaData || s->charaData->DEATH) return;
    auto am = BCHARs[i]->GetComponent<ActionManager>();
    if (am) am->DamageCount = 0;
    LoadItemSounds(*this);
    PlayItemFX(SF_HEAL_SP_FX, SF_HEAL_SP_FX_SE, i);
    CData& c = *s->charaData;
    const int amount = valueflg ? value : value * (c.MAXHP + c.HPX) / 100;
    if (am) {
        ActionManager::DamagePopup p;
        p.flg = true;
        p.seq = i;
        p.Dmg = std::to_string(amount);
        p.kIND = ::KIND::HEAL;
        am->PopDamge(p);
    }
    c.HP = HealAmount::Apply(c.HP, amount, c.MAXHP + c.HPX);
    if (auto card = CardOf(s)) card->HP = c.HP;
}

// Five element kinds have words of their own; another kind falls back to its enum name. Either way
// the word goes through LongLived::Word, and EffectiveItem adds the plus sign.
std::string BattleManager::ChangeStatusString(ITEM::VALUTYPE vALUTYPE) const {
    static const std::map<V, const char*> words = {{V::ELEMF_ATK, "ほのお"},
                                                   {V::ELEMI_ATK, "こおり"},
                                                   {V::ELEMV_ATK, "でんき"},
                                                   {V::ELEMW_ATK, "か ぜ"},
                                                   {V::ELEMG_ATK, "だいち"}};
    const auto w = words.find(vALUTYPE);
    const std::string base = w != words.end() ? std::string(w->second) : std::string(EnumName(vALUTYPE));
    auto gm = Shell();
    return LongLived::Word(gm, base);
}

// The fade takes 0.2 s and CloseStorage runs after `wait`, so a wait below 0.2 would cut the fade
// short. CoUse_Item passes 0.4, which leaves the window fully faded for the second half.
Routine BattleManager::CoCloseStorage(float wait) {
    Ref<BattleManager> self = GetComponent<BattleManager>();
    if (auto group = GroupOf(ItemStorage)) {
        LongLived::FadeGroup(group, 0.0f, 0.2f);
    }
    co_await Wait(wait);
    if (self) self->CloseStorage(true, 0);
}

// Changes no HP or SP itself: it only shows the message and one burst on DCHARA. Without DCHARA or
// the template the message still appears.
void BattleManager::PlayQuickHealFX() {
    auto gm = Shell();
    MessageOptions o;
    o.info = true;
    o.wait = 0.8f;
    ShowMessage(LongLived::Word(gm, "HPとSPをかいふく！"), o);
    if (!DCHARA || SF_HEAL_HP_FX.empty()) return;
    if (auto go = Instantiate(SF_HEAL_HP_FX, DCHARA->transform())) {
        go->transform()->localPosition = {0, 0, 0};
        if (auto ps = go->GetComponent<ParticleSystem>()) ps->Play();
    }
}
