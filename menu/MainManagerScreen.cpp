// The timed input locks, the fade panel, the title bars and the moves of the cards, the vessel card, the wide
// view and the storage screen.
#include <string>

#include "battle/OverrideSprite.h"
#include "battle/Status.h"
#include "engine/core/Debug.h"
#include "engine/render/Texture.h"
#include "engine/time/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "items/ItemStorageManager.h"
#include "items/YenManager.h"
#include "menu/ButtonManager.h"
#include "menu/MainManager.h"
#include "menu/McUiManager.h"
#include "menu/SoulFragmentManager.h"
#include "menu/StatusWideViewManager.h"
#include "menu/UcUiManager.h"
#include "menu/rules/MenuStates.h"
#include "shell/BackManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "world/CityManager.h"

namespace {
// Moves the menu's pieces between their places and holds back input while they move. The timed
// locks are coroutines that switch input off, wait and switch it on again. Cards are reached
// through McUiPrefabs and placed by their SEQ, the vessel card through UcUi. The Init methods
// create the pieces off to one side, TouchStatus and its variants open the wide view beside them,
// and GoTitle destroys the cards, the vessel card and the wide view. EquipOpen records that the
// wide view is in use.
constexpr float kHiddenX = 1200;  // where cards wait while a battle or a cut scene has the screen
constexpr float kVesselX = -395;
constexpr float kTitleInX = -325, kTitleOutX = -1000, kTitleY = 900;

// The row's step is 262: seq 0 stands at -133, 1 at 129, 2 at 391. The vessel's kVesselX of -395
// is the same row one step further left (-262 - 133), so a change to the step or the offset must
// move both.
float CardX(int seq) { return static_cast<float>(seq) * 262 - 133; }

// The menu's pieces sort on their own inside the scene canvas: the storage screen and the wide view under the
// cards, so that a card the storage asks to be tapped (item use) or the wide view opens beside stays on top.
constexpr int kUnderCardsOrder = 1;
constexpr int kCardsOrder = 2;

// A Canvas the piece already has is used again, so a second call on the same piece only rewrites
// its order. Without overrideSorting the piece would sort with its parent canvas and the number
// would have no effect.
void OwnSorting(const Ref<GameObject>& piece, int order) {
    if (!piece) return;
    Ref<::Canvas> canvas = piece->GetComponent<::Canvas>();
    if (!canvas) canvas = piece->AddComponent<::Canvas>();
    canvas->overrideSorting = true;
    canvas->sortingOrder = order;
}

}  // namespace

void MainManager::SetInteractable(const Ref<GameObject>& button, bool on) {
    if (Ref<Button> b = ComponentOf<Button>(button)) b->interactable = on;
}

void MainManager::Place(const Ref<GameObject>& piece, float x) {
    if (piece) piece->transform()->localPosition.x = x;
}

// Each card's place comes from its SEQ, not from its index in McUiPrefabs, so the order of the
// list does not matter. The current y is handed back unchanged.
void MainManager::PlaceCards() {
    if (Ref<UcUiManager> vessel = ComponentOf<UcUiManager>(UcUi)) {
        const Vector3 at = UcUi->transform()->localPosition;
        vessel->Left(kVesselX, at.y, at.z);
    }
    for (const Ref<GameObject>& c : McUiPrefabs)
        if (Ref<McUiManager> card = ComponentOf<McUiManager>(c))
            card->DefaultEquip(CardX(card->SEQ), c->transform()->localPosition.y, 0);
}

void MainManager::ShowCounters(bool on) {
    if (Ref<YenManager> yen = ComponentOf<YenManager>(YenCounter)) on ? yen->Show() : yen->Hide();
    if (Ref<SoulFragmentManager> sf = ComponentOf<SoulFragmentManager>(SFCounter)) on ? sf->Show() : sf->Hide();
}

// The canvas group is looked up a second time after the wait, since the canvas may have gone or
// been replaced in between.
Routine MainManager::WaitEvent(float wait) {
    if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(SceneCanvas)) group->interactable = false;
    co_await Wait(wait);
    if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(SceneCanvas)) group->interactable = true;
}

