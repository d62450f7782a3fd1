#pragma once
// The persistent shell on the object "GameManager": mode flags, colours, options, sound and vibration, and the
// save slots. Other components find the object once by name and use these fields and operations directly.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cards/records/ESPID.h"
#include "dialogs/records/ECONFIRM.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/io/Record.h"
#include "engine/io/SaveFile.h"
#include "engine/io/SceneSnapshot.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "shell/Palette.h"
#include "shell/SoulData.h"
#include "shell/records/CCHANGE.h"
#include "shell/records/CTALKDATA.h"
#include "shell/records/EBGM.h"
#include "shell/records/EGAMEMODE.h"
#include "shell/records/ELANG.h"
#include "shell/records/ESE.h"
#include "shell/records/SoulDataText.h"

struct Enemy;
struct EnemyObject;
struct SoulPanelObject;
struct WordTables;
namespace ITEM {
class ItemObjects;
}

class GameManager : public Behaviour {
public:
    using ESE = ::ESE;
    using EBGM = ::EBGM;
    using ELANG = ::ELANG;

    static constexpr const char* kObjectName = "GameManager";
    static constexpr int kArtsMax = 99;
    static constexpr int kArtsMaxDebug = 300;

    // ---- colours every screen tints with ----
    Color COLROR_Y = Palette::COLROR_Y;
    Color COLROR_WY = Palette::COLROR_WY;
    Color COLROR_WWY = Palette::COLROR_WWY;
    Color COLROR_RB = Palette::COLROR_RB;
    Color COLROR_B = Palette::COLROR_B;
    Color COLROR_DB = Palette::COLROR_DB;
    Color COLROR_DBA = Palette::COLROR_DBA;
    Color COLROR_WB = Palette::COLROR_WB;
    Color COLROR_WDB = Palette::COLROR_WDB;
    Color COLROR_ALERT = Palette::COLROR_ALERT;
    Color COLROR_RED = Palette::COLROR_RED;
    Color COLROR_ALERTDARK = Palette::COLROR_ALERTDARK;
    Color COLROR_SKILLNEC = Palette::COLROR_SKILLNEC;
    Color COLROR_BLUE = Palette::COLROR_BLUE;
    Color COLROR_BLUEDARK = Palette::COLROR_BLUEDARK;
    Color COLROR_BLUEDARK2 = Palette::COLROR_BLUEDARK2;
    Color COLROR_BLUEDARK3 = Palette::COLROR_BLUEDARK3;
    Color COLROR_PETRO = Palette::COLROR_PETRO;
    Color COLROR_WGATE = Palette::COLROR_WGATE;

    // ---- town backdrop tints by time of day and layer (authored) ----
    Color DAY_COLOR_FRONT = Color::white(), DAY_COLOR_MID = Color::white(), DAY_COLOR_BACK = Color::white(),
          DAY_COLOR_FAR = Color::white(), DAY_COLOR_SKY = Color::white();
    Color EVNING_COLOR_FRONT = Color::white(), EVNING_COLOR_MID = Color::white(), EVNING_COLOR_BACK = Color::white(),
          EVNING_COLOR_FAR = Color::white(), EVNING_COLOR_SKY = Color::white();
    Color NIGHT_COLOR_FRONT = Color::white(), NIGHT_COLOR_MID = Color::white(), NIGHT_COLOR_BACK = Color::white(),
          NIGHT_COLOR_FAR = Color::white(), NIGHT_COLOR_SKY = Color::white();
    Color MIDNIGHT_COLOR_FRONT = Color::white(), MIDNIGHT_COLOR_MID = Color::white(),
          MIDNIGHT_COLOR_BACK = Color::white(), MIDNIGHT_COLOR_FAR = Color::white(),
          MIDNIGHT_COLOR_SKY = Color::white();
    Color EMORNING_COLOR_FRONT = Color::white(), EMORNING_COLOR_MID = Color::white(),
          EMORNING_COLOR_BACK = Color::white(), EMORNING_COLOR_FAR = Color::white(),
          EMORNING_COLOR_SKY = Color::white();

    // ---- build label ----
    std::string buildno;
    Ref<Text> txtBno;
    Ref<Text> BUIDNO;

    // ---- effect clips ----
    AudioClipPtr SelectSE, decisionSE_A, Enhance_Success, cancelSE_A, SaveSE, LordSE, GetRewardSE, CountUpSE,
        SkillLvUpSE, TALK_H, TALK_L, DATA, VENDING, PURCHASE, SoulPanelselect, EscapeSE, NEWBONUS, DUSTSE,
        SWITCH_ANALOGSE, SWITCH_DEGITALSE, INFO_SE, GET_SE, SUBMISSION_START_SE, SUBMISSION_END_SE, SGATE_SE;

