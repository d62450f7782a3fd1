#pragma once
// The equipment and status wide view: the large panel a card's slot button opens beside the card. For every
// slot but the status sheet it lists the owned items that fit, shows the chosen item's details with the soul
// bits it carries, and its entries equip or switch them; the status slot shows the member's sheet and deck.
// Gear with enhancement slots can switch the list to enhancement items, and arts convert to abilities.
//   StatusWideViewManager.cpp          opening, closing, clearing, the details, categories, sort buttons, captions
//   StatusWideViewManagerList.cpp      the list build and the soul-bit previews
//   StatusWideViewManagerEnhance.cpp   enhancement mode, the arts/ability conversion, ability slots
//   StatusWideViewManagerSyncBonus.cpp a soul driver's rate and sync-bonus list
//   StatusWideViewTemplate.cpp         the template
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/records/CharaData.h"
#include "battle/records/SPOWData.h"
#include "cards/records/ESPTYPE.h"
#include "cards/records/SoulChain.h"
#include "engine/audio/AudioClip.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "engine/time/Routine.h"
#include "engine/ui/Text.h"
#include "items/ItemButtonManager.h"
#include "items/records/ItemData.h"
#include "items/records/SPItemData.h"
#include "items/records/VALUTYPE.h"
#include "menu/records/EquipMenu.h"

struct CData;
class AudioSource;
class GameManager;
class MainManager;
class ScrollRect;
class Slider;
class SoulData;
namespace ITEM {
class ItemObjects;
}

class StatusWideViewManager : public Behaviour {
public:
    using EquipMenu = MAIN::EquipMenu;
    static constexpr const char* kTemplateName = "StatusWideView";
    static constexpr float kOpenX = 130, kClosedX = 1200;

    Ref<GameObject> GameManager;
    Ref<Text> Text_Menu;  // "SELECTED" over a list, empty for the status sheet
    int SEQ = 0;          // the card's party position; 4 for the vessel
    int ID = 0;           // the character whose slots are shown
    EquipMenu MENU = EquipMenu::MW;
    std::vector<Ref<GameObject>> Items;  // the entries of the current list
    ItemButtonManager::EBUTTONTYPE eBUTTONTYPE = ItemButtonManager::EBUTTONTYPE::EQUIP_WEAPON;
    Ref<GameObject> ItemButton;  // the entry being built
    Template ItemButtonPrefab{ItemButtonManager::kTemplateName};
    Template ItemUseButtonPrefab{"ItemUseButton"};
    Ref<GameObject> ItemContent;
    Ref<GameObject> ItemManager;
    int ItemCount = 0;
    Ref<Text> txtNameLabel, txtName, txtLVLabel, txtLV, txtGradeLabel, txtGrade, txtElement, txtStatus1, txtStatus2;
    Ref<GameObject> mainManager;
    Ref<GameObject> PanelDetails, PanelStatus, ItemScrollView;  // each with a canvas group
    Ref<GameObject> SBContent, STContent;                       // the item's and the deck's previews
    std::int64_t SELECTUID = 0;                                 // the item to select when the list is built
    std::optional<ITEM::ItemData> SELECTITEM;                   // a copy of the shown item; none after clearing
    Ref<GameObject> SELECTITEMBUTTON;
    Template SPprefab{"SoulPanel"};
    std::vector<Ref<GameObject>> SPprefabs;
    Ref<GameObject> B_SORTKEY, B_ORDER;
    AudioClipPtr CSOSE;
    Ref<AudioSource> audioSource;
    Ref<GameObject> LOCK_BICON, LOCK;
    Ref<GameObject> UiEXPSLIDER;
    Ref<GameObject> UiENHANCE;  // the shown gear's enhancement cores
    Template ENHANCECOREprefab{"EnhanceCore"};
    Ref<Text> SBDiscription;
    Ref<GameObject> UiSOULDRIVER;  // the driver's rate and its sync-bonus list
    Ref<Slider> SSRSlider;
    Ref<Text> UiSSRData;
    Ref<GameObject> UiSyncRateBonusContent, UiSyncRateScroll;
    Template UiSyncRateBonusPrefab{"SyncRateBonus"};
    std::shared_ptr<const ITEM::ItemObjects> IOBJ;
    Ref<GameObject> ICON;
    Ref<GameObject> StatusLabelPanel;
    Ref<GameObject> UiCATEGORY, UiCATE_ALL;
    Ref<GameObject> UiCATE_BUTTON_A, UiCATE_BUTTON_B, UiCATE_BUTTON_C, UiCATE_BUTTON_D;
    Ref<GameObject> UiLVUP, UiLVUP_BUTTON;
    Ref<GameObject> UiSLOT, SLOTFX;
    Ref<Text> UiSLOTDATA;
    Ref<GameObject> UiUNIQUE, UiSBBONUS, UiARTSTOABI;
    Ref<GameObject> ActiveECore, PrevCore;
    EquipMenu ENHANCE_BKMENU = EquipMenu::MW;
    std::int64_t ENHANCE_BKUID = 0;
    bool EnhanceViewFlg = false;
    Ref<GameObject> LINE;  // tinted by mode
    Ref<GameObject> UiENHANCEPANEL;
    Ref<GameObject> textNODATA;
    int CategoryIndex = 0;  // 0 all, 1 to 4 A to D

