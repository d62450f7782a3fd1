// The party's battle actors: one per member, with its card, draw pile, shadow and skin, sliding in and fading up.
#include <string>

#include "actions/ActionManager.h"
#include "battle/ActorStandIn.h"
#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "battle/CharaFace.h"
#include "battle/CharaManager.h"
#include "battle/ShadowManager.h"
#include "battle/Status.h"
#include "battle/records/CData.h"
#include "battle/rules/AccessoryBonuses.h"
#include "battle/rules/CharaDP.h"
#include "cards/DeckManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "items/ItemManager.h"
#include "items/records/ItemMonoObject.h"
#include "items/records/ItemObjects.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"
#include "shell/rules/ListExtension.h"

namespace {
// The sprite that shows the actor: on it or on its nearest parent that has one.
Ref<SpriteRenderer> ActorSprite(const Ref<GameObject>& actor) {
    return actor ? actor->GetComponentInParent<SpriteRenderer>(true) : Ref<SpriteRenderer>();
}

// True if the record holds an item learnt by this character with the given ability and its switch
// on. A missing record counts as owning none.
bool OwnsSwitchedOn(const SoulData* record, int id, ITEM::ESOULABITYPE kind) {
    if (!record) return false;
    for (const auto& item : record->itemDatas)
        if (item.LEARNINGID == id && item.SOULABILITY.ESOULABITYPE == kind && item.UNIONSWITCH) return true;
    return false;
}
}  // namespace

// Builds the battle's actors from the character records. In a normal battle each targeted party
// member gets a new actor; with rider set, only the character with ID 8 takes part, on the
// existing DCHARA figure. SetChara then does the binding for both cases.
void BattleManager::CharaInit(bool rider) {
    Ref<::CharaManager> chara = ComponentOf<::CharaManager>(CharaManager);
    if (!chara) return;
    int i = 0;
    auto records = chara->charaDatas;  // binding may add to the list
    for (const auto& c : records) {
        if (!c) continue;
        // Refreshed before the filter below, so characters outside the party get a current DP too.
        c->DP = CharaDP(*c);
        if (!c->TARGETFLG || !c->PARTYinFLG) continue;
        if (!rider) {
            Ref<GameObject> actor = Instantiate(BcharPrefabs);
            // A failed instantiation ends the loop, but the members already made still count for
            // the drop bonus below.
            if (!actor) break;
            actor->name = "Chara" + std::to_string(c->ID);
            BCHARs.push_back(actor);
            SetChara(actor, c, i, false);
            if (auto am = actor->GetComponent<ActionManager>()) {
                am->BattleManager = Ref<BattleManager>(this);
                am->StandByTime = ActionManager::StandBySentinel();
            }
        } else if (c->ID == 8 && DCHARA) {
            // The chase's driver acts on the cut scene's own figure.
            BCHARs.push_back(DCHARA);
            SetChara(DCHARA, c, i, true);
            // A rider neither draws nor plays cards: its card keeps its face, name and bars.
            Ref<Status> driver = DCHARA->GetComponent<Status>();
            if (auto card = ComponentOf<BcUiManager>(driver ? driver->BCUI : Ref<GameObject>()))
                for (const Ref<GameObject>& part :
                     {card->UiSPDECKBASE, card->UiDECK, card->UiABI, card->UiSTORAGE, card->UiSTORAGEBASE, card->UiAP,
                      card->UiBCUILINE, card->ITEM_LABEL ? card->ITEM_LABEL->gameObject() : Ref<GameObject>()})
                    if (part) part->SetActive(false);
            if (auto am = DCHARA->GetComponent<ActionManager>()) {
                am->BattleManager = Ref<BattleManager>(this);
                am->StandByTime = ActionManager::StandBySentinel();
            }
        }
        ++i;
    }
    // Collected from the actors, not the records, so a member without an actor adds nothing. Only
    // the first accessory slot counts here.
    std::vector<int> firstAccessories;
    for (const auto& actor : BCHARs)
        if (auto s = ComponentOf<Status>(actor); s && s->charaData) {
            firstAccessories.push_back(s->charaData->ACCE_1.ITEMID);
            if (s->charaData->ACCE_1.ITEMID == 3002) Debug::Log("グリードリングによるドロップアップ!");
        }
    DROP_UP += DropUpFromAccessories(firstAccessories);
}

