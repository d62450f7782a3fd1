#pragma once
// A fresh engine per test. An abandoned handler (empty reference, exception) fails the test unless
// the test says it expects faults; the log is captured and quiet.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/scene/Engine.h"
#include "engine/scene/RefEmptyError.h"

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        Debug::SetEcho(false);
        Debug::ClearCaptured();
        SetHandlerFaultHook([this](const std::string& m) {
            faults.push_back(m);
            if (!expectFaults) ADD_FAILURE() << "handler abandoned: " << m;
        });
    }
    void TearDown() override {
        SetHandlerFaultHook(nullptr);
        Debug::SetEcho(true);
    }
    Engine engine;
    bool expectFaults = false;
    std::vector<std::string> faults;
};
