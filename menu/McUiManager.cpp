/*
 * Runs a party member's card: HP, SP and EXP are targets, and Update starts a coroutine for each
 * bar that differs from its target, with one flag per bar to keep a second from starting. Down and
 * Up switch between the short and the long frame, and Up also rebuilds the stat labels from C one
 * frame later. The other moves write the position directly. A card marked as a dummy starts no
 * catch-up, gets no labels from Up and takes no part in the dungeon strip.
 */
#include "menu/McUiManager.h"

#include <string>

#include "battle/rules/BarStep.h"
#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/time/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/MainManager.h"
#include "menu/MenuCardKit.h"
#include "menu/SliderManager.h"
#include "menu/StatusLabelManager.h"
#include "menu/StatusManager.h"
#include "menu/StatusWideViewManager.h"
#include "menu/rules/StatusRows.h"
#include "shell/GameManager.h"
#include "shell/Palette.h"

namespace {
using MenuCardKit::CatchTouches;
using MenuCardKit::SetAlpha;
using MenuCardKit::ShowFrame;

template <class T>
Ref<T> On(const Ref<GameObject>& object) {
    return ComponentOf<T>(object);
}

// Used both for a whole dummy card and for the slot buttons that are not chosen.
constexpr float kDimmed = 0.2f;
constexpr float kLeftX = -395, kRightX = 1100;

// Alpha and touches of a part together.
void SetOpen(const Ref<GameObject>& piece, float alpha, bool input) {
    if (Ref<CanvasGroup> group = On<CanvasGroup>(piece)) {
        // The three change together because a group at alpha 0 still takes touches while its input
        // flags are on.
        group->alpha = alpha;
        group->interactable = input;
        group->blocksRaycasts = input;
    }
}

// Asks the bar's SliderManager to refresh by hand. A bar without that component is left as it is.
void Recolour(const Ref<Slider>& bar) {
    if (!bar) return;
    if (Ref<SliderManager> alert = bar->gameObject()->GetComponent<SliderManager>()) alert->OnChange();
}

// The text shows the bar's present value, not the target, so the digits count along with the bar.
// Only the value is shortened; the maximum is written in full.
void WriteBarText(const Ref<Text>& text, const Ref<Slider>& bar, int max) {
    if (text && bar) text->text = StatusRows::ShortNumber(bar->value()) + "/" + std::to_string(max);
}
}  // namespace

::MainManager* McUiManager::Menu() const { return On<::MainManager>(mainManager).get(); }

::GameManager* McUiManager::Shell() const { return On<::GameManager>(GameManager).get(); }

std::string McUiManager::Word(const std::string& key) const {
    ::GameManager* gm = Shell();
    // Without a GameManager the key itself is shown, so a label is not left blank.
    return gm ? gm->ConvT_WORD(key) : key;
}

void McUiManager::Awake() {
    // The panel is both inactive and clear, so showing it takes activation and an alpha above 0.
    if (UiTOUCH) {
        UiTOUCH->SetActive(false);
        SetAlpha(UiTOUCH, 0);
    }
    mainManager = GameObject::Find(::MainManager::kObjectName);
    // Inside this class GameManager names the field, so the type needs the leading ::.
    GameManager = GameObject::Find(::GameManager::kObjectName);
    SetOpen(HideCanvas, 0, false);
    if (UiEXPSLIDER) UiEXPSLIDER_POSBK = UiEXPSLIDER->transform()->localPosition;
    if (UiNAME) UiNAME_POSBK = UiNAME->transform()->localPosition;
    if (UiHPSLIDER) UiHPSLIDER_POSBK = UiHPSLIDER->transform()->localPosition;
    if (UiSPSLIDER) UiSPSLIDER_POSBK = UiSPSLIDER->transform()->localPosition;
    if (UiCHANGE) UiCHANGE->SetActive(false);
}

// ---- bars ----

void McUiManager::Update() {
    if (DummyFLG) return;
    // Values are compared as whole numbers: a bar at 41.6 counts as 41. The flag goes up before
    // the coroutine starts, since the coroutine is what lowers it. ChangeEquip holds back the HP
    // bar alone.
    if (!HPflg && !ChangeEquip && UiHPSLIDER && HP != static_cast<int>(UiHPSLIDER->value())) {
        HPflg = true;
        StartCoroutine(HPTween());
    }
    if (!SPflg && UiSPSLIDER && SP != static_cast<int>(UiSPSLIDER->value())) {
        SPflg = true;
        StartCoroutine(SPTween());
    }
    if (!EXPflg && UiEXPSLIDER && EXP != static_cast<int>(UiEXPSLIDER->value())) {
        EXPflg = true;
        StartCoroutine(EXPTween());
    }
}

