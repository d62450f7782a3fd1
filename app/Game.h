#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/GameData.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/device/DesktopDevice.h"
#include "engine/scene/Engine.h"

class EventSystem;
class MixerAudioBackend;
class SaveFile;
class SdlRenderBackend;
namespace ITEM {
class ItemCatalogueScope;
}

// One run of the game: the engine, its scenes, and where frames and sound go (a window, or nowhere).
class Game {
public:
    explicit Game(AppOptions options);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Checks the shipped data and loads the first scene. False, with the reason, when the data is broken.
    bool Boot(std::string& error);
    // One frame: the window's input, the engine's frame (1/60 s headless), drawing.
    void Frame();
    // Frames until the window closes or the game quits.
    void RunWindow();

    bool quitRequested() const;
    bool windowed() const { return window_ != nullptr; }
    // Seconds the window's frames waited for their turn to show, in all (0 headless).
    double frameWaitSeconds() const;
    const AppOptions& options() const { return options_; }
    Engine& engine() { return engine_; }
    EventSystem& events() { return *events_; }
    DesktopDevice& device() { return device_; }
    NullAudioBackend& soundRecord() { return soundRecord_; }
    const GameData& data() const { return data_; }
    // The save folder's store, shared with the shell; empty until Boot.
    const std::shared_ptr<SaveFile>& saveStore() const { return store_; }

    static constexpr const char* kTitleScene = "Title";

private:
    void ShowLoader();
    void StartSound();
    bool ReadDataBehindLoader(const std::filesystem::path& assets, std::string& error);
    static constexpr float kLoaderFramesMargin = 0.1f;  // seconds of the loader's wait never run while reading

    // The engine comes after the sound and the device, so its objects go before them.
    AppOptions options_;
    GameData data_;
    DesktopDevice device_;
    NullAudioBackend soundRecord_;
    std::unique_ptr<MixerAudioBackend> mixer_;
    Engine engine_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<SdlRenderBackend> window_;
    std::shared_ptr<SaveFile> store_;
    // Item ids read from slot files resolve against the shipped catalogue for the whole run.
    std::unique_ptr<ITEM::ItemCatalogueScope> catalogueScope_;
    uint64_t lastTicks_ = 0;
};
