// The options screen and the reference window in the running game, by taps on the town map: every switch of
// the options applies at once and comes back with the slot; the navi button opens the reference window on
// the tab last used, each tab lists the shipped content, and a library row opens the enemy's page.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "battle/BattleManager.h"
#include "battle/CharaManager.h"
#include "cards/SPManager.h"
#include "dialogs/ConfirmManager.h"
#include "dialogs/SBVirewMangaer.h"
#include "dialogs/TutorialManager.h"
#include "dialogs/rules/TutorialSoulBits.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "tests/scenarios/TownEvent.h"
#include "world/Background.h"

namespace {

// Screenshots land in the test's save folder; SV_SCENARIO_SHOTS names a folder that keeps a copy to look at.
void Keep(const std::filesystem::path& png) {
    // getenv returns null when the variable is unset, and then nothing is copied. The copy keeps
    // the file's own name, and overwrite_existing lets a repeated run replace it, where copy_file
    // would otherwise throw on an existing target.
    if (const char* dir = std::getenv("SV_SCENARIO_SHOTS"))
        std::filesystem::copy_file(png, std::filesystem::path(dir) / png.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}

// EnterTown fills these four members. The slot-screen test does not call it: it sets gm and dialog
// itself and leaves mm and record null, so code shared with that test must not touch those two.
class OptionsAndReference : public Scenario {
protected:
    void EnterTown() {
        Boot();
        ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
        gm = LongLived::Shell();
        mm = LongLived::Menu();
        record = gm->Record();
        ASSERT_TRUE(gm && mm && record);
        // The record is edited before SetSoulDatas and WaitMain run, so both work from these
        // values. An edit placed after them would reach a town that is already being set up.
        record->ITEM_INIT = true;
        record->CLEAREVENTs = {CUT::ECUTID::OPENING, CUT::ECUTID::SOULCONTACT};
        record->TutorialDatas = {{ECONFIRM::TR_SB_1, true}, {ECONFIRM::TR_MAIN, false}};
        record->FindChara(8)->TALK_ITEM_MEDIC = {"1500,ワーム,4,1,0,0,0", "1502,イビルハンド,1,0,0,0,0"};
        ComponentOf<CharaManager>(GameObject::Find(CharaManager::kObjectName))->SetSoulDatas();
        gm->StartCoroutine(gm->WaitMain());
        play().RunSeconds(2.5f);
        dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>();
    }
    void Shot(const std::string& name) {
        // The language goes into the file name because the reference test takes the same shots
        // twice in one run: "library" becomes library-ja.png on the first pass and library-en.png
        // on the second.
        const auto png = saveDir() / (name + (gm->LANG == ELANG::JAPANESE ? "-ja" : "-en") + ".png");
        std::string why;
        ASSERT_TRUE(play().Screenshot(png.string(), why)) << why;
        Keep(png);
    }
    // Compares the sprite on the box with the dialog's check mark, so it tests what the player
    // sees and not the value in the record. It needs dialog to be set.
    bool Checked(const Ref<GameObject>& box) const { return box->GetComponent<Image>()->sprite == dialog->CheckImage; }

    Ref<GameManager> gm;
    Ref<MainManager> mm;
    Ref<ConfirmManager> dialog;
    SoulData* record = nullptr;
};

TEST_F(OptionsAndReference, EverySwitchAppliesAtOnceAndComesBackWithTheSlot) {
    EnterTown();
    // Starting from MID makes the later tap on MIN a real change, so the volume and the stored
    // level cannot pass on a value that was there before.
    record->SOUND = ESOUND::MID;
    ASSERT_TRUE(play().Tap("BOPTION"));
    play().RunSeconds(0.2f);
    ASSERT_TRUE(play().IsActive("UiOPTIONUI"));
    Shot("options");

    // One tap flips each box from its state in a new record. The snapshot below therefore expects
    // CRT to be on, while PPSA, SCROLL, VIBE and LIGHT are off.
    for (const char* box : {"UiOPT_PPSA", "UiOPT_SCROLL", "UiOPT_CRT", "UiOPT_FX", "UiOPT_OTH_VIBE", "UiOPT_LIGHT"})
        ASSERT_TRUE(play().Tap(box)) << box;
    ASSERT_TRUE(play().Tap("UiOPT_SOUND_MIN"));
    EXPECT_FLOAT_EQ(gm->audioSource->volume, 0.3f) << "the music level applies at once";
    EXPECT_FALSE(gm->BGSCROLL->GetComponent<Background>()->enabled()) << "the backdrop stopped scrolling";
    // Mute brings the volume to 0 but leaves the chosen level alone: SOUND is still MIN in the
    // snapshot below.
    ASSERT_TRUE(play().Tap("UiOPT_SOUND_MUTE"));
    EXPECT_EQ(gm->audioSource->volume, 0);
    // Passes if the tap is refused, and also if it lands without changing the level. It fails when
    // the tap succeeds and SOUND has become MAX.
    EXPECT_FALSE(play().Tap("UiOPT_SOUND_MAX") && record->SOUND == ESOUND::MAX)
        << "muted, the volume radios are locked";
    ASSERT_TRUE(play().Tap("UiOPT_BATTLEMODE_RAPID"));
    ASSERT_TRUE(play().IsActive("UiCONFIRM"));
    EXPECT_EQ(dialog->eCONFIRM, ECONFIRM::ALERT_CLOSE) << "advance mode waits for its cut";
    // The alert uses the same window as the options, so this first close goes back to OPTION. The
    // second UiCLOSE, after the snapshot, is the one that closes the options before saving.
    ASSERT_TRUE(play().Tap("UiCLOSE"));
    EXPECT_EQ(dialog->eCONFIRM, ECONFIRM::OPTION);
    Shot("options-changed");

    const SoulDataRecord changed = record->record();
    // One check over five switches: it fails if any of them holds the wrong value. CRT is negated
    // because its tap turns it on, while the other four are turned off.
    EXPECT_FALSE(changed.OP_PPSA || changed.OP_SCROLL || !changed.OP_CRT || changed.VIBE || changed.OP_LIGHT);
    EXPECT_EQ(changed.TOTALEXP, 1);
    EXPECT_EQ(changed.SOUND, ESOUND::MIN);
    EXPECT_EQ(record->FindChara(8)->TALK_ITEM_MEDIC_NO, std::vector<std::string>{"1"});
    ASSERT_TRUE(play().Tap("UiCLOSE"));
    ASSERT_TRUE(gm->Save(1));

    // Everything back as a new record has it, then the slot brings the choices back.
    ASSERT_TRUE(gm->Load(0, true));
    // Shows that the choices are really gone from the running record. Without this, the checks
    // after loading slot 1 could pass on values left over from the taps.
    EXPECT_TRUE(record->OP_SCROLL);
    ASSERT_TRUE(gm->Load(1, false));
    gm->StartCoroutine(gm->WaitMain());
    play().RunSeconds(2.5f);
    EXPECT_FALSE(record->OP_PPSA || record->OP_SCROLL || !record->OP_CRT || record->VIBE || record->OP_LIGHT);
    EXPECT_EQ(record->SOUND, ESOUND::MIN);
    EXPECT_TRUE(gm->MUTEFLG) << "the mute came back with the slot";
    EXPECT_EQ(record->FindChara(8)->TALK_ITEM_MEDIC_NO, std::vector<std::string>{"1"});
    ASSERT_TRUE(play().Tap("BOPTION"));
    // FX has its return checked here through its box, as the record check above does not cover it.
    // LIGHT is the reverse: checked in the record and left out of this list.
    for (Ref<GameObject> box : {dialog->UiOPT_PPSA, dialog->UiOPT_SCROLL, dialog->UiOPT_FX, dialog->UiOPT_OTH_VIBE})
        EXPECT_FALSE(Checked(box)) << box->name;
    EXPECT_TRUE(Checked(dialog->UiOPT_CRT));
    // The mute box is checked while SOUND is MIN: the mute and the level are kept apart, so
    // unmuting still has a level to go back to.
    EXPECT_TRUE(Checked(dialog->UiOPT_SOUND_MUTE));
}

TEST_F(OptionsAndReference, TheSoulBitPageListsTheBattlesOwnCardsUnderADrawnPicture) {
    EnterTown();
    // LV holds the number of the reference window's tab in these tests: 1 reference, 2 missions, 3
    // library, 4 dictionary. Setting 1 makes the navi button open the tab that has the soul-bit
    // row.
    record->LV = 1;
    ASSERT_TRUE(play().Tap("UiMISSION_BUTTON"));
    play().RunSeconds(0.2f);
    ASSERT_TRUE(play().Tap("TRCon(Clone)"));  // the soul-bit page, read in the opening battle
    play().RunSeconds(0.3f);
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::TR_SB_1);
    ASSERT_TRUE(dialog->UiTR_SB->activeInHierarchy());
    EXPECT_FALSE(dialog->UiTR_SB->GetComponent<Image>()->sprite) << "no asset name printed on the picture";
    std::vector<Ref<SPManager>> drawn = dialog->UiTR_SB->GetComponentsInChildren<SPManager>();
    EXPECT_GE(drawn.size(), 3u) << "the picture shows cards";
    for (const Ref<SPManager>& card : drawn) EXPECT_FALSE(card->Data.NAME.empty());

    const auto& rows = dialog->SBVIEWContent->transform()->children();
    // Equal sizes keep the index into TutorialSoulBitKinds in range below, and the loop then pairs
    // rows with kinds by position, so a changed order fails as well as a missing row.
    ASSERT_EQ(rows.size(), TutorialSoulBitKinds(false).size());
    for (size_t i = 0; i < rows.size(); ++i) {
        Ref<SBVirewMangaer> row = rows[i]->gameObject()->GetComponent<SBVirewMangaer>();
        ASSERT_TRUE(row);
        const auto cards = row->Cards();
        // Must be fatal, because the next line takes cards[0].
        ASSERT_EQ(cards.size(), 1u);
        Ref<SPManager> card = cards[0]->GetComponent<SPManager>();
        ASSERT_TRUE(card) << "a real card, not a picture";
        EXPECT_EQ(card->eSPID, TutorialSoulBitKinds(false)[i]);
        EXPECT_EQ(card->Data.NAME, gm->ConvT_SBName(card->eSPID)) << "drawn from the card table";
        EXPECT_FALSE(card->TouchOKflg);
    }
    Shot("soulbit-page");
    ASSERT_TRUE(play().Tap("UiCLOSE"));
    play().RunSeconds(0.2f);

    // The library tab's help button explains the enemies' return and closes back to the library.
    ASSERT_TRUE(play().Tap("UiLIBRARY_BUTON"));
    play().RunSeconds(0.2f);
    ASSERT_TRUE(play().IsActive("LibraryInfoButton"));
    ASSERT_TRUE(play().Tap("LibraryInfoButton"));
    play().RunSeconds(0.2f);
    ASSERT_EQ(dialog->eCONFIRM, ECONFIRM::ALERT_CLOSE);
    // The expected text goes through ConvT_WORD, so the check holds in the language the game is
    // running in. The Japanese string is the lookup key and must match to the letter, line breaks
    // included. Using find allows other text around it.
    EXPECT_NE(
        dialog->UiCONFIRM_TEXT->text.find(gm->ConvT_WORD(
            "すべてのエネミーはストーリーしんこうによって\nさいせんがかのうとなり\nふたたびドロップアイテムをかくとくす"
            "るチャンスがあります")),
        std::string::npos);
    ASSERT_TRUE(play().Tap("UiCLOSE"));
    play().RunSeconds(0.2f);
    EXPECT_EQ(record->LV, 3) << "back on the library tab";
    EXPECT_TRUE(play().IsActive("LICon(Clone)"));
}

TEST_F(OptionsAndReference, TheNaviButtonOpensTheLastTabAndEachTabShowsTheShippedContent) {
    EnterTown();
    for (ELANG lang : {ELANG::JAPANESE, ELANG::ENGLISH}) {
        gm->LANG = lang;
        // Needed on both passes: the first one ends on the dictionary, which leaves LV at 4, and
        // the second would otherwise open there instead of on the library.
        record->LV = 3;  // the library, as a record saved after using it
        ASSERT_TRUE(play().Tap("UiMISSION_BUTTON"));
        play().RunSeconds(0.2f);
        Ref<TutorialManager> window = mm->UiTUTORIAL->GetComponent<TutorialManager>();
        EXPECT_EQ(window->UiTITLE->text, "LIBRARY");
        EXPECT_TRUE(play().IsActive("LICon(Clone)"));
        Shot("library");
        ASSERT_TRUE(play().Tap("LICon(Clone)"));
        play().RunSeconds(0.2f);
        ASSERT_TRUE(play().IsActive("UiLIBRARYPANEL"));
        EXPECT_FALSE(dialog->UiLIBRARYNAME->text.empty());
        Shot("library-page");
        ASSERT_TRUE(play().Tap("UiCLOSE"));
        play().RunSeconds(0.2f);
        EXPECT_TRUE(play().IsActive("UiMISSION_WINDOW")) << "the page closed back to its tab";

        // One row of the table below: the button that opens the tab, a list row to tap, the LV
        // expected afterwards and the screenshot's name. The library is handled above because its
        // page opens UiLIBRARYPANEL, while these are checked through UiCONFIRM.
        struct Tab {
            const char* button;
            const char* row;
            int lv;
            const char* shot;
        };
        // The order matters: the dictionary comes last, so the window must show DICTIONARY when it
        // is reopened after the loop.
        for (const Tab& tab : {Tab{"UiREFERENCE_BUTTON", "TRCon(Clone)", 1, "reference"},
                               Tab{"UiMISSION_BUTON", "MICon(Clone)", 2, "missions"},
                               Tab{"UiDICTIONARY_BUTON", "DICon(Clone)", 4, "dictionary"}}) {
            ASSERT_TRUE(play().Tap(tab.button)) << tab.button;
            play().RunSeconds(0.2f);
            EXPECT_EQ(record->LV, tab.lv);
            EXPECT_TRUE(play().IsActive(tab.row)) << tab.shot;
            EXPECT_FALSE(play().IsActive("textNODATA")) << tab.shot;
            Shot(tab.shot);
            ASSERT_TRUE(play().Tap(tab.row));
            play().RunSeconds(0.2f);
            ASSERT_TRUE(play().IsActive("UiCONFIRM")) << tab.shot;
            Shot(std::string(tab.shot) + "-page");
            ASSERT_TRUE(play().Tap("UiCLOSE"));
            play().RunSeconds(0.2f);
            EXPECT_EQ(record->LV, tab.lv) << "its page closed back to the same tab";
        }
        // NaviClose shuts the whole window, whereas UiCLOSE shut a page and returned to its tab.
        // Closing it again at the end of the pass lets the next language start from the town.
        ASSERT_TRUE(play().Tap("NaviClose"));
        play().RunSeconds(0.2f);
        EXPECT_FALSE(play().IsActive("UiMISSION_WINDOW"));
        ASSERT_TRUE(play().Tap("UiMISSION_BUTTON"));
        play().RunSeconds(0.2f);
        EXPECT_EQ(window->UiTITLE->text, "DICTIONARY") << "the tab last used";
        ASSERT_TRUE(play().Tap("NaviClose"));
        play().RunSeconds(0.2f);
    }
}

}  // namespace

