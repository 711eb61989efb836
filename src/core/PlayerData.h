#pragma once

#include "core/PlayerDataAchievements.h"
#include "core/PlayerDataCombat.h"
#include "core/PlayerDataCurrencies.h"
#include "core/PlayerDataDeveloper.h"
#include "core/PlayerDataFireflies.h"
#include "core/PlayerDataGold.h"
#include "core/PlayerDataPlayTime.h"
#include "core/PlayerDataProgression.h"
#include "core/PlayerDataStage.h"
#include "core/PlayerDataStore.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace vellomir {

/// All of a player's progress: the one record that is saved locally and to the cloud. The live record
/// is `Data::data()`. Its fields come in groups (the bases below, in the order they are stored); every
/// subsystem reads and writes its own fields directly and changes the currencies only through the
/// operations here.
struct PlayerData : PlayerDataCurrencies,
                    PlayerDataPlayTime,
                    PlayerDataGold,
                    PlayerDataProgression,
                    PlayerDataCombat,
                    PlayerDataFireflies,
                    PlayerDataStore,
                    PlayerDataAchievements,
                    PlayerDataStage,
                    PlayerDataDeveloper {
    /// A new game: the defaults of the fields, with the creation, ascension and last-frame time stamps
    /// at the device clock's now. Writes "NEW SAVE" to the diagnostic log.
    PlayerData();

    /// Every stored field, in the stored order: visit(name, field) for each. The JSON forms, the
    /// comparisons of tests and the record dump all walk this one list.
    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        PlayerDataCurrencies::VisitFields(self, visit);
        PlayerDataPlayTime::VisitFields(self, visit);
        PlayerDataGold::VisitFields(self, visit);
        PlayerDataProgression::VisitFields(self, visit);
        PlayerDataCombat::VisitFields(self, visit);
        PlayerDataFireflies::VisitFields(self, visit);
        PlayerDataStore::VisitFields(self, visit);
        PlayerDataAchievements::VisitFields(self, visit);
        PlayerDataStage::VisitFields(self, visit);
        PlayerDataDeveloper::VisitFields(self, visit);
    }

    // Currencies. None checks for a result below zero: callers check that the player can afford it.
    double GoldNow() const { return gold; }
    /// Every gain of gold goes through here, so the ascension and lifetime totals grow with it.
    void GoldIncrease(double increaseBy);
    void GoldDecrease(double expense) { gold -= expense; }
    void GoldAscend() { gold = 0; }
    double ElixirNow() const { return elixir; }
    /// The elixir totals are kept by the ascension. Gold and elixir stop at the largest number a save keeps.
    void ElixirIncrease(double increaseBy);
    void ElixirDecrease(double expense) { elixir -= expense; }
    double AmberNow() const { return amber; }
    void AmberIncrease(int increaseBy);
    void AmberDecrease(int expense);
    double KeysNow() const { return key; }
    void KeysIncrease(int increaseBy);
    void KeysDecrease(int expense);
    int StarsNow() const { return star; }
    int StarsMax() const { return starMax; }
    /// Earned stars count towards both the stars to spend and all stars ever earned.
    void StarsIncrease(int increaseBy);
    void StarsDecrease(int expense);
    /// Refunds every spent star.
    void StarsReset();

    /// Resets the per-ascension part of the record and returns the same record. A regular ascension
    /// also clears the buildings, upgrades and income of the run; an ascension without reset (bought in
    /// the store) keeps them.
    static PlayerData& PlayerDataAscend(PlayerData& data, bool regularAscend);

    /// Completes and upgrades a record written by an older version; returns the same record. Each step
    /// tests the record itself, so it is safe on any record any number of times. The account of an old
    /// record moves to `DataLocal::dataLocal()`, its password enciphered with the game settings' cipher.
    static PlayerData& CheckNewVariables(PlayerData& data);

    /// The stored form: one member per field, named as the field, in the stored order.
    nlohmann::ordered_json ToJson() const;
    std::string ToJsonText() const;
    /// A record read from storage: the defaults, overwritten by every usable stored field; each repair
    /// is logged. Nothing (logged) when the stored value is not a JSON object or the text not JSON.
    static std::shared_ptr<PlayerData> FromJson(const nlohmann::json& stored);
    static std::shared_ptr<PlayerData> FromJson(const nlohmann::ordered_json& stored);
    static std::shared_ptr<PlayerData> FromJsonText(std::string_view text);

    friend bool operator==(const PlayerData&, const PlayerData&) = default;

private:
    struct FromStorage {};
    /// The defaults without the "NEW SAVE" line: the starting point of a record read from storage.
    explicit PlayerData(FromStorage);
    template <class Json> static std::shared_ptr<PlayerData> ReadStored(const Json& stored);
    /// Lists whose length play relies on are made long enough (the active zone, one timer per event).
    void EnsureListLengths();
};

} // namespace vellomir
