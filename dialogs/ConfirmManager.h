#pragma once
// The one modal dialog on GameManager.UiCONFIRM. Every question, notice and tutorial page of the game is a
// kind (ECONFIRM) opened with one call:
//
//   dialog->gameObject()->SetActive(true);
//   dialog->Open(ECONFIRM::SAVE, {.SLOT = 2});
//
// Open resets the whole dialog to one neutral look, stores the context, lets the kind build its contents
// (ConfirmKinds) and pushes exactly one back-key entry. OK, CANCEL and CLOSE answer by kind.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/records/CData.h"
#include "battle/records/ENEMYIDPOSGROUP.h"
#include "battle/records/EPOS.h"
#include "cards/records/ESPID.h"
#include "cards/records/SoulChain.h"
#include "cutscenes/records/ECUTID.h"
#include "dialogs/records/ECONFIRM.h"
#include "engine/core/Debug.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "items/records/ItemData.h"
#include "items/records/ItemMonoObject.h"
#include "items/records/SPItemData.h"
#include "items/records/StatusUP.h"
#include "shell/records/ECLOSE.h"
#include "shell/records/EGAMEMODE.h"
#include "shell/records/ESOUND.h"
#include "world/records/Event.h"

class GameManager;
class MainManager;
class SoulData;
class SaveSlotManager;
struct CharaObject;

class ConfirmManager : public Behaviour {
public:
    using ECONFIRM = ::ECONFIRM;

    // What a caller may give Open; a caller names only what it sets, the rest keeps these defaults.
    struct Context {
        int SLOT = 0;
        const EV::Event* ev = nullptr;
        const ITEM::ItemMonoObject* skill = nullptr;
        std::shared_ptr<CData> c;
        const ITEM::ItemData* item = nullptr;
        Ref<GameObject> mcui;
        Ref<GameObject> itembutton;
        bool newup = false;
        std::string enhance;
        const ITEM::StatusUP* en_st = nullptr;
        const ITEM::SPItemData* en_sb = nullptr;
        Ref<GameObject> ecore;
        Ref<GameObject> storage;
        const ITEM::ItemMonoObject* syncBonus = nullptr;
        int sf = 0;
        std::string msg;
        EPOS exitpos = EPOS::DUNGEON_E;
        std::string checkmsg;
        const std::vector<EV::ENEMYIDPOSGROUP>* es = nullptr;  // copied when given
        float defaulthealvalue = 1.0f;
        bool SkillLVUPStatsuwindw = false;
        float syncrate = 0.0f;
        CUT::ECUTID cid = CUT::ECUTID::NONE;
        Ref<GameObject> room;
        bool vending = false;
        int ARTSLERANID = 8;
        bool missionwindowflg = false;
        ECONFIRM enext1 = ECONFIRM::Q_NO;
        std::string enext1_msg;
        ECONFIRM enext2 = ECONFIRM::Q_NO;
        std::string enext2_msg;
        bool firstabi = false;
        bool firstitem = false;
        int seq = 0;
        bool firstflow = false;
        bool backop = false;
        bool opening = false;
        int dungeonresumeid = 0;
        bool firstreload = false;
        bool mainTR = false;
        bool missionwindowflg_order = false;
        bool missionwindowflg_library = false;
        int yen = 0;
        bool artsconfirm = false;
        bool missionmainflg = true;
        bool underflg = false;
        bool missionwindowflg_dictionary = false;
        bool storageflg = false;
        int id = 0;
    };

    // ---- long-lived objects, found by name when the scene starts ----
    Ref<::GameManager> GameManager;
    Ref<::MainManager> MainManager;
    Ref<GameObject> CityManager, ItemManager, YenManager, SFManager, SoulSaveManager;
    std::shared_ptr<const CharaObject> COBJ;  // faces of the arts pages

    // ---- the dialog's own widgets ----
    Ref<Text> UiCONFIRM_TEXT, UiALERT_TEXT;
    Ref<GameObject> UiOK, UiCANCEL, UiCLOSE;
    Ref<Text> UiOK_TEXT, UiCANCEL_TEXT, UiCLOSE_TEXT;
    Ref<Image> UiBASE, UiBASE_BACK, UiMEDAL, UiSG1, UiSG2, UiSG3, UiSG4;
    // The check look's own dimming, outline and plate (the look clears the frame above): a notice over
    // another screen stays readable. The outline and plate reach down to a CLOSE placed below the frame.
    Ref<GameObject> UiCHECKDIM, UiCHECKFRAME, UiCHECKPLATE;
    Ref<GameObject> UiTitle;
    Ref<Text> UiTilleText;
    Ref<GameObject> UiFACE_MASK;
    Ref<Image> UiFACE;
    Ref<GameObject> UiREWARD, UiREWARD_YEN, UiREWARD_ITEMCONTENT, UiREWARDLINE;
    Ref<Text> UiERRORMSG;
    Ref<GameObject> StatusLabelPanel;
    Ref<Text> DICTIONARY_TEXT;

