// What acts once at battle start: the party's switched-on awake abilities, the bridge's cold and the fields
// that silence the alternate soul. Each affected member gets an effect, a sound and a floating word, 0.2 s apart.
#include <string>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/PDamage.h"
#include "battle/Status.h"
#include "battle/records/BUFFDEBUFF.h"
#include "battle/records/CData.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Debug.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/Wait.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"

namespace {
// Picks the four ability kinds that CoAwakePassive announces; an item with another kind is skipped
// there.
bool AwakesAtBattleStart(ITEM::ESOULABITYPE k) {
    using K = ITEM::ESOULABITYPE;
    return k == K::PASSIVE_AWAKE || k == K::PASSIVE_AWAKE_STATUS || k == K::PASSIVE_AWAKE_AP ||
           k == K::PASSIVE_AWAKE_SB_BONUS;
}
}  // namespace

void BattleManager::SetBuffDebuff(CharaData::EBUFFCATEGORY catecory, Ref<GameObject> actor, ITEM::VALUTYPE type,
                                  int turn, float rate) {
    // The actor's own record keeping: it also raises the marks a record sets (the soul error's ANTI_ALT).
    if (Ref<ActionManager> own = ComponentOf<ActionManager>(actor)) {
        own->SetBuffDebuff(catecory, actor, type, turn, rate);
        return;
    }
    // An actor without an ActionManager gets the bare record in its Status, with none of the
    // marks.
    Ref<Status> s = ComponentOf<Status>(actor);
    if (!s) return;
    CharaData::BUFFDEBUFF b;
    b.CATEGORY = catecory;
    b.vALUTYPE = type;
    b.TURN = turn;
    b.RATE = rate;
    s->BUFFDEBUFFs.push_back(b);
}

namespace {
// The battle-start barks' balloons stand where these pop-ups would (110 over the actor): the pop-ups rise
// over the balloon so neither hides the other.
constexpr float kOverTheBark = 130;
}  // namespace

// Floats a word over the actor, red for a debuff and in the other palette colour otherwise. Each
// call makes its own holder object, so several words can be up together, and all fields are filled
// before Popup() reads them.
void BattleManager::PopOther(Ref<GameObject> actor, const std::string& text, bool debuff, float posy, float scale,
                             int textwidth) {
    if (!actor) return;
    auto holder = GameObject::Create("PopOther");
    auto pop = holder->AddComponent<PDamage>();
    pop->TargetCanvas = DamageCanvas;
    pop->PopupTextObject = DamageText;
    pop->PopupString = text;
    pop->PopupTextWidth = static_cast<float>(textwidth);
    pop->PopupTextScale = scale;
    pop->PopupSpeed = 0.02f;
    Vector3 at = actor->transform()->localPosition;
    // For an actor at y 50 and a posy of 25 the word stands at 50 + 110 + 130 + 25 = 315.
    pop->PopupPosition = {at.x, at.y + 110 + kOverTheBark + posy, 0};
    pop->PopupTextColor = debuff ? Palette::COLROR_RED : Palette::COLROR_Y;
    pop->Popup();
}

namespace {
void Effect(BattleManager& bm, const Template& fx, const Ref<GameObject>& member) {
    // OP_FXFLG turns off the visual effect only; Sound does not look at it. The member must not be
    // null here, as it is used without a check.
    if (!bm.OP_FXFLG || fx.name().empty()) return;
    Ref<GameObject> e = Instantiate(fx, member->transform());
    if (!e) return;
    e->transform()->localPosition = {0, 0, 0};
    if (auto ps = e->GetComponent<ParticleSystem>()) ps->Play();
}

void Sound(BattleManager& bm, const AudioClipPtr& clip, const Ref<GameObject>& member) {
    Ref<GameManager> gm = ComponentOf<GameManager>(bm.GameManager);
    Ref<AudioSource> src = member->GetComponent<AudioSource>();
    // Without a GameManager the clip plays at the plain 0.6 instead of a volume adjusted by it.
    if (src && clip) src->PlayOneShot(clip, gm ? gm->GetVolume(0.6f) : 0.6f);
}
// The field's status-down effect and sound are the member's own.
void StatusDown(BattleManager& bm, const Ref<GameObject>& member) {
    Ref<ActionManager> am = ComponentOf<ActionManager>(member);
    // A member without an ActionManager shows no effect and makes no sound, but the callers still
    // give it the word and the debuff.
    if (!am) return;
    Effect(bm, am->STATUSDOWN_prefab, member);
    Sound(bm, am->STATUSDOWN_SE, member);
}
}  // namespace

