#pragma once

#include "platform/StoredPreferences.h"

#include <map>

namespace vellomir {

/// Stored preferences held in memory: for tests and the headless driver, where nothing must outlive the run.
class MemoryStoredPreferences final : public StoredPreferences {
public:
    std::optional<std::string> GetString(std::string_view key) const override;
    void SetString(std::string_view key, std::string_view text) override;
    bool HasKey(std::string_view key) const override;
    void DeleteKey(std::string_view key) override;
    /// Counts the flush; fails while `failSaves` is set (to stand for a full or read-only disk).
    bool Save() override;

    bool failSaves = false;
    int savesDone = 0;

private:
    std::map<std::string, std::string, std::less<>> texts_;
};

} // namespace vellomir
