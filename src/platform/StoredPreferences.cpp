#include "platform/StoredPreferences.h"

#include "engine/Runtime.h"
#include "platform/MemoryStoredPreferences.h"

namespace vellomir {

namespace {
StoredPreferences* activePreferences = nullptr;

// A game given no store keeps its preferences in memory, for itself alone.
struct PreferencesInMemory {
    static constexpr ResetOn resetOn = ResetOn::newRuntime;
    MemoryStoredPreferences preferences;
};
} // namespace

StoredPreferences& StoredPreferences::Active() {
    return activePreferences != nullptr ? *activePreferences
                                        : Runtime::State<PreferencesInMemory>().preferences;
}

void StoredPreferences::SetActive(StoredPreferences* preferences) {
    activePreferences = preferences;
}

} // namespace vellomir
