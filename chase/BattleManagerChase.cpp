// The director's side of the chase: its start from a cut scene's step, the set-up of the bike, the driver,
// its companions and the vessel, each wave's start and change, the win's reward and the way back to the cut
// scene, and the refusals of what a chase does not allow.
#include <string>

#include "actions/ActionManager.h"
#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "battle/EncounterManager.h"
#include "battle/EnemyManager.h"
#include "battle/ShadowManager.h"
#include "battle/Status.h"
#include "battle/TargetManager.h"
#include "battle/UtsuwaManager.h"
#include "battle/WaveInfoManager.h"
#include "battle/records/CData.h"
#include "battle/rules/VictoryRewards.h"
#include "chase/BikeShotManager.h"
#include "chase/BikeUIManager.h"
#include "chase/ChaseManager.h"
#include "chase/ShootingPlayerManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/fx/CircleCollider2D.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/post/PostProcessLayer.h"
#include "engine/post/PostProcessVolume.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/ItemManager.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"

namespace {

constexpr const char* kRefusal = "シューティングバトルではつかえません";

// A cut scene's figure becomes a chase character: the parts the chase drives, added where the figure lacks them.
template <class T>
Ref<T> Ensure(const Ref<GameObject>& obj) {
    // An existing component is reused with the settings it has, so calling this again on the same
    // figure adds no second one. No figure gives an empty reference.
    if (!obj) return {};
    Ref<T> c = obj->GetComponent<T>();
    return c ? c : obj->AddComponent<T>();
}

void SetText(const Ref<GameObject>& holder, const std::string& text) {
    if (auto t = holder ? holder->GetComponentInChildren<Text>(true) : Ref<Text>()) t->text = text;
}

void Show(const Ref<GameObject>& g, bool on) {
    if (g) g->SetActive(on);
}

// Walking the list from its end, the records of the enemy side go: the fallen ones only, or all of them.
void RemoveEnemyRecords(const Ref<CharaManager>& chara, bool fallenOnly) {
    if (!chara) return;
    auto& list = chara->charaDatas;
    // The condition tests i before subtracting, so index 0 is still visited and an empty list ends
    // at once. Erasing from the end leaves the indices still to come unchanged.
    for (size_t i = list.size(); i-- > 0;) {
        // Empty entries are dropped in both modes. Records with TARGETFLG set stay in both; a
        // living enemy stays only when fallenOnly is true.
        const CData* c = list[i].get();
        if (!c || (!c->TARGETFLG && (c->DEATH || !fallenOnly)))
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

// The chase's figures, sized for the road's spacing: the vessel follows 100 behind the bike at the bike's own
// height, and the enemies fly their rows from 75 ahead of it, so the cut's figures would stand over each other.
constexpr Vector2 kRiderLook{120, 150}, kCompanionLook{110, 96};

// A figure drawn at its chase size, or (with a zero size) at its cut's size again.
void DrawAt(const Ref<GameObject>& figure, Vector2 size) {
    if (auto sr = ComponentOf<SpriteRenderer>(figure)) sr->size = size;
}

}  // namespace

// Leads from the cut scene into the first wave: totals are reset, the canvas slides into place,
// SetShootChase runs at the end of the slide, and once chaseSetUp_ is raised the party and the
// wave are built. b is taken by value, so the routine owns its copy across the waits.
Routine BattleManager::CoMobileShooting(CUT::Behavior b) {
    // 1.
    Ref<SoulData> record = ComponentOf<SoulData>(ItemManager);
    OP_FXFLG = true;
    if (record)
        for (const auto& c : record->CDats)
            if (c && c->ID == 8) OP_FXFLG = c->TALK_ITEM_MEDIC_NO.empty();
    Show(UiSCORE, false);
    Show(UiSCOREDATA, false);
    if (Ref<::MainManager> menu = ComponentOf<::MainManager>(MainManager)) {
        menu->DUNGEON_RESUME_FLG = false;
        menu->DUNGEON_CHECK_RESUME_FLG = false;
    }
    TotalTmpSyncRate = 0;
    MobileShootingFLG = true;
    MOBILEFADE_FLG = false;
    DROP_ITEMs_TOTAL.clear();
    DROP_YEN_TOTAL = DROP_EXP_TOTAL = DROP_SF_TOTAL = 0;
    // Must be lowered before the slide begins. Left true by an earlier chase, it would let the
    // wait in step 5 pass before the new set-up has run.
    chaseSetUp_ = false;
    // 2.
    while (ShakeFLG) co_await Wait(0.2f);
    // 3.
    Ref<BattleManager> self(this);
    if (SceneCanvas) {
        auto setUp = [self] {
            if (self) self->SetShootChase();
        };
        Tween::LocalMove(Ref<Transform>(SceneCanvas->transform()), {0, 0, 0}, 0.5f)
            .SetEase(Ease::OutCirc)
            .OnComplete(setUp);
    } else {
        // With no canvas there is no slide to call the set-up, and without this call the wait in
        // step 5 would never end.
        SetShootChase();
    }
    if (Ref<::CharaManager> chara = ComponentOf<::CharaManager>(CharaManager)) chara->SetEnemyGroup(b.ENMEYGROUPs);
    co_await Wait(b.DURATION);
    // 4.
    Destroy(ActiveFukidashi);
    ActiveFukidashi = {};
    if (auto camera = GameObject::Find("Main Camera"))
        if (auto layer = camera->GetComponent<PostProcessLayer>()) layer->SetEnabled(true);
    if (auto volume = ComponentOf<::PostProcessVolume>(PostProcessVolume); volume && record && record->OP_PPSA)
        volume->SetEnabled(true);
    StartCoroutine(StartFade(EFADETYPE::BATTLEIN, false, 0.2f, false));
    Show(CanvasUtsuwa, true);
    co_await Wait(0.2f);
    // 5. A short step would build the wave before the bike is set up: the set-up goes first.
    auto setUpDone = [this] { return chaseSetUp_; };
    // With a DURATION of 0 only the 0.2 second wait lies before this point, while the slide takes
    // 0.5 seconds.
    co_await Until(setUpDone);
    for (const auto& g : {Encounter, Info, WaveInfo}) LongLived::SetGroupAlpha(g, 1);
    // The cut put the battle's buttons away; the chase offers its escape again, which refuses with a buzz. The
    // INFO label stays away: the rider's card has no deck or marks for it to open.
    Show(UiESCAPE, true);
    // Ends the post effect that step 4 may have switched on, so it covers just the fade into the
    // chase.
    if (auto volume = ComponentOf<::PostProcessVolume>(PostProcessVolume)) volume->SetEnabled(false);
    CharaInit(true);
    SetShootingEnemyAndWaveStart();
    if (Ref<Status> s = ComponentOf<Status>(DCHARA); s && s->SHADOW) {
        // Hung under the rider, the shadow moves with it; the position is relative to the rider,
        // 87 below its origin.
        s->SHADOW->transform()->SetParent(DCHARA->transform(), false);
        s->SHADOW->transform()->localPosition = {0, -87, 0};
    }
}

// Turns the cut scene's figures into chase figures and dresses the screen for them. It has no
// waits, so CoMobileShooting, which watches chaseSetUp_, goes on only when the whole set-up has
// run. Missing objects are skipped one by one, so the flag is raised even when parts of the scene
// are absent.
void BattleManager::SetShootChase() {
    Ref<SoulData> record = ComponentOf<SoulData>(ItemManager);
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    // 1. The soul-ability button is shown, and refuses in the chase.
    Show(UiSOULABI_BUTTON, true);
    if (UiSOULABI_NAME) UiSOULABI_NAME->text.clear();
    // A UID of 0 counts as no soul bit in the slot: the name stays blank and the button is
    // disabled.
    if (record && record->SOULBIT5.UID != 0) {
        if (UiSOULABI_NAME && gm) UiSOULABI_NAME->text = gm->ConvT_ItemName(record->SOULBIT5.ITEMID);
        Show(UiSOULABI_ICON, true);
    } else if (auto button = ComponentOf<Button>(UiSOULABI_BUTTON)) {
        button->SetEnabled(false);
    }
    // 2.
    if (DCHARA) {
        Ensure<AudioSource>(DCHARA);
        if (auto am = Ensure<ActionManager>(DCHARA)) am->BattleManager = Ref<BattleManager>(this);
        // Looked up by hand instead of through Ensure, because the radius of 40 is set just on a
        // newly added collider; one the figure already has keeps its own. The enemies' radius of
        // 70 is set in either case.
        Ref<CircleCollider2D> circle = DCHARA->GetComponent<CircleCollider2D>();
        if (!circle) {
            circle = DCHARA->AddComponent<CircleCollider2D>();
            circle->radius = 40;
        }
        Ref<ShootingPlayerManager> steer = Ensure<ShootingPlayerManager>(DCHARA);
        if (Ref<BikeShotManager> bike = Ensure<BikeShotManager>(DCHARA)) MakeRiderParts(*bike);
        DrawAt(DCHARA, kRiderLook);
        Show(UiBIKE, true);
        if (auto am = ComponentOf<ActionManager>(DCHARA); am && am->Sh) {
            am->Sh->transform()->SetParent(DCHARA->transform(), false);
            if (auto follow = ComponentOf<ShadowManager>(am->Sh)) follow->SetEnabled(false);
        }
        if (steer) steer->SetEnabled(true);
        circle->SetEnabled(true);
        if (auto target = ComponentOf<TargetManager>(DCHARA)) target->No = true;
    }
    // 3.
    for (const CUT::ObjList& e : OBJLISTs) {
        // ReverseMobileToCut picks the companions by the same UTSUWA flag to give them their size
        // back, so the two tests must stay alike.
        if (!e.UTSUWA || !e.OBJ) continue;
        Ref<ChaseManager> follow = Ensure<ChaseManager>(e.OBJ);
        follow->SetTarget(DCHARA);
        follow->SetEnabled(true);
        DrawAt(e.OBJ, kCompanionLook);
        if (e.SHADOW) {
            e.SHADOW->transform()->SetParent(e.OBJ->transform(), false);
            // SetParent with false keeps the local numbers, which now count from the companion: a
            // local y of -60 becomes 120.
            const Vector3 p = e.SHADOW->transform()->localPosition;
            e.SHADOW->transform()->localPosition = {p.x, p.y + 180, 0};
            if (auto sm = ComponentOf<ShadowManager>(e.SHADOW)) sm->SetEnabled(false);
        }
        Ensure<CircleCollider2D>(e.OBJ)->SetEnabled(true);
        if (auto target = ComponentOf<TargetManager>(e.OBJ)) target->No = true;
    }
    // 4. The vessel's actor holds the soul gauge; its figure is the companion that follows the bike.
    BATTLEUTSUWA = Instantiate(BcharPrefabs, transform());
    if (BATTLEUTSUWA) {
        BATTLEUTSUWA->name = "BATTLEUTSUWA";
        if (auto s = BATTLEUTSUWA->GetComponent<Status>(); s && record)
            for (const auto& c : record->CDats)
                if (c && c->ID == 0) s->charaData = c;
        if (auto am = BATTLEUTSUWA->GetComponent<ActionManager>()) am->BattleManager = Ref<BattleManager>(this);
        BATTLEUTSUWA->AddComponent<UtsuwaManager>()->SetBattleData();
        if (auto target = BATTLEUTSUWA->GetComponent<TargetManager>()) target->No = true;
        if (auto sr = BATTLEUTSUWA->GetComponent<SpriteRenderer>()) sr->SetEnabled(false);
        BATTLEUTSUWA->transform()->localPosition = pos.GetPOS(EPOS::UTSUWA, false);
    }
    // 5.
    if (Ref<BikeShotManager> bike = ComponentOf<BikeShotManager>(DCHARA)) {
        if (auto lamp = ComponentOf<ParticleSystem>(bike->Talelamp)) lamp->Play();
    }
    if (auto steer = ComponentOf<ShootingPlayerManager>(DCHARA)) steer->pos = {200, 130, 0};
    // 6.
    SetText(Cuttext, "");
    // 7.
    if (Ref<::MainManager> menu = ComponentOf<::MainManager>(MainManager)) {
        if (menu->CanvasButton) menu->CanvasButton->gameObject()->SetActive(true);
        LongLived::SetGroupAlpha(menu->SceneCanvas, 1);
        Show(menu->BOPTION, true);
        for (const auto& b : {menu->BACTION, menu->BSTORAGE, menu->BEQUIPMENTSTORY})
            if (auto button = ComponentOf<Button>(b)) button->interactable = false;
        for (const auto& t : {menu->BACTIONtext, menu->BSTORAGEtext, menu->BEQUIPMENTSTORYtext})
            if (t) t->text.clear();
    }
    // 8.
    if (auto img = ComponentOf<Image>(Window)) {
        if (MobileBattleWindow) img->sprite = MobileBattleWindow;
        img->color = Palette::COLROR_Y;
    }
    if (auto img = ComponentOf<Image>(WindowBase)) {
        if (MobileBattleWindowBase) img->sprite = MobileBattleWindowBase;
        img->color = Palette::COLROR_DB;
    }
    Show(BCUI_BACK_A, false);
    Show(BCUI_BACK_B, false);
    // Keep this last: CoMobileShooting waits for it before it initialises the party and builds the
    // wave.
    chaseSetUp_ = true;
}

// Builds one wave and sets its enemies going, for the chase's start and for RestartMobile alike.
// The loop below works on the whole of BCHARENEMYs, so RestartMobile empties that list before
// calling.
void BattleManager::SetShootingEnemyAndWaveStart() {
    Ref<::CharaManager> chara = ComponentOf<::CharaManager>(CharaManager);
    if (!chara) return;
    // 1.
    chara->MakeEnemyOneWave(MINIMALFLG, false);
    CharaInitEnemy();
    // 2.
    if (!BCHARENEMYs.empty())
        if (auto target = ComponentOf<TargetManager>(BCHARENEMYs.front())) target->Target();
    // 3.
    for (const Ref<GameObject>& e : BCHARENEMYs) {
        if (!e) continue;
        Ref<CircleCollider2D> circle = Ensure<CircleCollider2D>(e);
        circle->offset = {0, 0};
        circle->radius = 70;
        circle->SetEnabled(true);
        // p is a reference into the transform, so clearing z moves the figure itself. It has to
        // come before BATTLEPOS_LIVE is set, or the stored place would keep the old depth.
        Vector3& p = e->transform()->localPosition;
        p.z = 0;
        if (auto s = ComponentOf<Status>(e)) s->BATTLEPOS_LIVE = p;
        if (auto idle = ComponentOf<EnemyManager>(e)) idle->moveflg = false;
        if (auto bike = ComponentOf<BikeShotManager>(e)) bike->StartCoEB();
    }
    // 4.
    if (auto encounter = ComponentOf<EncounterManager>(Encounter))
        encounter->ShowEncounter(chara->Wave, chara->WaveALL);
    if (auto info = ComponentOf<WaveInfoManager>(WaveInfo)) info->ShowWaveInfo(chara->Wave, chara->WaveALL);
    if (WaveinfoTotalTurn) WaveinfoTotalTurn->text = "-";
    if (WaveinfoTurn) WaveinfoTurn->text = "-";
}

// Closes a finished wave: after a second's pause it either clears the field and builds the next
// wave or starts the win.
Routine BattleManager::RestartMobile() {
    // 1.
    MOBILEFADE_FLG = false;
    RestartMobileFlg = false;
    RemoveEnemyRecords(ComponentOf<::CharaManager>(CharaManager), true);
    DeleteEndPanel();
    co_await Wait(1);
    // 2.
    Ref<::CharaManager> chara = ComponentOf<::CharaManager>(CharaManager);
    // At wave 1 of 3 another follows; at 3 of 3 none does. Without a CharaManager the result is
    // false as well, which leads to the win.
    const bool more = chara && chara->Wave < chara->WaveALL;
    if (more) {
        for (const Ref<GameObject>& e : BCHARENEMYs) {
            if (auto bike = ComponentOf<BikeShotManager>(e)) bike->StopCoEB();
            if (e) Destroy(e);
        }
        // Emptied along with the destroyed figures, so that nothing left over is handled again
        // with the next wave.
        BCHARENEMYs.clear();
        for (const Ref<GameObject>& card : BcUiEnmeyPrefabs)
            if (card) Destroy(card);
        BcUiEnmeyPrefabs.clear();
        EnemyCount = 0;
        SetShootingEnemyAndWaveStart();
    } else {
        StartCoroutine(WinMobile());
    }
}

// Ends the chase in order: lock the controls, drop the enemy records, rebuild the party's status
// and decks, make the drops, pay them, then show the result.
Routine BattleManager::WinMobile() {
    // 1.
    WINFLG = true;
    if (Ref<BikeUIManager> panel = ComponentOf<BikeUIManager>(UiBIKE)) {
        if (auto group = ComponentOf<CanvasGroup>(UiBIKE)) group->blocksRaycasts = false;
        panel->LockButtons();
    }
    // Unlike RestartMobile this passes false, so enemy records go whether the enemy has fallen or
    // not.
    RemoveEnemyRecords(ComponentOf<::CharaManager>(CharaManager), false);
    LocKButton(false);
    co_await Wait(0.7f);
    // 2.
    Ref<::CharaManager> chara = ComponentOf<::CharaManager>(CharaManager);
    for (const Ref<GameObject>& actor : BCHARs) {
        Ref<Status> s = ComponentOf<Status>(actor);
        // Actors without a record are skipped, which keeps the dereferences below valid. DEATH
        // isn't tested, so fallen members get their status and deck rebuilt too.
        if (!s || !s->charaData) continue;
        if (chara) {
            chara->OpenEquipToStatus(*s->charaData);
            chara->MakeDeck(*s->charaData, false);
        }
        TotalTmpSyncRate += s->TmpSyncRate;
    }
    // 3. The chase's random drops are not marked as such.
    std::vector<int> overindex = MakeDrops(false);
    // 4. The chase pays its totals as they are.
    if (Ref<SoulData> record = ComponentOf<SoulData>(ItemManager)) {
        // Money and fragments are held to their maximum. EXP isn't added here; its total goes to
        // ShowResult.
        record->YEN = VictoryRewards::AddCapped(record->YEN, DROP_YEN_TOTAL, VictoryRewards::kMaxYen);
        record->SOULFRAGMENT =
            VictoryRewards::AddCapped(record->SOULFRAGMENT, DROP_SF_TOTAL, VictoryRewards::kMaxSoulFragment);
    }
    co_await Wait(0.3f);
    // 5.
    StartCoroutine(SceneWaitOpen(0.1f, false, 9));
    if (auto b = ComponentOf<Button>(UiSOULABI_BUTTON)) b->interactable = false;
    Ref<Status> driver = ComponentOf<Status>(DCHARA);
    Ref<EncounterManager> encounter = ComponentOf<EncounterManager>(Encounter);
    // The result panel needs a living driver, but the WaitInteractable routine after this block
    // starts either way.
    if (encounter && driver && driver->charaData && !driver->charaData->DEATH) {
        encounter->ShowResult(DROP_YEN_TOTAL, DROP_EXP_TOTAL, DROP_SF_TOTAL, DROP_ITEMs_TOTAL, overindex);
        if (auto canvas = ComponentOf<Canvas>(Encounter)) canvas->overrideSorting = true;
    }
    if (encounter) encounter->StartCoroutine(encounter->WaitInteractable(0.5f));
    for (const Ref<GameObject>& actor : BCHARs)
        if (Ref<Status> s = ComponentOf<Status>(actor)) {
            s->SELECTADD = 0;
            s->SELECTED = 0;
        }
}

// Takes the rider out of the chase for the cut scene. The steering and the collider are switched
// off, not removed, so the Ensure call and the collider lookup in SetShootChase find them again
// next time.
void BattleManager::ReverseMobileToCut() {
    Show(UiBIKE, false);
    if (auto steer = ComponentOf<ShootingPlayerManager>(DCHARA)) steer->SetEnabled(false);
    if (auto circle = ComponentOf<CircleCollider2D>(DCHARA)) circle->SetEnabled(false);
    // The steering is already off at this point, so it can't pull against the tween, which runs on
    // for 0.1 seconds after it starts.
    if (DCHARA) Tween::LocalMove(Ref<Transform>(DCHARA->transform()), pos.GetPOS(EPOS::PT_SOULDRIVE, false), 0.1f);
    DrawAt(DCHARA, {});
    for (const CUT::ObjList& e : OBJLISTs)
        if (e.UTSUWA) DrawAt(e.OBJ, {});
    if (Ref<BikeShotManager> bike = ComponentOf<BikeShotManager>(DCHARA)) {
        Show(bike->HandGun, false);
        Show(bike->PsyFlame, false);
    }
    SetText(Cuttext, "");
}

// Shows the refusal for 2.7 seconds in all: 0.2 to fade in, 2 held, 0.5 to fade out. The text is
// cleared last, so the words don't vanish while the label is still visible.
Routine BattleManager::MobileError() {
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    SetText(UiSOULABI_ER, LongLived::Word(gm, kRefusal));
    LongLived::FadeGroupOf(UiSOULABI_ER, 1, 0.2f);
    co_await Wait(0.2f + 2);
    LongLived::FadeGroupOf(UiSOULABI_ER, 0, 0.5f);
    co_await Wait(0.5f);
    SetText(UiSOULABI_ER, "");
}

// Uses the same label as MobileError with a shorter hold: 0.2 + 1 + 0.5 is 1.7 seconds.
Routine BattleManager::CoEscapeErrorMobile() {
    Ref<::GameManager> gm = ComponentOf<::GameManager>(GameManager);
    // The buzz comes from the soul-ability button; while the chase keeps that button hidden, from the director.
    Ref<AudioSource> source = ComponentOf<AudioSource>(UiSOULABI_BUTTON);
    if (!source || !source->isActiveAndEnabled()) source = GetComponent<AudioSource>();
    // Without a clip there is no buzz but the text still shows; without a GameManager the volume
    // is 1.
    if (source && NoBS) source->PlayOneShot(NoBS, gm ? gm->GetVolume(1) : 1);
    SetText(UiSOULABI_ER, LongLived::Word(gm, kRefusal));
    LongLived::FadeGroupOf(UiSOULABI_ER, 1, 0.2f);
    co_await Wait(0.2f + 1);
    LongLived::FadeGroupOf(UiSOULABI_ER, 0, 0.5f);
    co_await Wait(0.5f);
}
