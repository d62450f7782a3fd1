// The options screen: every switch flips its field in the save record, shows its new mark and applies at
// once; radios ignore a press on the chosen one; advance mode waits for its cut; the language radios.
#include <functional>
#include <string>

#include "dialogs/rules/OptionValues.h"
#include "engine/loc/LocalizationSettings.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Slider.h"
#include "tests/dialogs/DialogFixture.h"

namespace {

using E = ECONFIRM;

// Opens the options on a canvas with a known size, 1100 by 2000, so that the screen size tests can
// work out the expected height.
class OptionsScreen : public DialogScene {
protected:
    void SetUp() override {
        DialogScene::SetUp();
        canvas = GameObject::Create("MainCanvas");
        scaler = canvas->AddComponent<CanvasScaler>();
        gm->CANVAS = canvas;
        gm->SCALE = {1100, 2000};
        scaler->referenceResolution = gm->SCALE;
        // Comes last, because opening the options reads the record and the canvas set up before
        // it.
        Ask(E::OPTION);
    }
    bool Checked(const Ref<GameObject>& box) const { return box->GetComponent<Image>()->sprite == dialog->CheckImage; }
    bool Chosen(const Ref<GameObject>& radio) const {
        return radio->GetComponent<Image>()->sprite == dialog->RadioCheckImage;
    }
    // A locked control stays visible; the lock shows in its CanvasGroup.
    bool Pressable(const Ref<GameObject>& w) const { return w->GetComponent<CanvasGroup>()->interactable; }
    bool EffectsOn() const { return record->FindChara(8)->TALK_ITEM_MEDIC_NO.empty(); }
    size_t Sounds() const { return sound.Plays().size(); }

