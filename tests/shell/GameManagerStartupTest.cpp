// The shell's title and main transitions on the real game scene: entering play from a loaded record, the
// slot-screen openers, the return to the title and the review prompt.
#include <string>
#include <vector>

#include "battle/CharaManager.h"
#include "dialogs/SaveSlotManager.h"
#include "engine/device/DesktopDevice.h"
#include "engine/render/Light.h"
#include "engine/render/OldTVFilter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "menu/MainManager.h"
#include "shell/BackManager.h"
#include "shell/FlickeringLight.h"
#include "shell/GameManager.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace {

// Drives the booted game scene and checks what GameManager leaves behind after each transition. A
// body boots until the start button shows, then either starts the WaitMain coroutine on an edited
// record or calls an opener or GoToTitle directly. Flags, canvas order and log lines are read at
// once, while fades are checked by running frames up to and past the expected moment. BootToTitle
// has to come first, since it fills gm and record, which the later steps use. For the review, a
// phone device notes the calls it gets.
class Startup : public Scenario {
protected:
    // Boots and plays until the start button shows.
    void BootToTitle() {
        // gm and record belong to the scene just booted; a body that rebuilds the fixture has to
        // call this again before using them.
        Boot();
        ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
        gm = GameObject::Find(GameManager::kObjectName)->GetComponent<GameManager>();
        record = gm->Record();
    }
    // The start button opens the slot screen, which leaves the template in the live record; then what the
    // slot screen does with a chosen record (`choose` edits it): WaitMain.
    template <class Choose>
    void EnterPlay(Choose choose) {
        // The order matters: the tap puts the template into the record, so an edit made before it
        // would be lost. WaitMain starts last and thereby works on the edited record.
        ASSERT_TRUE(play().Tap("UiStartButton"));
        choose();
        gm->StartCoroutine(gm->WaitMain());
    }
    void EnterPlay() {
        EnterPlay([] {});
    }
    int SortingOf(const Ref<GameObject>& canvas) { return canvas->GetComponent<Canvas>()->sortingOrder; }
    Ref<CanvasGroup> GroupOf(const Ref<GameObject>& canvas) { return canvas->GetComponent<CanvasGroup>(); }

    Ref<GameManager> gm;
    SoulData* record = nullptr;
};

