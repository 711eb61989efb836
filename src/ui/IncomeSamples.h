#pragma once

#include <nlohmann/json.hpp>
#include <vector>

namespace vellomir {

/// Gold per second over time, as the statistics chart draws it: every five minutes of play over the
/// last hours, the best of each of the last days, and the best of each of the last ascensions.
/// Amounts that are not finite or below zero are never kept: the chart cannot draw them.
struct IncomeSamples {
    static constexpr double secondsBetweenSamples = 300;
    /// Six hours of play.
    static constexpr std::size_t recentKept = 72;
    static constexpr std::size_t daysKept = 30;
    static constexpr std::size_t ascensionsKept = 30;

    struct Day {
        int day = 0; ///< days since the first start
        double best = 0;
    };

    /// Gold per second every `secondsBetweenSamples` of play, oldest first.
    std::vector<double> recent;
    std::vector<Day> days;
    /// The best gold per second of each finished ascension, oldest first.
    std::vector<double> ascensions;
    /// The best of the ascension running now.
    double ascensionBest = 0;
    double secondsToNextSample = secondsBetweenSamples;

    /// `seconds` of play at `goldPerSecond` on day `day`; true when a sample of the recent hours was
    /// taken (the moment to keep them).
    bool Play(double seconds, double goldPerSecond, int day);
    /// The running ascension ends: its best joins the ascensions and a new one starts from nothing.
    void Ascended();

    nlohmann::ordered_json ToJson() const;
    /// Whatever of `json` reads as samples; anything else is left out, never trusted.
    static IncomeSamples FromJson(const nlohmann::json& json);
};

} // namespace vellomir