    // ---- music clips ----
    AudioClipPtr TitleBGM, MainBGM, EventBGM, BGM_BATTLE_NORMAL, BGM_BATTLE_LASTWAVE, BGM_BATTLE_GATE, BGM_BATTLE_SGATE,
        BGM_BATTLE_BOSS, BGM_BATTLE_LAST, BGM_EVENT, BGM_EVENT_A, BGM_EVENT_B, BGM_EVENT_C, BGM_EVENT_D, BGM_YAKUMO,
        BGM_ENDING, BGM_WIN, BGM_LOSE;

    // ---- mode flags: written only by the SwitchFLG_ operations ----
    bool CharInit_FLG = false;
    bool TITLE_FLG = false;
    bool MAIN_FLG = false;
    bool BATTLE_FLG = false;
    bool STORY_FLG = false;
    bool EVENT_FLG = false;

    // ---- sound sources and music state ----
    Ref<AudioSource> audioSource;  // main music, also the four direct effects
    Ref<AudioSource> SEAUDIO;      // effects of PlaySE
    Ref<AudioSource> BGMAUDIO;     // sub track over the paused main music
    bool AUDIOFLG = false;         // the sub track is the current music
    float MainAudioTime = 0;       // main track position when a sub track began
    Ref<Text> AudioText;           // shows the main clip's name when it resumes
    Ref<Slider> AudioVolume;
    bool vibeflg = false;  // a short vibration is running

    // ---- scene objects ----
    Ref<GameObject> TitleCanvas;
    Ref<Text> TitleCanvasButton;
    Ref<GameObject> MainCanvas;
    Ref<GameObject> Light;  // the title light and its flicker
    Ref<GameObject> Soul;
    Ref<GameObject> SoulLight;
    Ref<GameObject> UiSAVESLOT;
    Ref<GameObject> UiCONFIRM;
    std::shared_ptr<SceneSnapshot> autoSaveMgr;
    Ref<GameObject> UiTOUCHTEXT;
    Ref<GameObject> UiDATETIME;
    Ref<GameObject> UiTitle;
    Ref<GameObject> UiTitleCanvas;
    Ref<GameObject> BGSCROLL;
    Ref<GameObject> MAINCAMERA;
    Ref<GameObject> LightOBJ;
    int SELECTSLOT = 0;
    Ref<GameObject> ItemManager;
    Ref<GameObject> CharaManager;
    Ref<GameObject> UiStartButton;
    Ref<GameObject> UiREWARD;
    Ref<GameObject> UiMISSION;
    Ref<Text> UiLORDERROR;
    Ref<GameObject> UiTOUCHWALL;
    Ref<GameObject> CANVAS;
    Ref<GameObject> CANVAS_LOG;
    Ref<GameObject> BackManager;

    // ---- pictures ----
    Ref<Image> TitleLogo, Reserve, BikeUI, SBUI;
    std::shared_ptr<Sprite> UNIONICON_NO, UNIONICON_HEAT, UNIONICON_ICE, UNIONICON_VOLT, UNIONICON_GALE, UNIONICON_ROCK,
        UNIONICON_HEAL, UNIONICON_ALTANATE;
    std::shared_ptr<Sprite> IMG_BOOK, IMG_YEN;

    // ---- options, debug switches and shared data ----
    EGAMEMODE GAMEMODE = EGAMEMODE::VERYEASY;
    bool ENDINGFLG = false;
    bool END_TO_TILTE_FLG = false;
    bool MUTEFLG = false;
    ELANG LANG = ELANG::JAPANESE;
    std::shared_ptr<const SoulPanelObject> SBOBJ;
    std::shared_ptr<const EnemyObject> EOBJ;
    Vector2 SCALE{0, 0};
    std::vector<SoulDataRecord::Tutorial> Tutorial;
    std::vector<SoulDataRecord::Mission> Mission;
    std::vector<SoulDataRecord::Mission> Dictionary;
    std::vector<CTALKDATA> CTALKS;
    std::vector<CCHANGE> CCUTTALKs;
    std::vector<CCHANGE> COBJTALKs;
    std::vector<CCHANGE> CCHANGEs;
    std::vector<CCHANGE> CMATEIRALs;
    std::vector<CCHANGE> CEVENTSs;
    bool DEBUG_MODE = false;
    bool RECOVERY_MODE = false;
    bool PRESSMODE = false;
    bool DEBUG_DROPMAX = false;
    bool NO_ENCOUNT_DEBUG_MODE = false;
    bool MUTEKI_DEBUG_MODE = false;

