// The options screen: check boxes, radios and the screen-adjust slider. Each press applies at once and is
// written into the save record, so the options travel with the slot; the language has a file of its own.
#include "battle/BattleManager.h"
#include "dialogs/ConfirmManager.h"
#include "dialogs/rules/OptionValues.h"
#include "engine/loc/LocalizationSettings.h"
#include "engine/ui/CanvasScaler.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LanguageTable.h"
#include "shell/SoulData.h"

namespace {
// Shorthand for ComponentOf. The callers here test the Ref they get before using it, so a control
// without that component is skipped and the rest of the handler still runs.
template <class T>
Ref<T> On(const Ref<GameObject>& go) {
    return ComponentOf<T>(go);
}

void SetGroup(const Ref<GameObject>& go, bool interactable, float alpha) {
    if (Ref<CanvasGroup> group = On<CanvasGroup>(go)) {
        group->interactable = interactable;
        group->alpha = alpha;
    }
}

void SetGroupInteractable(const Ref<GameObject>& go, bool interactable) {
    if (Ref<CanvasGroup> group = On<CanvasGroup>(go)) group->interactable = interactable;
}

// The vessel's character record keeps the battle-effects switch in one of its talk lists.
constexpr int kEffectsKeeper = 8;
}  // namespace

// The box carries no state of its own: its sprite is only a picture of a flag kept elsewhere, so a
// handler that changes the flag has to call this too, or the screen and the record drift apart.
void ConfirmManager::Mark(const Ref<GameObject>& box, bool on) {
    if (Ref<Image> image = On<Image>(box)) image->sprite = on ? CheckImage : BoxImage;
}

void ConfirmManager::MarkRadio(const Ref<GameObject>& radio, bool on) {
    if (Ref<Image> image = On<Image>(radio)) image->sprite = on ? RadioCheckImage : RadioImage;
}

// ---------------------------------------------------------------- what the screen shows when it opens

void ConfirmManager::ShowOptions() {
    // From here on the record is only read and the controls are painted; nothing is applied to the
    // game, as the touch handlers do that themselves. With no record the screen keeps its last
    // look.
    SoulData* record = Record();
    if (!record) return;
    // The battle mode is locked during a battle: its group stops taking presses and fades to 0.6,
    // and outside a battle the same call restores 1.0. A missing MainManager counts as not in
    // battle.
    const bool inBattle = MainManager && MainManager->STATE == MENU::ESTATE::BATTLE;
    SetGroup(UiOPT_BATTLEMODE, !inBattle, inBattle ? 0.6f : 1.0f);
    if (const std::string label = OptionValues::GameModeLabel(record->GAMEMODE); !label.empty() && UiOP_GAMEMODE)
        UiOP_GAMEMODE->text = Word(label);
    // FIRSTTOUCH matches neither radio, so painting would clear both; instead they keep the
    // sprites they had.
    if (record->BATTLEMODE != EBATTLEMODE::FIRSTTOUCH) {
        MarkRadio(UiOPT_BATTLEMODE_NORMAL, record->BATTLEMODE == EBATTLEMODE::NORMAL);
        MarkRadio(UiOPT_BATTLEMODE_RAPID, record->BATTLEMODE == EBATTLEMODE::RAPID);
    }
    Mark(UiOPT_SCROLL, record->OP_SCROLL);
    Mark(UiOPT_PPSA, record->OP_PPSA);
    Mark(UiOPT_CRT, record->OP_CRT);
    std::shared_ptr<CData> keeper = record->FindChara(kEffectsKeeper);
    // With no character record 8 the effects box shows as on, and TouchSwitchFX() refuses to flip
    // it, since there would be no place to keep the answer.
    Mark(UiOPT_FX, !keeper || OptionValues::BattleEffectsOn(keeper->TALK_ITEM_MEDIC_NO));
    if (UiOPT_CRT) UiOPT_CRT->SetActive(true);
    if (UiOPT_CRT_TEXT) UiOPT_CRT_TEXT->SetActive(true);
    const int sound = static_cast<int>(record->SOUND);
    // A stored level outside 0 to 2 has no radio on this screen, so the three marks are left alone
    // instead of all being cleared.
    if (sound >= 0 && sound <= 2) {
        MarkRadio(UiOPT_SOUND_MIN, record->SOUND == ESOUND::MIN);
        MarkRadio(UiOPT_SOUND_MID, record->SOUND == ESOUND::MID);
        MarkRadio(UiOPT_SOUND_MAX, record->SOUND == ESOUND::MAX);
    }
    Mark(UiOPT_SOUND_MUTE, GameManager->MUTEFLG);
    // While muted the three levels stay marked but take no presses, so the level chosen earlier is
    // still there to return to.
    for (const Ref<GameObject>* radio : {&UiOPT_SOUND_MIN, &UiOPT_SOUND_MID, &UiOPT_SOUND_MAX})
        SetGroupInteractable(*radio, !GameManager->MUTEFLG);
    Mark(UiOPT_OTH_VIBE, record->VIBE);
    Mark(UiOPT_LIGHT, record->OP_LIGHT);
    SetGroupInteractable(UiSCREENADJUSTSLIDER, !record->OP_LIGHT);
    // Set without notifying: a normal set would fire onValueChanged, which runs
    // ChangeScreenSize(), writes EXP again and rescales the canvas merely because the screen
    // opened.
    if (Ref<Slider> slider = On<Slider>(UiSCREENADJUSTSLIDER)) slider->SetValueWithoutNotify(float(record->EXP));
}