    void Awake() override;

    // ---- opening, closing, details ----
    void Left();
    void Right();
    void SetClear();
    void SetDetails(const ITEM::ItemData& item);
    std::string EmenuString(EquipMenu menu) const;
    std::string ElementString(CharaData::EELEMNT element) const;
    std::string GetTypeString(ESPTYPE type) const;
    std::string ChangeStatusString(ITEM::VALUTYPE kind) const;

    // ---- buttons ----
    // The lock toggle: locks or unlocks the shown item; for arts it switches them on or off.
    void TouchLock();
    void TouchSortKey();
    void TouchOrder();
    void SetCategoryAll();
    void SetCategoryA();
    void SetCategoryB();
    void SetCategoryC();
    void SetCategoryD();
    void SetCategoryInit();
    void SetCategoryWeapon();
    void SetCategory();
    Routine LockButton(float wait);

    // ---- the list and the previews (StatusWideViewManagerList.cpp) ----
    Routine AddItem(int enhanceSeq);
    void OpenPanel(std::vector<ITEM::SPItemData> items);
    void OpenPanel2(std::vector<SPOWData> deck);
    void OpenPanel3(std::vector<SoulChainInIDs> chain);
    void RefleshPanel();
    // The soul driver's sync-rate bar and its bonus list for the shown character.
    void OpenSyncBonus(const ITEM::ItemData& driver);
    Routine CoOpenSyncBonus(ITEM::ItemData driver);
    Routine CoCreatePanel(ITEM::SPItemData d);
    Routine CoCreatePanel2(SPOWData d);
    void CreatePanel3(SoulChainInIDs c);
    // Destroys the list's entries.
    void ClearItems();

    // ---- enhancement, conversion, ability slots (StatusWideViewManagerEnhance.cpp) ----
    void SwitchEnhanceView(bool f);
    void TouchEnhanceOK();
    Routine TouchEnhanceCANCEL(float wait, Ref<GameObject> dialog);
    void TouchEnhanceCANCEL();
    void TouchChangeArtsToAbi();
    void ChangeArtsToAbi(ITEM::ItemData& arts);
    void ChangeAbiToArts(ITEM::ItemData& ability);
    int GetEquipSlot(int id);
    std::string GetSlotData();
    // Whether `select_item_slot` more ability slots fit: the switched-on abilities learned by `id` plus them
    // stay within that member's ABI_SLOT. False when the save record has no such member.
    bool CheckSlotMax(int id, int select_item_slot);
    // Whether one more art learned by `id` may be switched on (fewer than GameManager.GetArtsMax are).
    bool CheckUNMax(int id);
    void PlaySLOTFX();
    // One enhancement core per slot of the gear under UiENHANCE.
    void BuildCores(const ITEM::ItemData& gear);

private:
    ITEM::StatusUP EnhanceStatus;  // the effect the enhancement question offers, read by the dialog
    ITEM::SPItemData EnhanceBit;
    // Tints the cores for the chooser of core `seq`.
    void RecolourCores(int seq);
    Routine LeftWindow();
    Routine RightWindow();
    void PlayClick();
    void ResetList();
    void TintCategory(int index);
    ::GameManager* Shell() const;
    ::SoulData* Record() const;
    ::MainManager* Menu() const;
    std::string Word(const std::string& s) const;
    // The character record of the card the view was opened from (entry SEQ of the menu's characters).
    std::shared_ptr<CData> MemberAtSeq() const;
    // The toggle's caption: LOCK or UNLOCK, or for arts "E:" while switched on.
    void ShowLockMark(const ITEM::ItemData& item);
};

// The template "StatusWideView": list, details, status sheet and the mode panels, parked at x 1200.
Ref<GameObject> MakeStatusWideView(Transform* parent = nullptr);