    // The save folder's store; the slots, the language file and the scene snapshot go through it.
    std::shared_ptr<SaveFile> saveFile;

    void Awake() override;

    // The authored values (assets/shell/GameManager.json) under their stored names: palettes, clips, debug
    // switches, the slot index and the volume slider's value. A clip is stored by name, loaded as an effect
    // or as music.
    template <class V>
    void AuthoredFields(V& v) {
        v("DAY_COLOR_FRONT", DAY_COLOR_FRONT);
        v("DAY_COLOR_MID", DAY_COLOR_MID);
        v("DAY_COLOR_BACK", DAY_COLOR_BACK);
        v("DAY_COLOR_FAR", DAY_COLOR_FAR);
        v("DAY_COLOR_SKY", DAY_COLOR_SKY);
        v("EVNING_COLOR_FRONT", EVNING_COLOR_FRONT);
        v("EVNING_COLOR_MID", EVNING_COLOR_MID);
        v("EVNING_COLOR_BACK", EVNING_COLOR_BACK);
        v("EVNING_COLOR_FAR", EVNING_COLOR_FAR);
        v("EVNING_COLOR_SKY", EVNING_COLOR_SKY);
        v("NIGHT_COLOR_FRONT", NIGHT_COLOR_FRONT);
        v("NIGHT_COLOR_MID", NIGHT_COLOR_MID);
        v("NIGHT_COLOR_BACK", NIGHT_COLOR_BACK);
        v("NIGHT_COLOR_FAR", NIGHT_COLOR_FAR);
        v("NIGHT_COLOR_SKY", NIGHT_COLOR_SKY);
        v("MIDNIGHT_COLOR_FRONT", MIDNIGHT_COLOR_FRONT);
        v("MIDNIGHT_COLOR_MID", MIDNIGHT_COLOR_MID);
        v("MIDNIGHT_COLOR_BACK", MIDNIGHT_COLOR_BACK);
        v("MIDNIGHT_COLOR_FAR", MIDNIGHT_COLOR_FAR);
        v("MIDNIGHT_COLOR_SKY", MIDNIGHT_COLOR_SKY);
        v("EMORNING_COLOR_FRONT", EMORNING_COLOR_FRONT);
        v("EMORNING_COLOR_MID", EMORNING_COLOR_MID);
        v("EMORNING_COLOR_BACK", EMORNING_COLOR_BACK);
        v("EMORNING_COLOR_FAR", EMORNING_COLOR_FAR);
        v("EMORNING_COLOR_SKY", EMORNING_COLOR_SKY);
        v.Effect("SelectSE", SelectSE);
        v.Effect("decisionSE_A", decisionSE_A);
        v.Effect("Enhance_Success", Enhance_Success);
        v.Effect("cancelSE_A", cancelSE_A);
        v.Effect("SaveSE", SaveSE);
        v.Effect("LordSE", LordSE);
        v.Effect("GetRewardSE", GetRewardSE);
        v.Effect("CountUpSE", CountUpSE);
        v.Effect("SkillLvUpSE", SkillLvUpSE);
        v.Effect("TALK_H", TALK_H);
        v.Effect("TALK_L", TALK_L);
        v.Effect("DATA", DATA);
        v.Effect("VENDING", VENDING);
        v.Effect("PURCHASE", PURCHASE);
        v.Effect("SoulPanelselect", SoulPanelselect);
        v.Effect("EscapeSE", EscapeSE);
        v.Effect("NEWBONUS", NEWBONUS);
        v.Effect("DUSTSE", DUSTSE);
        v.Effect("SWITCH_ANALOGSE", SWITCH_ANALOGSE);
        v.Effect("SWITCH_DEGITALSE", SWITCH_DEGITALSE);
        v.Effect("INFO_SE", INFO_SE);
        v.Effect("GET_SE", GET_SE);
        v.Effect("SUBMISSION_START_SE", SUBMISSION_START_SE);
        v.Effect("SUBMISSION_END_SE", SUBMISSION_END_SE);
        v.Effect("SGATE_SE", SGATE_SE);
        v.Music("TitleBGM", TitleBGM);
        v.Music("MainBGM", MainBGM);
        v.Music("EventBGM", EventBGM);
        v.Music("BGM_BATTLE_NORMAL", BGM_BATTLE_NORMAL);
        v.Music("BGM_BATTLE_LASTWAVE", BGM_BATTLE_LASTWAVE);
        v.Music("BGM_BATTLE_GATE", BGM_BATTLE_GATE);
        v.Music("BGM_BATTLE_SGATE", BGM_BATTLE_SGATE);
        v.Music("BGM_BATTLE_BOSS", BGM_BATTLE_BOSS);
        v.Music("BGM_BATTLE_LAST", BGM_BATTLE_LAST);
        v.Music("BGM_EVENT", BGM_EVENT);
        v.Music("BGM_EVENT_A", BGM_EVENT_A);
        v.Music("BGM_EVENT_B", BGM_EVENT_B);
        v.Music("BGM_EVENT_C", BGM_EVENT_C);
        v.Music("BGM_EVENT_D", BGM_EVENT_D);
        v.Music("BGM_YAKUMO", BGM_YAKUMO);
        v.Music("BGM_ENDING", BGM_ENDING);
        v.Music("BGM_WIN", BGM_WIN);
        v.Music("BGM_LOSE", BGM_LOSE);
        v("SELECTSLOT", SELECTSLOT);
        v("DEBUG_MODE", DEBUG_MODE);
        v("PRESSMODE", PRESSMODE);
        v("AudioVolume", AudioVolume);
    }
    // Reads them from the document; a value that doesn't fit is returned and leaves every field as it was.
    std::optional<RecordError> ReadAuthoredValues(const OrderedJson& doc, const std::string& file = {});

