/*
 * Condenses a per-frame stream of gold per second into three bounded lists and converts them to
 * and from JSON. Play raises the running bests on every accepted call but adds to the recent list
 * only when its countdown runs out; Ascended files the running best away. The lists grow at the
 * back and are trimmed at the front, so they must stay oldest first. Loading applies the same
 * amount check and length limits as playing.
 */
#include "ui/IncomeSamples.h"

#include <cmath>

namespace vellomir {

namespace {

bool Drawable(double amount) {
    return std::isfinite(amount) && amount >= 0;
}

// Trims from the front: with 73 entries and 72 kept, the single oldest one goes.
template <typename T> void KeepLast(std::vector<T>& list, std::size_t kept) {
    if (list.size() > kept) {
        list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(kept));
    }
}

double AmountOr(const nlohmann::json& value, double otherwise) {
    return value.is_number() && Drawable(value.get<double>()) ? value.get<double>() : otherwise;
}

} // namespace

bool IncomeSamples::Play(double seconds, double goldPerSecond, int day) {
    // The negated comparison also refuses a NaN duration. A frame of zero seconds changes nothing,
    // not even the bests.
    if (!Drawable(goldPerSecond) || !(seconds > 0)) {
        return false;
    }
    ascensionBest = std::max(ascensionBest, goldPerSecond);
    // Only the newest entry is compared, so a day number that differs from it in either direction
    // opens a new entry.
    if (days.empty() || days.back().day != day) {
        days.push_back({day, goldPerSecond});
        KeepLast(days, daysKept);
    } else {
        days.back().best = std::max(days.back().best, goldPerSecond);
    }
    secondsToNextSample -= seconds;
    if (secondsToNextSample > 0) {
        return false;
    }
    // The overshoot is not carried over: with 2 seconds left, a step of 700 records one sample and
    // the next is due a full 300 seconds later.
    secondsToNextSample = secondsBetweenSamples;
    recent.push_back(goldPerSecond);
    KeepLast(recent, recentKept);
    return true;
}

void IncomeSamples::Ascended() {
    ascensions.push_back(ascensionBest);
    KeepLast(ascensions, ascensionsKept);
    ascensionBest = 0;
}

nlohmann::ordered_json IncomeSamples::ToJson() const {
    nlohmann::ordered_json dayList = nlohmann::ordered_json::array();
    for (const Day& entry : days) {
        dayList.push_back({{"day", entry.day}, {"best", entry.best}});
    }
    return {{"recent", recent},
            {"days", dayList},
            {"ascensions", ascensions},
            {"ascensionBest", ascensionBest},
            {"secondsToNextSample", secondsToNextSample}};
}

IncomeSamples IncomeSamples::FromJson(const nlohmann::json& json) {
    IncomeSamples samples;
    if (!json.is_object()) {
        return samples;
    }
    const auto amounts = [&](const char* name, std::vector<double>& into, std::size_t kept) {
        if (json.contains(name) && json[name].is_array()) {
            for (const nlohmann::json& value : json[name]) {
                if (value.is_number() && Drawable(value.get<double>())) {
                    into.push_back(value.get<double>());
                }
            }
        }
        KeepLast(into, kept);
    };
    amounts("recent", samples.recent, recentKept);
    amounts("ascensions", samples.ascensions, ascensionsKept);
    if (json.contains("days") && json["days"].is_array()) {
        for (const nlohmann::json& entry : json["days"]) {
            if (entry.is_object() && entry.contains("day") && entry["day"].is_number_integer() &&
                entry.contains("best")) {
                // Zero is a valid best, so -1 marks an unusable one and the whole day is left out.
                const double best = AmountOr(entry["best"], -1);
                if (best >= 0) {
                    samples.days.push_back({entry["day"].get<int>(), best});
                }
            }
        }
        KeepLast(samples.days, daysKept);
    }
    samples.ascensionBest = json.contains("ascensionBest") ? AmountOr(json["ascensionBest"], 0) : 0;
    const double next = json.contains("secondsToNextSample") ? AmountOr(json["secondsToNextSample"], -1) : -1;
    // A countdown outside this range keeps the default of 300; a larger one would hold back the
    // next sample for longer than an interval.
    if (next > 0 && next <= secondsBetweenSamples) {
        samples.secondsToNextSample = next;
    }
    return samples;
}

} // namespace vellomir