void BattleManager::SetChara(Ref<GameObject> ch, std::shared_ptr<CData> c, int i, bool rider) {
    if (!ch || !c) return;
    Ref<::CharaManager> chara = ComponentOf<::CharaManager>(CharaManager);
    Ref<SoulData> record = ComponentOf<SoulData>(ItemManager);
    Ref<::ItemManager> factory = ComponentOf<::ItemManager>(ItemManager);
    InitBcUiCanvas(c->PARTYSEQ, rider);
    ch->transform()->SetParent(transform(), false);
    Ref<Status> status = ch->GetComponent<Status>();
    if (!status) return;
    status->charaData = c;
    status->TmpSyncRate = 0;
    // With an index past the list the member has no card, and the card steps below are skipped.
    status->BCUI = i < static_cast<int>(BcUiPrefabs.size()) ? BcUiPrefabs[i] : Ref<GameObject>();
    if (chara) chara->MakeDeck(c->DECKs, *status);
    if (!rider) {
        c->BATTLEPOS = pos.GetPOS(c->EPOS, MINIMALFLG);
        // The actor starts 80 units to the side of its battle position, and WakeParty slides it
        // in: for a BATTLEPOS.x of 100 it starts at 180.
        ch->transform()->localPosition = {c->BATTLEPOS.x + 80, c->BATTLEPOS.y, c->BATTLEPOS.z};
        SetAnimation(ch, false, false, "", false);
        // Shuffling has to follow MakeDeck, which builds the deck for this Status. A rider draws
        // no cards, so its pile is left in order.
        LE::ListExtension::Shuffle(status->TMPDECKs);
    }

    Ref<BcUiManager> card = ComponentOf<BcUiManager>(status->BCUI);
    if (card) {
        card->Fill(*c, 1);
        // A character without its template row shows an empty face rather than stopping the battle.
        Ref<Image> face = ComponentOf<Image>(card->UiFACE);
        // Points into the template list, so it holds only while that list is unchanged. If two
        // rows share an ID, the later one wins.
        const ::Chara* row = nullptr;
        if (factory && factory->COBJ)
            for (const auto& r : factory->COBJ->Charas)
                if (r.ID == c->ID) row = &r;
        if (face) face->sprite = CharaFace(row, card->UiNAME ? card->UiNAME->text : c->NAME, {84, 84});
        if (!row) Debug::LogWarning("BattleManager.SetChara: no character template for " + std::to_string(c->ID));
    }
    // Only a placeholder sprite is replaced, so real art loaded by SetAnimation stays. The rider
    // is left out because it acts on the cut scene's figure.
    if (auto sr = ch->GetComponent<SpriteRenderer>(); !rider && sr && sr->sprite && sr->sprite->placeholder()) {
        sr->sprite = StandInSprite(StandInRole::Member, card && card->UiNAME ? card->UiNAME->text : c->NAME,
                                   StandInSize(StandInRole::Member));
        sr->size = StandInSize(StandInRole::Member);
    }

    bool awakeAp = OwnsSwitchedOn(record.get(), c->ID, ITEM::ESOULABITYPE::PASSIVE_AWAKE_AP);
    status->SELECT = SelectFromAccessory(c->ACCE_1.ITEMID, awakeAp);
    status->AWAKEAP_FLG = awakeAp;
    if (card) {
        card->SELECT = status->SELECT + status->SELECTADD;
        card->SELECTED = 0;
        card->FLG = true;
        // SceneWaitOpen compares this number with its seq to decide whose card buttons are
        // released.
        card->SEQ = c->PARTYSEQ;
        card->UpdateSELECT();
        card->SetSEQ();
    }
    SetBs(i, c->BS, true);
    status->RELOADFLG = false;
    if (Ref<DeckManager> deck = card ? ComponentOf<DeckManager>(card->UiDECK) : Ref<DeckManager>()) {
        // Stays null when the second accessory slot has UID 0 or its item is not found; the deck
        // is then given the null icon.
        std::shared_ptr<Sprite> icon;
        if (c->ACCE_2.UID != 0 && factory && factory->IOBJ)
            if (const ITEM::Item* driver = factory->IOBJ->FindItem(c->ACCE_2.ITEMID))
                icon = Sprite::Load(driver->SPRITE);
        deck->SetDriverICON(icon);
    }

    if (!rider) {
        Ref<GameObject> shadow = Instantiate(BattleShadowPrefab);
        if (shadow) {
            B_SHADOWs.push_back(shadow);
            status->SHADOW = shadow;
            // The shadow is a sibling of the actor under the battle manager, not its child, so
            // ShadowManager needs the actor in its Chara field.
            shadow->transform()->SetParent(transform(), false);
            if (auto sm = shadow->GetComponent<ShadowManager>()) {
                sm->Chara = ch;
                sm->Init(false, false, 100, 25);
            }
        }
        // The actor is made transparent before the two routines start, so it cannot be seen at its
        // offset position ahead of the fade.
        if (auto sr = ActorSprite(ch)) sr->color = Color(1, 1, 1, 0);
        StartCoroutine(WakePartyFadeIn(ch, shadow));
        StartCoroutine(WakeParty(ch));
    }
    // Riders are counted as well, but an actor that has no Status returned earlier and is not.
    AllCharCount += 1;
}