// ---------------------------------------------------------------- check boxes

void ConfirmManager::TouchSwitchPPSA() {
    SoulData* record = Record();
    if (!record) return;
    const bool on = !record->OP_PPSA;
    on ? GameManager->OK_SE() : GameManager->CANCEL_SE();
    // The record takes the new value before SwitchPPSA() is called, because that call is handed no
    // value, unlike SwitchScroll(on) and SwitchCRT(on).
    record->OP_PPSA = on;
    GameManager->SwitchPPSA();
    Mark(UiOPT_PPSA, on);
}

void ConfirmManager::TouchSwitchScroll() {
    SoulData* record = Record();
    if (!record) return;
    const bool on = !record->OP_SCROLL;
    on ? GameManager->OK_SE() : GameManager->CANCEL_SE();
    record->OP_SCROLL = on;
    GameManager->SwitchScroll(on);
    Mark(UiOPT_SCROLL, on);
}

void ConfirmManager::TouchSwitchCRT() {
    SoulData* record = Record();
    if (!record) return;
    const bool on = !record->OP_CRT;
    on ? GameManager->OK_SE() : GameManager->CANCEL_SE();
    GameManager->SwitchCRT(on);
    record->OP_CRT = on;
    Mark(UiOPT_CRT, on);
}

void ConfirmManager::TouchSwitchFX() {
    SoulData* record = Record();
    if (!record) return;
    std::shared_ptr<CData> keeper = record->FindChara(kEffectsKeeper);
    if (!keeper) {
        Debug::LogError("ConfirmManager.TouchSwitchFX: no character record 8 to keep the battle-effects switch");
        return;
    }
    // The switch is stored as a list in this character's record, not as a flag: BattleEffectsOn()
    // reads a bool out of the list and BattleEffectsList() makes a list from the bool, so the two
    // must agree on the format.
    const bool on = !OptionValues::BattleEffectsOn(keeper->TALK_ITEM_MEDIC_NO);
    on ? GameManager->OK_SE() : GameManager->CANCEL_SE();
    // A running battle holds its own copy of the switch, OP_FXFLG, so it is updated at once; when
    // no battle object is found only the record changes.
    Ref<GameObject> director = GameObject::Find(BattleManager::kObjectName);
    if (Ref<BattleManager> bm = On<BattleManager>(director)) bm->OP_FXFLG = on;
    keeper->TALK_ITEM_MEDIC_NO = OptionValues::BattleEffectsList(on);
    Mark(UiOPT_FX, on);
}

void ConfirmManager::TouchSwitchLight() {
    SoulData* record = Record();
    if (!record) return;
    // The dialog's own CANVAS wins, and the one of GameManager is used when it is unset.
    // ChangeScreenSize() picks the canvas the same way, so both act on one scaler.
    Ref<GameObject> canvas = CANVAS ? CANVAS : GameManager->CANVAS;
    Ref<CanvasScaler> scaler = On<CanvasScaler>(canvas);
    // OP_LIGHT on means the standard size: the slider is locked and the scaler takes SCALE whole.
    // Turning it off unlocks the slider and takes GetScaleY() off the height while the width
    // stays: were SCALE.y 1920 and the offset 100, the height would become 1820.
    if (record->OP_LIGHT) {
        SetGroupInteractable(UiSCREENADJUSTSLIDER, true);
        GameManager->CANCEL_SE();
        record->OP_LIGHT = false;
        if (scaler)
            scaler->referenceResolution =
                Vector2(scaler->referenceResolution.x, GameManager->SCALE.y - GameManager->GetScaleY());
        Mark(UiOPT_LIGHT, false);
    } else {
        SetGroupInteractable(UiSCREENADJUSTSLIDER, false);
        GameManager->OK_SE();
        if (scaler) scaler->referenceResolution = GameManager->SCALE;
        record->OP_LIGHT = true;
        Mark(UiOPT_LIGHT, true);
    }
}