// HP is read afresh on each pass, so a target changed midway redirects the running bar: on its way
// from 80 to 50, a new HP of 90 turns it upwards. The loop ends when the bar meets the target,
// reaches 0 or is gone.
Routine McUiManager::HPTween() {
    while (UiHPSLIDER) {
        const int v = static_cast<int>(UiHPSLIDER->value());
        if (HP == v) break;
        UiHPSLIDER->SetValue(static_cast<float>(BarStep(v, HP)));
        // The character's maximum counts the equipment part: MAXHP 100 with HPX 20 shows "/120".
        // Without a character the card's own MAXHP is used as it stands.
        WriteBarText(UiMAXHP, UiHPSLIDER, C ? C->MAXHP + C->HPX : MAXHP);
        co_await Wait(0.01f);
        // The slider is tested again because it may have been destroyed during the wait.
        if (UiHPSLIDER && UiHPSLIDER->value() == 0) {
            Debug::Log(FLG ? "HPが0になりました！味方のDEATHフラグ立てます！"
                           : "HPが0になりました！敵のDEATHフラグ立てます！");
            break;
        }
    }
    // The colour refresh runs once after the last step, not on each one.
    Recolour(UiHPSLIDER);
    HPflg = false;
}

// Works as HPTween does, but with no colour refresh and no log line.
Routine McUiManager::SPTween() {
    while (UiSPSLIDER) {
        const int v = static_cast<int>(UiSPSLIDER->value());
        if (SP == v) break;
        UiSPSLIDER->SetValue(static_cast<float>(BarStep(v, SP)));
        WriteBarText(UiMAXSP, UiSPSLIDER, C ? C->MAXSP + C->SPX : MAXSP);
        co_await Wait(0.01f);
        if (UiSPSLIDER && UiSPSLIDER->value() == 0) break;
    }
    SPflg = false;
}

Routine McUiManager::EXPTween() {
    while (UiEXPSLIDER) {
        const int v = static_cast<int>(UiEXPSLIDER->value());
        if (EXP == v) break;
        UiEXPSLIDER->SetValue(static_cast<float>(BarStep(v, EXP)));
        // EXP has no maximum to show, so the text is the shortened value alone.
        if (UiEXP) UiEXP->text = StatusRows::ShortNumber(UiEXPSLIDER->value());
        co_await Wait(0.01f);
        if (UiEXPSLIDER && UiEXPSLIDER->value() == 0) break;
    }
    EXPflg = false;
}

void McUiManager::HPSet() {
    // Jumps without steps, but never to 0: with HP 0 the bar is put at 1, Update then sees 0
    // against 1, and HPTween brings it down and logs the fall. The text beside it comes from the
    // character, not from the card's HP.
    if (UiHPSLIDER) UiHPSLIDER->SetValue(static_cast<float>(HP <= 0 ? 1 : HP));
    if (UiMAXHP && C) UiMAXHP->text = std::to_string(C->HP) + "/" + std::to_string(C->MAXHP + C->HPX);
    HPflg = false;
}

// ---- look ----

void McUiManager::SetDummy() {
    DummyFLG = true;
    if (Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) {
        group->interactable = false;
        group->alpha = kDimmed;
    }
    if (Line) Line->color = Color(0.92f, 0.72f, 0, 0.3f);
    if (Base) Base->color = Color(0.092f, 0.07f, 0, 0.3f);
    // The frame stays visible in its faint colours, while the name and the HP bar on this canvas
    // vanish.
    SetAlpha(StatusCanvas, 0);
    if (UiCHANGE) UiCHANGE->SetActive(false);
}

