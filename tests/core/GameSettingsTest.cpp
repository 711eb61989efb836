/*
 * Tests how GameSettings reads the save key and the cipher salt from JSON or from a file. Loading
 * does not fail outright: a bad entry is logged and left empty, so callers learn of trouble from
 * the log and from empty fields. The shipped file is held to the strictest standard and must load
 * without a single log line.
 */
#include "core/GameSettings.h"

#include "engine/ErrorLog.h"
#include "support/QuietLog.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

using GameSettingsTest = QuietLog;

TEST_F(GameSettingsTest, TheShippedFileIsComplete) {
    const GameSettings settings = GameSettings::LoadFile(GameSettings::DefaultFile());
    EXPECT_EQ(settings.saveKey.size(), GameSettings::kSaveKeyCharacters);
    EXPECT_EQ(settings.cipherSalt.size(), GameSettings::kSaltBytes);
    // The pass phrase is the save key itself, so changing the key changes the cipher's pass phrase
    // too.
    EXPECT_EQ(settings.CipherPassPhrase(), settings.saveKey);
    EXPECT_TRUE(ErrorLog::Recent().empty());
}

TEST_F(GameSettingsTest, ReadsTheKeyAndTheSalt) {
    // The 26 hex digits give 13 bytes, and upper and lower case may be mixed.
    const GameSettings settings = GameSettings::FromJson(
        nlohmann::json{{"saveKey", "k\xc3\xa4y45678"}, {"cipherSalt", "00112233445566778899AABBcc"}});
    EXPECT_EQ(settings.saveKey, "k\xc3\xa4y45678"); // eight characters, nine bytes
    EXPECT_EQ(settings.cipherSalt, (std::vector<std::uint8_t>{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77,
                                                              0x88, 0x99, 0xaa, 0xbb, 0xcc}));
}

TEST_F(GameSettingsTest, BadEntriesAreLoggedAndLeftEmpty) {
    struct Case {
        nlohmann::json json;
        const char* logLine;
    };
    // The salt fails in three ways here: "0011" gives only two bytes, "zz" is not hex, and 7 is
    // not text.
    const Case cases[] = {
        {nlohmann::json::array(), "Bad settings: a JSON object expected"},
        {{{"cipherSalt", "00112233445566778899aabbcc"}}, "Bad setting saveKey: text expected"},
        {{{"saveKey", "short"}, {"cipherSalt", "00112233445566778899aabbcc"}},
         "Bad setting saveKey: 8 characters expected"},
        {{{"saveKey", "12345678"}, {"cipherSalt", "0011"}}, "Bad setting cipherSalt"},
        {{{"saveKey", "12345678"}, {"cipherSalt", "zz112233445566778899aabbcc"}}, "Bad setting cipherSalt"},
        {{{"saveKey", 12345678}, {"cipherSalt", 7}}, "Bad setting cipherSalt: text expected"},
    };
    for (const Case& c : cases) {
        ErrorLog::Clear();
        const GameSettings settings = GameSettings::FromJson(c.json);
        EXPECT_TRUE(ErrorLog::Contains(c.logLine)) << c.json.dump();
        // Asks for at least one empty field, since a bad entry need not clear the good one beside
        // it.
        EXPECT_TRUE(settings.saveKey.empty() || settings.cipherSalt.empty()) << c.json.dump();
    }
}

TEST_F(GameSettingsTest, AnUnreadableFileGivesEmptySettings) {
    // A file that cannot be opened still returns a settings object, with the reason in the log.
    const GameSettings settings = GameSettings::LoadFile("/nonexistent/settings.json");
    EXPECT_TRUE(settings.saveKey.empty());
    EXPECT_TRUE(ErrorLog::Contains("Settings file not readable"));
}

} // namespace
} // namespace vellomir
