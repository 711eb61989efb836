/*
 * Keeps the gold, income and drop figures of a player record as plain numbers that compare member
 * by member. Totals, peaks and rates are stored side by side and none is derived from another
 * here, so whoever changes the gold or the income must also update the matching totals and peaks.
 * VisitFields lists the fields by name for code that handles the whole record.
 */
#pragma once

namespace vellomir {

/// Gold earned and held, income, and the drops collected per currency kind.
struct PlayerDataGold {
    // Amounts are doubles: whole numbers are exact up to 2^53, about 9 * 10^15, and beyond that
    // small additions can be lost. They must stay finite, as the double reader in RecordJson.cpp
    // refuses infinity and NaN.
    double goldTotalAscension = 0; ///< drives the elixir gain of the next ascension
    double goldTotalLifetime = 0;
    double goldMaxAscension = 0;
    double goldMaxLifetime = 0;
    double goldDestroyedByAscending = 0;
    // This rate, not gpsFull, is the one the milestones in PlayerDataStage are measured by.
    double gpsRaw = 0;  ///< gold per second without the firefly-event, store and holiday boosts
    double gpsFull = 0; ///< gold per second with every boost
    double gpsFullMaxLifetime = 0;
    double gpsFullMaxAscension = 0;
    int coinCollectedLifetime = 0;
    int emeraldCollectedLifetime = 0;
    int sapphireCollectedLifetime = 0;
    int rubyCollectedLifetime = 0;
    int diamondCollectedLifetime = 0;
    int coinCollectedAscension = 0;
    int emeraldCollectedAscension = 0;
    int sapphireCollectedAscension = 0;
    int rubyCollectedAscension = 0;
    int diamondCollectedAscension = 0;

    friend bool operator==(const PlayerDataGold&, const PlayerDataGold&) = default;

    // The name texts are separate from the member names, so renaming a member alone leaves what
    // visitors see unchanged.
    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("goldTotalAscension", self.goldTotalAscension);
        visit("goldTotalLifetime", self.goldTotalLifetime);
        visit("goldMaxAscension", self.goldMaxAscension);
        visit("goldMaxLifetime", self.goldMaxLifetime);
        visit("goldDestroyedByAscending", self.goldDestroyedByAscending);
        visit("gpsRaw", self.gpsRaw);
        visit("gpsFull", self.gpsFull);
        visit("gpsFullMaxLifetime", self.gpsFullMaxLifetime);
        visit("gpsFullMaxAscension", self.gpsFullMaxAscension);
        visit("coinCollectedLifetime", self.coinCollectedLifetime);
        visit("emeraldCollectedLifetime", self.emeraldCollectedLifetime);
        visit("sapphireCollectedLifetime", self.sapphireCollectedLifetime);
        visit("rubyCollectedLifetime", self.rubyCollectedLifetime);
        visit("diamondCollectedLifetime", self.diamondCollectedLifetime);
        visit("coinCollectedAscension", self.coinCollectedAscension);
        visit("emeraldCollectedAscension", self.emeraldCollectedAscension);
        visit("sapphireCollectedAscension", self.sapphireCollectedAscension);
        visit("rubyCollectedAscension", self.rubyCollectedAscension);
        visit("diamondCollectedAscension", self.diamondCollectedAscension);
    }
};

} // namespace vellomir