void McUiManager::SetStatusLabel() {
    if (!StatusLabelPanel) return;
    // Old labels go first, so repeated calls do not pile up rows, and a card without a character
    // ends with an empty panel.
    ClearChildren(StatusLabelPanel);
    if (!C) return;
    // The wide view's sheet shows this member from now on, as the sheet's own rows are the card's source.
    if (::MainManager* mm = Menu())
        if (Ref<StatusWideViewManager> view = On<StatusWideViewManager>(mm->StatusWideView))
            if (Ref<StatusManager> sheet = On<StatusManager>(view->PanelStatus)) sheet->Chara = C;
    ::GameManager* gm = Shell();
    const Color gold = gm ? gm->COLROR_Y : Palette::COLROR_Y;
    for (const IBUTTON::StatusData& row : StatusRows::Card(*C, [this](const std::string& s) { return Word(s); })) {
        Ref<GameObject> label = Instantiate(UiStatusLabelPrefab, StatusLabelPanel->transform());
        Ref<StatusLabelManager> l = On<StatusLabelManager>(label);
        if (!l) continue;
        // Both backgrounds of the label become clear, so only its texts show on the card.
        if (Ref<Image> own = label->GetComponent<Image>()) own->color = Color(0, 0, 0, 0);
        if (l->Base) l->Base->color = Color(0, 0, 0, 0);
        if (l->UiType) l->UiType->color = gold;
        if (l->UiData) l->UiData->alignment = TextAnchor::MiddleRight;
        l->SetData(row);
    }
}

void McUiManager::AllowChange(bool flg) {
    if (!Allow) return;
    // A half turn about y mirrors the flat image; true puts it back to its normal facing.
    Allow->transform()->localRotation = flg ? Quaternion::identity() : Quaternion::Euler({0, 180, 0});
}

Ref<GameObject> McUiManager::SlotButton(EquipMenu m) const {
    switch (m) {
        case EquipMenu::MW:
            return B_WEAPON_M;
        case EquipMenu::SW:
            return B_WEAPON_S;
        case EquipMenu::AR1:
            return B_ARMOR_A;
        case EquipMenu::AR2:
            return B_ARMOR_B;
        case EquipMenu::AC1:
            return B_ACCE_1;
        case EquipMenu::AC2:
            return B_ACCE_2;
        case EquipMenu::SF:
            return B_SOULFLOW;
        case EquipMenu::UN:
            return B_UNION;
        default:
            return {};
    }
}

// This only dims and never restores. After MW, a direct call with AC1 would leave all eight
// buttons at 0.2, since B_ACCE_1 was dimmed the first time; call FadeInButton in between. A slot
// that is neither gear nor skill changes nothing.
void McUiManager::FadeButton(EquipMenu m) {
    const bool gear = m == EquipMenu::MW || m == EquipMenu::SW || m == EquipMenu::AR1 || m == EquipMenu::AR2 ||
                      m == EquipMenu::AC1 || m == EquipMenu::AC2;
    const bool skill = m == EquipMenu::SF || m == EquipMenu::UN;
    if (!gear && !skill) return;
    const Ref<GameObject> chosen = SlotButton(m);
    for (const Ref<GameObject>& b :
         {B_WEAPON_M, B_WEAPON_S, B_ARMOR_A, B_ARMOR_B, B_ACCE_1, B_ACCE_2, B_SOULFLOW, B_UNION})
        if (b != chosen) SetAlpha(b, kDimmed);
    // The tab and label of the other group.
    SetAlpha(gear ? T_SKILL : T_GEAR, kDimmed);
    SetAlpha(gear ? L_SKILL : L_GEAR, kDimmed);
}

void McUiManager::FadeInButton() {
    for (const Ref<GameObject>& b : {B_WEAPON_M, B_WEAPON_S, B_ARMOR_A, B_ARMOR_B, B_ACCE_1, B_ACCE_2, B_SOULFLOW,
                                     B_UNION, T_SKILL, L_SKILL, T_GEAR, L_GEAR})
        SetAlpha(b, 1);
}

// ---- the dungeon strip ----

void McUiManager::SetDungeon(Ref<GameObject> panel) {
    if (DummyFLG || !panel) return;
    // The home places are recorded just before the parts leave. Call ResetDungeon before calling
    // this again, or the strip's own places, such as (1, -13), would be recorded as home.
    if (UiEXPSLIDER) UiEXPSLIDER_POSBK = UiEXPSLIDER->transform()->localPosition;
    if (UiNAME) UiNAME_POSBK = UiNAME->transform()->localPosition;
    if (UiHPSLIDER) UiHPSLIDER_POSBK = UiHPSLIDER->transform()->localPosition;
    if (UiSPSLIDER) UiSPSLIDER_POSBK = UiSPSLIDER->transform()->localPosition;
    const ::GameManager* gm = Shell();
    const bool english = gm && gm->LANG == ELANG::ENGLISH;
    if (UiNAME) {
        // Changing the parent with true keeps the place on screen by rewriting the local position,
        // so the strip position must be set after it.
        UiNAME->transform()->SetParent(panel->transform(), true);
        UiNAME->transform()->localPosition = {english ? -35.0f : -55.0f, 23.5f, 0};
    }
    if (UiHPSLIDER) {
        UiHPSLIDER->transform()->SetParent(panel->transform(), true);
        UiHPSLIDER->transform()->localPosition = {1, -13, 0};
    }
    Recolour(UiHPSLIDER);
}

