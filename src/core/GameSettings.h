#pragma once

#include <cstdint>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace vellomir {

/// Configuration of the game that is neither play state nor a device choice: the key the save files
/// keep the record under, which is also the pass phrase of the account cipher, and the cipher's salt.
/// The values live in one place, assets/data/settings.json; none is built into the code. A missing or
/// malformed entry is logged and stays empty (the account cipher then refuses to work rather than use
/// a made-up secret).
struct GameSettings {
    static constexpr std::size_t kSaveKeyCharacters = 8;
    static constexpr std::size_t kSaltBytes = 13;

    std::string saveKey;                  ///< "saveKey": the save files' record key, 8 characters
    std::vector<std::uint8_t> cipherSalt; ///< "cipherSalt": 13 bytes, written as 26 hex digits

    /// "links": the addresses the settings open. A web address, a "mailto:"-less support address, or a
    /// document of the content folder (a relative path). An empty one hides its button.
    struct Links {
        std::string forum;
        std::string chat;
        std::string twitter;
        std::string facebook;
        std::string privacyPolicy;
        std::string termsAndConditions;
        std::string supportMail;
    };
    Links links;

    /// Remembered passwords are enciphered with the save key, so changing the key in a release makes
    /// players log in to the cloud once more.
    const std::string& CipherPassPhrase() const { return saveKey; }

    /// Reads the entries of a settings object; each bad or missing entry is logged and left empty.
    static GameSettings FromJson(const nlohmann::json& json);
    /// Reads a settings file; an unreadable file is logged and gives empty settings.
    static GameSettings LoadFile(const std::filesystem::path& path);
    /// data/settings.json of the content folder the game reads (`AssetsFolder`).
    static std::filesystem::path DefaultFile();

    /// The settings the game runs with: those given to SetActive, otherwise the default file, read once.
    static const GameSettings& Active();
    /// Installs the settings the front end loaded from its own assets; nullopt goes back to the default file.
    static void SetActive(std::optional<GameSettings> settings);
};

} // namespace vellomir