// LockButton's flag means enabled, so false locks the bar here and true frees it.
Routine MainManager::WaitInteractable(float wait) {
    LockButton(false);
    co_await Wait(wait);
    LockButton(true);
}

// STATE is read after the wait, not at the call. ShowStorage, ShowShop and ShowBox call
// LockStorageButton before they write the new STATE, so the button follows the state that the
// change ends in.
Routine MainManager::WaitLockStorage() {
    co_await Wait(0.1f);
    if (MenuStates::In(STATE, MenuStates::kItemButtonActs)) SetInteractable(BSTORAGE, true);
}

namespace {
// The latest forced fade owns the panel's hold on touches.
unsigned forceFades = 0;

void LetTouchesThrough(const Ref<CanvasGroup>& group) {
    if (Ref<Image> image = group->gameObject()->GetComponent<Image>()) image->raycastTarget = false;
    group->interactable = false;
    group->blocksRaycasts = false;
}

// Clear and letting touches through at once; a forced fade still running lets go of nothing afterwards.
void ClearFade(const Ref<CanvasGroup>& group) {
    // A ForceFade still waiting now finds a number other than its own and skips its release of the
    // panel. The count goes up even when there is no panel.
    ++forceFades;
    if (!group) return;
    // A tween left running would go on writing alpha over the 0 set next.
    Tween::Kill(Ref<Object>(group));
    group->alpha = 0;
    LetTouchesThrough(group);
}
}  // namespace

// fadeout counts from the start of the fade in, not from its end. ForceFade(0.5, 2) fades in over
// the first 0.5 s, starts to clear at 2 s and lets touches through at about 3 s. The panel catches
// touches from the first moment, before it is opaque.
Routine MainManager::ForceFade(float fadein, float fadeout) {
    Debug::Log("MainManager.ForceFade(" + std::to_string(fadein) + ", " + std::to_string(fadeout) + ")");
    // Each call takes a number of its own. If one fade holds 1 and a second starts and takes 2,
    // the first finds 2 at its end and leaves the panel's hold on touches to the second.
    const unsigned mine = ++forceFades;
    Ref<CanvasGroup> group = UiFADE;
    if (!group) {
        Debug::LogError("MainManager.ForceFade: no fade panel");
        co_return;
    }
    LongLived::FadeGroup(group, 1, fadein).SetEase(Ease::OutCirc);
    if (Ref<Image> image = group->gameObject()->GetComponent<Image>()) image->raycastTarget = true;
    group->interactable = true;
    group->blocksRaycasts = true;
    co_await Wait(fadeout);
    // UiFADE is read again after each wait, as the panel may be gone by then.
    group = UiFADE;
    if (!group) co_return;
    LongLived::FadeGroup(group, 0, 1);
    co_await Wait(1.0f);
    group = UiFADE;
    // The panel lets touches through to the map again, whether its fade has quite ended this frame or not (with
    // frames of uneven length it may end a frame after the wait): left catching them, it would lock the whole
    // screen under a clear panel. Only a newer forced fade, which lets go at its own end, keeps it.
    if (!group || forceFades != mine) co_return;
    LetTouchesThrough(group);
}

// flg slides the title in to -325 or out to -1000, and the mission button is hidden or shown the
// opposite way. An empty subA puts both sub bars out at once, without a slide. With subA but no
// subB the first bar follows flg and the second goes out.
void MainManager::ShowTitle(bool flg, const std::string& msg, const std::string& subA, const std::string& subB) {
    const std::string title = Word(msg);
    if (UiTITLE_TEXT) UiTITLE_TEXT->text = title;
    if (UiTITLE)
        Tween::LocalMove(Ref<Transform>(UiTITLE->transform()), {flg ? kTitleInX : kTitleOutX, kTitleY, 0}, 0.1f);
    if (UiMISSION_BUTTON) UiMISSION_BUTTON->SetActive(!flg);
    if (!subA.empty()) {
        StartCoroutine(ShowTitleSUB(flg, 826, UiTITLE_SUB, UiTITLE_SUB_TEXT, Word(subA)));
        StartCoroutine(ShowTitleSUB(!subB.empty() && flg, 776, UiTITLE_SUB2, UiTITLE_SUB2_TEXT,
                                    subB.empty() ? std::string() : Word(subB)));
    } else {
        if (UiTITLE_SUB) UiTITLE_SUB->transform()->localPosition = {kTitleOutX, 826, 0};
        if (UiTITLE_SUB2) UiTITLE_SUB2->transform()->localPosition = {kTitleOutX, 776, 0};
        if (UiTITLE_SUB_TEXT) UiTITLE_SUB_TEXT->text.clear();
        if (UiTITLE_SUB2_TEXT) UiTITLE_SUB2_TEXT->text.clear();
    }
    if (UiTITLE_SUB3_TEXT) UiTITLE_SUB3_TEXT->text.clear();
}