    // ---- mode flags ----
    void SwitchFLG_Title();
    void SwitchFLG_Main(bool first);
    void SwitchFLG_BattleToMain();
    void SwitchFLG_Battle();
    void SwitchFLG_Story();
    void SwitchFLG_EVENT(AudioClipPtr eventclip);

    // ---- display options and limits ----
    void SwitchPPSA();
    void SwitchScroll(bool flg);
    void SwitchCRT(bool flg);
    void SwitchLight(bool flg);
    float GetScaleY();
    static float ScaleYFor(int EXP);
    void SwitchMute();
    int GetArtsMax() const { return DEBUG_MODE ? kArtsMaxDebug : kArtsMax; }
    void SwitchWall(bool flg);

    // ---- save slots: key and file "SoulData" + slot ----
    static std::string SlotKey(int slot) { return "SoulData" + std::to_string(slot); }
    // False (and logged) when the write failed; the previous file is then still whole.
    [[nodiscard]] bool Save(int slot);
    // The same save (with the language file for slots 1 to 3) written off the frame: the frame pays only for
    // the text. `then` runs a frame later, once both files are on disk, with whether they got there; a
    // failure is logged. Nothing is started, and `then` runs at once with false, without a record.
    void SaveInBackground(int slot, std::function<void(bool)> then = {});
    // A missing slot, or one that can't be read (logged), loads the template of slot 0; then false, unless the
    // template was what was asked for (`empty`).
    bool Load(int slot, bool empty);
    // Starts reading the slot files the title's slot screen reads (the template, the three slots, the
    // continue entry and the recovery point), off the frame, so that the screen's loads only read records.
    void ReadSlotsAhead();
    void Delete(int slot);
    Routine CoSave(int slot);
    void SaveMono();
    void LordMono();
    Routine WaitMain();

    // ---- start-up, the title, entering play and the return to the title ----
    // What the shell does when the game scene is built, once the scene has wired its references: title mode,
    // the title music 0.2 s later, the title intro, the build label, and slot 0 rewritten from the scene's
    // record before the player can touch anything.
    void StartUp();
    // The title intro: the aberration swells and fades, then the start button shows (about 1.1 s).
    Routine CoChromatic();
    void GoToMain();
    void OpenSAVESLOTMAIN();
    void OpenSAVESLOT(bool flg, bool ending);
    void OpenSOULSAVESLOT(bool flg);
    void GoToTitle(bool end);
    Routine WaitTitle();
    void Review();
    // The store's review flow: request, then launch; an error ends it silently.
    Routine CoReview();
    void GoToBattle() {}

    // ---- effects ----
    float GetVolume(float vol) const;
    void PlaySE(ESE eSE, float vol = 1, bool vibe = true);
    void OK_SE();
    void CANCEL_SE();
    void PlaySELECT_SE();
    void PlayEnhanceSuccess_SE();
    // The clip an effect plays (SelectSE for a value outside the table).
    AudioClipPtr ClipOf(ESE eSE) const;

    // ---- vibration ----
    void VibeSelect();
    void VibeSuccess();
    void VibeCancel();
    Routine CoVibe();

