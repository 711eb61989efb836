#include "platform/StoredPreferences.h"

#include "platform/MemoryStoredPreferences.h"

namespace vellomir {

namespace {
StoredPreferences* activePreferences = nullptr;
}

StoredPreferences& StoredPreferences::Active() {
    static MemoryStoredPreferences fallback;
    return activePreferences != nullptr ? *activePreferences : fallback;
}

void StoredPreferences::SetActive(StoredPreferences* preferences) {
    activePreferences = preferences;
}

} // namespace vellomir
