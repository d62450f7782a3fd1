#include "app/Game.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <future>

#include "app/GameScenes.h"
#include "engine/audio/Audio.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "engine/io/SaveFile.h"
#include "engine/loc/LocalizationSettings.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SdlRenderBackend.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "items/records/ItemMonoRef.h"
#include "items/records/ItemObjects.h"
#include "shell/GameManager.h"
#include "shell/LanguageTable.h"
#include "shell/TitleManager.h"

Game::Game(AppOptions options)
    : options_(std::move(options)), engine_(static_cast<uint32_t>(options_.seedGiven ? options_.seed : 12345)) {
    Device::Install(&device_);
    events_ = std::make_unique<EventSystem>(&engine_);
    if (options_.headless) {
        Audio::Install(&soundRecord_);
        // The canvas lays out and sizes its texts for the screen last drawn: a headless game starts on its own
        // screen, not on one a window or a picture before it left.
        Viewport screen;
        screen.pixelWidth = options_.width;
        screen.pixelHeight = options_.height;
        SceneRenderer::SetViewport(screen);
    } else {
        // The sound device opens in Boot, once the window shows the loader.
        window_ = SdlRenderBackend::CreateWindow("Soul Vessel", options_.width, options_.height);
    }
}

Game::~Game() {
    events_.reset();
    catalogueScope_.reset();
    // The device and the sound backend die with the game: whoever runs next must not reach them.
    if (&Device::Current() == &device_) Device::Install(nullptr);
    AudioBackend& sound = Audio::Backend();
    if (&sound == &soundRecord_ || &sound == mixer_.get()) Audio::Install(nullptr);
}

bool Game::Boot(std::string& error) {
    const std::filesystem::path assets = Resources::Root();
    if (options_.headless) {
        if (!GameData::Read(assets, data_, error)) return false;
    } else {
        ShowLoader();
        if (!ReadDataBehindLoader(assets, error)) return false;
    }
    if (!data_.Finish(assets, error)) return false;
    catalogueScope_ = std::make_unique<ITEM::ItemCatalogueScope>(*data_.items);
    store_ = std::make_shared<SaveFile>(options_.saveDir.empty() ? AppOptions::DefaultSaveDir() : options_.saveDir);
    GameScenes::Register(data_, store_);
    // Texts that follow the locale start in the device's language; the start button settles it for good.
    LocalizationSettings::Instance().SelectLocale(LanguageTable::PositionFor(device_.systemLanguage()));
    if (options_.headless) SceneManager::LoadScene(kTitleScene);
    if (options_.headless) lastTicks_ = SDL_GetPerformanceCounter();
    return true;
}

void Game::ShowLoader() {
    // The loader needs none of the game's data: it is on the screen before the data's load and checks and
    // the sound device's start, which then run inside its designed wait.
    SceneManager::Register(kTitleScene, GameScenes::BuildTitle);
    SceneManager::LoadScene(kTitleScene);
    if (window_) RenderFrame(*window_);
}

void Game::StartSound() {
    mixer_ = std::make_unique<MixerAudioBackend>();
    if (mixer_->ok()) {
        Audio::Install(mixer_.get());
    } else {
        Audio::Install(&soundRecord_);
    }
}

bool Game::ReadDataBehindLoader(const std::filesystem::path& assets, std::string& error) {
    // The loader's designed wait passes while the data is read beside its frames, not after. The frames stop
    // well before the wait can end, as "Main" can't be built before the data is there; past that the read is
    // simply waited for. Game time never runs ahead of the clock, so the clock bounds the wait.
    GameData read;
    std::string problem;
    auto reading = std::async(std::launch::async, [&] { return GameData::Read(assets, read, problem); });
    lastTicks_ = SDL_GetPerformanceCounter();
    const auto frequency = double(SDL_GetPerformanceFrequency());
    const uint64_t stop = lastTicks_ + uint64_t(frequency * (TitleManager::kLoadDelay - kLoaderFramesMargin));
    // The wait starts with the loader's first frame; the sound device, which the loader doesn't use, opens
    // after it, inside the wait.
    while (reading.wait_for(std::chrono::seconds(0)) != std::future_status::ready &&
           SDL_GetPerformanceCounter() < stop && !quitRequested()) {
        Frame();
        if (!mixer_) StartSound();
    }
    if (!mixer_) StartSound();
    if (!reading.get()) {
        error = problem;
        return false;
    }
    data_ = std::move(read);
    return true;
}

double Game::frameWaitSeconds() const { return window_ ? window_->waitedSeconds() : 0; }

bool Game::quitRequested() const { return device_.quitRequested() || (window_ && window_->closeRequested()); }

void Game::Frame() {
    const int scene = engine_.activeScene().handle;
    if (window_) {
        window_->PumpEvents();
        uint64_t now = SDL_GetPerformanceCounter();
        float dt = static_cast<float>(double(now - lastTicks_) / double(SDL_GetPerformanceFrequency()));
        lastTicks_ = now;
        // A stall (a dragged window) must not become one huge step.
        engine_.Frame(std::clamp(dt, 0.0f, 0.1f));
        RenderFrame(*window_);
    } else {
        // Headless draws nothing: layout runs in the frame, so the scene's state is complete anyway.
        engine_.Step();
    }
    // The new-game slot written as "Main" is built is flushed behind the title's first drawn frame, and is on
    // disk before the next frame, which may take a tap.
    if (store_ && engine_.activeScene().handle != scene) store_->WaitForWrites(GameManager::SlotKey(0));
}

void Game::RunWindow() {
    while (!quitRequested()) Frame();
}