    // ---- panels of other screens, only shown, hidden and set up here ----
    Ref<GameObject> UiOPTIONUI, UiOPT_BATTLEMODE, UiSCREENADJUSTSLIDER;  // the slider object carries a Slider
    std::shared_ptr<Sprite> BoxImage, CheckImage;
    // The options' check boxes and radios; each carries an Image that shows its mark.
    Ref<GameObject> UiOPT_PPSA, UiOPT_SCROLL, UiOPT_CRT, UiOPT_FX, UiOPT_LIGHT, UiOPT_SOUND_MUTE, UiOPT_OTH_VIBE;
    Ref<GameObject> UiOPT_SOUND_MIN, UiOPT_SOUND_MID, UiOPT_SOUND_MAX;  // each with a CanvasGroup (locked while muted)
    Ref<GameObject> UiOPT_BATTLEMODE_NORMAL, UiOPT_BATTLEMODE_RAPID;
    Ref<GameObject> UiOPT_CRT_TEXT;
    Ref<GameObject> UiLANGUAGE;
    Ref<Text> UiLANGUAGE_TEXT;  // the current language's code
    Ref<GameObject> UiOPT_LANGUAGE_JAPAN, UiOPT_LANGUAGE_ENGLISH, UiOPT_LANGUAGE_S_CHINESE, UiOPT_LANGUAGE_T_CHINESE,
        UiOPT_LANGUAGE_FRENCH, UiOPT_LANGUAGE_SPAINISH, UiOPT_LANGUAGE_DEUTSCH, UiOPT_LANGUAGE_BRAZILIAN,
        UiOPT_LANGUAGE_KOREAN, UiOPT_LANGUAGE_ITALIAN, UiOPT_LANGUAGE_HINDI;  // each carries an Image
    std::shared_ptr<Sprite> RadioImage;                                       // not chosen
    std::shared_ptr<Sprite> RadioCheckImage;                                  // chosen
    Ref<GameObject> UiGAMEMODE, UiOPT_GAMEMODE_EASY, UiOPT_GAMEMODE_NORMAL, UiOPT_GAMEMODE_HARD;
    Ref<Text> UiOP_GAMEMODE;
    Ref<GameObject> UiBREAK;
    Ref<Text> UiBREAKTIME;
    Ref<Slider> UiBREAKSlider;
    Ref<GameObject> UiBUYSELPANEL, UiBUYSEL_AMMOUNTBACK, UiBUYSEL_YENICON, UiBUYSEL_PLS_BUTTON, UiBUYSEL_MIN_BUTTON,
        UiBUYSEL_PLS10_BUTTON, UiBUYSEL_MIN10_BUTTON;
    Ref<Text> UiBUYSEL_AMMOUNT, UiBUYSEL_STORAGEAMMOUNT, UiBUYSEL_TOTALYEN, UiBUYSEL_STORAGE;
    // Tutorial pages: the frame, its texts and the 33 picture parts.
    Ref<GameObject> UiTutorial;
    Ref<Text> UiTutorialTitle, UiTutorialTitleSub, UiTutorialText;
    Ref<GameObject> UiTRARTS, UiTR_SB, UiTR_SBTYPE, UiTR_SBTYPE_DIRTY, UiTR_AP, UiTR_BURST, UiTR_WRI, UiTR_SBSP,
        UiTR_SBBAD, UiTR_SBBADSPECIAL, UiTR_SBGOOD, UiTR_RELOAD, UiTR_ARTS, UiTR_ARTS_5, UiTR_ARTS_6, UiTR_ABI,
        UiTR_ABI_8, UiTR_BATTLEITEM, UiTR_GEAR, UiTR_DRIVER, UiTR_DRIVERBONUS, UiTR_DRIVERLINK, UiTR_ENHANCE,
        UiTR_SOULFLOW, UiTR_CB, UiTR_DUNGEON, UiTR_MAP, UiTR_REST, UiTR_NAVI, UiTR_OPTION, UiMISSION, UiTR_MOBILE,
        UiTR_BOSS;
    // Each picture part's page text and its Japanese base, looked up when a page opens.
    std::vector<std::pair<Ref<Text>, std::string>> TutorialPartTexts;
    Ref<ScrollRect> SBVIEWScroll;
    Ref<GameObject> SBVIEWContent;
    std::string SBVIEWprefab = "SBVIEW";  // the viewer-row template
    Ref<Text> ARTSDiscription;
    Ref<GameObject> UiLIBRARYPANEL, UiCHEACKOUT, UiSKILL;
    // The enemy-library page, filled by the library row before it opens the dialog.
    Ref<Image> UiLIBRARYIMAGE;
    Ref<Text> UiLIBRARYNAME, UiCOUNTDATA, UiDROPYENDATA, UiDROPSFDATA, UiLIBRARY_HP, UiLIBRARY_ACT, UiDROP_N, UiDROP_R,
        UiDROP_SR, UiDROP_UR;
    Ref<GameObject> UiSTATUS_B, UiELEMENT, UiLIBRARY_ENEMYINFO, UiELEMENT_WRI;
    Ref<GameObject> Save;  // the slot screen
    Ref<GameObject> CANVAS;

