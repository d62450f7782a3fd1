// A small source tree written into a temporary folder for one test, and removed after it.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

class PlantedTree : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's full name keep test runs going on at the same time out of
        // each other's folders.
        root_ = std::filesystem::temp_directory_path() /
                (std::string("sv-planted-") + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left under the same name. The root itself does
        // not exist until the first Write.
        std::filesystem::remove_all(root_);
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    void Write(const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((root_ / rel).parent_path());
        // The stream is a temporary, closed at the end of this statement, so the text is on disk
        // before a checker reads it.
        std::ofstream(root_ / rel) << text;
    }
    std::filesystem::path root_;
};
