#pragma once

#include "core/Languages.h"

#include <array>
#include <cstdint>
#include <string>

namespace vellomir {

/// Currencies, the player's choices of notation, language and looks, and the record's own bookkeeping.
struct PlayerDataCurrencies {
    static constexpr std::size_t kSkins = 25;
    static constexpr std::size_t kDyes = 50;

    double gold = 0;                       ///< changed only through the gold operations of PlayerData
    double elixir = 0;                     ///< ascension currency
    int amber = 0;                         ///< premium currency
    int key = 0;                           ///< challenge keys
    int star = 0;                          ///< stars left to spend on star upgrades
    int starMax = 0;                       ///< every star ever earned; StarsReset refunds down to this
    std::uint8_t numberNotationActive = 0; ///< 0 to 4, see NumberFormatting
    Languages languageActive = Languages::English;
    bool skinFirstChoiceDoneNew = false; ///< play waits for the first-start character choice
    bool whatsNewSeen260 = true;
    std::array<bool, kSkins> skinUnlocked = {true, true};
    int skinActiveNow = 0;
    std::array<bool, kDyes> dyesUnlocked = {true, true, true};
    int dyeActive = 0;
    bool randomColorGotSamurai = false;
    bool randomColorGotHellhound = false;
    bool randomColorGotSpearmen = false;
    bool randomColorGotShieldbearer = false;
    std::string accountEmail;    ///< old place of the cloud account; moved to PlayerDataLocal on load
    std::string accountPassword; ///< old place, in the clear; moved and enciphered on load
    int lastCloudBackupNr = 0;   ///< next cloud backup slot, 0 to 4
    int lastVersionPlayed = 0;
    int saveCounter = 0; ///< loads from the local file, one per game start
    int lastVariableCheckVersion = 0;

    friend bool operator==(const PlayerDataCurrencies&, const PlayerDataCurrencies&) = default;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("gold", self.gold);
        visit("elixir", self.elixir);
        visit("amber", self.amber);
        visit("key", self.key);
        visit("star", self.star);
        visit("starMax", self.starMax);
        visit("numberNotationActive", self.numberNotationActive);
        visit("languageActive", self.languageActive);
        visit("skinFirstChoiceDoneNew", self.skinFirstChoiceDoneNew);
        visit("whatsNewSeen260", self.whatsNewSeen260);
        visit("skinUnlocked", self.skinUnlocked);
        visit("skinActiveNow", self.skinActiveNow);
        visit("dyesUnlocked", self.dyesUnlocked);
        visit("dyeActive", self.dyeActive);
        visit("randomColorGotSamurai", self.randomColorGotSamurai);
        visit("randomColorGotHellhound", self.randomColorGotHellhound);
        visit("randomColorGotSpearmen", self.randomColorGotSpearmen);
        visit("randomColorGotShieldbearer", self.randomColorGotShieldbearer);
        visit("accountEmail", self.accountEmail);
        visit("accountPassword", self.accountPassword);
        visit("lastCloudBackupNr", self.lastCloudBackupNr);
        visit("lastVersionPlayed", self.lastVersionPlayed);
        visit("saveCounter", self.saveCounter);
        visit("lastVariableCheckVersion", self.lastVariableCheckVersion);
    }
};

} // namespace vellomir