TEST_F(Startup, EnteringPlayFadesTheTitleOutAndHandsOverToTheMainMenu) {
    struct Case {
        const char* what;
        bool itemInit, inDungeon;
        const char* fade;      // the menu's fade call
        bool titleMusicPlays;  // at the end of the title fade
        float titleGoneAfter;  // seconds: the 0.2 s of a new game plus ten one-frame steps
    } cases[] = {
        {"new game", false, false, "ForceFade(0.200000, 1.500000)", true, 0.2f + 11.0f / 60},
        {"loaded game in town", true, false, "ForceFade(0.200000, 0.500000)", false, 11.0f / 60},
        {"loaded game in a dungeon", true, true, "ForceFade(0.200000, 1.500000)", false, 11.0f / 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        BootToTitle();
        EnterPlay([&] {
            record->ITEM_INIT = c.itemInit;
            record->DUNGEON_FLG = c.inDungeon;
            record->OP_CRT = true;
            gm->RECOVERY_MODE = true;
            // Emptied after the tap and before WaitMain, so a fade call found later was written
            // during the entry into play.
            Debug::ClearCaptured();
        });

        // No frame has run since StartCoroutine, so the checks up to the next RunSeconds cover
        // what the coroutine does before it first waits.
        EXPECT_FALSE(gm->RECOVERY_MODE);
        EXPECT_FALSE(gm->UiTOUCHTEXT->activeSelf());
        EXPECT_FALSE(GroupOf(gm->TitleCanvas)->interactable);
        EXPECT_TRUE(play().LogContains(std::string("MainManager.") + c.fade));
        EXPECT_TRUE(gm->MAIN_FLG);
        EXPECT_FALSE(gm->TITLE_FLG);

        // The two runs enclose the end of the fade: the title of a loaded game is still there
        // after 9 frames and gone by frame 11. A new game adds 0.2 s, or 12 frames, which makes it
        // 21 and 23.
        play().RunSeconds(c.titleGoneAfter - 2.0f / 60);
        EXPECT_TRUE(gm->TitleCanvas->activeSelf()) << "the title is still fading";
        play().RunSeconds(2.0f / 60);
        EXPECT_FALSE(gm->TitleCanvas->activeSelf());
        EXPECT_TRUE(play().LogContains("MainManager.StartMain"));
        EXPECT_EQ(gm->audioSource->clip == gm->TitleBGM, c.titleMusicPlays);
        EXPECT_TRUE(gm->audioSource->isPlaying())
            << "the title music goes on into a new game; a loaded one has its own";
        // The main canvas ends above the title, 0 against -5. The title's alpha is back at 1
        // although its object is inactive by now.
        EXPECT_EQ(SortingOf(gm->MainCanvas), 0);
        EXPECT_EQ(SortingOf(gm->TitleCanvas), -5);
        EXPECT_TRUE(GroupOf(gm->MainCanvas)->interactable);
        EXPECT_EQ(GroupOf(gm->TitleCanvas)->alpha, 1);
        EXPECT_FALSE(gm->UiSAVESLOT->activeSelf());
        EXPECT_FALSE(gm->UiTitle->activeSelf());
        EXPECT_FALSE(gm->Light->GetComponent<::Light>()->enabled());
        EXPECT_FALSE(gm->Light->GetComponent<FlickeringLight>()->enabled());
        EXPECT_TRUE(gm->MAINCAMERA->GetComponent<OldTVFilter>()->enabled()) << "the record's options apply";
        // Each row needs an untouched title scene, so the fixture is rebuilt by hand. The SetUp
        // after the last row leaves a live fixture for the TearDown that GoogleTest calls itself.
        TearDown();
        SetUp();
    }
}

TEST_F(Startup, SlotScreenOpenersSetTheModeAndTheLanguageButton) {
    struct Case {
        const char* what;
        void (*open)(GameManager&);
        bool SLFLG;
        int languageButton;  // 1 shown, 0 hidden, -1 left as it was
        const char* header;
        bool soulSave, ending;
    } cases[] = {
        {"from the title", [](GameManager& g) { g.OpenSAVESLOTMAIN(); }, false, 1, "SELECT DATA", false, false},
        {"save in town", [](GameManager& g) { g.OpenSAVESLOT(true, false); }, true, 0, "SAVE DATA", false, false},
        {"after the ending", [](GameManager& g) { g.OpenSAVESLOT(true, true); }, true, 0, "SAVE DATA", false, true},
        {"soul save", [](GameManager& g) { g.OpenSOULSAVESLOT(true); }, true, -1, "SOUL SAVE", true, false},
    };
    BootToTitle();
    Ref<SaveSlotManager> slots = gm->UiSAVESLOT->GetComponent<SaveSlotManager>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both starting states of the button are tried, since one alone couldn't tell "left as it
        // was" from "set". For the soul save row the expected value is `before` itself.
        for (bool before : {false, true}) {
            gm->UiSAVESLOT->SetActive(false);
            // Starts at the opposite of the expected value, so an opener that doesn't write the
            // flag fails. ENDING_FLG isn't preset, but the soul save row follows the ending row
            // and so needs it cleared in between.
            slots->SLFLG = !c.SLFLG;
            slots->UiLANGUAGE_BUTTON->SetActive(before);
            Debug::ClearCaptured();
            c.open(*gm);
            EXPECT_TRUE(gm->UiSAVESLOT->activeSelf());
            EXPECT_EQ(slots->SLFLG, c.SLFLG);
            EXPECT_EQ(slots->UiLANGUAGE_BUTTON->activeSelf(), c.languageButton < 0 ? before : c.languageButton == 1);
            EXPECT_EQ(slots->UiSAVE_TEXT->text, c.header);
            EXPECT_EQ(slots->SOULSAVEFLG, c.soulSave);
            EXPECT_EQ(slots->ENDING_FLG, c.ending);
            EXPECT_EQ(slots->UiEndingMessage->activeSelf(), c.ending);
        }
    }
}

