/*
 * Reads the game's settings from JSON and keeps the set in force. Active returns what SetActive
 * put into the runtime's state, or else fills that slot from the default file through LoadFile and
 * FromJson. Bad input is logged and leaves its field empty instead of stopping the load, so code
 * that uses an entry has to allow for an empty one.
 */
#include "core/GameSettings.h"

#include "core/AssetFile.h"
#include "engine/ErrorLog.h"
#include "engine/Runtime.h"

#include <fstream>

namespace vellomir {

namespace {

// The settings a game runs with: read from its content folder when first asked for, unless installed.
struct GameSettingsState {
    static constexpr ResetOn resetOn = ResetOn::newRuntime;
    // Empty until SetActive installs settings or the first Active call loads the file.
    std::optional<GameSettings> installed;
};

// Counts UTF-8 code points by skipping continuation bytes (binary 10xxxxxx), so "é", two bytes
// long, counts once.
std::size_t CountCharacters(const std::string& utf8) {
    std::size_t count = 0;
    for (const char c : utf8) {
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
    }
    return count;
}

// Two digits make one byte, the high half first: "2F" gives 47. Empty text gives an empty list,
// not a failure, so the caller has to check the length.
std::optional<std::vector<std::uint8_t>> ParseHex(const std::string& text) {
    auto nibble = [](char c) -> int {
        if (c >= '0' && c <= '9') {
            return c - '0';
        }
        if (c >= 'a' && c <= 'f') {
            return c - 'a' + 10;
        }
        if (c >= 'A' && c <= 'F') {
            return c - 'A' + 10;
        }
        return -1;
    };
    // An even length also keeps text[i + 1] inside the text.
    if (text.size() % 2 != 0) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> bytes;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = nibble(text[i]);
        const int low = nibble(text[i + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        bytes.push_back(static_cast<std::uint8_t>(high << 4 | low));
    }
    return bytes;
}

std::optional<std::string> ReadText(const nlohmann::json& json, const char* name) {
    const auto it = json.find(name);
    if (it == json.end() || !it->is_string()) {
        ErrorLog::Write(std::string("Bad setting ") + name + ": text expected");
        return std::nullopt;
    }
    return it->get<std::string>();
}

} // namespace

GameSettings GameSettings::FromJson(const nlohmann::json& json) {
    GameSettings settings;
    if (!json.is_object()) {
        ErrorLog::Write("Bad settings: a JSON object expected");
        return settings;
    }
    if (auto saveKey = ReadText(json, "saveKey")) {
        if (CountCharacters(*saveKey) == kSaveKeyCharacters) {
            settings.saveKey = std::move(*saveKey);
        } else {
            ErrorLog::Write("Bad setting saveKey: 8 characters expected");
        }
    }
    if (const auto saltText = ReadText(json, "cipherSalt")) {
        auto salt = ParseHex(*saltText);
        if (salt && salt->size() == kSaltBytes) {
            settings.cipherSalt = std::move(*salt);
        } else {
            ErrorLog::Write("Bad setting cipherSalt: 13 bytes as 26 hex digits expected");
        }
    }
    // Links are optional: a missing object or a missing name in it is not logged, only one of the
    // wrong type.
    if (const auto found = json.find("links"); found != json.end()) {
        if (!found->is_object()) {
            ErrorLog::Write("Bad setting links: an object expected");
            // The key and salt read above are still returned.
            return settings;
        }
        Links& links = settings.links;
        // Pairs each JSON name with the field it fills; a new link needs an entry here to be read.
        for (auto [name, field] :
             {std::pair{"forum", &links.forum}, std::pair{"chat", &links.chat},
              std::pair{"twitter", &links.twitter}, std::pair{"facebook", &links.facebook},
              std::pair{"privacyPolicy", &links.privacyPolicy},
              std::pair{"termsAndConditions", &links.termsAndConditions},
              std::pair{"supportMail", &links.supportMail}}) {
            if (const auto entry = found->find(name); entry != found->end()) {
                if (entry->is_string()) {
                    *field = entry->get<std::string>();
                } else {
                    ErrorLog::Write(std::string("Bad setting links.") + name + ": text expected");
                }
            }
        }
    }
    return settings;
}

GameSettings GameSettings::LoadFile(const std::filesystem::path& path) {
    std::ifstream file(path);
    // With exceptions turned off, malformed text gives a discarded value, which the next test
    // catches.
    const nlohmann::json json = nlohmann::json::parse(file, nullptr, false);
    if (!file.is_open() || json.is_discarded()) {
        ErrorLog::Write("Settings file not readable: " + path.string());
        return GameSettings{};
    }
    return FromJson(json);
}

std::filesystem::path GameSettings::DefaultFile() {
    return std::filesystem::path(AssetsFolder()) / "data" / "settings.json";
}

// The reference points to the stored settings themselves. Do not hold it across SetActive, which
// overwrites or destroys them.
const GameSettings& GameSettings::Active() {
    if (!Runtime::Exists()) {
        // A tool that runs no game (reading saves) uses the installed content's settings, read once.
        static const GameSettings installedContent = LoadFile(DefaultFile());
        return installedContent;
    }
    std::optional<GameSettings>& installed = Runtime::State<GameSettingsState>().installed;
    if (!installed) {
        // Kept even when the load failed, so an unreadable file is logged once and not at each
        // call. The content folder must therefore be set before the first call.
        installed = LoadFile(DefaultFile());
    }
    return *installed;
}

// Passing nullopt empties the slot, so the next Active call reads the file again.
void GameSettings::SetActive(std::optional<GameSettings> settings) {
    Runtime::State<GameSettingsState>().installed = std::move(settings);
}

} // namespace vellomir
