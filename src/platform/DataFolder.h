#pragma once

#include <filesystem>

namespace vellomir {

/// The per-user folder where the game keeps its saves, backups and diagnostic log.
class DataFolder {
public:
    /// The folder chosen with `Set`, else the platform's per-user application data folder.
    static std::filesystem::path Path();
    /// Chooses the folder (the headless driver's --data-dir, a test's temporary folder); empty restores the
    /// default.
    static void Set(std::filesystem::path folder);

    /// "$XDG_DATA_HOME/Vellomir" when that variable holds an absolute path, else "~/.local/share/Vellomir".
    /// Either argument may be null (unset).
    static std::filesystem::path DefaultFor(const char* xdgDataHome, const char* home);
};

} // namespace vellomir
