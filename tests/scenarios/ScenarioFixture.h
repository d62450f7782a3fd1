#pragma once
// Boots the real game headless, with a fresh save folder and a fixed seed, and drives it like a player.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/Driver.h"
#include "app/Game.h"
#include "engine/core/Debug.h"

class Scenario : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        saveDir_ = std::filesystem::temp_directory_path() / (std::string("sv-scenario-") + std::to_string(::getpid()) +
                                                             "-" + info->test_suite_name() + "-" + info->name());
        std::filesystem::remove_all(saveDir_);
        Debug::ClearCaptured();
    }
    void TearDown() override {
        ExpectEveryTemplateRegistered();
        driver_.reset();
        game_.reset();
        std::filesystem::remove_all(saveDir_);
    }

    // Boots; a test may change the options first.
    void Boot() {
        options.headless = true;
        options.saveDir = saveDir_.string();
        game_ = std::make_unique<Game>(options);
        std::string error;
        ASSERT_TRUE(game_->Boot(error)) << error;
        driver_ = std::make_unique<Driver>(*game_);
    }

    // Ends the running game and empties the save folder, so a second Boot starts afresh (a determinism check).
    void ShutDown() {
        ExpectEveryTemplateRegistered();
        driver_.reset();
        game_.reset();
        std::filesystem::remove_all(saveDir_);
        Debug::ClearCaptured();
    }

    Game& game() { return *game_; }
    Driver& play() { return *driver_; }
    const std::filesystem::path& saveDir() const { return saveDir_; }

    AppOptions options;

private:
    // The game registers every template when it starts, and every pose a character is told to take is in its
    // animation: a template it instantiates without that, or a trigger its animator lacks, is a fault of play
    // (an effect, a row, a window or a pose that never shows), however the scenario itself went.
    static void ExpectEveryTemplateRegistered() {
        for (const LogEntry& line : Debug::Captured())
            if ((line.type == LogType::Error && line.message.find("is not registered") != std::string::npos) ||
                line.message.find("no trigger parameter") != std::string::npos)
                ADD_FAILURE() << line.message << " (" << line.stackTrace << ")";
    }

    std::filesystem::path saveDir_;
    std::unique_ptr<Game> game_;
    std::unique_ptr<Driver> driver_;
};
