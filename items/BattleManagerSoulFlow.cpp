// The soul flow: the vessel's ability, worn in its soul-flow slot, fired from the soul-ability button once the
// soul gauge is full. A firing empties the gauge and powers up cards, heals, adds action points or buffs the
// party; a press at the wrong moment is refused with a word under the button.
#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "actions/ActionManager.h"
#include "battle/ActorParts.h"
#include "battle/BattleManager.h"
#include "battle/SoulManager.h"
#include "battle/UtsuwaManager.h"
#include "battle/records/CData.h"
#include "battle/records/ESELECTADD.h"
#include "dialogs/ConfirmManager.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/ObjectBuilder.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "items/rules/SoulFlowRules.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"

using namespace ActorParts;
using LongLived::Shell;

namespace {

// The refusal words, handed to LongLived::Word by SoulFlowRefusal before they go into the toast
// under the button.
constexpr const char* kWhileSelecting = "ソウルビットせんたくちゅうはシヨウできません";
constexpr const char* kGaugeShort = "FLOWゲージがふそくしています";

// Copies what the marking rule needs out of a live card, so SoulFlowMarks works on plain values.
// The range flag is set when either the card's data or its own OWRange says so.
HandCard HandCardOf(const SPManager& sp) {
    HandCard c;
    c.kind = sp.eSPID;
    c.category = sp.Data.KIND;
    c.status = sp.Data.ESPSTATUS;
    c.element = sp.Data.ELEMNT;
    c.crush = sp.Data.CRUSH;
    c.range = sp.Data.Range || sp.OWRange;
    return c;
}

// The firing's burst of light on the vessel's soul: plays once and removes itself.
Ref<GameObject> SoulFlowBurst() {
    // Nothing here starts the burst: playOnAwake is off, and PlaceEffect calls Play after it has
    // centred the object on its parent.
    ObjectBuilder b("SF_USE");
    auto ps = b.Add<ParticleSystem>();
    ps->main.loop = false;
    ps->main.playOnAwake = false;
    ps->main.duration = 0.5f;
    ps->main.startLifetime = 0.8f;
    ps->main.startSize = 34;
    ps->main.startSpeed = 260;
    ps->main.startColor = Color(0.55f, 0.85f, 1, 1);
    // With looping off, a rate of 0 and one burst of 40 at time 0, the system comes to a stop by
    // itself, and that stop is what removes the object. A looping system would stay on the vessel.
    ps->main.stopAction = ParticleStopAction::Destroy;
    ps->emission.rateOverTime = 0;
    ps->emission.bursts = {{0, 40}};
    ps->shape.angle = 180;
    ps->renderer.sortingOrder = 140;
    return b.object();
}

// The function-local static makes the registration happen once per run of the program, at the
// first firing, however many battles follow.
void RegisterSoulFlowEffects() {
    static bool done = false;
    if (done) return;
    done = true;
    Templates::Register("SF_USE", SoulFlowBurst);
}

void LoadSoulFlowSounds(BattleManager& bm) {
    // SF_USE_SE stands for the whole set: once it is loaded, later calls return here. That makes
    // the call cheap enough for every routine that plays one of these clips to begin with it.
    if (bm.SF_USE_SE) return;
    bm.SF_USE_SE = AudioClip::Load("SE/soulflow_use");
    bm.SOULABISE = AudioClip::Load("SE/soulflow_button");
    bm.LoadMemorySE = AudioClip::Load("SE/soulflow_load");
    // From here on a clip that the manager already holds is kept, and the load just fills a gap.
    if (!bm.NoBS) bm.NoBS = AudioClip::Load("SE/nobs");
    if (!bm.SF_HEAL_HP_FX_SE) bm.SF_HEAL_HP_FX_SE = AudioClip::Load("SE/item_heal_hp");
    if (!bm.SF_STATUS_FX_SE) bm.SF_STATUS_FX_SE = AudioClip::Load("SE/item_buff");
    if (!bm.SF_AP_FX_SE) bm.SF_AP_FX_SE = AudioClip::Load("SE/item_ap");
}

// An effect made on `at`, at its centre, and played; nothing while the effects are off.
Ref<GameObject> PlaceEffect(const BattleManager& bm, const Template& fx, const Ref<GameObject>& at) {
    // An empty result is normal, for instance with effects switched off, so a caller that goes on
    // to change the effect has to test it first, as SF_Heal_HP does before scaling.
    if (!bm.OP_FXFLG || !at || fx.empty()) return {};
    Ref<GameObject> go = Instantiate(fx, at->transform());
    if (!go) return {};
    go->transform()->localPosition = {0, 0, 0};
    if (auto ps = go->GetComponent<ParticleSystem>()) ps->Play();
    return go;
}

// Plays at the shell's volume for channel 1, or at full volume when there is no shell. An empty
// source or clip is skipped silently.
void PlayOn(const Ref<AudioSource>& source, const AudioClipPtr& clip) {
    auto gm = Shell();
    if (source && clip) source->PlayOneShot(clip, gm ? gm->GetVolume(1) : 1);
}

}  // namespace