// Adds one card to BcUiPrefabs and lays out the entry at index i. The layout relies on members
// arriving in party order from 0, so that entry i is the card just added.
void BattleManager::InitBcUiCanvas(int i, bool rider) {
    Ref<GameObject> card = Instantiate(BcUiPrefab);
    if (!card) return;
    BcUiPrefabs.push_back(card);
    if (i < 0 || i >= static_cast<int>(BcUiPrefabs.size())) return;
    Ref<GameObject> ci = BcUiPrefabs[i];
    if (auto ui = ci->GetComponent<BcUiManager>()) ui->SetUSE(false);
    if (SceneCanvas) ci->transform()->SetParent(SceneCanvas->transform(), false);
    // Cards stack downwards in steps of 170: index 0 sits at y -307, index 1 at -477 and index 2
    // at -647. The rider's single card has a fixed place.
    ci->transform()->localPosition =
        rider ? Vector3(65, -370, 0) : Vector3(0, -170.0f * static_cast<float>(i) - 307, 0);
    // Whichever band drives, its tag and clock read in one place: under the third band, over the bottom
    // buttons.
    constexpr float kDriveStripY = -778;
    // The strip is a child of the card, so the card's own position is subtracted to land on one
    // spot. For index 2 the local y is -778 + 647 = -131, for index 0 it is -778 + 307 = -471.
    if (Transform* strip = ci->transform()->Find(BcUiManager::kDriveStrip))
        strip->localPosition = {-ci->transform()->localPosition.x, kDriveStripY - ci->transform()->localPosition.y, 0};
    Ref<Canvas> canvas = ci->GetComponent<Canvas>();
    if (!canvas) canvas = ci->AddComponent<Canvas>();
    // Needed for the card's canvas to have a sorting order of its own instead of its parent's.
    canvas->overrideSorting = true;
}

void BattleManager::SetBs(int seq, int bs, bool init) {
    if (seq < 0 || seq >= static_cast<int>(BcUiPrefabs.size())) return;
    if (auto ui = ComponentOf<BcUiManager>(BcUiPrefabs[seq])) ui->SetBS(bs, init);
}

Routine BattleManager::WakeParty(Ref<GameObject> obj) {
    if (Ref<ActionManager> am = ComponentOf<ActionManager>(obj)) {
        // SetChara starts this routine before CharaInit sets the same field, so it is bound here
        // ahead of the dash effect.
        am->BattleManager = Ref<BattleManager>(this);
        am->Event_DashFX(false, EDASHTYPE::S, true);
    }
    Ref<Status> status = ComponentOf<Status>(obj);
    if (!status || !status->charaData) co_return;
    // Members set off one after another: PARTYSEQ 0 at once, PARTYSEQ 2 after 0.2 s.
    co_await Wait(static_cast<float>(status->charaData->PARTYSEQ) * 0.1f);
    // Looked up again because the actor or its record may have gone during the wait.
    status = ComponentOf<Status>(obj);
    if (!status || !status->charaData) co_return;
    Ref<Animator> anim = obj->GetComponent<Animator>();
    if (anim) {
        anim->SetTrigger("GO");
        anim->SetTrigger("DASH");
    }
    Ref<Transform> t(obj->transform());
    Vector3 to = status->charaData->BATTLEPOS;
    // The slide ends exactly on BATTLEPOS after 0.1 s, and only then is STOP set. The callback
    // holds its own reference to the animator and tests it, since the actor may be gone by then.
    Tween::LocalMove(t, to, 0.1f).SetEase(Ease::InOutBounce).OnComplete([anim] {
        if (anim) anim->SetTrigger("STOP");
    });
}

Routine BattleManager::WakePartyFadeIn(Ref<GameObject> obj, Ref<GameObject> sh) {
    (void)sh;  // kept for its callers; the shadow follows the actor by itself
    Ref<Status> status = ComponentOf<Status>(obj);
    if (!status || !status->charaData) co_return;
    // The stagger here is half that of the slide, plus a fixed 0.1 s: PARTYSEQ 2 starts fading
    // after 0.2 s, just as its slide begins, while PARTYSEQ 0 slides 0.1 s before its fade.
    co_await Wait(static_cast<float>(status->charaData->PARTYSEQ) * 0.05f);
    co_await Wait(0.1f);
    // Thirty steps for a fade complete at the tenth: the later ones hold it opaque while the slide settles.
    for (int k = 0; k < 30; ++k) {
        // The fade runs for about 3 s, so the actor is checked at each step and the routine ends
        // if it has gone.
        if (!obj) co_return;
        if (auto sr = ActorSprite(obj)) sr->color = Color(1, 1, 1, static_cast<float>(k) / 10);
        co_await Wait(0.1f);
    }
}