// The arguments are taken by value, so the coroutine keeps its own text and handles after
// ShowTitle's temporaries are gone.
Routine MainManager::ShowTitleSUB(bool flg, float y, Ref<GameObject> UI, Ref<Text> text, std::string msg) {
    if (text) {
        Ref<Text> t = text;
        // The callbacks test t on each use, because the tween runs on over later frames and the
        // text object may be destroyed meanwhile.
        Tween::Typing(
            Ref<Object>(t), [t] { return t ? t->text : std::string(); },
            [t](const std::string& s) {
                if (t) t->text = s;
            },
            msg, 0.2f, true);
    }
    if (UI) {
        // Showing starts from the outer place, so a bar already in view slides in afresh with its
        // new text.
        if (flg) UI->transform()->localPosition = {kTitleOutX, y, 0};
        Tween::LocalMove(Ref<Transform>(UI->transform()), {flg ? kTitleInX : kTitleOutX, y, 0}, 0.1f)
            .SetEase(Ease::OutSine);
    }
    co_await Wait(0.1f);
    co_await NextFrame();
}

Routine MainManager::SEPlayMove() {
    if (::GameManager* gm = Shell()) gm->PlaySE(::GameManager::ESE::SELECT, 1, true);
    co_await NextFrame();
}

Routine MainManager::SEPlaySelected() {
    if (::GameManager* gm = Shell()) gm->PlaySE(::GameManager::ESE::OK, 1, true);
    co_await NextFrame();
}

// Cards and vessel go to x 1200 with their y kept. They are moved, not deactivated, so PlaceCards
// can bring them back into the row.
void MainManager::BattleHide() {
    StartCoroutine(WaitEvent(0.1f));
    for (const Ref<GameObject>& c : McUiPrefabs)
        if (Ref<McUiManager> card = ComponentOf<McUiManager>(c))
            card->DefaultEquip(kHiddenX, c->transform()->localPosition.y, 0);
    Place(UcUi, kHiddenX);
    ShowCounters(false);
}

// The x is written after the Down calls, so the row place is the last one set here. DownDungeonUI
// keeps the same order with its own Down calls.
Routine MainManager::DownDungeonStorage() {
    for (const Ref<GameObject>& c : McUiPrefabs)
        if (Ref<McUiManager> card = ComponentOf<McUiManager>(c)) card->DownStorage(card->SEQ);
    if (Ref<UcUiManager> vessel = ComponentOf<UcUiManager>(UcUi)) vessel->DownStorage();
    Place(UcUi, kVesselX);
    for (const Ref<GameObject>& c : McUiPrefabs)
        if (Ref<McUiManager> card = ComponentOf<McUiManager>(c)) Place(c, CardX(card->SEQ));
    co_await Wait(0.05f);
}

void MainManager::DownDungeonUI() {
    for (const Ref<GameObject>& c : McUiPrefabs)
        if (Ref<McUiManager> card = ComponentOf<McUiManager>(c)) card->DownWindowDungeon(card->SEQ);
    if (Ref<UcUiManager> vessel = ComponentOf<UcUiManager>(UcUi)) vessel->DownWindowDungeon();
    Place(UcUi, kVesselX);
    for (const Ref<GameObject>& c : McUiPrefabs)
        if (Ref<McUiManager> card = ComponentOf<McUiManager>(c)) Place(c, CardX(card->SEQ));
}

