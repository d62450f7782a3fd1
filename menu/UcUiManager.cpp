/*
 * Switches the vessel card between a collapsed and an expanded look, and turns touches on its slot
 * buttons into requests to the main menu. Awake looks up the shared objects by name, and the small
 * accessors fetch their components afresh on each use, so callers check them for null. SetLineBase
 * picks the sprites that Down and CoUp draw later, so it has to run before them. Unlocked decides
 * from the save record which cores are lit, dimmed or touchable. The slot touches meet in
 * TouchSlot, which opens a list or closes the open one.
 */
#include "menu/UcUiManager.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/time/Wait.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "items/ItemButtonManager.h"
#include "menu/MainManager.h"
#include "menu/MenuCardKit.h"
#include "menu/StatusWideViewManager.h"
#include "menu/rules/PlayTimeText.h"
#include "shell/GameManager.h"
#include "shell/SoulData.h"

namespace {
using MenuCardKit::CatchTouches;
using MenuCardKit::SetAlpha;
using MenuCardKit::ShowFrame;

template <class T>
Ref<T> On(const Ref<GameObject>& object) {
    return ComponentOf<T>(object);
}

constexpr float kDimmed = 0.2f;
// Local heights under the template's anchor, which sits at -189.5 with scale 0.4: 573.8 lands at
// about 40 on the card and 100 at -149.5.
constexpr float kVehicleShortY = 573.8f, kVehicleLongY = 100;

void SetY(const Ref<GameObject>& piece, float y) {
    if (piece) piece->transform()->localPosition.y = y;
}
}  // namespace

::MainManager* UcUiManager::Menu() const { return On<::MainManager>(mainManager).get(); }
::GameManager* UcUiManager::Shell() const { return On<::GameManager>(GameManager).get(); }
::SoulData* UcUiManager::Record() const { return On<::SoulData>(itemManager).get(); }