// Entry point of a press. It either ends in AwakeSoulAbi directly or opens the tutorial page
// first.
void BattleManager::TouchSoulAbi() {
    auto gm = Shell();
    if (MobileShootingFLG) {
        StartCoroutine(MobileError());
        return;
    }
    // The flag is up while a refusal is being shown or a firing is under way, so repeated presses
    // are dropped instead of stacking routines.
    if (SoulabiConFLG) return;
    SoulData* record = gm ? gm->Record() : nullptr;
    // Having no record counts as knowing the page, so the press goes straight on to AwakeSoulAbi,
    // which then ends quietly.
    const bool known = !record || std::ranges::any_of(record->TutorialDatas,
                                                      [](const auto& t) { return t.TutorialID == ECONFIRM::TR_SF; });
    auto confirm = gm ? ComponentOf<ConfirmManager>(gm->UiCONFIRM) : Ref<ConfirmManager>{};
    if (known || !confirm) {
        StartCoroutine(AwakeSoulAbi(false));
        return;
    }
    // The first press of a play-through shows the soul flow's page; closing it fires.
    AddTutorial(ECONFIRM::TR_SF);
    // gm needs no test from here on, because confirm can be set only when gm is.
    gm->OK_SE();
    gm->UiCONFIRM->SetActive(true);
    ConfirmManager::Context c;
    c.msg = gm->ConvT_WORD("-ソウルフロウ-");
    c.firstflow = true;
    confirm->Open(ECONFIRM::TR_SF, c);
}

void BattleManager::ShakeSoulButton() {
    if (UiSOULABI_BUTTON) Tween::ShakePosition(Ref<Transform>(UiSOULABI_BUTTON->transform()), 0.3f, 5, 40, 90, true);
}

Routine BattleManager::SoulFlowRefusal(std::string word, float hold) {
    Ref<BattleManager> self = GetComponent<BattleManager>();
    auto gm = Shell();
    SoulabiConFLG = true;
    ShakeSoulButton();
    PlayOn(ComponentOf<AudioSource>(UiSOULABI_BUTTON), NoBS);
    if (auto toast = UiSOULABI_ER ? UiSOULABI_ER->GetComponentInChildren<Text>(true) : Ref<Text>())
        toast->text = LongLived::Word(gm, word);
    LongLived::FadeGroupOf(UiSOULABI_ER, 1, 0.2f);
    co_await Wait(hold);
    // The members below belong to the director, so it must still exist after each wait before they
    // are touched.
    if (!self) co_return;
    LongLived::FadeGroupOf(UiSOULABI_ER, 0, 0.5f);
    co_await Wait(0.5f);
    if (!self) co_return;
    SoulabiConFLG = false;
}

