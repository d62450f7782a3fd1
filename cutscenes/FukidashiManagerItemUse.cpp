// Item use on a party card in the main menu: the card's fresh balloon applies the item to the member (the
// rule in items/rules/FieldItemUse), takes one unit from the stack, and says what happened with a text, an
// effect and sounds, then fades out.
#include <algorithm>
#include <cstdio>
#include <string>

#include "battle/CharaManager.h"
#include "cutscenes/CutSceneStage.h"
#include "cutscenes/FukidashiManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "items/ItemStorageManager.h"
#include "items/rules/FieldItemUse.h"
#include "menu/MainManager.h"
#include "menu/McUiManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"

using LongLived::Record;

namespace {
using K = CUT::ETALKFUKIDASHITYPE;
using O = ITEM::FieldUseOutcome;

// Where the use effect plays, in the card's own space.
const Vector3 kEffectAt{0, 680, 0};

// Loads on first need; a clip that is already set stays.
void LoadClip(std::shared_ptr<AudioClip>& clip, const char* name) {
    if (!clip) clip = AudioClip::Load(name);
}

// The menu's battle-effects switch: an entry in the driver's TALK_ITEM_MEDIC_NO turns effects off.
bool EffectsOn(const SoulData* record) {
    if (!record) return true;
    auto driver = record->FindChara(8);
    return !driver || driver->TALK_ITEM_MEDIC_NO.empty();
}

// Plays once and removes itself: about 60 * 0.4 = 24 particles, the last of them gone some 1.2 s
// after the start. At speed 160 for 0.8 s each travels about 128 units. It must not play on awake,
// because PlayEFFECT starts it later.
Ref<GameObject> BurstTemplate(const char* name, Color color) {
    ObjectBuilder root(name);
    auto ps = root.Add<ParticleSystem>();
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.duration = 0.4f;
    ps->main.startColor = color;
    ps->main.startLifetime = 0.8f;
    ps->main.startSpeed = 160;
    ps->main.startSize = 16;
    ps->main.stopAction = ParticleStopAction::Destroy;
    ps->emission.rateOverTime = 60;
    ps->shape.radius = 50;
    return root.object();
}

// Turns a count of tenths into text without trailing zeros: 15 gives "1.5" and 20 gives "2".
std::string Tenth(int value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(static_cast<float>(value) / 10.0f));
    return buf;
}
}  // namespace

// The names must match those the balloon's Template members carry, or Instantiate has no template
// to copy.
void RegisterItemUseEffects() {
    Templates::Register("UseFX_HEAL", [] { return BurstTemplate("UseFX_HEAL", Color(0.5f, 1, 0.5f, 0.9f)); });
    Templates::Register("UseFX_HEALSP", [] { return BurstTemplate("UseFX_HEALSP", Color(0.4f, 0.7f, 1, 0.9f)); });
    Templates::Register("UseFX_OTHER", [] { return BurstTemplate("UseFX_OTHER", Color(1, 0.85f, 0.3f, 0.9f)); });
    Templates::Register("UseFX_SKILL", [] { return BurstTemplate("UseFX_SKILL", Color(1, 1, 1, 0.9f)); });
}

Routine FukidashiManager::PlayEFFECT(Ref<GameObject> fx) {
    co_await Wait(0.2f);
    // Looked up after the wait, since a further result of the same item may have replaced this
    // effect in the meantime.
    if (Ref<ParticleSystem> ps = ComponentOf<ParticleSystem>(fx)) ps->Play();
}

// Plays the clip twice, 0.2 s apart, asking for the volume again the second time. A null clip is
// silent.
Routine FukidashiManager::SEPlayUseItem(std::shared_ptr<AudioClip> a) {
    const float volume = GameManager ? GameManager->GetVolume(1) : 1;
    if (audioSource && a) audioSource->PlayOneShot(a, volume);
    co_await Wait(0.2f);
    if (audioSource && a) audioSource->PlayOneShot(a, GameManager ? GameManager->GetVolume(1) : 1);
}

// The delay sets this sound after both plays of SEPlayUseItem when the two start together.
Routine FukidashiManager::SEPlayUseItemFX(std::shared_ptr<AudioClip> a) {
    co_await Wait(0.3f);
    if (audioSource && a) audioSource->PlayOneShot(a, GameManager ? GameManager->GetVolume(1) : 1);
}

