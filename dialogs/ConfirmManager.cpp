/*
 * Runs the shared modal dialog from opening to answer. Open links the scene objects, resets the
 * widgets, copies the caller's context into fields, lets the kind's set-up change that neutral
 * state, and last registers eCLOSE with the back-key stack. The answers work from those stored
 * fields: PushOK and PushCANCEL look up a function by eCONFIRM, while PushClose walks a fixed
 * sequence of its own that ends in a next page, a return to the options, a battle action or a
 * hidden dialog. The order reset, set-up, back entry matters, because each step builds on or
 * overrides what the one before it left.
 */
#include "dialogs/ConfirmManager.h"

#include <algorithm>
#include <utility>

#include "battle/BattleManager.h"
#include "battle/BcUiManager.h"
#include "cards/DeckManager.h"

#include "dialogs/ConfirmAnswers.h"
#include "dialogs/ConfirmDungeonAnswers.h"
#include "dialogs/ConfirmKinds.h"
#include "dialogs/SBVirewMangaer.h"
#include "dialogs/SaveSlotManager.h"
#include "dialogs/TutorialManager.h"
#include "dialogs/TutorialPictures.h"
#include "engine/scene/Template.h"
#include "engine/time/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "menu/MainManager.h"
#include "shell/BackManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"

