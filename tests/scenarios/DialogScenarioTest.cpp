// The dialog in the running game: a tutorial page opened as the game opens it, looked at, and closed with the
// back key.
#include <cstdlib>
#include <filesystem>

#include "dialogs/ConfirmManager.h"
#include "shell/BackManager.h"
#include "shell/GameManager.h"
#include "tests/scenarios/ScenarioFixture.h"

namespace {
// Boots the game, finds the GameManager by its object name, and drives the one confirm dialog
// through ConfirmManager::Open, in Japanese and then in English. Shell() looks its object up in
// the running scene, so each test boots and waits for the start button before calling it.
// Screenshots are written to the save folder first, and Keep copies them on from there.
Ref<GameManager> Shell() {
    Ref<GameObject> go = GameObject::Find(GameManager::kObjectName);
    return ComponentOf<GameManager>(go);
}

// Screenshots land in the test's save folder; SV_SCENARIO_SHOTS names a folder that keeps a copy to look at.
void Keep(const std::filesystem::path& png) {
    // With the variable unset, nothing is copied. The named folder must already exist, and
    // overwrite_existing lets a second run replace the pictures of the first; without it copy_file
    // throws on an existing target.
    if (const char* dir = std::getenv("SV_SCENARIO_SHOTS"))
        std::filesystem::copy_file(png, std::filesystem::path(dir) / png.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
}
}  // namespace

TEST_F(Scenario, TutorialPageOpensOverTheTitleAndTheBackKeyClosesIt) {
    Boot();
    ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
    Ref<GameManager> gm = Shell();
    Ref<BackManager> stack = gm->BackManager->GetComponent<BackManager>();

    // Each round has to end with the page closed, since the next one opens it again on the same
    // GameManager; the back key that ends the Japanese round clears the way for the English one.
    for (ELANG lang : {ELANG::JAPANESE, ELANG::ENGLISH}) {
        gm->LANG = lang;
        gm->UiCONFIRM->SetActive(true);
        ConfirmManager::Context c;
        c.msg = lang == ELANG::JAPANESE ? "-ソウルビット-" : "-SOUL BITS-";
        c.opening = true;
        gm->UiCONFIRM->GetComponent<ConfirmManager>()->Open(ECONFIRM::TR_SB_1, c);
        play().RunFrames(2);
        ASSERT_TRUE(play().IsActive("UiTutorial"));
        ASSERT_TRUE(play().IsActive("UiCLOSE"));

        const auto png = saveDir() / (std::string("tutorial-") + (lang == ELANG::JAPANESE ? "ja" : "en") + ".png");
        std::string why;
        ASSERT_TRUE(play().Screenshot(png.string(), why)) << why;
        EXPECT_GT(std::filesystem::file_size(png), 0u);
        Keep(png);

        play().Back();
        play().RunFrames(1);
        EXPECT_FALSE(play().IsActive("UiCONFIRM"));
        EXPECT_TRUE(stack->eCLOSEs.empty());
        EXPECT_FALSE(play().QuitRequested()) << "the back key closed the page, not the game";
    }
}

TEST_F(Scenario, LongQuestionsWrapInsideThePlate) {
    Boot();
    ASSERT_TRUE(play().RunUntilActive("UiStartButton", 3));
    Ref<GameManager> gm = Shell();
    for (ELANG lang : {ELANG::JAPANESE, ELANG::ENGLISH}) {
        gm->LANG = lang;
        gm->UiCONFIRM->SetActive(true);
        Ref<ConfirmManager> dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>();
        dialog->Open(ECONFIRM::TILTE);
        play().RunFrames(1);
        EXPECT_FALSE(dialog->UiCONFIRM_TEXT->isTruncated());
        const auto png = saveDir() / (std::string("question-") + (lang == ELANG::JAPANESE ? "ja" : "en") + ".png");
        std::string why;
        ASSERT_TRUE(play().Screenshot(png.string(), why)) << why;
        Keep(png);
        // The question is still open here: Open is called again on the same dialog with no close
        // in between, and the English round starts over the Japanese notice in the same way.
        dialog->Open(ECONFIRM::NOAUTOSAVE);
        play().RunFrames(1);
        EXPECT_FALSE(dialog->UiCONFIRM_TEXT->isTruncated());
        const auto notice = saveDir() / (std::string("notice-") + (lang == ELANG::JAPANESE ? "ja" : "en") + ".png");
        ASSERT_TRUE(play().Screenshot(notice.string(), why)) << why;
        Keep(notice);
    }
}
