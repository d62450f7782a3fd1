/*
 * Gives the dialog tests a fresh scene for each test and loads the shipped data only once per run.
 * SetUp installs the process-wide hooks first, then builds the objects and links them to each
 * other, and leaves the dialog inactive; TearDown takes the hooks out again and deletes the save
 * folder. Tests open a dialog through Ask() and read the result from the shared references.
 */
#pragma once
// The dialog on a small scene: "ItemManager" with the shipped new-game record, "GameManager" built by its
// template (word tables, sounds, a temporary save folder), the back-key stack, the main menu's mission button
// and the dialog built by its factory, opened as a caller would.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "dialogs/ConfirmManager.h"
#include "engine/audio/Audio.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/io/SaveFile.h"
#include "engine/scene/Engine.h"
#include "engine/scene/RefEmptyError.h"
#include "items/records/ItemObjectsAssets.h"
#include "menu/MainManager.h"
#include "shell/BackManager.h"
#include "shell/GameManager.h"
#include "shell/GameTemplates.h"
#include "shell/SoulData.h"
#include "shell/records/SoulDataAssets.h"

class DialogScene : public ::testing::Test {
protected:
    struct Shipped {
        ITEM::ItemObjects items;
        RecordAssets records;
        bool ok = false;
    };
    // Loaded on first use and then shared by all tests in the process, so a test must not change
    // it. ok stays false when either load reports errors.
    static Shipped& Data() {
        static Shipped data = [] {
            Shipped d;
            auto errors = ITEM::LoadItemObjects(SV_SOURCE_DIR "/assets", d.items);
            // The records are loaded against the items, so this step is skipped when the items
            // failed.
            if (errors.empty()) errors = LoadRecordAssets(SV_SOURCE_DIR "/assets", d.items, d.records);
            d.ok = errors.empty();
            return d;
        }();
        return data;
    }

    void SetUp() override {
        Debug::SetEcho(false);
        Debug::ClearCaptured();
        // Turns a fault in a handler into a test failure, which would otherwise not show in the
        // checked values.
        SetHandlerFaultHook([](const std::string& m) { ADD_FAILURE() << "handler abandoned: " << m; });
        RegisterGameTemplates();
        ASSERT_TRUE(Data().ok);
        scope = std::make_unique<ITEM::ItemCatalogueScope>(Data().items);
        Audio::Install(&sound);
        saveDir = std::filesystem::temp_directory_path() /
                  ("sv_dialogs_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an aborted run may have left under the same test name.
        std::filesystem::remove_all(saveDir);
        std::filesystem::create_directories(saveDir);
        store = std::make_shared<SaveFile>(saveDir.string());

        record = GameObject::Create("ItemManager")->AddComponent<SoulData>();
        record->record() = Data().records.newGame;
        gm = MakeGameManager(store)->GetComponent<GameManager>();
        gm->ItemManager = record->gameObject();
        back = MakeBackManager()->GetComponent<BackManager>();
        gm->BackManager = back->gameObject();
        menu = GameObject::Create("MainManager")->AddComponent<MainManager>();
        menu->UiMISSION_BUTTON = GameObject::Create("UiMISSION_BUTTON");
        menu->UiMISSION_WINDOW = GameObject::Create("UiMISSION_WINDOW");
        back->GameManager = gm;
        back->Main = menu;
        Ref<GameObject> dialogObject = MakeConfirmManager();
        dialog = dialogObject->GetComponent<ConfirmManager>();
        back->Confirm = dialog;
        gm->UiCONFIRM = dialogObject;
        // Ask() activates the dialog before opening it, so it has to start inactive, as in the
        // game.
        dialogObject->SetActive(false);
    }
    void TearDown() override {
        Audio::Install(nullptr);
        SetHandlerFaultHook(nullptr);
        Debug::SetEcho(true);
        std::filesystem::remove_all(saveDir);
    }

    // What a caller does: activate the dialog, then open a kind.
    void Ask(ECONFIRM e, const ConfirmManager::Context& c = ConfirmManager::Context{}) {
        gm->UiCONFIRM->SetActive(true);
        dialog->Open(e, c);
    }
    bool Shown(const Ref<GameObject>& go) const { return go && go->activeSelf(); }

    // Members are destroyed in reverse order, so the references below go first, then the catalogue
    // scope, the engine and at last the sound backend.
    NullAudioBackend sound;
    Engine engine;
    std::unique_ptr<ITEM::ItemCatalogueScope> scope;
    std::filesystem::path saveDir;
    std::shared_ptr<SaveFile> store;
    Ref<SoulData> record;
    Ref<GameManager> gm;
    Ref<BackManager> back;
    Ref<MainManager> menu;
    Ref<ConfirmManager> dialog;
};