TEST_F(Startup, ReturnToTheTitleRestoresTheTemplateAndReplaysTheIntro) {
    BootToTitle();
    const int templateYen = record->YEN;
    EnterPlay();
    play().RunSeconds(1);
    ASSERT_FALSE(gm->TitleCanvas->activeSelf());

    // Leaves traces of play where the return has to reset them: money in the record, wave counters
    // in the hub and two entries on the back stack. With the values still at their defaults the
    // checks below would pass without a reset.
    record->YEN = templateYen + 5000;
    Ref<CharaManager> hub = GameObject::Find("CharaManager")->GetComponent<CharaManager>();
    hub->Wave = 2;
    hub->WaveALL = 3;
    Ref<BackManager> stack = gm->BackManager->GetComponent<BackManager>();
    stack->SetClose(ECLOSE::EQUIP);
    stack->SetClose(ECLOSE::CONFIRM_OK);

    gm->GoToTitle(false);
    // Read through the pointer taken at boot, so the template has to be filled into the existing
    // object.
    EXPECT_EQ(record->YEN, templateYen) << "the record is the template again";
    EXPECT_TRUE(gm->TITLE_FLG);
    EXPECT_TRUE(gm->audioSource->isPlaying());
    EXPECT_EQ(gm->audioSource->clip, gm->TitleBGM);
    EXPECT_TRUE(stack->eCLOSEs.empty());
    EXPECT_EQ(hub->Wave, 0);
    EXPECT_EQ(hub->WaveALL, 0);
    EXPECT_TRUE(hub->charaDatas.empty());
    EXPECT_TRUE(gm->TitleCanvas->activeSelf());
    EXPECT_TRUE(gm->UiTitle->activeSelf());
    EXPECT_EQ(SortingOf(gm->TitleCanvas), 30);
    EXPECT_EQ(SortingOf(gm->MainCanvas), -5);
    EXPECT_FALSE(GroupOf(gm->MainCanvas)->interactable);
    EXPECT_TRUE(gm->Light->GetComponent<FlickeringLight>()->enabled());
    EXPECT_EQ(gm->Light->GetComponent<::Light>()->intensity, 100) << "the fade-in's first step came before";

    // The fade-in: twenty one-frame steps, then the tap hint and input come back.
    play().RunSeconds(19.0f / 60);
    // Hidden after 19 frames and visible by frame 21, a window of two frames around the end of the
    // fade.
    EXPECT_FALSE(gm->UiTOUCHTEXT->activeSelf());
    play().RunSeconds(2.0f / 60);
    EXPECT_TRUE(gm->UiTOUCHTEXT->activeSelf());
    EXPECT_TRUE(GroupOf(gm->TitleCanvas)->interactable);
    EXPECT_EQ(GroupOf(gm->TitleCanvas)->alpha, 1);

    // The start button waits for the new intro.
    EXPECT_FALSE(gm->UiStartButton->activeSelf());
    EXPECT_TRUE(play().RunUntilActive("UiStartButton", 1.5f));

    play().Back();
    EXPECT_TRUE(play().QuitRequested()) << "the stack was emptied, so the back key quits";
}

// A phone whose store review can fail at either step.
class PhoneDevice : public DesktopDevice {
public:
    PlatformKind kind = PlatformKind::Android;
    bool requestOk = true, launchOk = true;
    // The steps in the order they were asked for. A step is noted before its result is returned,
    // so a refused request is in the list too.
    std::vector<std::string> calls;
    PlatformKind platform() const override { return kind; }
    ReviewResult RequestReviewFlow() override {
        calls.push_back("request");
        return {requestOk, requestOk ? "" : "no store"};
    }
    ReviewResult LaunchReviewFlow() override {
        calls.push_back("launch");
        return {launchOk, launchOk ? "" : "cancelled"};
    }
};

TEST_F(Startup, ReviewIsAskedOnlyAfterTheEndingAndByPlatform) {
    BootToTitle();
    // The call without the ending has to come first: the captured log isn't emptied between the
    // two, and the second call writes the line that the first must not.
    gm->GoToTitle(false);
    EXPECT_FALSE(play().LogContains("Review Call")) << "no review without the ending";
    gm->GoToTitle(true);
    EXPECT_TRUE(play().LogContains("Review Call")) << "a desktop only writes the log line";

    struct Case {
        PlatformKind kind;
        bool requestOk;
        std::vector<std::string> calls;
    } cases[] = {
        {PlatformKind::Android, true, {"request", "launch"}},
        {PlatformKind::Android, false, {"request"}},
        {PlatformKind::IPhone, true, {}},
    };
    for (const Case& c : cases) {
        PhoneDevice phone;
        phone.kind = c.kind;
        phone.requestOk = c.requestOk;
        // Device is given the address of a local, so the game's own device has to be put back
        // before phone goes out of scope at the end of the row.
        Device::Install(&phone);
        // The desktop call above left its line in the log; without this the last check of the row
        // would fail.
        Debug::ClearCaptured();
        gm->GoToTitle(true);
        // Gives the review time to go through its steps. With requestOk false the expected list
        // ends at "request", and an iPhone expects neither call.
        play().RunFrames(2);
        Device::Install(&game().device());
        EXPECT_EQ(phone.calls, c.calls);
        EXPECT_FALSE(play().LogContains("Review Call"));
    }
}

}  // namespace
