#pragma once
// A play-through saved in slot 1 and loaded again by taps, as a player comes back to it: a new game is started
// from the title (NEW, difficulty, notice), the record is moved on to the point a scenario needs and saved, and a
// fresh boot loads the slot through the slot screen. A test may choose the language first through the slot screen's
// language panel (`languageRadio`, the radio's label), which the device keeps for the second boot.
//
//   class Rest : public LoadedSlot {};
//   TEST_F(Rest, ...) {
//       ASSERT_NO_FATAL_FAILURE(BootIntoSlot([](SoulData& r) { r.CLEAREVENTs.push_back(CUT::ECUTID::IZUNA); }));
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>

#include "dialogs/ConfirmManager.h"
#include "engine/io/SaveFile.h"
#include "menu/MainManager.h"
#include "shell/GameManager.h"
#include "shell/LongLivedObjects.h"
#include "shell/SoulData.h"
#include "tests/scenarios/ScenarioFixture.h"
#include "world/CityManager.h"

class LoadedSlot : public Scenario {
protected:
    void BootIntoSlot(const std::function<void(SoulData&)>& played) {
        ASSERT_NO_FATAL_FAILURE(BootToTitle());
        if (!languageRadio.empty()) {
            ASSERT_NO_FATAL_FAILURE(ChooseLanguage());
        }
        ASSERT_NO_FATAL_FAILURE(NewGameInSlot(1));
        play().RunSeconds(1.0f);
        SoulData* record = gm->Record();
        ASSERT_TRUE(record);
        played(*record);
        ASSERT_TRUE(gm->Save(1));
        ASSERT_NO_FATAL_FAILURE(BootAgainIntoSlot(1));
    }

    // The game ended and started afresh with only this slot's file kept, and the slot loaded from the title.
    void BootAgainIntoSlot(int slot) {
        const std::filesystem::path file = saveDir() / (GameManager::SlotKey(slot) + SaveFile::kExtension);
        const std::filesystem::path language =
            saveDir() / (std::string(GameManager::kLanguageFile) + SaveFile::kExtension);
        std::string saved, chosen;
        {
            std::ifstream in(file);
            saved.assign(std::istreambuf_iterator<char>(in), {});
            ASSERT_FALSE(saved.empty()) << "slot " << slot << " holds nothing";
            std::ifstream lang(language);
            chosen.assign(std::istreambuf_iterator<char>(lang), {});
        }
        ShutDown();
        std::filesystem::create_directories(saveDir());
        std::ofstream(file) << saved;
        if (!chosen.empty()) std::ofstream(language) << chosen;
        ASSERT_NO_FATAL_FAILURE(BootToTitle());
        ASSERT_NO_FATAL_FAILURE(OpenSlot(slot));
        Answer(ECONFIRM::LOAD, "UiOK");
        ASSERT_TRUE(play().RunUntil([this] { return InTown(); }, 5)) << "the town never came";
        play().RunSeconds(1.2f);  // the menu's buttons come back after their second
    }

    bool InTown() const { return city && !city->BPrefab && mm && mm->STATE == MENU::ESTATE::STORY && !gm->TITLE_FLG; }

    // A dialog of this kind is up; its button is tapped.
    void Answer(ECONFIRM kind, const char* button) {
        ASSERT_TRUE(play().IsActive("UiCONFIRM")) << "no dialog for " << button;
        ASSERT_EQ(dialog->eCONFIRM, kind);
        ASSERT_TRUE(play().Tap(button)) << button;
        play().RunSeconds(0.3f);
    }

    Ref<GameManager> gm;
    Ref<MainManager> mm;
    Ref<CityManager> city;
    // The title's start, the slot screen's language panel, the radio of this label and the panel closed, which
    // stores the language and goes back to the title.
    void ChooseLanguage() {
        ASSERT_TRUE(play().Tap("UiStartButton"));
        play().RunSeconds(0.8f);
        ASSERT_TRUE(play().Tap("UiLANGUAGE_BUTTON"));
        play().RunSeconds(0.3f);
        ASSERT_TRUE(play().Tap("Radio_" + languageRadio)) << languageRadio;
        ASSERT_TRUE(play().Tap("UiCLOSE"));
        ASSERT_TRUE(play().RunUntilActive("UiStartButton", 5));
        play().RunSeconds(0.5f);
    }

    std::string languageRadio;
    Ref<ConfirmManager> dialog;

    void BootToTitle() {
        Boot();
        ASSERT_TRUE(play().RunUntilActive("UiStartButton", 5));
        gm = LongLived::Shell();
        mm = LongLived::Menu();
        city = LongLived::Town();
        dialog = gm->UiCONFIRM->GetComponent<ConfirmManager>();
    }

    // From the title: the slot screen, an empty slot, NEW, the difficulty and the notice; the opening begins.
    void NewGameInSlot(int slot) {
        ASSERT_NO_FATAL_FAILURE(OpenSlot(slot));
        Answer(ECONFIRM::NEW, "UiOK");
        Answer(ECONFIRM::GAMEMODE, "UiOK");
        Answer(ECONFIRM::NOAUTOSAVE, "UiCLOSE");
    }

private:
    void OpenSlot(int slot) {
        ASSERT_TRUE(play().Tap("UiStartButton"));
        play().RunSeconds(0.8f);
        ASSERT_TRUE(play().IsActive("UiSAVESLOT"));
        ASSERT_TRUE(play().Tap("SLOT" + std::to_string(slot)));
        play().RunSeconds(0.3f);
    }
};