namespace {
// Alpha 0 makes a graphic vanish while its object stays active, so a later Tint brings it back
// without any SetActive.
const Color kClear(0, 0, 0, 0);

// This helper and the three below skip an empty reference, which lets the reset and the views name
// widgets without a check at each call.
void SetShown(const Ref<GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

void Tint(const Ref<Image>& image, const Color& c) {
    if (image) image->color = c;
}

void PlaceAt(const Ref<GameObject>& go, const Vector3& at) {
    if (go) go->transform()->localPosition = at;
}

// Each child is switched off before Destroy, so it is out of sight whatever the moment at which
// the destruction takes effect.
void DestroyChildren(const Ref<GameObject>& go) {
    if (!go) return;
    for (Transform* child : go->transform()->children()) {
        child->gameObject()->SetActive(false);
        Destroy(child->gameObject());
    }
}
}  // namespace

void ConfirmManager::Start() { Link(); }

// Once, at the first of the scene's start and the first Open: a dialog opened in the frame it was first
// shown keeps what that Open set up.
void ConfirmManager::Link() {
    if (linked_) return;
    // Set before the lookups, so the second of the two callers returns at once. An object that is
    // not found in this one pass is not searched for again.
    linked_ = true;
    auto find = [](const char* name) { return GameObject::Find(name); };
    // Fields that already hold a reference keep it; the lookup fills the empty ones. The member
    // GameManager hides the class of the same name, hence ::GameManager as the template argument.
    // In front of kObjectName no prefix is needed, since a name followed by :: is looked up among
    // types and namespaces.
    if (!GameManager) GameManager = ComponentOf<::GameManager>(find(GameManager::kObjectName));
    if (!MainManager) MainManager = ComponentOf<::MainManager>(find("MainManager"));
    if (!CityManager) CityManager = find("CityManager");
    if (!ItemManager) ItemManager = find("ItemManager");
    if (!YenManager) YenManager = find("YenManager");
    if (!SFManager) SFManager = find("SFManager");
    if (!SoulSaveManager) SoulSaveManager = find("SoulSaveManager");
    for (const Ref<GameObject>* w : {&UiCHEACKOUT, &UiFACE_MASK, &UiOPTIONUI, &UiREWARD, &UiREWARDLINE, &UiBUYSELPANEL})
        SetShown(*w, false);
    auto radio = [this](const Ref<GameObject>& go, bool on) {
        if (Ref<Image> img = ComponentOf<Image>(go)) img->sprite = on ? RadioCheckImage : RadioImage;
    };
    radio(UiOPT_GAMEMODE_EASY, false);
    // NORMAL carries the mark because it is also the initial value of GAMEMODE.
    radio(UiOPT_GAMEMODE_NORMAL, true);
    radio(UiOPT_GAMEMODE_HARD, false);
    SetShown(UiGAMEMODE, false);
}

std::string ConfirmManager::Word(std::string_view text, std::string_view A, std::string_view B,
                                 std::string_view C) const {
    return LongLived::Word(GameManager, text, A, B, C);
}

SoulData* ConfirmManager::Record() const { return LongLived::LoggedRecord("ConfirmManager", ItemManager).get(); }

void ConfirmManager::SetBodyColor(const Color& c) {
    if (UiCONFIRM_TEXT) UiCONFIRM_TEXT->color = c;
}

// ---------------------------------------------------------------- Open

void ConfirmManager::Open(ECONFIRM e) { Open(e, Context{}); }

// The context has to live just for this call. Reset copies what the answers need later, and the
// set-up gets the context as well, because some members, such as ev, enhance and defaulthealvalue,
// are not stored by Reset.
void ConfirmManager::Open(ECONFIRM e, const Context& context) {
    Link();
    Reset(e, context);
    // Runs between Reset and PushBackEntry on purpose: earlier, Reset would wipe its work; later,
    // a new eCLOSE would miss the stack. A set-up that calls SetCloseOnly, for instance, turns
    // eCLOSE into CONFIRM_CLOSE, and that value is then registered.
    if (ConfirmSetUp setUp = ConfirmSetUpOf(e)) setUp(*this, context);
    PushBackEntry();
}

// Needs GameManager to be linked, since the colours come from it. State that a kind or an answer
// changes has to be put back here, or it shows up in the next dialog.
void ConfirmManager::Reset(ECONFIRM e, const Context& c) {
    const ::GameManager& gm = *GameManager;
    // 1-3: the back key means CANCEL until the kind says otherwise
    eCLOSE = ECLOSE::CONFIRM_CANCEL;
    DungeonResumeID = c.dungeonresumeid;
    MainTR = c.mainTR;
    FirstReload = c.firstreload;
    Opening = c.opening;
    if (Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) group->alpha = 1;
    HideTRPARTS();
    Seq = c.seq;
    ID = c.id;
    eCONFIRM_NEXT_1 = c.enext1;
    eCONFIRM_NEXT_2 = c.enext2;
    Backop = c.backop;
    eCONFIRM_NEXTMSG_1 = c.enext1_msg;
    eCONFIRM_NEXTMSG_2 = c.enext2_msg;
    MissionWindowFLG = c.missionwindowflg;
    MissionWindowFLG_ORDER = c.missionwindowflg_order;
    MissionWindowFLG_LIBRARY = c.missionwindowflg_library;
    MissionWindowFLG_DICTIONARY = c.missionwindowflg_dictionary;
    FirstItem = c.firstitem;
    FirstFlow = c.firstflow;
    FirstAbi = c.firstabi;
    GAMEMODE = EGAMEMODE::NORMAL;
    // 4: the main menu's mission button
    if (MainManager) {
        const bool fromReference =
            MissionWindowFLG || MissionWindowFLG_ORDER || MissionWindowFLG_LIBRARY || MissionWindowFLG_DICTIONARY;
        // A page opened from a tab of the reference window keeps the mission button and covers the
        // window, which PushClose shows again. With none of the four flags set, the button goes
        // away while the dialog is up.
        SetShown(MainManager->UiMISSION_BUTTON, fromReference);
        if (fromReference) SetShown(MainManager->UiMISSION_WINDOW, false);
    }
    // 5-7
    if (UiBUYSEL_TOTALYEN) UiBUYSEL_TOTALYEN->color = gm.COLROR_Y;
    MSG = c.msg;
    CHECKMSG = c.checkmsg;
    HAVEMAX_ITEM_FLG = HAVEMAX_GEAR_FLG = HAVEMAX_ARTS_FLG = false;
    SetShown(UiBUYSELPANEL, false);
    SetShown(UiLANGUAGE, false);
    if (UiTilleText) UiTilleText->text = "";
    SetShown(UiGAMEMODE, false);
    SetShown(UiTitle, false);
    if (Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) {
        // PushClose leaves the group at alpha 0 and not interactable when it starts the soul flow.
        // Without these two lines the next dialog would be invisible and deaf.
        group->alpha = 1;
        group->interactable = true;
    }
    SetShown(UiBREAK, false);
    // 8: the frame
    Tint(UiBASE, gm.COLROR_Y);
    Tint(UiBASE_BACK, gm.COLROR_BLUEDARK3);
    for (const Ref<GameObject>* look : {&UiCHECKDIM, &UiCHECKFRAME, &UiCHECKPLATE}) SetShown(*look, false);
    SetBodyColor(gm.COLROR_Y);
    PlaceAt(UiCONFIRM_TEXT ? UiCONFIRM_TEXT->gameObject() : Ref<GameObject>(), {0, 64, 0});
    if (DICTIONARY_TEXT) {
        DICTIONARY_TEXT->text = "";
        DICTIONARY_TEXT->gameObject()->SetActive(false);
    }
    Tint(UiMEDAL, gm.COLROR_BLUEDARK);
    for (const Ref<Image>* sg : {&UiSG1, &UiSG2, &UiSG3, &UiSG4}) Tint(*sg, gm.COLROR_WB);
    // 9-10: the context
    C = c.c;
    SF = c.sf;
    // Copied by value, so the dialog does not depend on the caller's object after Open returns. A
    // null pointer empties the optional, which also drops the value of the previous dialog.
    // SyncBonus, En_St and En_Sb follow the same rule.
    Skillbook = c.skill ? std::optional<ITEM::ItemMonoObject>(*c.skill) : std::nullopt;
    Item = c.item ? std::optional<ITEM::ItemData>(*c.item) : std::nullopt;
    Mcui = c.mcui;
    SyncBonus = c.syncBonus ? std::optional<ITEM::ItemMonoObject>(*c.syncBonus) : std::nullopt;
    if (UiFACE_MASK) {
        // Held by reference so that x stays where the layout put it while y and z are set to 200
        // and 0.
        auto& p = UiFACE_MASK->transform()->localPosition;
        p = {p.x, 200, 0};
        UiFACE_MASK->SetActive(false);
    }
    ItemButton = c.itembutton;
    En_St = c.en_st ? std::optional<ITEM::StatusUP>(*c.en_st) : std::nullopt;
    En_Sb = c.en_sb ? std::optional<ITEM::SPItemData>(*c.en_sb) : std::nullopt;
    UnionNewOrUP = c.newup;
    Ecore = c.ecore;
    Storage = c.storage;
    SyncRate = c.syncrate;
    Yen = c.yen;
    SetShown(UiREWARD, false);
    SetShown(UiREWARDLINE, false);
    EXITPOS = c.exitpos;
    CID = c.cid;
    ROOM = c.room;
    VENDING = c.vending;
    SetShown(UiCLOSE, false);
    // 11: the buttons' places
    PlaceAt(UiOK, {180, -140, -5});
    if (Ref<CanvasGroup> group = ComponentOf<CanvasGroup>(UiOK)) group->alpha = 1;
    if (Ref<Button> button = ComponentOf<Button>(UiOK)) button->interactable = true;
    if (UiOK_TEXT) UiOK_TEXT->color = gm.COLROR_RB;
    // OK and CANCEL stand 180 to either side of the centre at the same height. CLOSE takes the
    // middle, where it would stand between them, and so it starts hidden.
    PlaceAt(UiCANCEL, {-180, -140, -5});
    PlaceAt(UiCLOSE, {0, -140, -5});
    // 12-15
    StatusSkillLVUPFLG = c.SkillLVUPStatsuwindw;
    if (UiERRORMSG) UiERRORMSG->text = "";
    if (UiBUYSEL_STORAGE) UiBUYSEL_STORAGE->text = "";
    SetShown(UiTutorial, false);
    SetShown(UiLIBRARYPANEL, false);
    StorageFLG = c.storageflg;
    // Has to come before the set-up runs: the set-up may add viewer rows through Open_TR_SB or
    // Open_TR_ARTS, and clearing afterwards would remove them.
    RefleshPanel();
    if (c.es) ES = *c.es;
    // For SYNCBONUS_DISCRIPTION the rows already in the panel survive the reset; with another kind
    // the panel starts empty.
    if (e != ECONFIRM::SYNCBONUS_DISCRIPTION) DestroyChildren(StatusLabelPanel);
    if (UiCONFIRM_TEXT) UiCONFIRM_TEXT->text = "";
    SetShown(UiOPTIONUI, false);
    SELECTSLOT = c.SLOT;
    // Stored before the set-up is called, because SetTRView reads eCONFIRM to mark the page as
    // opened and to find its title. The answers choose their action by it too.
    eCONFIRM = e;
    SetShown(UiCANCEL, true);
    SetShown(UiOK, true);
    // 16: the labels
    if (UiOK_TEXT) UiOK_TEXT->text = Word("OK");
    if (UiCANCEL_TEXT) UiCANCEL_TEXT->text = Word("CANCEL");
    // Uses the same test as PushClose, so the label tells what the button will do: with a next
    // page stored it reads NEXT, and with Q_NO it reads CLOSE. It relies on eCONFIRM_NEXT_1 having
    // been set further up.
    if (UiCLOSE_TEXT) UiCLOSE_TEXT->text = Word(eCONFIRM_NEXT_1 == ECONFIRM::Q_NO ? "CLOSE" : "NEXT");
    if (UiALERT_TEXT) UiALERT_TEXT->text = "";
    if (ARTSDiscription) ARTSDiscription->text = "";
}

// Without a stack the dialog still opens; the missing back-key entry is just logged.
void ConfirmManager::PushBackEntry() {
    Ref<GameObject> holder = GameManager ? GameManager->BackManager : Ref<GameObject>();
    if (Ref<BackManager> stack = ComponentOf<BackManager>(holder))
        stack->SetClose(eCLOSE);
    else
        Debug::LogError("ConfirmManager: no back-key stack to register the dialog");
}

// ---------------------------------------------------------------- views

void ConfirmManager::SetCheckView() {
    Tint(UiBASE, kClear);
    Tint(UiBASE_BACK, kClear);
    for (const Ref<GameObject>* look : {&UiCHECKDIM, &UiCHECKFRAME, &UiCHECKPLATE}) SetShown(*look, true);
    // A first size for a CLOSE at -300, which puts the plate's lower edge at -380. A view that
    // moves CLOSE must call SetCloseOnly after this method, since that call fits the plate again;
    // in the reverse order this line would undo the fit.
    FitCheckPlate(-300);
    SetBodyColor(GameManager->COLROR_Y);
    Tint(UiMEDAL, GameManager->COLROR_BLUEDARK);
    for (const Ref<Image>* sg : {&UiSG1, &UiSG2, &UiSG3, &UiSG4}) Tint(*sg, kClear);
}

void ConfirmManager::SetDarkView() {
    Tint(UiBASE, GameManager->COLROR_Y);
    SetBodyColor(GameManager->COLROR_Y);
    Tint(UiMEDAL, GameManager->COLROR_BLUEDARK);
    for (const Ref<Image>* sg : {&UiSG1, &UiSG2, &UiSG3, &UiSG4}) Tint(*sg, kClear);
}

// Unlike the check view, this one leaves UiBASE_BACK with the tint from Reset and adds the reward
// line instead of the plate.
void ConfirmManager::SetRewardView() {
    SetShown(UiREWARDLINE, true);
    Tint(UiBASE, kClear);
    SetBodyColor(GameManager->COLROR_Y);
    Tint(UiMEDAL, GameManager->COLROR_BLUEDARK);
    for (const Ref<Image>* sg : {&UiSG1, &UiSG2, &UiSG3, &UiSG4}) Tint(*sg, kClear);
}

void ConfirmManager::SetDictionaryView() {
    if (UiCONFIRM_TEXT) UiCONFIRM_TEXT->text = "";
    // The text goes into DICTIONARY_TEXT in place of the normal body. Reset has emptied and hidden
    // it, so the kind still has to fill it.
    if (DICTIONARY_TEXT) DICTIONARY_TEXT->gameObject()->SetActive(true);
    Tint(UiBASE, kClear);
    Tint(UiBASE_BACK, kClear);
    Tint(UiMEDAL, GameManager->COLROR_BLUEDARK);
    for (const Ref<Image>* sg : {&UiSG1, &UiSG2, &UiSG3, &UiSG4}) Tint(*sg, kClear);
    SetCloseOnly(true, -500, "");
}

// Leaves CLOSE as the single button and makes the back key act as CLOSE. Called from a set-up, it
// takes effect before the entry is registered. `downpos` counts only when `down` is true,
// otherwise CLOSE stays at -140. An empty `btntext` keeps the CLOSE or NEXT that Reset chose.
void ConfirmManager::SetCloseOnly(bool down, float downpos, const std::string& btntext) {
    SetShown(UiCANCEL, false);
    SetShown(UiOK, false);
    SetShown(UiCLOSE, true);
    if (!btntext.empty() && UiCLOSE_TEXT) UiCLOSE_TEXT->text = btntext;
    PlaceAt(UiCLOSE, {0, down ? downpos : -140.0f, -5});
    eCLOSE = ECLOSE::CONFIRM_CLOSE;
    // The plate follows the button only while the check look is on; in the other views it is
    // inactive and keeps its size.
    if (UiCHECKPLATE && UiCHECKPLATE->activeSelf()) FitCheckPlate(down ? downpos : -140.0f);
}

// The check look's outline and plate, from the frame's top down to below the CLOSE at `closeY`.
void ConfirmManager::FitCheckPlate(float closeY) {
    constexpr float kTop = 350, kBelowClose = 80;
    // The lower edge lies 80 below CLOSE but never above -350, so the plate is at least 700 high.
    // With closeY -140, min(-350, -220) gives -350, a height of 700 and a centre of 0. With closeY
    // -830 the edge is at -910, the height 1260 and the centre -280.
    const float bottom = std::min(-kTop, closeY - kBelowClose);
    for (const auto& [piece, grow] : {std::pair{&UiCHECKFRAME, 6.0f}, std::pair{&UiCHECKPLATE, 0.0f}})
        if (RectTransform* rt = *piece ? RectTransform::Of(piece->get()) : nullptr) {
            // `grow` is added on both sides, so the outline is 12 wider and higher than the plate.
            // Both share one centre, which leaves an even rim of 6: at closeY -830 the plate is
            // 1000 by 1260 and the outline 1012 by 1272.
            rt->SetSize({1000 + 2 * grow, kTop - bottom + 2 * grow});
            rt->localPosition = {0, (kTop + bottom) / 2, 0};
        }
}

void ConfirmManager::RefleshPanel() {
    if (SBVIEWScroll) SBVIEWScroll->SetVerticalNormalizedPosition(1);
    DestroyChildren(SBVIEWContent);
}

// ---------------------------------------------------------------- tutorial pages

std::vector<Ref<GameObject>*> ConfirmManager::TutorialParts() {
    // Returns the addresses of the fields, not copies, so they are valid as long as the dialog
    // exists. A new picture part has to be added here: HideTRPARTS works from this list, and a
    // part left out would stay visible on later pages.
    return {&UiTRARTS,  &UiTR_SB,      &UiTR_SBTYPE,      &UiTR_SBTYPE_DIRTY, &UiTR_AP,      &UiTR_BURST,
            &UiTR_WRI,  &UiTR_SBSP,    &UiTR_SBBAD,       &UiTR_SBBADSPECIAL, &UiTR_SBGOOD,  &UiTR_RELOAD,
            &UiTR_ARTS, &UiTR_ARTS_5,  &UiTR_ARTS_6,      &UiTR_ABI,          &UiTR_ABI_8,   &UiTR_BATTLEITEM,
            &UiTR_GEAR, &UiTR_DRIVER,  &UiTR_DRIVERBONUS, &UiTR_DRIVERLINK,   &UiTR_ENHANCE, &UiTR_SOULFLOW,
            &UiTR_CB,   &UiTR_DUNGEON, &UiTR_MAP,         &UiTR_REST,         &UiTR_NAVI,    &UiTR_OPTION,
            &UiMISSION, &UiTR_MOBILE,  &UiTR_BOSS};
}

void ConfirmManager::HideTRPARTS() {
    for (Ref<GameObject>* part : TutorialParts()) SetShown(*part, false);
}

void ConfirmManager::SetTRView(Ref<GameObject>) {
    // Works on the eCONFIRM and MSG that Reset stored, so it belongs in a set-up; the parameter is
    // not used. SetCheckView comes before SetCloseOnly so that the plate is active and gets
    // stretched down to the button at -830.
    UpdeteTutorial(eCONFIRM);
    SetCheckView();
    SetShown(UiTutorial, true);
    SetCloseOnly(true, -830, "");
    if (UiTutorialTitleSub) UiTutorialTitleSub->text = MSG;
    // The page's own title, from the tutorial list of the word tables.
    if (UiTutorialTitle) UiTutorialTitle->text = GameManager->ConvT_TrTitle(eCONFIRM);
    for (auto& [text, base] : TutorialPartTexts)
        if (text) text->text = Word(base);
    for (Ref<GameObject>* part : TutorialParts()) RefreshTutorialCards(*part);
}

void ConfirmManager::UpdeteTutorial(ECONFIRM econ) {
    SoulData* record = Record();
    if (!record) return;
    // The scan does not stop at the first hit, so duplicates of an ID are marked too. An ID that
    // is not in the list changes nothing.
    for (auto& t : record->TutorialDatas)
        if (t.TutorialID == econ) t.OPEN_FLG = true;
}

namespace {
// Gives an empty reference when the content panel is missing, the template cannot be instantiated
// or the row has no SBVirewMangaer. The callers then add nothing.
Ref<SBVirewMangaer> NewViewerRow(const std::string& prefab, const Ref<GameObject>& content) {
    if (!content) return {};
    Ref<GameObject> row = Instantiate(Template(prefab), content->transform());
    if (!row) return {};
    row->transform()->localPosition = {0, 0, 0};
    return row->GetComponent<SBVirewMangaer>();
}
}  // namespace

// Adds one row to the viewer list, so repeated calls within a set-up build up a page of several
// rows.
void ConfirmManager::Open_TR_SB(ESPID id) {
    if (Ref<SBVirewMangaer> row = NewViewerRow(SBVIEWprefab, SBVIEWContent)) row->OpenSINGLE(id);
}

void ConfirmManager::Open_TR_ARTS(const std::string& name, const std::string& desc,
                                  const std::vector<SoulChainInIDs>& spis, bool unique) {
    if (Ref<SBVirewMangaer> row = NewViewerRow(SBVIEWprefab, SBVIEWContent)) row->OpenArts(name, desc, spis, unique);
}

// ---------------------------------------------------------------- language radios

void ConfirmManager::LanguageSwitchOff() {
    // Leaves no language marked, so the chosen radio has to be marked afterwards. A radio missing
    // from this list would keep its mark after another language is picked.
    for (const Ref<GameObject>* radio :
         {&UiOPT_LANGUAGE_JAPAN, &UiOPT_LANGUAGE_ENGLISH, &UiOPT_LANGUAGE_S_CHINESE, &UiOPT_LANGUAGE_T_CHINESE,
          &UiOPT_LANGUAGE_FRENCH, &UiOPT_LANGUAGE_SPAINISH, &UiOPT_LANGUAGE_DEUTSCH, &UiOPT_LANGUAGE_BRAZILIAN,
          &UiOPT_LANGUAGE_KOREAN, &UiOPT_LANGUAGE_ITALIAN, &UiOPT_LANGUAGE_HINDI}) {
        if (Ref<Image> image = ComponentOf<Image>(*radio)) image->sprite = RadioImage;
    }
}

void ConfirmManager::SwitchGameMode(EGAMEMODE mode) {
    // A tap on the mode already chosen plays no sound and writes nothing.
    if (GAMEMODE == mode) return;  // the chosen radio
    GAMEMODE = mode;
    // The choice reaches the game manager at the tap, not when OK is pressed.
    GameManager->GAMEMODE = mode;
    GameManager->OK_SE();
    auto radio = [this](const Ref<GameObject>& go, bool on) {
        if (Ref<Image> img = ComponentOf<Image>(go)) img->sprite = on ? RadioCheckImage : RadioImage;
    };
    radio(UiOPT_GAMEMODE_EASY, mode == EGAMEMODE::EASY);
    radio(UiOPT_GAMEMODE_NORMAL, mode == EGAMEMODE::NORMAL);
    radio(UiOPT_GAMEMODE_HARD, mode == EGAMEMODE::HARD);
}

void ConfirmManager::TouchSwitchGM_EASY() { SwitchGameMode(EGAMEMODE::EASY); }
void ConfirmManager::TouchSwitchGM_NORMAL() { SwitchGameMode(EGAMEMODE::NORMAL); }
void ConfirmManager::TouchSwitchGM_HARD() { SwitchGameMode(EGAMEMODE::HARD); }

void ConfirmManager::Hide() { gameObject()->SetActive(false); }

// ---------------------------------------------------------------- answers

namespace {
Ref<BackManager> StackOf(const Ref<::GameManager>& gm) {
    return gm ? ComponentOf<BackManager>(gm->BackManager) : Ref<BackManager>{};
}
}  // namespace

// Can only hide the button. The answers therefore call it after they have shown the button again,
// and it has the last word on the screens listed below.
void ConfirmManager::HideMissionButton() {
    // The reference window's button belongs to the map and the dungeon: not over the equipment view, the
    // storage, a shop or the slot screen.
    if (!MainManager) return;
    using S = MENU::ESTATE;
    const S state = MainManager->STATE;
    const bool overScreen = state == S::STORY_EQUIP || state == S::STORY_ITEM || state == S::DUNGEON_EQUIP ||
                            state == S::DUNGEON_ITEM || state == S::STORY_SHOP || state == S::DUNGEON_SHOP;
    if (overScreen || MainManager->SAVE_FLG) SetShown(MainManager->UiMISSION_BUTTON, false);
}

void ConfirmManager::PushOK() {
    const ECONFIRM kind = eCONFIRM;
    const ECLOSE entry = kind == ECONFIRM::DELETE2 ? ECLOSE::CONFIRM_OK : ECLOSE::CONFIRM_CANCEL;
    Ref<BackManager> stack = StackOf(GameManager);
    // Closed before the answer runs, because an answer that opens the next dialog registers a new
    // entry through Open. Closing afterwards would hit that new entry instead of this one.
    if (stack) stack->TouchClose(entry);
    if (MainManager && !MissionWindowFLG && !GameManager->TITLE_FLG) SetShown(MainManager->UiMISSION_BUTTON, true);
    HideMissionButton();
    ConfirmAnswer answer = ConfirmOkOf(kind);
    // A kind without an OK action stays open, and so does its back-key entry.
    const ConfirmOutcome outcome = answer ? answer(*this) : ConfirmOutcome::StaysOpen;
    // Puts back the entry closed above. An answer that has called Open must not report StaysOpen,
    // since Open has registered its own entry and this would add a second.
    if (outcome == ConfirmOutcome::StaysOpen && stack) stack->SetClose(entry);
}

void ConfirmManager::PushCANCEL() {
    const ECONFIRM kind = eCONFIRM;
    Ref<BackManager> stack = StackOf(GameManager);
    if (stack) stack->TouchClose(ECLOSE::CONFIRM_CANCEL);
    if (MainManager && !MissionWindowFLG && !GameManager->TITLE_FLG) SetShown(MainManager->UiMISSION_BUTTON, true);
    HideMissionButton();
    // A kind with its own CANCEL answer has to do its own sound and hiding, as the method returns
    // right after it. The rest get the default below, so CANCEL without an answer closes the
    // dialog, whereas OK without one leaves it open.
    if (ConfirmAnswer answer = ConfirmCancelOf(kind)) {
        if (answer(*this) == ConfirmOutcome::StaysOpen && stack) stack->SetClose(ECLOSE::CONFIRM_CANCEL);
        return;
    }
    GameManager->CANCEL_SE();
    Hide();
}

void ConfirmManager::PushClose() {
    Ref<BackManager> stack = StackOf(GameManager);
    if (stack) {
        if (eCONFIRM == ECONFIRM::NOAUTOSAVE)
            stack->SetClear();
        else
            stack->TouchClose(ECLOSE::CONFIRM_CLOSE);
    }
    // A chained page: only the opening flag and the main-menu tutorial travel along.
    if (eCONFIRM_NEXT_1 != ECONFIRM::Q_NO) {
        GameManager->PlaySE(ESE::SELECT, 1, true);
        // Reset overwrites Opening at each Open but does not touch OPENING, so the flag lasts
        // through the chain until the final page clears it.
        if (Opening) OPENING = true;
        Context next;
        next.opening = OPENING;
        next.msg = eCONFIRM_NEXTMSG_1;
        // The chain moves up one place. With next pages A and B, the first CLOSE opens A with B as
        // its successor; the second opens B, whose successor is the default Q_NO; the third finds
        // Q_NO and goes on to the real closing. One call of Open can thus chain three pages.
        next.enext1 = eCONFIRM_NEXT_2;
        next.enext1_msg = eCONFIRM_NEXTMSG_2;
        next.mainTR = MainTR;
        Open(eCONFIRM_NEXT_1, next);
        return;
    }
    const bool fromReference =
        MissionWindowFLG || MissionWindowFLG_ORDER || MissionWindowFLG_LIBRARY || MissionWindowFLG_DICTIONARY;
    if (fromReference) {
        // Back to the tab the page came from, rebuilt: a page read meanwhile loses its unread mark.
        if (MainManager) {
            SetShown(MainManager->UiMISSION_WINDOW, true);
            DestroyChildren(MainManager->MissionContent);
            if (Ref<TutorialManager> reference = ComponentOf<TutorialManager>(MainManager->UiTUTORIAL)) {
                // The flags are tried in this order if more than one is set. The last branch needs
                // no test, because one of the four must be true to get here.
                if (MissionWindowFLG)
                    reference->Open();
                else if (MissionWindowFLG_ORDER)
                    reference->OpenMission();
                else if (MissionWindowFLG_LIBRARY)
                    reference->OpenLibrary();
                else
                    reference->OpenDictionary();
            }
        }
    } else if (MainManager && !GameManager->TITLE_FLG) {
        SetShown(MainManager->UiMISSION_BUTTON, true);
    }
    HideMissionButton();
    GameManager->PlaySE(ESE::CANCEL, 1, true);
    // The look for the next question.
    Tint(UiBASE, GameManager->COLROR_Y);
    Tint(UiMEDAL, GameManager->COLROR_BLUEDARK);
    for (const Ref<Image>* sg : {&UiSG1, &UiSG2, &UiSG3, &UiSG4}) Tint(*sg, GameManager->COLROR_WB);
    SetShown(UiCANCEL, true);
    SetShown(UiOK, true);
    if (Ref<Button> button = ComponentOf<Button>(UiOK)) button->interactable = true;
    PlaceAt(UiOK, {180, -140, -5});
    PlaceAt(UiCANCEL, {-180, -140, -5});
    PlaceAt(UiCLOSE, {0, -140, -5});
    SetShown(UiCLOSE, false);
    DestroyChildren(UiSKILL);
    SetShown(UiSKILL, false);
    SetShown(UiREWARD, false);
    DestroyChildren(UiREWARD_ITEMCONTENT);

    // Kept in a local so that the steps below, down to the choice between a delayed and an
    // immediate hide, go by the kind that was closed, even if a call in between changes eCONFIRM.
    const ECONFIRM kind = eCONFIRM;
    if (kind == ECONFIRM::NOAUTOSAVE) {
        GameManager->OK_SE();
        Ref<SaveSlotManager> slots = ComponentOf<SaveSlotManager>(GameManager->UiSAVESLOT);
        // A failed load returns before the slot screen is made transparent and before anything
        // hides the dialog, so the message can be read.
        if (slots && !slots->LoadConfirm(SELECTSLOT)) return;  // reported in this dialog
        if (slots)
            if (Ref<CanvasGroup> group = slots->GetComponent<CanvasGroup>()) group->alpha = 0;
        if (MainManager) MainManager->SAVE_FLG = false;
    }
    switch (kind) {
        case ECONFIRM::CHECK:
        case ECONFIRM::CHECK_ITEM:
        case ECONFIRM::CHECK_CUT:
        case ECONFIRM::CHECK_CUT_RESUME:
        case ECONFIRM::CHECK_SWITCH:
        case ECONFIRM::TIME_UP_FORCE_EXIT:
            DungeonAnswers::Close(*this);
            break;
        case ECONFIRM::GAMEOVER: {
            GameManager->OK_SE();
            if (Ref<BattleManager> bm = LongLived::Director()) bm->TerminateBattle(true, false);
            break;
        }
        case ECONFIRM::TR_MAIN:
            // Comes after HideMissionButton, so for a page opened with mainTR the button ends up
            // shown.
            if (MainTR && MainManager) SetShown(MainManager->UiMISSION_BUTTON, true);
            break;
        case ECONFIRM::LIBRARY:
            DestroyChildren(UiSTATUS_B);
            DestroyChildren(UiELEMENT);
            SetShown(UiLIBRARYPANEL, false);
            break;
        case ECONFIRM::LANGUAGE:
            GameManager->SaveLanguage();
            if (Ref<SaveSlotManager> slots = ComponentOf<SaveSlotManager>(Save)) slots->TouchClose();
            break;
        default:
            break;
    }
    if (FirstReload) {
        // The reload page of a deck's first touch: the touch is made again, now that the page is known.
        Ref<BattleManager> bm = LongLived::Director();
        // Seq is the index of the member's card. The && chain stops at the first false part, so a
        // negative or too large Seq never reaches the element, and an empty slot is skipped.
        if (bm && Seq >= 0 && Seq < static_cast<int>(bm->BcUiPrefabs.size()) && bm->BcUiPrefabs[Seq])
            if (auto card = bm->BcUiPrefabs[Seq]->GetComponent<BcUiManager>(); card && card->UiDECK)
                if (auto deck = card->UiDECK->GetComponent<DeckManager>()) deck->TouchDeckTR();
        FirstReload = false;
    }
    if (FirstAbi) {
        // The ability page of a member's first ability tap: now the window opens.
        if (Ref<BattleManager> bm = LongLived::Director()) bm->OpenStorage(Seq, true);
        FirstAbi = false;
    }
    if (FirstItem) {
        // The battle-item page of a member's first storage tap: now the window opens.
        if (Ref<BattleManager> bm = LongLived::Director()) bm->OpenStorage(Seq, false);
        FirstItem = false;
    }
    if (FirstFlow) {
        // The soul flow's page of the button's first press: the firing follows. The dialog stays up,
        // transparent and deaf, until the firing hides it; the firing runs on the director, so that nothing
        // done to the dialog meanwhile can stop it halfway with the battle's input locked.
        FirstFlow = false;
        // With a director the method returns inside this block, leaving the dialog active and
        // skipping the steps below. Without one, nothing is fired and the dialog closes in the
        // usual way.
        if (Ref<BattleManager> bm = LongLived::Director()) {
            if (Ref<CanvasGroup> group = GetComponent<CanvasGroup>()) {
                group->alpha = 0;
                group->interactable = false;
            }
            bm->StartCoroutine(bm->AwakeSoulAbi(true));
            return;
        }
    }
    // The same object turns into the options screen, so it is not hidden. OPTION opens with a
    // default context, where backop is false, and the next CLOSE therefore really closes.
    if (Backop) {
        Open(ECONFIRM::OPTION);
        return;
    }
    // The opening battle's step guide waits for its page to be closed.
    if (OPENING || Opening) {
        OPENING = false;
        if (Ref<BattleManager> bm = LongLived::Director()) bm->FirstTutorialInfoFlg = true;
    }
    if (kind == ECONFIRM::NOAUTOSAVE)
        StartCoroutine(WaitDeactive(0.3f));
    else
        Hide();
}

void ConfirmManager::TouchLiblaryInfo() {
    GameManager->PlaySE(ESE::SELECT, 1, true);
    gameObject()->SetActive(true);
    Context c;
    // The adjacent literals join into one string, and that whole string, line breaks included, is
    // what the word lookup receives.
    c.msg = Word(
        "すべてのエネミーはストーリーしんこうによって\nさいせんがかのうとなり\nふたたびドロップアイテムをかくとくするチ"
        "ャンスがあり"
        "ます");
    // This flag makes Reset hide the reference window behind the notice and makes PushClose
    // rebuild the library tab.
    c.missionwindowflg_library = true;
    Open(ECONFIRM::ALERT_CLOSE, c);
}

void ConfirmManager::TouchTitle() {
    GameManager->PlaySE(ESE::SELECT, 1, true);
    Open(ECONFIRM::TILTE);
    // Done after Open so that both buttons are shown and OK can be pressed, whatever the kind's
    // set-up did to them.
    SetShown(UiCANCEL, true);
    SetShown(UiOK, true);
    if (Ref<Button> button = ComponentOf<Button>(UiOK)) button->interactable = true;
}

Routine ConfirmManager::WaitDeactive(float wait) {
    co_await Wait(wait);
    gameObject()->SetActive(false);
}
