#pragma once
// Sets the process locale (the device's language as the game reads it) for one test and puts the old one back.
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class ProcessLocale {
public:
    explicit ProcessLocale(const char* lang) {
        for (const char* name : {"LANG", "LC_ALL", "LC_MESSAGES"}) {
            const char* v = std::getenv(name);
            saved_.push_back({name, v ? std::optional<std::string>(v) : std::nullopt});
            unsetenv(name);
        }
        setenv("LANG", lang, 1);
    }
    ~ProcessLocale() {
        for (const auto& [name, value] : saved_) {
            if (value)
                setenv(name, value->c_str(), 1);
            else
                unsetenv(name);
        }
    }
    ProcessLocale(const ProcessLocale&) = delete;
    ProcessLocale& operator=(const ProcessLocale&) = delete;

private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};
