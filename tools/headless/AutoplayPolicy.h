#pragma once

#include <optional>
#include <string_view>

namespace vellomir {

/// How the autoplayer spends its gold.
enum class AutoplayPolicy {
    /// Checks in every second and buys the cheapest thing it can afford, building level or research.
    greedyCheapest,
    /// Checks in every second; a research step while it costs less than twenty building levels, else
    /// the building level that earns its price back soonest.
    bestPayback,
    /// Leaves the game running and checks in once an hour of play, buying as best-payback does.
    idleHourly,
};

std::optional<AutoplayPolicy> ParseAutoplayPolicy(std::string_view name);
std::string_view AutoplayPolicyName(AutoplayPolicy policy);

/// Seconds of play between two check-ins of the policy.
double AutoplayCheckInSeconds(AutoplayPolicy policy);

} // namespace vellomir
