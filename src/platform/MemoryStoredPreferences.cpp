/*
 * Serves preferences from a map in memory, so a change shows in the very next read and `Save` only
 * plays the part of a flush.
 */
#include "platform/MemoryStoredPreferences.h"

namespace vellomir {

std::optional<std::string> MemoryStoredPreferences::GetString(std::string_view key) const {
    // An absent key gives nullopt, which keeps it distinct from a stored empty text.
    const auto it = texts_.find(key);
    return it != texts_.end() ? std::optional<std::string>(it->second) : std::nullopt;
}

void MemoryStoredPreferences::SetString(std::string_view key, std::string_view text) {
    texts_.insert_or_assign(std::string(key), std::string(text));
}

bool MemoryStoredPreferences::HasKey(std::string_view key) const {
    return texts_.contains(key);
}

void MemoryStoredPreferences::DeleteKey(std::string_view key) {
    const auto it = texts_.find(key);
    if (it != texts_.end()) {
        texts_.erase(it);
    }
}

bool MemoryStoredPreferences::Save() {
    // A refused save leaves both the count and the texts unchanged.
    if (failSaves) {
        return false;
    }
    ++savesDone;
    return true;
}

} // namespace vellomir