void UcUiManager::Awake() {
    GameManager = GameObject::Find(::GameManager::kObjectName);
    charaManager = GameObject::Find("CharaManager");
    mainManager = GameObject::Find(::MainManager::kObjectName);
    itemManager = GameObject::Find("ItemManager");
    if (Ref<CanvasGroup> group = On<CanvasGroup>(HideCanvas)) {
        group->alpha = 0;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    if (UiNAME) UiNAME->text.clear();
    // Has to follow the lookups above, because the time is read through itemManager; without a
    // record it shows the text for 0.
    SetPlayTime();
}

void UcUiManager::SetLineBase(bool wf) {
    LongLine = wf ? LongWideViewLine : LongViewLine;
    LongBase = wf ? LongWideViewBase : LongViewBase;
    ShortLine = wf ? ShorWidetViewLine : ShortViewLine;
    ShortBase = wf ? ShorWidetViewBase : ShortViewBase;
    // Whichever set is chosen, the card is drawn collapsed here; the long pair is only stored
    // until CoUp shows it.
    ShowFrame(Line, ShortLine);
    ShowFrame(Base, ShortBase);
}

void UcUiManager::SetPlayTime() {
    Debug::Log("PLAYTIME更新");
    if (UiPLAYTIME) UiPLAYTIME->text = PlayTimeText(Record() ? Record()->PLAYTIME : 0);
}

Ref<GameObject> UcUiManager::SlotButton(EquipMenu m) const {
    switch (m) {
        case EquipMenu::UT:
            return B_UTSUWA;
        case EquipMenu::SB1:
            return B_SOULBIT1;
        case EquipMenu::SB2:
            return B_SOULBIT2;
        case EquipMenu::SB3:
            return B_SOULBIT3;
        case EquipMenu::SB4:
            return B_SOULBIT4;
        case EquipMenu::SB5:
            return B_SOULBIT5;
        default:
            // FadeButton relies on this empty result to ignore slots that are not on this card.
            return {};
    }
}

bool UcUiManager::Unlocked(EquipMenu m) const {
    // Without a record the cores count as locked, while the vessel slot stays open.
    const ::SoulData* r = Record();
    switch (m) {
        case EquipMenu::UT:
            return true;
        case EquipMenu::SB1:
            return r && r->S1FLG;
        case EquipMenu::SB2:
            return r && r->S2FLG;
        case EquipMenu::SB3:
            return r && r->S3FLG;
        case EquipMenu::SB4:
            return r && r->S4FLG;
        case EquipMenu::SB5:
            return r && r->S5FLG;
        default:
            return false;
    }
}

namespace {
// Listed one by one because the values are not contiguous: SB1 to SB4 are 7 to 10, but SB5 is 14.
// The vessel slot is left out since it is never locked.
constexpr MAIN::EquipMenu kCores[] = {MAIN::EquipMenu::SB1, MAIN::EquipMenu::SB2, MAIN::EquipMenu::SB3,
                                      MAIN::EquipMenu::SB4, MAIN::EquipMenu::SB5};
}

// Dims everything except the chosen slot and its own group's tab and label. For SB2 that means the
// vessel button, its tab and label, and the other unlocked cores. Locked cores are skipped so that
// they keep the fainter look CoUp gave them.
void UcUiManager::FadeButton(EquipMenu m) {
    if (m == EquipMenu::UT) {
        for (EquipMenu core : kCores)
            if (Unlocked(core)) SetAlpha(SlotButton(core), kDimmed);
        SetAlpha(T_GEAR, kDimmed);
        SetAlpha(L_GEAR, kDimmed);
        return;
    }
    if (!SlotButton(m) || m == EquipMenu::UT) return;
    SetAlpha(B_UTSUWA, kDimmed);
    for (EquipMenu core : kCores)
        if (core != m && Unlocked(core)) SetAlpha(SlotButton(core), kDimmed);
    SetAlpha(T_UTSUWA, kDimmed);
    SetAlpha(L_UTSUWA, kDimmed);
}

// Undoes FadeButton. Locked cores are left alone, as full alpha would make them look available.
void UcUiManager::FadeInButton(bool) {
    itemManager = GameObject::Find("ItemManager");
    for (const Ref<GameObject>& piece : {T_GEAR, L_GEAR, T_UTSUWA, L_UTSUWA, B_UTSUWA}) SetAlpha(piece, 1);
    for (EquipMenu core : kCores)
        if (Unlocked(core)) SetAlpha(SlotButton(core), 1);
}

// ---- touches ----

void UcUiManager::TouchSlot(EquipMenu m, const char* title, const char* sub, bool lookUp) {
    ::MainManager* mm = Menu();
    ::GameManager* gm = Shell();
    if (!mm || !Unlocked(m)) return;  // a locked core takes no touches, whatever its button says
    // While a list is open, a touch on an unlocked slot, even a different one, only closes it;
    // opening the other list takes a second touch.
    if (mm->EquipOpen) {
        if (gm) gm->PlaySE(::GameManager::ESE::CANCEL, 1, true);
        FadeInButton(false);
        mm->TouchDefaultEquip();
        return;
    }
    if (gm) gm->PlaySE(::GameManager::ESE::SELECT, 1, true);
    auto word = [gm](const char* s) { return gm ? gm->ConvT_WORD(s) : std::string(s); };
    // With lookUp both texts go through ConvT_WORD and the slash is added here, so SB5 passes
    // "SOUL FLOW" bare. Without it the texts are used as given, so SB1 brings its own slash in
    // "/SOUL CORE1".
    mm->ShowTitle(true, lookUp ? word(title) : title, lookUp ? "/" + word(sub) : sub);
    FadeButton(m);
    // The UID of the item in the touched slot is handed over before TouchStatusU, so it is already
    // in place when the list is asked for.
    if (Ref<StatusWideViewManager> view = On<StatusWideViewManager>(mm->StatusWideView))
        if (Ref<ItemButtonManager> entry = On<ItemButtonManager>(SlotButton(m))) view->SELECTUID = entry->UID;
    mm->TouchStatusU(m);
}

// The vessel's own list shows its name-label caption as the sub-line, as its sister slots do.
void UcUiManager::TouchUT() { TouchSlot(EquipMenu::UT, "EQUIP", "ウツワ", true); }
void UcUiManager::TouchSB1() { TouchSlot(EquipMenu::SB1, "EQUIP", "/SOUL CORE1", false); }
void UcUiManager::TouchSB2() { TouchSlot(EquipMenu::SB2, "EQUIP", "/SOUL CORE2", false); }
void UcUiManager::TouchSB3() { TouchSlot(EquipMenu::SB3, "EQUIP", "/SOUL CORE3", false); }
void UcUiManager::TouchSB4() { TouchSlot(EquipMenu::SB4, "EQUIP", "/SOUL CORE4", false); }
void UcUiManager::TouchSB5() { TouchSlot(EquipMenu::SB5, "EQUIP", "SOUL FLOW", true); }

// Unlike the slot touches, this can only close a list, never open one.
void UcUiManager::Touch() {
    if (::MainManager* mm = Menu())
        if (mm->EquipOpen) mm->TouchDefaultEquip();
}

// ---- moves ----

void UcUiManager::Down() {
    SetPlayTime();
    if (Ref<CanvasGroup> group = On<CanvasGroup>(HideCanvas)) {
        group->alpha = 0;
        group->interactable = false;
        group->blocksRaycasts = false;
    }
    // Touches are cut for each slot button as well as through the group; CoUp gives them back one
    // by one.
    for (const Ref<GameObject>& b : {B_UTSUWA, B_SOULBIT1, B_SOULBIT2, B_SOULBIT3, B_SOULBIT4, B_SOULBIT5})
        CatchTouches(b, false);
    ShowFrame(Line, ShortLine);
    ShowFrame(Base, ShortBase);
    SetY(UiVEHICLE, kVehicleShortY);
}

void UcUiManager::Up() {
    // A hidden card is not expanded later: the call is only logged, so Up has to be called again
    // once the card is active.
    if (gameObject()->activeInHierarchy())
        StartCoroutine(CoUp());
    else
        Debug::Log("UcUiManager.Up: the card is hidden");
}

Routine UcUiManager::CoUp() {
    // The expansion takes effect a frame after Up returns, so code right after Up still sees the
    // old look.
    co_await NextFrame();
    SetPlayTime();
    ShowFrame(Line, LongLine);
    ShowFrame(Base, LongBase);
    if (Ref<CanvasGroup> group = On<CanvasGroup>(HideCanvas)) {
        group->alpha = 1;
        group->interactable = true;
        group->blocksRaycasts = true;
    }
    SetAlpha(B_UTSUWA, 1);
    CatchTouches(B_UTSUWA, true);
    for (EquipMenu core : kCores) {
        const bool open = Unlocked(core);
        // Also clears the dimming FadeButton left on the buttons, but not on the tabs and labels;
        // those come back through FadeInButton.
        SetAlpha(SlotButton(core), open ? 1 : kLockedAlpha);
        CatchTouches(SlotButton(core), open);  // locked cores stay deaf whatever the template says
    }
    SetY(UiVEHICLE, kVehicleLongY);
}

// A relative move, so each call has to be matched by one UpStorage: two calls in a row lower the
// card by 686. The z is reset to 0.
void UcUiManager::DownStorage() {
    SetPlayTime();
    Vector3& at = transform()->localPosition;
    at = {at.x, at.y - kStorageDrop, 0};
}

void UcUiManager::UpStorage() {
    SetPlayTime();
    Vector3& at = transform()->localPosition;
    at = {at.x, at.y + kStorageDrop, 0};
}

// Relative like the storage move, but by 900; UpWindowDungeon is its counterpart.
void UcUiManager::DownWindowDungeon() {
    SetPlayTime();
    Vector3& at = transform()->localPosition;
    at = {at.x, at.y - 900, 0};
}

void UcUiManager::UpWindowDungeon() {
    SetPlayTime();
    Vector3& at = transform()->localPosition;
    at = {at.x, at.y + 900, 0};
}

// Sets an absolute position, discarding any offset left by the relative moves.
void UcUiManager::Left(float x, float y, float z) {
    SetPlayTime();
    transform()->localPosition = {x, y, z};
}

void UcUiManager::LeftAway() {
    SetPlayTime();
    // Only x changes, so the height survives.
    transform()->localPosition.x = -1000;
}

// Lends the name and the soul gauge to the panel. Must not run twice without ResetDungeon between,
// or the second call saves the panel positions over the home ones.
void UcUiManager::SetDungeon(Ref<GameObject> panel) {
    if (!panel) return;
    if (UiNAME) {
        // Saved before SetParent, because a local position is relative to the parent and changes
        // meaning with it.
        UiSOULNAME_POSBK = UiNAME->transform()->localPosition;
        UiNAME->transform()->SetParent(panel->transform(), true);
        UiNAME->transform()->localPosition = {-19, 19, 0};
    }
    if (UiSOULSLIDER) {
        UiSOULSLIDER_POSBK = UiSOULSLIDER->transform()->localPosition;
        UiSOULSLIDER->transform()->SetParent(panel->transform(), true);
        UiSOULSLIDER->transform()->localPosition = {1, -13, 0};
    }
}

// Needs an earlier SetDungeon, which fills the saved positions. They are applied after the
// reparenting so that they count from Line.
void UcUiManager::ResetDungeon() {
    if (!Line) return;
    if (UiNAME) {
        UiNAME->transform()->SetParent(Line->transform(), true);
        UiNAME->transform()->localPosition = UiSOULNAME_POSBK;
    }
    if (UiSOULSLIDER) {
        UiSOULSLIDER->transform()->SetParent(Line->transform(), true);
        UiSOULSLIDER->transform()->localPosition = UiSOULSLIDER_POSBK;
    }
}