// Judges the press and then refuses, ignores or fires. `conf` tells that the confirm dialog is
// open and has to be hidden at the end.
Routine BattleManager::AwakeSoulAbi(bool conf) {
    // The director can go while it waits.
    Ref<BattleManager> self = GetComponent<BattleManager>();
    auto gm = Shell();
    SoulData* record = gm ? gm->Record() : nullptr;
    LoadSoulFlowSounds(*this);
    // Captures gm and conf by value and not the director, so it can still run after a refusal
    // during which the director has gone.
    auto hideDialog = [gm, conf] {
        if (conf && gm && gm->UiCONFIRM) gm->UiCONFIRM->SetActive(false);
    };
    if (!record) {
        hideDialog();
        co_return;
    }
    switch (
        SoulFlowVerdict(GetSelectedSBCount(), record->BATTLEMODE, record->S5FLG, record->SOULBIT5.UID, record->SOUL)) {
        case SoulFlowOutcome::RefusedWhileSelecting:
            co_await SoulFlowRefusal(kWhileSelecting, 1);
            break;
        // With no ability to fire there is no shake, sound or word; the dialog is just hidden.
        case SoulFlowOutcome::NoAbility:
            break;
        case SoulFlowOutcome::RefusedGaugeShort:
            co_await SoulFlowRefusal(kGaugeShort, 2);
            break;
        case SoulFlowOutcome::Fire: {
            gm->VibeSuccess();
            // Raised before the first wait, so a second press during the 0.4 seconds of the firing
            // cannot start another one.
            SoulabiConFLG = true;
            if (!MobileShootingFLG) SceneLock();
            RegisterSoulFlowEffects();
            if (OP_FXFLG) {
                PlaceEffect(*this, SF_USE, UTSUWASOUL);
                if (auto ps = ComponentOf<ParticleSystem>(UiSOULABI_BUTTON_FX)) ps->Play();
            }
            PlayOn(ComponentOf<AudioSource>(UiSOULABI_BUTTON), SOULABISE);
            ShakeSoulButton();
            PlayOn(audioSource, SF_USE_SE);
            if (auto orb = ComponentOf<SoulManager>(UTSUWASOUL)) orb->Banish();
            // Leaves the burst and the banished soul 0.3 seconds on screen before the gauge drops
            // and the banner appears.
            co_await Wait(0.3f);
            if (!self) co_return;
            if (auto gauge = ComponentOf<UtsuwaManager>(BATTLEUTSUWA)) gauge->SOUL = 0;
            // A copy, so the banner and the effect work from the same item even if the record's
            // slot changes during the waits below.
            const ITEM::ItemData ability = record->SOULBIT5;
            MessageOptions banner;
            banner.MEMORY = true;
            banner.wait = 1;
            ShowMessage(gm->ConvT_ItemName(ability.ITEMID), banner);
            OpenMemory(ability);
            co_await Wait(0.1f);
            if (!self) co_return;
            // Tests the same flag as the SceneLock above: this branch reopens the scene that was
            // locked there, and puts the vessel back at its battle position before its flying
            // animation is triggered.
            if (!MobileShootingFLG) {
                StartCoroutine(SceneWaitOpen(0.1f, true, 9, false, false));
                if (auto vessel = StatusOf(BATTLEUTSUWA); vessel && vessel->charaData)
                    BATTLEUTSUWA->transform()->localPosition = vessel->charaData->BATTLEPOS;
                if (auto animator = ComponentOf<Animator>(BATTLEUTSUWA)) animator->SetTrigger("FLYING_SLOW");
            }
            SoulabiConFLG = false;
            break;
        }
    }
    hideDialog();
}

void BattleManager::OpenMemory(const ITEM::ItemData& Item) {
    // The lambdas hold Item by reference, which works because the chosen one is called before this
    // method returns. The routines they start take Item by value and so keep their own copy across
    // waits. An ability type whose effect is not in the map does nothing.
    const std::map<SoulFlowEffect, std::function<void()>> effects = {
        {SoulFlowEffect::Cards, [&] { ChoiceSB(Item); }},
        {SoulFlowEffect::Heal, [&] { StartCoroutine(SF_Heal_HP(Item, false, false)); }},
        {SoulFlowEffect::Points, [&] { StartCoroutine(SF_AP(Item)); }},
        {SoulFlowEffect::Buffs, [&] { StartCoroutine(SF_STATUSUP(Item)); }},
    };
    if (auto e = effects.find(SoulFlowEffectOf(Item.SOULABILITY.ESOULABITYPE)); e != effects.end()) e->second();
}

