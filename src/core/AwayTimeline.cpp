/*
 * Measures time away from two UTC moments, the one play was last seen at and the furthest one
 * reached, plus the run's real seconds at the latter. Restore loads the moments, MarkSeen moves
 * both to the present, and AwaySeconds and ToJson work out the current furthest moment without
 * storing it.
 */
#include "core/AwayTimeline.h"

#include <algorithm>
#include <optional>
#include <string>

namespace vellomir {

namespace {

constexpr const char* kSeen = "seenUtc";
constexpr const char* kReached = "reachedUtc";

std::optional<DateTime> TimeField(const nlohmann::ordered_json& entry, const char* name) {
    const auto field = entry.find(name);
    if (field == entry.end() || !field->is_string()) {
        return std::nullopt;
    }
    return DateTime::ParseIso(field->get<std::string>());
}

} // namespace

void AwayTimeline::Restore(const nlohmann::ordered_json* entry, double realSeconds) {
    known_ = false;
    if (entry == nullptr || !entry->is_object()) {
        return;
    }
    const std::optional<DateTime> seen = TimeField(*entry, kSeen);
    const std::optional<DateTime> reached = TimeField(*entry, kReached);
    if (!seen || !reached) {
        return;
    }
    known_ = true;
    seen_ = *seen;
    // Keeps the furthest moment from lying before the last seen one, whatever the entry holds.
    reached_ = std::max(*reached, *seen);
    reachedAtReal_ = realSeconds;
}

DateTime AwayTimeline::Reached(DateTime utcNow, double realSeconds) const {
    if (!known_) {
        return utcNow;
    }
    // If 12:00 was reached at real second 100, then at second 160 a device clock showing 11:00
    // yields 12:01, while one showing 15:00 yields 15:00.
    return std::max(utcNow, reached_.AddSeconds(std::max(0.0, realSeconds - reachedAtReal_)));
}

double AwayTimeline::AwaySeconds(DateTime utcNow, double realSeconds) const {
    if (!known_) {
        return 0.0;
    }
    return std::max(0.0, Reached(utcNow, realSeconds).SecondsSince(seen_));
}

void AwayTimeline::MarkSeen(DateTime utcNow, double realSeconds) {
    // Must come before the next line, because Reached still needs the old real-time mark.
    reached_ = Reached(utcNow, realSeconds);
    reachedAtReal_ = realSeconds;
    seen_ = reached_;
    known_ = true;
}

nlohmann::ordered_json AwayTimeline::ToJson(DateTime utcNow, double realSeconds) const {
    if (!known_) {
        return nullptr; // nothing seen yet: a record from before the timeline keeps its local times
    }
    return nlohmann::ordered_json{{kSeen, seen_.ToIso()}, {kReached, Reached(utcNow, realSeconds).ToIso()}};
}

} // namespace vellomir