// Prepares sounds and layout, then takes one of three ways: a refusal when the flags differ, a
// presentation alone, or the real use, which changes the member, updates the card and menu and
// takes units from the stack. The first two return before anything is applied or consumed.
Routine FukidashiManager::UseItem(std::string msg, ITEM::ItemData item, Ref<GameObject> C, bool uflg,
                                  bool USE_STATUSUP) {
    if (FX) Destroy(FX);
    FX = {};
    co_await Wait(0.05f);
    if (!audioSource) audioSource = GetComponent<AudioSource>();
    // A balloon whose template has no audio source gets one here, so the sounds below can play.
    if (!audioSource) audioSource = gameObject()->AddComponent<AudioSource>();
    LoadClip(FOODSE, "SE_FOOD");
    LoadClip(OTHERSE, "SE_OTHER");
    LoadClip(SYRINGESE, "SE_SYRINGE");
    LoadClip(SKILLSE, "SE_SKILL");
    LoadClip(NGSE, "SE_NG");
    LoadClip(HPSE, "SE_HP");
    LoadClip(SPSE, "SE_SP");
    LoadClip(SOULSE, "SE_SOUL");
    LoadClip(ALTANATESE, "SE_ALTANATE");
    SetSprite(K::M, false);
    Ref<Transform> self(transform());
    Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    if (group) group->alpha = 1;
    // A plain pointer is enough because nothing below suspends this coroutine; a co_await added
    // further down would mean fetching the record again.
    SoulData* record = Record().get();
    const bool effects = EffectsOn(record);

    auto fadeOut = [group] {
        if (group) LongLived::FadeGroup(group, 0, 1.5f).SetEase(Ease::InQuart);
    };
    auto say = [this](const std::string& text) {
        if (Message) Message->color = FontColor;
        StartCoroutine(TypeText(Message, text, 0));
    };
    // An effect over the card, played a moment later.
    auto effect = [this, C, effects](const Template& t) {
        if (!C || !effects) return;
        if (FX) Destroy(FX);
        FX = Instantiate(t, C->transform());
        if (!FX) return;
        FX->transform()->localPosition = kEffectAt;
        StartCoroutine(PlayEFFECT(FX));
    };
    // Reads AC and AC_FX at the moment of the call, so each case sets its clips first. The
    // coroutines get their own copies, and a later case can change the members without changing
    // sounds already started.
    auto present = [&](const std::string& text, bool effectSound) {
        say(text);
        StartCoroutine(SEPlayUseItem(AC));
        if (effectSound) StartCoroutine(SEPlayUseItemFX(AC_FX));
        Tween::LocalJump(self, {5, 110, 0}, 60, 1, 0.1f).SetEase(Ease::OutCirc);
        fadeOut();
    };
    // Used when the item would do nothing for the member: a word, the NG sound and a short
    // sideways shake.
    auto refuse = [&] {
        say(LongLived::Word(GameManager, "いまはいい"));
        StartCoroutine(SEPlayUseItemFX(NGSE));
        Tween::PunchPosition(self, {20, 0, 0}, 0.5f, 2, 0.1f).SetEase(Ease::OutCirc);
        fadeOut();
    };

    // The item's flag has to equal the one the caller passes; otherwise the balloon shows an X and
    // the item is kept.
    if (item.UCFLG != uflg) {
        if (Message) {
            Message->color = FontColor;
            Message->text = "X";
        }
        StartCoroutine(SEPlayUseItemFX(NGSE));
        Tween::PunchPosition(self, {5, 200, 0}, 60, 1, 0.1f).SetEase(Ease::OutCirc);
        fadeOut();
        co_return;
    }
    // Whatever the item does must already be done by the caller, because this way never reaches
    // ApplyFieldItem or the stack.
    if (USE_STATUSUP || item.TYPE == ITEM::EITEMTYPE::UNION || item.TYPE == ITEM::EITEMTYPE::SOULFUL) {
        AC = SKILLSE;
        effect(SKILLFX);
        present(msg, true);
        co_return;
    }

    Ref<McUiManager> card = ComponentOf<McUiManager>(C);
    Ref<CharaManager> charas = ComponentOf<CharaManager>(GameObject::Find(CharaManager::kObjectName));
    // SEQ is the card's index into the party, so its range is tested before the entry is read; an
    // empty slot is refused as well.
    if (!card || !charas || card->SEQ < 0 || card->SEQ >= static_cast<int>(charas->charaDatas.size()) ||
        !charas->charaDatas[static_cast<size_t>(card->SEQ)]) {
        Debug::LogError("FukidashiManager.UseItem: no party member at the card");
        co_return;
    }
    std::shared_ptr<CData> chara = charas->charaDatas[static_cast<size_t>(card->SEQ)];
    Ref<MainManager> menu = LongLived::Menu();
    AC = FOODSE;
    // The rule is given the values the card shows, and a sync rate of 0 when there is no menu to
    // ask.
    ITEM::FieldUseTarget shown{card->HP, card->MAXHP, card->SP, card->MAXSP,
                               menu ? menu->GetSyncRate(chara->ACCE_2.UID, chara->ID) : 0.0f};
    const ITEM::FieldUseResult used = ITEM::ApplyFieldItem(item, *chara, shown);
    // An item can give several results. Each one replaces the text and effect of the one before,
    // while the sounds of all of them are started.
    for (const ITEM::FieldUseEntry& e : used.entries) {
        switch (e.outcome) {
            case O::HealedHP:
                // ApplyFieldItem has changed the member by now; the card holds its own number and
                // has to be brought in line.
                card->HP = chara->HP;
                AC = FOODSE, AC_FX = HPSE;
                effect(HEALFX);
                present(msg, true);
                break;
            case O::HealedSP:
                card->SP = chara->SP;
                AC = FOODSE, AC_FX = SPSE;
                effect(HEALSPFX);
                present(msg, true);
                break;
            case O::Raised:
                if (menu) menu->UpdateStatus(chara);
                AC = OTHERSE;
                effect(OTHERFX);
                present(ItemStorageManager::ChangeStatusString(e.kind) + "+" + std::to_string(e.value) + "!", false);
                break;
            case O::SyncUp:
                if (menu) {
                    // The value is in tenths: 15 raises the rate by 1.5 and is shown as "1.5%UP!".
                    menu->UpdateSyncrate(*chara, static_cast<float>(e.value) / 10.0f);
                    menu->UpdateStatus(chara);
                }
                AC = SKILLSE;
                effect(OTHERFX);
                present("SYNC RATE\n" + Tenth(e.value) + "%UP!", false);
                break;
            case O::CooledDown:
                AC = SYRINGESE, AC_FX = ALTANATESE;
                effect(OTHERFX);
                present(LongLived::Word(GameManager, "ぐっ・・・！"), true);
                break;
            case O::NotNeeded:
                refuse();
                break;
            case O::Ignored:
                break;
        }
    }
    // No units used, as after a refusal that consumed nothing, leaves the stack alone.
    if (used.units == 0 || !record) co_return;
    // The item came in by value, so the real stack is found in the record by its UID.
    ITEM::ItemData* stack = ITEM::FindByUID(record->itemDatas, item.UID);
    if (!stack) co_return;
    // Held at 0: one unit left and two used gives 0, not -1.
    stack->AMOUNT = std::max(0, stack->AMOUNT - used.units);
    Ref<ItemStorageManager> storage =
        menu ? ComponentOf<ItemStorageManager>(menu->ItemStroage) : Ref<ItemStorageManager>();
    // The storage's selected item carries an amount of its own to keep in step, but only if it is
    // the same stack.
    if (storage && storage->SELECTITEM && storage->SELECTITEM->UID == item.UID)
        storage->SELECTITEM->AMOUNT = stack->AMOUNT;
    if (!storage) co_return;
    // An emptied stack goes through AddItem with the list it belongs to, OTHER or USE; a stack
    // with units left just needs its new amount shown.
    if (stack->AMOUNT == 0)
        storage->AddItem(item.TYPE == ITEM::EITEMTYPE::OTHER ? ITEM::EITEMTYPE::OTHER : ITEM::EITEMTYPE::USE);
    else
        storage->ShowSelectedAmount(stack->AMOUNT);
}