// Powers up the cards that the ability picks, one member's hand at a time. `hand` and `cards` are
// filled together, so marks[i] speaks of hand[i]; keep the two pushes paired.
void BattleManager::ChoiceSB(const ITEM::ItemData& Item) {
    const ITEM::ESOULABITYPE kind = Item.SOULABILITY.ESOULABITYPE;
    for (const Ref<GameObject>& member : BCHARs) {
        Ref<Status> s = StatusOf(member);
        if (!s) continue;
        std::vector<Ref<SPManager>> hand;
        std::vector<HandCard> cards;
        for (const Ref<GameObject>& go : s->SPPREFABs)
            if (Ref<SPManager> sp = CardOf(go)) {
                hand.push_back(sp);
                cards.push_back(HandCardOf(*sp));
            }
        const std::vector<bool> marks = SoulFlowMarks(Item.SOULABILITY, cards);
        // Counted per hand, not over the party: with 5 cards of which 3 are marked, ChoiceEffect
        // gets 3 for each of those three.
        const int count = static_cast<int>(std::count(marks.begin(), marks.end(), true));
        // The whole hand is flagged in a pass of its own, so every marked card carries the ability
        // type before the first ChoiceEffect runs.
        for (size_t i = 0; i < hand.size(); ++i)
            if (marks[i]) hand[i]->ChoiceABIFLG = kind;
        for (size_t i = 0; i < hand.size(); ++i) {
            // The card is tested again before and after ChoiceEffect, so one that goes away during
            // this loop is passed over.
            if (!marks[i] || !hand[i]) continue;
            hand[i]->ChoiceEffect(count, true, Item);
            if (hand[i]) hand[i]->ChoiceABIFLG = ITEM::ESOULABITYPE::NO;
        }
    }
}

// Gives indexes into BCHARs rather than actors, because the routines also use them to find the
// matching card in BcUiPrefabs. Empty places, an ID of 0 and dead members are left out.
std::vector<int> BattleManager::SoulFlowReceivers() const {
    std::vector<int> out;
    for (int i = 0; i < static_cast<int>(BCHARs.size()); ++i) {
        Ref<Status> s = StatusOf(BCHARs[i]);
        if (s && s->charaData && s->charaData->ID != 0 && !s->charaData->DEATH) out.push_back(i);
    }
    return out;
}

// Heals the receivers one after another, 0.3 seconds apart. It serves both the healing ability
// and, with otherflg set, the closing heal of SF_AP and SF_STATUSUP, which shows a smaller effect.
Routine BattleManager::SF_Heal_HP(ITEM::ItemData Item, bool valueflg, bool otherflg) {
    Ref<BattleManager> self = GetComponent<BattleManager>();
    LoadSoulFlowSounds(*this);
    const std::vector<int> receivers = SoulFlowReceivers();
    for (int i : receivers) {
        if (i >= static_cast<int>(BCHARs.size())) continue;
        if (auto am = ActorOf(BCHARs[i])) am->DamageCount = 0;
        co_await Wait(0.3f);
        if (!self) co_return;
        // The receivers were listed before the waits, so the index and the member's state are
        // checked afresh: a member who died meanwhile gets nothing.
        if (i >= static_cast<int>(BCHARs.size())) continue;
        Ref<GameObject> actor = BCHARs[i];
        Ref<Status> s = StatusOf(actor);
        if (Dead(s)) continue;
        CData& c = *s->charaData;
        // The ceiling includes the HPX bonus. With MAXHP 100, HPX 20, HP 110 and an amount of 30,
        // HP ends at 120, while the popup still shows 30.
        const int max = c.MAXHP + c.HPX;
        const int amount = SoulFlowHeal(max, Item.SOULABILITY.VALUE, valueflg, otherflg);
        if (Ref<GameObject> fx = PlaceEffect(*this, SF_HEAL_HP_FX, actor); fx && otherflg)
            fx->transform()->localScale = {0.6f, 0.6f, 0.6f};
        PlayOn(audioSource, SF_HEAL_HP_FX_SE);
        if (auto am = ActorOf(actor)) {
            ActionManager::DamagePopup p;
            p.flg = true;
            p.seq = c.PARTYSEQ;
            p.Dmg = std::to_string(amount);
            p.kIND = ::KIND::HEAL;
            p.wait = 0;
            p.shakewait = 0.1f;
            am->PopDamge(p);
        }
        c.HP = std::min(c.HP + amount, max);
        // The member's card holds its own HP value, so it has to be set along with the
        // character's.
        if (i < static_cast<int>(BcUiPrefabs.size()))
            if (auto card = ComponentOf<BcUiManager>(BcUiPrefabs[i])) card->HP = c.HP;
    }
}