void ConfirmManager::TouchSwitchMute() {
    SoulData* record = Record();
    if (!record) return;
    ::GameManager& gm = *GameManager;
    auto radios = {&UiOPT_SOUND_MIN, &UiOPT_SOUND_MID, &UiOPT_SOUND_MAX};
    // TOTALEXP is the saved form of the mute, 0 for sound and 1 for muted, while MUTEFLG is the
    // running one that ShowOptions() reads. Both change together here, and the saved value decides
    // the direction.
    if (record->TOTALEXP != 0) {
        gm.MUTEFLG = false;
        Mark(UiOPT_SOUND_MUTE, false);
        for (const Ref<GameObject>* radio : radios) SetGroupInteractable(*radio, true);
        record->TOTALEXP = 0;
        // The music level first: the effect plays on the music source, and unmuting must be heard.
        if (gm.BGMAUDIO) gm.BGMAUDIO->volume = gm.GetBgmVolume();
        if (gm.audioSource) gm.audioSource->volume = gm.GetBgmVolume();
        gm.CANCEL_SE();
    } else {
        Mark(UiOPT_SOUND_MUTE, true);
        record->TOTALEXP = 1;
        gm.MUTEFLG = true;
        gm.OK_SE();  // silenced by the mute flag
        if (gm.BGMAUDIO) gm.BGMAUDIO->volume = 0;
        if (gm.audioSource) gm.audioSource->volume = 0;
        for (const Ref<GameObject>* radio : radios) SetGroupInteractable(*radio, false);
    }
}

void ConfirmManager::TouchSwitchOther_Vibe() {
    SoulData* record = Record();
    if (!record) return;
    if (record->VIBE) {
        GameManager->CANCEL_SE();  // the last vibration of the switch
        record->VIBE = false;
        Mark(UiOPT_OTH_VIBE, false);
    } else {
        record->VIBE = true;  // first, so that the confirmation vibrates
        GameManager->OK_SE();
        Mark(UiOPT_OTH_VIBE, true);
    }
}

// ---------------------------------------------------------------- the screen-adjust slider

void ConfirmManager::ChangeScreenSize() {
    SoulData* record = Record();
    Ref<Slider> slider = On<Slider>(UiSCREENADJUSTSLIDER);
    if (!record || !slider) return;
    record->EXP = OptionValues::ScreenAdjustStep(slider->value());
    Ref<GameObject> canvas = CANVAS ? CANVAS : GameManager->CANVAS;
    if (Ref<CanvasScaler> scaler = On<CanvasScaler>(canvas)) {
        scaler->referenceResolution = GameManager->SCALE;
        // The height is taken from SCALE each time, not from the scaler's present value, so
        // dragging through several steps does not add their offsets up.
        scaler->referenceResolution = Vector2(GameManager->SCALE.x, GameManager->SCALE.y - GameManager->GetScaleY());
    }
}

// ---------------------------------------------------------------- radios

void ConfirmManager::SwitchSound(ESOUND sound) {
    SoulData* record = Record();
    if (!record || record->SOUND == sound) return;
    GameManager->OK_SE();
    record->SOUND = sound;
    if (GameManager->BGMAUDIO) GameManager->BGMAUDIO->volume = GameManager->GetBgmVolume();
    if (GameManager->audioSource) GameManager->audioSource->volume = GameManager->GetBgmVolume();
    MarkRadio(UiOPT_SOUND_MIN, sound == ESOUND::MIN);
    MarkRadio(UiOPT_SOUND_MID, sound == ESOUND::MID);
    MarkRadio(UiOPT_SOUND_MAX, sound == ESOUND::MAX);
}

