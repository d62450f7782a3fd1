/*
 * Drives the back key and the stack of open screens on a few hand-built objects, without the full
 * game. Tests push entries with SetClose and press the key, or set the stack themselves and call
 * TouchClose. A press travels through Input and is handled in the next engine step, while a quit
 * is read from the desktop device installed for the test. Outcomes are judged by the stack, the
 * screens' flags and the captured log, where the exact wording counts.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/device/DesktopDevice.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "menu/ButtonManager.h"
#include "menu/MainManager.h"
#include "shell/BackManager.h"
#include "shell/GameManager.h"
#include "tests/engine/core_fixture.h"

namespace {

using E = ECLOSE;

class BackKeyTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Input is shared by the whole process, so it is reset before and after each test to keep
        // a press from leaking into the next.
        Input::Reset();
        Device::Install(&device);
        gm = GameObject::Create("GameManager")->AddComponent<GameManager>();
        gm->SEAUDIO = gm->gameObject()->AddComponent<AudioSource>();  // the closing screens' sounds
        // The manager's links are set by hand. Screens that Main would hold stay empty unless a
        // test creates them.
        back = MakeBackManager()->GetComponent<BackManager>();
        back->GameManager = gm;
        back->Main = GameObject::Create("MainManager")->AddComponent<MainManager>();
        back->Button = GameObject::Create("ButtonManager")->AddComponent<ButtonManager>();
    }
    void TearDown() override {
        // The installed device is a member of this fixture, so the global pointer must be cleared
        // before the fixture is destroyed.
        Device::Install(nullptr);
        Input::Reset();
        EngineTest::TearDown();
    }
    void PressBack() {
        Input::PressBack();
        engine.Step();
    }
    // Compares the whole message, so a line with extra text around the expected words does not
    // count.
    static bool Logged(const std::string& line) {
        for (const auto& e : Debug::Captured())
            if (e.message == line) return true;
        return false;
    }

    EventSystem events{&engine};
    DesktopDevice device;
    Ref<GameManager> gm;
    Ref<BackManager> back;
};

TEST_F(BackKeyTest, BackKeyOnTheTitleWithNothingOpenQuits) {
    gm->TITLE_FLG = true;
    // A step without a press comes first, to show that the quit comes from the key and not from
    // being on the title.
    engine.Step();
    EXPECT_FALSE(device.quitRequested());
    PressBack();
    EXPECT_TRUE(device.quitRequested());
}

// The stack is empty as in the test above; only TITLE_FLG differs, and it alone decides whether
// the key quits.
TEST_F(BackKeyTest, BackKeyInPlayWithNothingOpenDoesNothing) {
    gm->TITLE_FLG = false;
    PressBack();
    EXPECT_FALSE(device.quitRequested());
}

TEST_F(BackKeyTest, AnOpenScreenIsClosedInsteadOfQuitting) {
    gm->TITLE_FLG = true;
    back->Main->ItemStroage = GameObject::Create("ItemStorage");
    back->Button->Storyflg = false;
    back->Button->StorageFlg = true;
    // The last one pushed is closed first, so STORAGE is the entry that the key acts on.
    back->SetClose(E::SAVEDATA);
    back->SetClose(E::STORAGE);

    PressBack();

    EXPECT_FALSE(device.quitRequested());
    EXPECT_TRUE(back->Button->Storyflg);
    EXPECT_FALSE(back->Button->StorageFlg);
    // The log names the stack from the top down: SAVEDATA then STORAGE pushed gives
    // STORAGE/SAVEDATA.
    EXPECT_TRUE(Logged("BackManager:次に閉じる画面/STORAGE/SAVEDATA"));
    // The storage pops its own entry as it closes; the key press itself pops nothing.
    EXPECT_EQ(back->eCLOSEs, (std::vector<E>{E::SAVEDATA}));
    EXPECT_FALSE(back->Main->ItemStroage);
}

// An entry that cannot be closed still counts as an open screen: it stays on the stack, the flags
// keep their values and the title does not quit.
TEST_F(BackKeyTest, EntriesWhoseScreenIsMissingOrInertDoNothing) {
    gm->TITLE_FLG = true;
    for (E e : {E::EQUIP_STATUS, E::STORAGE, E::STORAGE_BATTLE}) {
        SCOPED_TRACE(EnumName(e));
        back->Button->Storyflg = false;
        back->Button->StorageFlg = true;
        // The entry from the round before is still there, so the stack is emptied to test each
        // kind alone.
        back->SetClear();
        back->SetClose(e);
        PressBack();
        EXPECT_FALSE(device.quitRequested());
        EXPECT_FALSE(back->Button->Storyflg);
        EXPECT_TRUE(back->Button->StorageFlg);
        EXPECT_EQ(back->eCLOSEs, std::vector<E>{e});
    }
}

TEST_F(BackKeyTest, HundredEntriesAreDroppedBeforeTheNextPush) {
    // Equal entries are not merged, so 100 pushes of one kind fill the stack to 100 without an
    // error.
    for (int i = 0; i < 100; ++i) back->SetClose(E::NAVI);
    EXPECT_EQ(back->eCLOSEs.size(), 100u);
    EXPECT_FALSE(Debug::CapturedContains("BackManager:スタック１００以上エラー"));

    // The 101st push finds 100 entries, logs the error, drops them all and then adds its own,
    // leaving just EQUIP.
    back->SetClose(E::EQUIP);
    EXPECT_TRUE(Logged("BackManager:スタック１００以上エラー"));
    EXPECT_EQ(back->eCLOSEs, std::vector<E>{E::EQUIP});
    EXPECT_TRUE(Logged("BackManager:画面追加:EQUIP"));
}

TEST_F(BackKeyTest, ClosingPopsOnlyTheScreenOnTop) {
    struct Case {
        const char* what;
        std::vector<E> before;
        E closed;
        std::vector<E> after;
        const char* line;  // logged, or null for none
    };
    // Cancel dialogs close together: SAVEDATA, CANCEL, CANCEL becomes SAVEDATA after one call. Two
    // CONFIRM_CLOSE entries lose only the top one. A screen below the top is left in place and
    // logged as an error.
    const Case cases[] = {
        {"empty stack", {}, E::SAVEDATA, {}, nullptr},
        {"top matches", {E::SAVEDATA, E::CONFIRM_OK}, E::CONFIRM_OK, {E::SAVEDATA}, "BackManager:画面削除:CONFIRM_OK"},
        {"not on top",
         {E::SAVEDATA, E::CONFIRM_OK},
         E::SAVEDATA,
         {E::SAVEDATA, E::CONFIRM_OK},
         "BackManager:画面削除エラー:SAVEDATA"},
        {"cancel over cancel",
         {E::SAVEDATA, E::CONFIRM_CANCEL, E::CONFIRM_CANCEL},
         E::CONFIRM_CANCEL,
         {E::SAVEDATA},
         "BackManager:追加画面削除:CONFIRM_CANCEL"},
        {"cancel over another kind",
         {E::CONFIRM_CLOSE, E::CONFIRM_CANCEL},
         E::CONFIRM_CANCEL,
         {E::CONFIRM_CLOSE},
         "BackManager:画面削除:CONFIRM_CANCEL"},
        {"close over close",
         {E::CONFIRM_CLOSE, E::CONFIRM_CLOSE},
         E::CONFIRM_CLOSE,
         {E::CONFIRM_CLOSE},
         "BackManager:画面削除:CONFIRM_CLOSE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Debug::ClearCaptured();
        // The stack is written directly, so no push lines enter the log and the empty case can
        // demand that nothing was logged.
        back->eCLOSEs = c.before;
        back->TouchClose(c.closed);
        EXPECT_EQ(back->eCLOSEs, c.after);
        if (c.line) {
            EXPECT_TRUE(Logged(c.line));
        } else {
            EXPECT_TRUE(Debug::Captured().empty());
        }
    }
}

}  // namespace