    // ---- music ----
    void PlayBGM(bool dungeonload_flg = false);
    Routine CoPlayBGM(float wait);
    void PlayTitleBGM();
    void SetVolume();
    float GetBgmVolume();
    static float BgmVolumeFor(ESOUND sound);
    Routine CoSetVolume(float wait);
    void SetMute();
    void StopBGM();
    void PlaySubBgm(EBGM eBGM, float volume, bool mainstop, AudioClipPtr AC = nullptr);
    Routine ReplayMainBGM();
    void PlayEnding();
    // The sub-track clip of a value (null outside the table).
    AudioClipPtr ClipOf(EBGM eBGM) const;

    // The save record on the object "ItemManager" (found by name when the field is still empty).
    SoulData* Record();

    // ---- language: the language file (key "Lang" in file "Language") and text refresh ----
    static constexpr const char* kLanguageKey = "Lang";
    static constexpr const char* kLanguageFile = "Language";
    // The stored language, else the device's; sets the facility's locale, LANG and the language dialog's marks.
    void SetLanguage();
    // Writes the name of LANG's locale ("" for a language without one).
    void SaveLanguage();
    // Waits a frame, then for what is left of the writes of `files`; logs and reports how they went.
    Routine WhenWritten(std::vector<std::shared_ptr<const SaveFile::WriteTicket>> tickets,
                        std::vector<std::string> files, std::function<void(bool)> then);
    void SetRefleshText();
    void SetRefleshText(Ref<GameObject> obj);
    void AddRefleshText();
    void AddRefleshText(Ref<GameObject> obj);
    void DeleteRefleshText();

    // ---- word tables and lookups: every displayed text passes through these at the moment it is shown ----
    void ApplyWordTables(const WordTables& tables);
    // One rule for the five word tables, on this shell's table and its LANG.
    using WordArg = std::string_view;
    std::string ConvT_WORD(WordArg text, WordArg A = {}, WordArg B = {}, WordArg C = {}) const {
        return Words(CCHANGEs, text, A, B, C);
    }
    std::string ConvT_EVENT(WordArg text, WordArg A = {}, WordArg B = {}, WordArg C = {}) const {
        return Words(CEVENTSs, text, A, B, C);
    }
    std::string ConvT_MATERIAL(WordArg text, WordArg A = {}, WordArg B = {}, WordArg C = {}) const {
        return Words(CMATEIRALs, text, A, B, C);
    }
    std::string ConvT_CUTTALK(WordArg text, WordArg A = {}, WordArg B = {}, WordArg C = {}) const {
        return Words(CCUTTALKs, text, A, B, C);
    }
    std::string ConvT_OBJTALK(WordArg text, WordArg A = {}, WordArg B = {}, WordArg C = {}) const {
        return Words(COBJTALKs, text, A, B, C);
    }
    std::string ConvT_SBName(ESPID kind) const;
    std::string ConvT_ItemName(int ITEMID);
    std::string ConvT_ItemDescA(int ITEMID);
    std::string ConvT_ItemDescB(int ITEMID);
    std::string ConvT_ItemDescB(ESPID kind);
    std::string ConvT_TrTitle(ECONFIRM id) const;
    std::string ConvT_MisTitle(int ID, int SUB_ID) const;
    std::string ConvT_MisStory(int ID, int SUB_ID) const;
    std::string ConvT_DicTitle(int ID, int SUB_ID) const;
    std::string ConvT_DicStory(int ID, int SUB_ID);
    std::string ConvT_EnemyName(const Enemy* enemy) const;

private:
    std::string Words(const std::vector<CCHANGE>& table, WordArg text, WordArg A, WordArg B, WordArg C) const;
    bool Silenced() const { return MUTEFLG && !PRESSMODE; }
    void SetSnapshotPath(int slot);
    bool LoadSlotFile(int slot, SoulData& record);
    // The item catalogue of the item factory on the object "ItemManager"; null (logged) without one.
    const ITEM::ItemObjects* Catalogue();
    // The stored language name; "" when none is stored or the file can't be read (logged).
    std::string StoredLanguage() const;
};

// Builds the object "GameManager" (kept through scene loads) with its music source, the effect and sub-track
// sources as children, its post-process volume and its build label, loads the authored values from
// assets/shell/GameManager.json and the word tables from assets/shell/WordTables.json, and points the slots
// at `store`. The scene references (title, canvases, dialog, slot screen, ...) are wired by the scene that
// creates it.
Ref<GameObject> MakeGameManager(std::shared_ptr<SaveFile> store);
