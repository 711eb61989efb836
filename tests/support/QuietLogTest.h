#pragma once

#include "engine/ErrorLog.h"

#include <gtest/gtest.h>

namespace vellomir {

/// A test that reads the error log: starts from an empty log and keeps the expected lines off the console.
class QuietLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ErrorLog::SetEcho(false);
        ErrorLog::Clear();
    }
    void TearDown() override { ErrorLog::SetEcho(true); }
};

} // namespace vellomir