namespace {

TEST_F(OptionsAndReference, TheSlotScreensLanguagePanelSwitchesTheLanguageAndStoresItOnClose) {
    Boot();
    ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
    gm = LongLived::Shell();
    dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>();
    ASSERT_TRUE(play().Tap("UiStartButton"));
    // The starting language is read, not assumed, and the expectations follow from it. From
    // ENGLISH the test taps Radio_日本語, then expects the label "JA" and the stored text "Japanese
    // (ja)".
    const ELANG before = gm->LANG;
    ASSERT_TRUE(play().Tap("UiLANGUAGE_BUTTON"));
    ASSERT_TRUE(play().IsActive("UiLANGUAGE"));
    Shot("language");

    const char* other = before == ELANG::ENGLISH ? "Radio_日本語" : "Radio_English";
    ASSERT_TRUE(play().Tap(other));
    EXPECT_NE(gm->LANG, before);
    EXPECT_EQ(dialog->UiLANGUAGE_TEXT->text, before == ELANG::ENGLISH ? "JA" : "EN");
    Shot("language-switched");
    ASSERT_TRUE(play().Tap("UiCLOSE"));
    std::string stored;
    // Reads the setting back from the save store under its own key and file, so it checks what was
    // written on closing and not just the language held in memory.
    ASSERT_TRUE(game().saveStore()->Load(GameManager::kLanguageKey, stored, GameManager::kLanguageFile));
    EXPECT_EQ(stored, before == ELANG::ENGLISH ? "Japanese (ja)" : "English (en)");
    EXPECT_FALSE(play().IsActive("UiSAVESLOT")) << "closing the panel closed the slot screen";
}

}  // namespace