    // ---- kind, chain and back key ----
    ECONFIRM eCONFIRM = ECONFIRM::Q_NO;
    ECONFIRM eCONFIRM_NEXT_1 = ECONFIRM::Q_NO, eCONFIRM_NEXT_2 = ECONFIRM::Q_NO;
    std::string eCONFIRM_NEXTMSG_1, eCONFIRM_NEXTMSG_2;
    ECLOSE eCLOSE = ECLOSE::CONFIRM_CANCEL;

    // ---- the context of the open kind ----
    int SELECTSLOT = 0;
    std::optional<ITEM::ItemMonoObject> Skillbook;
    std::optional<ITEM::ItemData> Item;  // a copy: answers find the owned entry again by UID
    std::shared_ptr<CData> C;
    Ref<GameObject> Mcui, ItemButton, Ecore, Storage, ROOM;
    bool UnionNewOrUP = false;
    std::optional<ITEM::StatusUP> En_St;
    std::optional<ITEM::SPItemData> En_Sb;
    bool StorageFLG = false;
    std::optional<ITEM::ItemMonoObject> SyncBonus;
    int SF = 0;
    std::string MSG, CHECKMSG;
    EPOS EXITPOS = EPOS::DUNGEON_E;
    bool StatusSkillLVUPFLG = false;
    float SyncRate = 0;
    CUT::ECUTID CID = CUT::ECUTID::NONE;
    bool VENDING = false;
    bool MissionWindowFLG = false, MissionWindowFLG_ORDER = false, MissionWindowFLG_LIBRARY = false,
         MissionWindowFLG_DICTIONARY = false;
    int Seq = 0;
    bool FirstAbi = false, FirstItem = false, FirstFlow = false, FirstReload = false, MainTR = false, Backop = false,
         Opening = false;
    int DungeonResumeID = 0;
    int Yen = 0;
    int ID = 0;
    std::vector<EV::ENEMYIDPOSGROUP> ES;     // kept until a list is given again
    std::optional<EV::Event> eventdata;      // written by EVENT only
    EGAMEMODE GAMEMODE = EGAMEMODE::NORMAL;  // the difficulty chosen for a new game
    bool OPENING = false;                    // the opening tutorial, carried along a chain of pages

    // ---- quantity and rest ----
    int BUYSELAMMOUNT = 0, BUYSELYEN = 0, BUYSELTOTALYEN = 0, ITEMHAVEAMMOUNT = 0;
    bool HAVEMAX_ITEM_FLG = false, HAVEMAX_GEAR_FLG = false, HAVEMAX_ARTS_FLG = false;
    float healvalue = 0;
    // The shop kinds' count buttons.
    void AddBUYCOUNT(int i);
    void TouchPls();
    void TouchPlsTen();
    void TouchMin();
    void TouchMinTen();
    // One error line: fades in, stays `wait` seconds, fades out.
    Routine ShowERROR(std::string msg, float wait);
    // The owned-count line of a purchase, and the limit it counts against.
    void SetHaveLine(const ITEM::Item& item, bool countKind);

    void Start() override;

    void Open(ECONFIRM e);
    void Open(ECONFIRM e, const Context& context);