    Ref<GameObject> canvas;
    Ref<CanvasScaler> scaler;
};

// Runs the same steps over all check boxes through member pointers, one to the box and one to its
// press handler. The field function reads the setting from the record, not from the screen.
TEST_F(OptionsScreen, EachCheckBoxFlipsItsFieldAndItsMarkBothWays) {
    struct Case {
        const char* name;
        Ref<GameObject> ConfirmManager::*box;
        void (ConfirmManager::*touch)();
        std::function<bool(const SoulData&)> field;
    };
    // Two settings live in fields with other names: mute is TOTALEXP equal to 1, and battle
    // effects are on while character 8's TALK_ITEM_MEDIC_NO is empty.
    const Case cases[] = {
        {"post effects", &ConfirmManager::UiOPT_PPSA, &ConfirmManager::TouchSwitchPPSA,
         [](const SoulData& r) { return r.OP_PPSA; }},
        {"scrolling", &ConfirmManager::UiOPT_SCROLL, &ConfirmManager::TouchSwitchScroll,
         [](const SoulData& r) { return r.OP_SCROLL; }},
        {"old-TV filter", &ConfirmManager::UiOPT_CRT, &ConfirmManager::TouchSwitchCRT,
         [](const SoulData& r) { return r.OP_CRT; }},
        {"battle effects", &ConfirmManager::UiOPT_FX, &ConfirmManager::TouchSwitchFX,
         [](const SoulData& r) { return r.FindChara(8)->TALK_ITEM_MEDIC_NO.empty(); }},
        {"standard size", &ConfirmManager::UiOPT_LIGHT, &ConfirmManager::TouchSwitchLight,
         [](const SoulData& r) { return r.OP_LIGHT; }},
        {"vibration", &ConfirmManager::UiOPT_OTH_VIBE, &ConfirmManager::TouchSwitchOther_Vibe,
         [](const SoulData& r) { return r.VIBE; }},
        {"mute", &ConfirmManager::UiOPT_SOUND_MUTE, &ConfirmManager::TouchSwitchMute,
         [](const SoulData& r) { return r.TOTALEXP == 1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Ref<GameObject>& box = (*dialog).*c.box;
        const bool before = c.field(*record);
        EXPECT_EQ(Checked(box), before) << "the screen opened showing the record";
        // Two presses, there and back, so each setting ends as it began whatever the shipped
        // record holds.
        for (bool expected : {!before, before}) {
            const size_t sounds = Sounds();
            ((*dialog).*c.touch)();
            EXPECT_EQ(c.field(*record), expected);
            EXPECT_EQ(Checked(box), expected);
            EXPECT_EQ(Sounds(), sounds + 1) << "one confirmation or cancel sound a press";
        }
    }
}

TEST_F(OptionsScreen, MuteSilencesBothMusicSourcesAndLocksTheVolumeRadiosUntilSoundIsBack) {
    // Set so that the volume expected after unmuting is known: MAX stands for 1.0.
    record->SOUND = ESOUND::MAX;
    dialog->TouchSwitchMute();
    EXPECT_TRUE(gm->MUTEFLG);
    EXPECT_EQ(gm->audioSource->volume, 0);
    EXPECT_EQ(gm->BGMAUDIO->volume, 0);
    for (auto* radio : {&dialog->UiOPT_SOUND_MIN, &dialog->UiOPT_SOUND_MID, &dialog->UiOPT_SOUND_MAX})
        EXPECT_FALSE(Pressable(*radio));
    // The order inside the press shows here: the mute takes effect before the sound is played, and
    // on the way back it is lifted before the sound.
    EXPECT_EQ(sound.Plays().back().volume, 0) << "the confirmation is silenced by the mute it sets";

    dialog->TouchSwitchMute();
    EXPECT_FALSE(gm->MUTEFLG);
    EXPECT_FLOAT_EQ(gm->audioSource->volume, 1.0f);
    EXPECT_FLOAT_EQ(gm->BGMAUDIO->volume, 1.0f);
    EXPECT_GT(sound.Plays().back().volume, 0) << "the cancel sound of unmuting is heard";
    EXPECT_TRUE(Pressable(dialog->UiOPT_SOUND_MID));
}

TEST_F(OptionsScreen, VolumeAndBattleModeRadiosChooseOneAndIgnoreTheChosenOne) {
    record->SOUND = ESOUND::MID;
    // The marks are drawn when the screen opens, so it is opened again after the record was
    // changed directly.
    Ask(E::OPTION);
    EXPECT_TRUE(Chosen(dialog->UiOPT_SOUND_MID));
    size_t sounds = Sounds();
    dialog->TouchSwitchSound_Mid();
    EXPECT_EQ(Sounds(), sounds) << "the chosen radio plays nothing";

    struct Step {
        void (ConfirmManager::*touch)();
        ESOUND sound;
        float volume;
        Ref<GameObject> ConfirmManager::*radio;
    };
    // MID is left out because it is the chosen one at this point and its press would be ignored.
    for (const Step& s :
         {Step{&ConfirmManager::TouchSwitchSound_Min, ESOUND::MIN, 0.3f, &ConfirmManager::UiOPT_SOUND_MIN},
          Step{&ConfirmManager::TouchSwitchSound_Max, ESOUND::MAX, 1.0f, &ConfirmManager::UiOPT_SOUND_MAX}}) {
        ((*dialog).*s.touch)();
        EXPECT_EQ(record->SOUND, s.sound);
        EXPECT_FLOAT_EQ(gm->audioSource->volume, s.volume);
        EXPECT_FLOAT_EQ(gm->BGMAUDIO->volume, s.volume);
        int chosen = 0;
        for (auto* radio : {&dialog->UiOPT_SOUND_MIN, &dialog->UiOPT_SOUND_MID, &dialog->UiOPT_SOUND_MAX})
            chosen += Chosen(*radio);
        // Counts all three marks, since a radio that kept its old mark would go unnoticed if only
        // the new one were checked.
        EXPECT_EQ(chosen, 1);
        EXPECT_TRUE(Chosen((*dialog).*s.radio));
    }

    // Changed in the record without reopening the screen. The press on NORMAL still takes effect,
    // so it is judged by the record and not by the marks on the screen.
    record->BATTLEMODE = EBATTLEMODE::RAPID;
    dialog->TouchSwitchBattle_Normal();
    EXPECT_EQ(record->BATTLEMODE, EBATTLEMODE::NORMAL);
    EXPECT_TRUE(Chosen(dialog->UiOPT_BATTLEMODE_NORMAL));
    EXPECT_FALSE(Chosen(dialog->UiOPT_BATTLEMODE_RAPID));
    sounds = Sounds();
    dialog->TouchSwitchBattle_Normal();
    EXPECT_EQ(Sounds(), sounds);
}

// The choice goes to the GameManager here, not to the save record as with the options.
TEST_F(OptionsScreen, TheNewGamesDifficultyRadiosIgnoreTheChosenOne) {
    Ask(E::GAMEMODE);
    const size_t sounds = Sounds();
    dialog->TouchSwitchGM_NORMAL();
    EXPECT_EQ(Sounds(), sounds) << "NORMAL is chosen when the panel opens";
    dialog->TouchSwitchGM_HARD();
    EXPECT_EQ(gm->GAMEMODE, EGAMEMODE::HARD);
    EXPECT_TRUE(Chosen(dialog->UiOPT_GAMEMODE_HARD));
    EXPECT_FALSE(Chosen(dialog->UiOPT_GAMEMODE_NORMAL));
    EXPECT_EQ(Sounds(), sounds + 1);
}

TEST_F(OptionsScreen, AdvanceModeWaitsForTheChoiceCutAndEitherMessageReturnsToTheOptions) {
    // Without the CHOICE cut among the cleared events, the press changes nothing in the record and
    // only brings up a message.
    record->CLEAREVENTs.clear();
    dialog->TouchSwitchBattle_Rapid();
    EXPECT_EQ(record->BATTLEMODE, EBATTLEMODE::NORMAL);
    EXPECT_EQ(dialog->eCONFIRM, E::ALERT_CLOSE);
    EXPECT_NE(dialog->UiCONFIRM_TEXT->text.find("せんたくできるようになります"), std::string::npos);
    // The message replaces the options in the same dialog, so its CLOSE has to open the options
    // again instead of closing.
    dialog->PushClose();
    EXPECT_EQ(dialog->eCONFIRM, E::OPTION) << "its CLOSE went back to the options";
    EXPECT_TRUE(Shown(dialog->UiOPTIONUI));

    // With the cut cleared, the same press stores RAPID and shows a different message, which leads
    // back to the options in the same way.
    record->CLEAREVENTs.push_back(CUT::ECUTID::CHOICE);
    dialog->TouchSwitchBattle_Rapid();
    EXPECT_EQ(record->BATTLEMODE, EBATTLEMODE::RAPID);
    EXPECT_EQ(dialog->eCONFIRM, E::ALERT_CLOSE);
    EXPECT_NE(dialog->UiCONFIRM_TEXT->text.find("ADVANCE"), std::string::npos);
    dialog->PushClose();
    EXPECT_EQ(dialog->eCONFIRM, E::OPTION);
    EXPECT_TRUE(Chosen(dialog->UiOPT_BATTLEMODE_RAPID));
}

// The lock is decided when the options open, from the menu's state, so each change of state is
// followed by a new Ask.
TEST_F(OptionsScreen, InBattleTheBattleModeGroupIsDimmedAndLocked) {
    menu->STATE = MENU::ESTATE::BATTLE;
    Ask(E::OPTION);
    auto group = dialog->UiOPT_BATTLEMODE->GetComponent<CanvasGroup>();
    EXPECT_FALSE(group->interactable);
    EXPECT_FLOAT_EQ(group->alpha, 0.6f);
    menu->STATE = MENU::ESTATE::STORY;
    Ask(E::OPTION);
    EXPECT_TRUE(group->interactable);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);
}

TEST_F(OptionsScreen, TheSliderMovesOnlyWithoutTheStandardSizeAndLowersTheCanvasAtOnce) {
    record->OP_LIGHT = true;
    // The slider's step is kept in the record's EXP. It survives while the standard size is on,
    // though it has no effect then.
    record->EXP = 2;
    Ask(E::OPTION);
    EXPECT_FALSE(Pressable(dialog->UiSCREENADJUSTSLIDER));
    dialog->TouchSwitchLight();
    EXPECT_TRUE(Pressable(dialog->UiSCREENADJUSTSLIDER));
    EXPECT_FLOAT_EQ(scaler->referenceResolution.y, 2000 - GameManager::ScaleYFor(2)) << "the stored step applies";

    // Moving the slider stores the step and rescales at once. Only the height changes: it is 2000
    // less ScaleYFor of the step, and the width stays 1100.
    dialog->UiSCREENADJUSTSLIDER->GetComponent<Slider>()->SetValue(-6);
    EXPECT_EQ(record->EXP, -6);
    EXPECT_FLOAT_EQ(scaler->referenceResolution.y, 2000 - GameManager::ScaleYFor(-6));
    EXPECT_FLOAT_EQ(scaler->referenceResolution.x, 1100);

    dialog->TouchSwitchLight();
    EXPECT_EQ(scaler->referenceResolution.y, 2000) << "the standard size again";
    // Turning the standard size on restored the height but did not erase the step, so the slider
    // comes back at -6.
    Ask(E::OPTION);
    EXPECT_EQ(dialog->UiSCREENADJUSTSLIDER->GetComponent<Slider>()->value(), -6);
}

TEST_F(OptionsScreen, TheDifficultyLabelShowsTheRecordsMode) {
    // HARD has to come last, because the check after the loop relies on its label still being
    // there.
    for (auto [mode, label] : {std::pair{EGAMEMODE::EASY, "EASY"}, std::pair{EGAMEMODE::HARD, "HARD"}}) {
        record->GAMEMODE = mode;
        Ask(E::OPTION);
        EXPECT_EQ(dialog->UiOP_GAMEMODE->text, label);
    }
    record->GAMEMODE = EGAMEMODE::VERYHARD;
    Ask(E::OPTION);
    EXPECT_EQ(dialog->UiOP_GAMEMODE->text, "HARD") << "a mode without a label leaves the last one";
}

TEST_F(OptionsScreen, LanguageRadiosSelectTheirLocaleAndLanguageAndIgnoreTheSelectedOne) {
    LocalizationSettings& loc = LocalizationSettings::Instance();
    // The settings object is shared by the whole process, so the selected locale is remembered
    // here and put back at the end. The checks between are all EXPECT, which do not return early
    // and skip that.
    const int was = loc.SelectedIndex();
    // Starts from locale 0 and Japanese, so that the press on KOREAN is a real change and not
    // ignored.
    loc.SelectLocale(0);
    gm->LANG = ELANG::JAPANESE;
    dialog->TouchLanguage();
    EXPECT_TRUE(Shown(dialog->UiLANGUAGE));

    dialog->TouchSwitchLanguage_KOREAN();
    // Two values must move together: the locale index, 9 for Korean and 4 for French, and the
    // game's own LANG.
    EXPECT_EQ(loc.SelectedIndex(), 9);
    EXPECT_EQ(gm->LANG, ELANG::KOREAN);
    EXPECT_EQ(dialog->UiLANGUAGE_TEXT->text, "KR");
    EXPECT_TRUE(Chosen(dialog->UiOPT_LANGUAGE_KOREAN));
    EXPECT_FALSE(Chosen(dialog->UiOPT_LANGUAGE_JAPAN));

    const size_t sounds = Sounds();
    dialog->TouchSwitchLanguage_KOREAN();
    EXPECT_EQ(Sounds(), sounds) << "the selected language changes nothing";

    dialog->TouchSwitchLanguage_FRENCH();
    EXPECT_EQ(loc.SelectedIndex(), 4);
    EXPECT_EQ(gm->LANG, ELANG::FRENCH);
    loc.SelectLocale(was);
}

// The fraction is cut towards zero and the result is then held between -6 and 4. So -2.5 gives -2,
// where rounding down would give -3, while 9 gives 4 and -40 gives -6.
TEST(OptionValues, ScreenAdjustStepsTruncateAndHoldToTheTable) {
    struct Case {
        float slider;
        int step;
    } cases[] = {{0, 0}, {3.9f, 3}, {-2.5f, -2}, {4, 4}, {9, 4}, {-6, -6}, {-40, -6}};
    for (const Case& c : cases) EXPECT_EQ(OptionValues::ScreenAdjustStep(c.slider), c.step) << c.slider;
}

// Reading accepts any entry as off, but writing always uses the single entry "1" for off and an
// empty list for on.
TEST(OptionValues, BattleEffectsLiveInTheEmptinessOfTheList) {
    EXPECT_TRUE(OptionValues::BattleEffectsOn({}));
    EXPECT_FALSE(OptionValues::BattleEffectsOn({"1"}));
    EXPECT_FALSE(OptionValues::BattleEffectsOn({"anything"})) << "any entry counts as off";
    EXPECT_EQ(OptionValues::BattleEffectsList(false), std::vector<std::string>{"1"});
    EXPECT_TRUE(OptionValues::BattleEffectsList(true).empty());
}

}  // namespace
