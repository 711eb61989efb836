/*
 * Works out the data folder anew on each call: a folder chosen with Set wins, else one is built
 * from the environment and the user's home.
 */
#include "platform/DataFolder.h"

#include <cstdlib>
#include <pwd.h>
#include <string>
#include <unistd.h>

namespace vellomir {

namespace {

// An empty path stands for "no choice made", which is why setting an empty one restores the
// default.
std::filesystem::path& ChosenFolder() {
    static std::filesystem::path folder;
    return folder;
}

const char* HomeOfUser() {
    // An empty HOME counts as unset; the user's password entry is asked instead.
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    const passwd* entry = ::getpwuid(::getuid());
    return entry != nullptr ? entry->pw_dir : nullptr;
}

} // namespace

std::filesystem::path DataFolder::Path() {
    if (!ChosenFolder().empty()) {
        return ChosenFolder();
    }
    return DefaultFor(std::getenv("XDG_DATA_HOME"), HomeOfUser());
}

void DataFolder::Set(std::filesystem::path folder) {
    ChosenFolder() = std::move(folder);
}

std::filesystem::path DataFolder::DefaultFor(const char* xdgDataHome, const char* home) {
    // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
    if (xdgDataHome != nullptr && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / "Vellomir";
    }
    // Without a home the result is relative to the working directory: ./.local/share/Vellomir.
    const std::filesystem::path base = home != nullptr && *home != '\0' ? std::filesystem::path(home) : ".";
    return base / ".local" / "share" / "Vellomir";
}

} // namespace vellomir