Routine MainManager::DungeonBattleHide() {
    BattleHide();
    // Longer than the 0.1 s input lock BattleHide starts, so UpStorage is called on the cards
    // after that lock has run out.
    co_await Wait(0.2f);
    if (Ref<UcUiManager> vessel = ComponentOf<UcUiManager>(UcUi)) vessel->UpStorage();
    for (const Ref<GameObject>& c : McUiPrefabs) {
        Ref<McUiManager> card = ComponentOf<McUiManager>(c);
        if (!card) continue;
        card->UpStorage(card->SEQ);
        if (card->UiTOUCH) card->UiTOUCH->SetActive(false);
        if (card->UiTOUCHUSEPANEL) card->UiTOUCHUSEPANEL->SetActive(false);
    }
}

// A character without a Status or charaData counts as ID 0. The ID picks the texture, so ID 12
// loads "Animations/12M". The component is off while the texture is exchanged and set() runs, and
// is switched on once the new skin is in place.
void MainManager::SetAnimation(Ref<GameObject> chara) {
    if (!chara) return;
    Ref<OverrideSprite> skin = chara->GetComponent<OverrideSprite>();
    if (!skin) skin = chara->AddComponent<OverrideSprite>();
    skin->SetEnabled(false);
    Ref<Status> status = chara->GetComponent<Status>();
    const int id = status && status->charaData ? status->charaData->ID : 0;
    Debug::Log("メインメニュー用キャラクターアニメーションスプライト差し替え：" + std::to_string(id));
    skin->overrideTexture = Texture::Load("Animations/" + std::to_string(id) + "M");
    skin->set();
    skin->SetEnabled(true);
}

// The last step of opening a storage or shop screen: ShowStorage and OpenShopScreen keep the
// screen from taking input until they have filled it, and this call lets input in. It also
// registers STORAGE with the BackManager, which CloseStorage answers with TouchClose.
void MainManager::OkStorage() {
    OwnSorting(ItemStroage, kUnderCardsOrder);
    if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(ItemStroage)) group->interactable = true;
    if (Ref<BackManager> back = ComponentOf<BackManager>(GameObject::Find(BackManager::kObjectName)))
        back->SetClose(BackManager::ECLOSE::STORAGE);
}

void MainManager::DestroyStorage() {
    if (ItemStroage) Destroy(ItemStroage);
    // CloseStorage tells by the empty handle that no storage is open.
    ItemStroage = {};
    LockStorageButton(true);
}

Routine MainManager::GoTitle() {
    // Nothing of the play-through stays in the way of the next one: the fade's hold on touches, the menu
    // bar's screen flags.
    ClearFade(UiFADE);
    if (Ref<::ButtonManager> buttons = ComponentOf<::ButtonManager>(GameObject::Find("ButtonManager"))) {
        buttons->Storyflg = true;
        buttons->Equipflg = false;
        buttons->StorageFlg = false;
    }
    EquipOpen = false;
    ShowCounters(false);
    if (CanvasButton) CanvasButton->overrideSorting = false;
    // Null handles are popped like the others, so both lists end up empty and no old entry is left
    // for the next start.
    while (!McUiPrefabs.empty()) {
        if (McUiPrefabs.back()) Destroy(McUiPrefabs.back());
        McUiPrefabs.pop_back();
    }
    while (!CHARs.empty()) {
        if (CHARs.back()) Destroy(CHARs.back());
        CHARs.pop_back();
    }
    if (UcUi) Destroy(UcUi);
    UcUi = {};
    if (StatusWideView) Destroy(StatusWideView);
    StatusWideView = {};
    if (Ref<CityManager> city = ComponentOf<CityManager>(City)) city->StartCoroutine(city->LeftAway(0.001f, false));
    co_await Wait(0.1f);
}

// i sets only the starting place, 1067 to the left of CardX(i): 0 starts at -1200 and 1 at -938.
// The card's SEQ is not set here, though the later moves depend on it.
void MainManager::InitMcUiCanvas(int i) {
    Ref<GameObject> card = Instantiate(McUiPrefab, SceneCanvas ? SceneCanvas->transform() : nullptr);
    if (!card) return;
    McUiPrefabs.push_back(card);
    card->transform()->localPosition = {static_cast<float>(i) * 262 - 1200, -60, 0};
    OwnSorting(card, kCardsOrder);
}