namespace {

TEST_F(OptionsAndReference, InABattleTheOptionsLockTheBattleModeAndTheEffectsSwitchReachesTheDirector) {
    EnterTown();
    ASSERT_TRUE(RunTownEvent(play(), 4));  // the town's enemy
    play().RunSeconds(3);
    Ref<BattleManager> director = LongLived::Director();
    ASSERT_TRUE(director);
    ASSERT_EQ(mm->STATE, MENU::ESTATE::BATTLE);

    ASSERT_TRUE(play().Tap("BOPTION"));
    ASSERT_TRUE(play().IsActive("UiOPTIONUI"));
    // The lock is tested on the CanvasGroup around the mode buttons, which in Unity's manner
    // governs its children together. Outside a battle the options test can tap RAPID in this same
    // group.
    Ref<CanvasGroup> mode = dialog->UiOPT_BATTLEMODE->GetComponent<CanvasGroup>();
    EXPECT_FALSE(mode->interactable);
    EXPECT_FLOAT_EQ(mode->alpha, 0.6f);
    Shot("options-battle");
    // Two taps cover both directions, read from the director's own flag and not from the record.
    // The expected order, off and then on, relies on the effects being on when the battle starts.
    ASSERT_TRUE(play().Tap("UiOPT_FX"));
    EXPECT_FALSE(director->OP_FXFLG) << "the running battle drops its effects at once";
    ASSERT_TRUE(play().Tap("UiOPT_FX"));
    EXPECT_TRUE(director->OP_FXFLG);
    ASSERT_TRUE(play().Tap("UiCLOSE"));
    // A single close is enough here, since no alert was raised over the options.
    EXPECT_FALSE(play().IsActive("UiCONFIRM"));
}

}  // namespace
