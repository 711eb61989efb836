#pragma once

#include "core/PlayerData.h"
#include "engine/Component.h"
#include "engine/SingleInstance.h"

#include <array>
#include <string>
#include <vector>

namespace vellomir {

class Upgrades;

/// What the statistics lines read besides the record: the live modifiers and the few values other
/// components keep (the coin value, the session clock, the abilities' cooldowns, the fireflies' pace).
struct StatisticsSources {
    const PlayerData* record = nullptr;
    const Upgrades* modifiers = nullptr;
    double coinValueEffective = 0;
    float timeThisSessionSeconds = 0;
    int achievementsDone = 0;
    float fireflySpawnSeconds = 0;
    float shurikenVortexCooldown = 0;
    /// The coins a samurai, a hellhound, a spearman and a shieldbearer drop before the research's extras.
    std::array<float, 4> baseCoins{};
    /// "seconds", in the player's language.
    std::string timeSeconds;

    /// The live game's values, with the enemies' coins as given.
    static StatisticsSources Live(const std::array<float, 4>& baseCoins);
};

/// The statistics pages: 71 lines, each a translated label and a value from the record, switching
/// between the whole game and the current ascension. The page refreshes every five seconds of game
/// time while it is shown, so a paused game leaves it still.
class StatisticsDisplay : public Component, public SingleInstance<StatisticsDisplay> {
public:
    static constexpr int lineCount = 71;
    /// Labels are numbered "STATISTIC.000" and on; the count stops at the first missing one and never
    /// goes past this many, whatever a translation table holds.
    static constexpr int labelIndexLimit = 100;
    static constexpr float timeMax = 5.0f;
    /// Joins a label and its value.
    static constexpr const char* seperator = ": <color=white>";

    /// Reads the labels from the translation table ("STATISTIC.000" …) and the enemies' coins from their
    /// catalogue.
    void Start() override;
    /// Late in the frame, by the scaled frame time.
    void LateUpdate() override;
    /// Counts the scaled frame time; every `timeMax` seconds rebuilds the lines while shown.
    void Advance(float scaledDeltaTime);
    /// The page is shown or hidden; showing it refreshes on the first frame with time passing.
    void SetShown(bool shown);
    void ButtonSwitchView();
    /// Rebuilds the switch button's text and every line now.
    void Rebuild();

    bool Shown() const { return shown_; }
    bool ViewLifetime() const { return viewLifetime_; }
    const std::vector<std::string>& Translations() const { return translations_; }
    /// Label and value joined, in the game's rich text; one per line the labels cover.
    const std::vector<std::string>& Lines() const { return lines_; }
    const std::string& ButtonSwitchViewText() const { return buttonSwitchViewText_; }

    /// The 71 values in table order, for one view.
    static std::vector<std::string> Values(const StatisticsSources& sources, bool lifetime);
    /// The label key of line `index` ("STATISTIC.007"); an index of 100 or more logs and gives the bare
    /// "STATISTIC.".
    static std::string LabelKey(int index);
    /// A chance (already ×100) with as many decimals as its first significant digit needs: two from 1
    /// on, four significant digits below ("0.01235"). Found on the number itself, never on its text.
    static std::string RoundInaccurateFloat(double percent);
    /// The number's own short text (0.5, 45, 1.25), with the player's decimal separator.
    static std::string Plain(double number);

private:
    std::vector<std::string> translations_;
    std::vector<std::string> lines_;
    std::string buttonSwitchViewText_;
    std::array<float, 4> baseCoins_{};
    bool viewLifetime_ = true;
    bool shown_ = false;
    float timeNow_ = timeMax;
};

} // namespace vellomir