// An earlier vessel card is destroyed first, so there is one at a time. The new one waits at x
// -1400, left of the row, until a later move such as PlaceCards brings it in.
void MainManager::InitUcUiCanvas() {
    if (UcUi) Destroy(UcUi);
    UcUi = Instantiate(UcUiPrefab, SceneCanvas ? SceneCanvas->transform() : nullptr);
    Ref<UcUiManager> vessel = ComponentOf<UcUiManager>(UcUi);
    if (!vessel) return;
    vessel->SetLineBase(false);
    const float z = UcUi->transform()->localPosition.z;
    UcUi->transform()->localPosition = {-1400, -60, z};
    if (::SoulData* record = Record()) vessel->ID = record->ID;
    SetVesselSlots();
    OwnSorting(UcUi, kCardsOrder);
}

// The view waits at x 1200, right of the cards, until one of the TouchStatus methods fills it and
// calls its Left.
void MainManager::InitSWVCanvas() {
    if (StatusWideView) Destroy(StatusWideView);
    StatusWideView = Instantiate(SWVUiPrefab, SceneCanvas ? SceneCanvas->transform() : nullptr);
    if (!StatusWideView) return;
    const float z = StatusWideView->transform()->localPosition.z;
    StatusWideView->transform()->localPosition = {1200, -60, z};
    OwnSorting(StatusWideView, kUnderCardsOrder);
}

// Works only while the title reads EQUIP and EquipOpen is false. The flag stays set until
// TouchDefaultEquip or GoTitle clears it, so a second tap does nothing. The tapped card gets Left
// and the others Right. The view receives ID, SEQ and MENU before SetClear and Left, so those
// calls already find the new choice.
void MainManager::TouchStatus(int seq, EquipMenu menu, int ID) {
    if (!MenuTitle || MenuTitle->text != Word("EQUIP") || EquipOpen) return;
    if (UiRESERVE) UiRESERVE->SetActive(false);
    StartCoroutine(WaitEvent(0.1f));
    EquipOpen = true;
    if (Ref<UcUiManager> vessel = ComponentOf<UcUiManager>(UcUi)) vessel->LeftAway();
    SelectSEQ = seq;
    for (const Ref<GameObject>& c : McUiPrefabs) {
        Ref<McUiManager> card = ComponentOf<McUiManager>(c);
        if (!card) continue;
        if (card->UiCHANGE) card->UiCHANGE->SetActive(false);
        card->SEQ == seq ? card->Left() : card->Right();
    }
    if (Ref<StatusWideViewManager> view = ComponentOf<StatusWideViewManager>(StatusWideView)) {
        view->ID = ID;
        view->SEQ = seq;
        view->MENU = menu;
        view->SetClear();
        view->Left();
    }
}

// The vessel's counterpart of TouchStatus, with the same guard: the vessel is put at -395 and the
// cards all get Right. The view takes SEQ 4, while its ID and SelectSEQ keep their earlier values.
void MainManager::TouchStatusU(EquipMenu menu) {
    if (!MenuTitle || MenuTitle->text != Word("EQUIP") || EquipOpen) return;
    if (UiRESERVE) UiRESERVE->SetActive(false);
    StartCoroutine(WaitEvent(0.2f));
    EquipOpen = true;
    Place(UcUi, kVesselX);
    for (const Ref<GameObject>& c : McUiPrefabs)
        if (Ref<McUiManager> card = ComponentOf<McUiManager>(c)) card->Right();
    if (Ref<StatusWideViewManager> view = ComponentOf<StatusWideViewManager>(StatusWideView)) {
        view->SEQ = 4;
        view->MENU = menu;
        view->SetClear();
        view->Left();
    }
}

// Has no test of the title or EquipOpen, so it can fill the wide view again while it is already
// open. Cards and vessel are not moved.
void MainManager::TouchStatusSAME(int seq, EquipMenu menu, int ID) {
    StartCoroutine(WaitEvent(0.2f));
    EquipOpen = true;
    SelectSEQ = seq;
    if (Ref<StatusWideViewManager> view = ComponentOf<StatusWideViewManager>(StatusWideView)) {
        view->ID = ID;
        view->SEQ = seq;
        view->MENU = menu;
        view->SetClear();
        view->Left();
    }
}