    // ---- views ----
    void SetCheckView();
    // The difficulty panel's prompt, in Japanese as the word tables key it.
    static constexpr const char* kGameModePrompt = "なんいどをえらんでください";
    void FitCheckPlate(float closeY);
    void SetDarkView();
    void SetRewardView();
    void SetDictionaryView();
    void SetCloseOnly(bool down = false, float downpos = -300.0f, const std::string& btntext = "");
    void RefleshPanel();

    // ---- tutorial pages ----
    void SetTRView(Ref<GameObject> obj = {});
    void UpdeteTutorial(ECONFIRM econ);
    void HideTRPARTS();
    void Open_TR_SB(ESPID id);
    void Open_TR_ARTS(const std::string& name, const std::string& desc, const std::vector<SoulChainInIDs>& spis,
                      bool unique);

    // ---- answers ----
    void PushOK();
    void PushCANCEL();
    void PushClose();
    // The enemy library's information button: how defeated enemies come back; CLOSE returns to the library.
    void TouchLiblaryInfo();
    // The options screen's return-to-title button.
    void TouchTitle();
    // Hides the dialog after `wait` seconds.
    Routine WaitDeactive(float wait);
    // The rest slider's value-changed handler: the body follows the hours chosen.
    void ChangeBreakTime();
    // The rest body for `hours` and the current healvalue.
    void ShowRestHours(float hours);
    // The rest after OK: the dialog fades while the town rests the slider's hours, then hides.
    Routine BreakExe();
    // The heal after a paid quick heal: the town's full heal, then the talk goes on.
    void QuickHeal();
    void HideMissionButton();

    // The difficulty radios of a new game.
    void TouchSwitchGM_EASY();
    void TouchSwitchGM_NORMAL();
    void TouchSwitchGM_HARD();

    // Every language radio shows RadioImage.
    void LanguageSwitchOff();

    // ---- the options screen (dialogs/ConfirmManagerOptions.cpp): each switch applies at once and is kept
    // in the save record ----
    void TouchSwitchPPSA();
    void TouchSwitchScroll();
    void TouchSwitchCRT();
    void TouchSwitchFX();
    void TouchSwitchLight();
    void TouchSwitchMute();
    void TouchSwitchOther_Vibe();
    // The screen-adjust slider's value-changed handler.
    void ChangeScreenSize();
    void TouchSwitchSound_Min();
    void TouchSwitchSound_Mid();
    void TouchSwitchSound_Max();
    void TouchSwitchBattle_Normal();
    void TouchSwitchBattle_Rapid();
    // The options screen's marks from the record, as OPTION opens.
    void ShowOptions();
    // The language panel and its eleven radios.
    void TouchLanguage();
    void TouchSwitchLanguage_JAPANSE();
    void TouchSwitchLanguage_ENGLISH();
    void TouchSwitchLanguage_S_CHINESE();
    void TouchSwitchLanguage_T_CHINESE();
    void TouchSwitchLanguage_FRENCH();
    void TouchSwitchLanguage_DEUTSCH();
    void TouchSwitchLanguage_ITALIAN();
    void TouchSwitchLanguage_BRAZILIAN();
    void TouchSwitchLanguage_SPAINISH();
    void TouchSwitchLanguage_KOREAN();
    void TouchSwitchLanguage_HINDI();

    // The word lookup of the shell ("" without one).
    std::string Word(std::string_view text, std::string_view A = {}, std::string_view B = {},
                     std::string_view C = {}) const;
    // The save record on "ItemManager" (null, logged, without one).
    SoulData* Record() const;
    // The body text colour.
    void SetBodyColor(const Color& c);
    // Every picture part, in the order HideTRPARTS hides them.
    std::vector<Ref<GameObject>*> TutorialParts();

private:
    void Link();
    void SwitchGameMode(EGAMEMODE mode);
    void SwitchSound(ESOUND sound);
    void SwitchLanguage(int position);
    void Mark(const Ref<GameObject>& box, bool on);
    void MarkRadio(const Ref<GameObject>& radio, bool on);
    void Reset(ECONFIRM e, const Context& context);
    void PushBackEntry();
    void Hide();
    bool linked_ = false;
};

// The dialog "UiCONFIRM" on its own screen canvas: a full-screen dimmer, the plate with its ornaments, the
// body, the three buttons, the title strip and face, and every panel it shows. Hidden until a caller opens it.
Ref<GameObject> MakeConfirmManager();
