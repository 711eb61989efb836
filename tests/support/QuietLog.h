#pragma once

#include "engine/ErrorLog.h"

#include <gtest/gtest.h>

namespace vellomir {

/// A test that starts with an empty, muted error log, so it can read back exactly the lines it caused.
class QuietLog : public ::testing::Test {
protected:
    void SetUp() override {
        ErrorLog::SetEcho(false);
        ErrorLog::Clear();
    }
    void TearDown() override { ErrorLog::SetEcho(true); }
};

} // namespace vellomir