void McUiManager::ResetDungeon() {
    if (DummyFLG || !StatusCanvas) return;
    const ::GameManager* gm = Shell();
    const bool english = gm && gm->LANG == ELANG::ENGLISH;
    if (UiNAME) {
        UiNAME->transform()->SetParent(StatusCanvas->transform(), true);
        // In English x is fixed at -20 and only the saved y is used; otherwise the whole saved
        // place returns.
        UiNAME->transform()->localPosition = english ? Vector3{-20, UiNAME_POSBK.y, 0} : UiNAME_POSBK;
    }
    if (UiHPSLIDER) {
        UiHPSLIDER->transform()->SetParent(StatusCanvas->transform(), true);
        UiHPSLIDER->transform()->localPosition = UiHPSLIDER_POSBK;
    }
    Recolour(UiHPSLIDER);
}

// ---- moves ----

void McUiManager::Down() {
    if (UiCHANGE) UiCHANGE->SetActive(false);
    SetOpen(HideCanvas, 0, false);
    for (const Ref<GameObject>& b :
         {B_WEAPON_M, B_WEAPON_S, B_ARMOR_A, B_ARMOR_B, B_ACCE_1, B_ACCE_2, B_SOULFLOW, B_UNION})
        CatchTouches(b, false);
    ShowFrame(Line, ShortViewLine);
    ShowFrame(Base, ShortViewBase);
}

void McUiManager::Up(bool reserveflg) {
    // The swap button needs a real member whose PARTYSEQ is not 0, so the card at position 0 never
    // offers it.
    if (UiCHANGE) UiCHANGE->SetActive(reserveflg && !DummyFLG && C && C->PARTYSEQ != 0);
    StartCoroutine(CoUp());
}

Routine McUiManager::CoUp() {
    // The frame, the slot buttons and the labels change a frame after Up, so code right behind
    // that call still finds the card short.
    co_await NextFrame();
    ShowFrame(Line, LongViewLine);
    ShowFrame(Base, LongViewBase);
    SetOpen(HideCanvas, 1, true);
    for (const Ref<GameObject>& b :
         {B_WEAPON_M, B_WEAPON_S, B_ARMOR_A, B_ARMOR_B, B_ACCE_1, B_ACCE_2, B_SOULFLOW, B_UNION})
        CatchTouches(b, true);
    if (!DummyFLG) {
        AllowChange(true);
        SetStatusLabel();
    }
}

void McUiManager::DownStorage(int) {
    // This is a reference to the live position, so assigning to it moves the card. The drop is
    // relative and adds up: y 200 becomes -143, and a second call gives -486. Pair each call with
    // one UpStorage.
    Vector3& at = transform()->localPosition;
    at = {at.x, at.y - kStorageDrop, 0};
}

void McUiManager::UpStorage(int) {
    Vector3& at = transform()->localPosition;
    at = {at.x, at.y + kStorageDrop, 0};
}

void McUiManager::DownWindowDungeon(int) {
    Vector3& at = transform()->localPosition;
    // Also a relative drop; DefaultEquip brings the card back by setting an absolute place.
    at = {at.x, at.y - 900, 0};
}

void McUiManager::Left() {
    Vector3& at = transform()->localPosition;
    // x is absolute and y is kept, so repeating the call changes nothing and a storage drop
    // survives it.
    at = {kLeftX, at.y, 0};
}

void McUiManager::Right() {
    Vector3& at = transform()->localPosition;
    at = {kRightX, at.y, 0};
}

void McUiManager::DefaultEquip(float x, float y, float z) {
    // Overwrites all three coordinates, which cancels any drops and side moves made before.
    transform()->localPosition = {x, y, z};
    FadeInButton();
}