void ConfirmManager::TouchSwitchSound_Min() { SwitchSound(ESOUND::MIN); }
void ConfirmManager::TouchSwitchSound_Mid() { SwitchSound(ESOUND::MID); }
void ConfirmManager::TouchSwitchSound_Max() { SwitchSound(ESOUND::MAX); }

void ConfirmManager::TouchSwitchBattle_Normal() {
    SoulData* record = Record();
    if (!record || record->BATTLEMODE == EBATTLEMODE::NORMAL) return;
    GameManager->OK_SE();
    record->BATTLEMODE = EBATTLEMODE::NORMAL;
    MarkRadio(UiOPT_BATTLEMODE_NORMAL, true);
    MarkRadio(UiOPT_BATTLEMODE_RAPID, false);
}

void ConfirmManager::TouchSwitchBattle_Rapid() {
    SoulData* record = Record();
    if (!record) return;
    Context back;
    back.backop = true;  // its CLOSE returns to the options
    // The lock comes before the test for the mode already being set, so while the CHOICE cut is
    // not cleared a press gives the explanation and changes nothing. No MainManager counts as not
    // cleared.
    if (!MainManager || !MainManager->IsCLEARCUT(CUT::ECUTID::CHOICE)) {
        back.msg = Word("ストーリーのしんこうじょうきょうによって\nせんたくできるようになります");
        Open(ECONFIRM::ALERT_CLOSE, back);
        return;
    }
    if (record->BATTLEMODE == EBATTLEMODE::RAPID) return;
    GameManager->OK_SE();
    record->BATTLEMODE = EBATTLEMODE::RAPID;
    MarkRadio(UiOPT_BATTLEMODE_NORMAL, false);
    MarkRadio(UiOPT_BATTLEMODE_RAPID, true);
    gameObject()->SetActive(true);
    back.msg = Word(
        "BATTLE MODEを<color=\"#FF1010\">ADVANCE</color>にへんこうしました\n\n"
        "すばやいはんだんがひつようになりますが\nうまくいけばバトルをゆうりにすすめることができます");
    Open(ECONFIRM::ALERT_CLOSE, back);
}

// ---------------------------------------------------------------- language

void ConfirmManager::TouchLanguage() {
    Link();  // the slot screen may ask before the dialog was ever shown
    GameManager->PlaySE(ESE::SELECT, 1, true);
    gameObject()->SetActive(true);
    Open(ECONFIRM::LANGUAGE);
}

void ConfirmManager::SwitchLanguage(int position) {
    // There is no range check: position must be a row of LanguageTable, and the eleven handlers
    // below pass 0 to 10.
    const LanguageRow& row = LanguageTable::Rows()[static_cast<size_t>(position)];
    LocalizationSettings& loc = LocalizationSettings::Instance();
    const Locale* selected = loc.SelectedLocale();
    if (selected && selected->name == row.name) return;
    if (UiLANGUAGE_TEXT) UiLANGUAGE_TEXT->text = std::string(row.code);
    loc.SelectLocale(row.position);
    GameManager->OK_SE();
    LanguageSwitchOff();
    MarkRadio((*this).*row.radio, true);
    GameManager->LANG = row.LANG;
    GameManager->SetRefleshText();
}

// Each number is an index into LanguageTable::Rows(), so the table's order and these handlers must
// change together; a row inserted in the middle would shift the languages after it.
void ConfirmManager::TouchSwitchLanguage_JAPANSE() { SwitchLanguage(0); }
void ConfirmManager::TouchSwitchLanguage_ENGLISH() { SwitchLanguage(1); }
void ConfirmManager::TouchSwitchLanguage_S_CHINESE() { SwitchLanguage(2); }
void ConfirmManager::TouchSwitchLanguage_T_CHINESE() { SwitchLanguage(3); }
void ConfirmManager::TouchSwitchLanguage_FRENCH() { SwitchLanguage(4); }
void ConfirmManager::TouchSwitchLanguage_DEUTSCH() { SwitchLanguage(5); }
void ConfirmManager::TouchSwitchLanguage_ITALIAN() { SwitchLanguage(6); }
void ConfirmManager::TouchSwitchLanguage_BRAZILIAN() { SwitchLanguage(7); }
void ConfirmManager::TouchSwitchLanguage_SPAINISH() { SwitchLanguage(8); }
void ConfirmManager::TouchSwitchLanguage_KOREAN() { SwitchLanguage(9); }
void ConfirmManager::TouchSwitchLanguage_HINDI() { SwitchLanguage(10); }
