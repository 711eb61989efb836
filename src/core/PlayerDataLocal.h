#pragma once

#include "core/ScreenOrientationNow.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string>

namespace vellomir {

class StoredPreferences;

/// Settings that belong to the device and never go to the cloud: volumes, screen options, the terms
/// accepted and the remembered cloud account. Kept as JSON in the stored preferences under "MySettings";
/// the live record is `DataLocal::dataLocal()`.
struct PlayerDataLocal {
    static constexpr const char* kPreferencesKey = "MySettings";

    bool tosAccepted = false;
    float volumeSfx = 1;                           ///< 0 to 1
    float volumeMusic = 1;                         ///< 0 to 1
    std::array<std::string, 6> vipAmberPackPrices; ///< price texts of the amber packs; not otherwise used
    ScreenOrientationNow screenOrientation = ScreenOrientationNow::autoRotate;
    /// 0 borderless full screen, 1 exclusive full screen, 2 a window (`PcScreenOption`); the desktop game
    /// opens in a window until the player chooses full screen.
    int pcFullscreenOption = 2;
    int pcResolutionOption = 0;
    int pcResolutionWidth = 0;
    int pcResolutionHeight = 0;
    int pcResolutionHz = 0;
    bool audioInBg = false; ///< keep playing sound while the game is in the background
    bool vsync = false;
    bool customCursorDisabled = false;
    std::string accountEmail;
    std::string accountPassword; ///< enciphered with the account cipher; never in the clear
    bool usingCloudSaving = false;

    friend bool operator==(const PlayerDataLocal&, const PlayerDataLocal&) = default;

    template <class Self, class Visit> static void VisitFields(Self& self, Visit&& visit) {
        visit("tosAccepted", self.tosAccepted);
        visit("volumeSfx", self.volumeSfx);
        visit("volumeMusic", self.volumeMusic);
        visit("vipAmberPackPrices", self.vipAmberPackPrices);
        visit("screenOrientation", self.screenOrientation);
        visit("pcFullscreenOption", self.pcFullscreenOption);
        visit("pcResolutionOption", self.pcResolutionOption);
        visit("pcResolutionWidth", self.pcResolutionWidth);
        visit("pcResolutionHeight", self.pcResolutionHeight);
        visit("pcResolutionHz", self.pcResolutionHz);
        visit("audioInBg", self.audioInBg);
        visit("vsync", self.vsync);
        visit("customCursorDisabled", self.customCursorDisabled);
        visit("accountEmail", self.accountEmail);
        visit("accountPassword", self.accountPassword);
        visit("usingCloudSaving", self.usingCloudSaving);
    }

    nlohmann::ordered_json ToJson() const;
    /// The defaults, overwritten by every usable stored field (repairs logged); nothing when `stored`
    /// is not an object.
    static std::optional<PlayerDataLocal> FromJson(const nlohmann::json& stored);

    /// Stores `DataLocal::dataLocal()` under "MySettings" and flushes the preferences; false (logged) when
    /// the flush failed.
    static bool Save(StoredPreferences& preferences);
    static bool Save();
    /// Reads "MySettings" into `DataLocal::dataLocal()`; a fresh settings record when there is none or it
    /// does not read as one.
    static void Load(const StoredPreferences& preferences);
    static void Load();
};

} // namespace vellomir