// Announces the abilities strictly one after another across the whole party, 0.2 s each: three
// members with two abilities each take 1.2 s. Without a SoulData record nothing happens.
Routine BattleManager::CoAwakePassive() {
    Ref<SoulData> record = ComponentOf<SoulData>(ItemManager);
    if (!record) co_return;
    // The actors are walked on a copy, because BCHARs may change while the routine is waiting.
    auto members = BCHARs;
    for (const auto& member : members) {
        Ref<Status> s = ComponentOf<Status>(member);
        if (!s || !s->charaData) continue;
        int i = 0;
        auto abilities = record->itemDatas;  // a copy: the list may change while we wait
        for (const auto& item : abilities) {
            if (item.LEARNINGID != s->charaData->ID || !item.UNIONSWITCH ||
                !AwakesAtBattleStart(item.SOULABILITY.ESOULABITYPE))
                continue;
            if (!member) co_return;
            Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
            // Without a GameManager the word is the bare item number.
            std::string name = gm ? gm->ConvT_ItemName(item.ITEMID) : std::to_string(item.ITEMID);
            Effect(*this, AwakeStatusPrefab, member);
            Sound(*this, AwakeSE, member);
            // Each status rise becomes a buff, with ENHANCE_SEQ passed as its turns and VALUE as
            // its rate. PASSIVE_AWAKE_AP needs no step here, since SetChara has already worked it
            // into SELECT and AWAKEAP_FLG.
            if (item.SOULABILITY.ESOULABITYPE == ITEM::ESOULABITYPE::PASSIVE_AWAKE_STATUS)
                for (const auto& up : item.STATUSUPs)
                    SetBuffDebuff(CharaData::EBUFFCATEGORY::BUFF, member, up.vALUTYPE, up.ENHANCE_SEQ,
                                  static_cast<float>(up.VALUE));
            if (item.SOULABILITY.ESOULABITYPE == ITEM::ESOULABITYPE::PASSIVE_AWAKE_SB_BONUS) s->SBBONUS_FLG = true;
            PopOther(member, name, false, static_cast<float>(i) * 25, 1.8f, 26);
            co_await Wait(0.2f);
            // Steps the height of the words so that neighbours do not overlap: 0, 25, 50, 75, 100,
            // then back to 0 for the sixth.
            i = i < 4 ? i + 1 : 0;
            // Fetched again after the wait. If the Status has gone, this member's remaining
            // abilities are dropped and the next member follows.
            s = ComponentOf<Status>(member);
            if (!s) break;
        }
    }
}

// Gives each member without the coat two debuffs of 2 turns, on TEC and SPD, then explains them in
// one banner.
Routine BattleManager::CoAwakeFreez() {
    co_await Wait(0.5f);
    bool any = false;
    auto members = BCHARs;
    for (const auto& member : members) {
        Ref<Status> s = ComponentOf<Status>(member);
        // The wearer is skipped before any wait, so it does not leave a gap in the rhythm of the
        // others.
        if (!s || !s->charaData || s->charaData->ARMOR_A.ITEMID == 2006) continue;  // the cold-proof coat
        any = true;
        Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
        StatusDown(*this, member);
        PopOther(member, LongLived::Word(gm, "AGI") + "-", true, 25, 1.3f, 16);
        SetBuffDebuff(CharaData::EBUFFCATEGORY::DEBUFF, member, ITEM::VALUTYPE::TEC, 2, 50);
        SetBuffDebuff(CharaData::EBUFFCATEGORY::DEBUFF, member, ITEM::VALUTYPE::SPD, 2, 50);
        co_await Wait(0.2f);
    }
    // If everyone was spared there is no banner, and the routine ends without the closing pause.
    if (!any) co_return;
    co_await Wait(0.5f);
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    MessageOptions o;
    o.wait = 1;
    // This flag also makes ShowMessage play the INFO sound.
    o.info = true;
    ShowMessage(LongLived::Word(gm, "れいきでステータスダウン！"), o);
}

// Works like CoAwakeFreez, but no item exempts a member, and the banner comes even if nobody was
// affected. With four members it appears after 0.5 + 4 x 0.2 + 0.5 = 1.8 s.
Routine BattleManager::CoAwakeAntiALT() {
    co_await Wait(0.5f);
    auto members = BCHARs;
    for (const auto& member : members) {
        Ref<Status> s = ComponentOf<Status>(member);
        if (!s || !s->charaData) continue;
        Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
        StatusDown(*this, member);
        PopOther(member, LongLived::Word(gm, "ソウルエラー"), true, 25, 1.3f, 16);
        // Accessory 3085 in the first slot halves the duration from 20 turns to 10. The rate
        // passed below is 0, so the record differs between members only in its turns.
        int turns = s->charaData->ACCE_1.ITEMID == 3085 ? 10 : 20;
        SetBuffDebuff(CharaData::EBUFFCATEGORY::DEBUFF, member, ITEM::VALUTYPE::ANTI_ALT, turns, 0);
        co_await Wait(0.2f);
    }
    co_await Wait(0.5f);
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    MessageOptions o;
    o.wait = 1;
    o.info = true;
    ShowMessage(LongLived::Word(gm, "オルトソウルがはんのうしない！"), o);
}