// Gives each living receiver one action point, 0.1 seconds apart, then starts the smaller heal.
Routine BattleManager::SF_AP(ITEM::ItemData Item) {
    Ref<BattleManager> self = GetComponent<BattleManager>();
    LoadSoulFlowSounds(*this);
    bool first = true;
    const std::vector<int> receivers = SoulFlowReceivers();
    for (int i : receivers) {
        if (!first) {
            co_await Wait(0.1f);
            if (!self) co_return;
        }
        // Cleared before the checks below, so a skipped member still counts as the first and the
        // next one waits.
        first = false;
        if (i >= static_cast<int>(BCHARs.size()) || Dead(BCHARs[i])) continue;
        PlaceEffect(*this, SF_AP_FX, BCHARs[i]);
        PlayOn(audioSource, SF_AP_FX_SE);
        Ref<BcUiManager> card =
            i < static_cast<int>(BcUiPrefabs.size()) ? ComponentOf<BcUiManager>(BcUiPrefabs[i]) : Ref<BcUiManager>{};
        if (!card) continue;
        Debug::Log("ALTCHECK SELECT:" + std::to_string(card->SELECT));
        Debug::Log("ALTCHECK SELECTADD:" + std::to_string(card->SELECTADD));
        Debug::Log("ALTCHECK SELECTED:" + std::to_string(card->SELECTED));
        // A card at 4 goes to 5 and a card already at 5 stays there, though its effect and sound
        // have played by then.
        if (card->SELECT <= 4) {
            card->SELECT += 1;
            card->UpdateSELECTADD(true, transform()->position(), ESELECTADD::EXTRA);
            card->UpdateSELECT();
        }
    }
    StartCoroutine(SF_Heal_HP(Item, false, true));
}

// Applies every entry of the item's STATUSUPs to each living receiver, 0.2 seconds apart, then
// starts the smaller heal.
Routine BattleManager::SF_STATUSUP(ITEM::ItemData Item) {
    Ref<BattleManager> self = GetComponent<BattleManager>();
    LoadSoulFlowSounds(*this);
    bool first = true;
    const std::vector<int> receivers = SoulFlowReceivers();
    for (int i : receivers) {
        if (!first) {
            co_await Wait(0.2f);
            if (!self) co_return;
        }
        first = false;
        if (i >= static_cast<int>(BCHARs.size()) || Dead(BCHARs[i])) continue;
        Ref<GameObject> actor = BCHARs[i];
        PlaceEffect(*this, SF_STATUS_FX, actor);
        PlayOn(audioSource, SF_STATUS_FX_SE);
        Ref<ActionManager> am = ActorOf(actor);
        if (!am) continue;
        // Starts again at 0 for each member and grows by 25 per buff, so three buffs pop up at 0,
        // 25 and 50 instead of on top of one another.
        float offset = 0;
        for (const ITEM::StatusUP& up : Item.STATUSUPs) {
            am->PopOther(true, i, ChangeStatusString(up.vALUTYPE) + "+", ::KIND::BUF, 0.2f, offset, 1.8f, 26, 0.05f);
            am->SetBuffDebuff(CharaData::EBUFFCATEGORY::BUFF, actor, up.vALUTYPE, up.ENHANCE_SEQ,
                              SoulFlowBuffRate(Item.ITEMID, up.VALUE));
            offset += 25;
        }
    }
    StartCoroutine(SF_Heal_HP(Item, false, true));
}

// Counts over slots 1 to 4; SOULBIT5, the slot that AwakeSoulAbi fires from, is left out. The
// leading :: in the return is needed, since the plain name would find this method and not the free
// function.
float BattleManager::CountMemory() const {
    auto gm = Shell();
    const SoulData* record = gm ? gm->Record() : nullptr;
    if (!record) return 0;
    const VesselSlot slots[4] = {{record->S1FLG, record->SOULBIT1.UID},
                                 {record->S2FLG, record->SOULBIT2.UID},
                                 {record->S3FLG, record->SOULBIT3.UID},
                                 {record->S4FLG, record->SOULBIT4.UID}};
    return ::CountMemory(slots);
}

Routine BattleManager::PlayLoadMemory() {
    co_await NextFrame();
    LoadSoulFlowSounds(*this);
    PlayOn(audioSource, LoadMemorySE);
}
