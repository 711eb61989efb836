/*
 * Translates policies to their option names and back through one table, so both directions agree,
 * and sets how often each policy checks in.
 */
#include "headless/AutoplayPolicy.h"

#include <array>
#include <utility>

namespace vellomir {

namespace {

constexpr std::array<std::pair<AutoplayPolicy, std::string_view>, 3> kNames{{
    {AutoplayPolicy::greedyCheapest, "greedy-cheapest"},
    {AutoplayPolicy::bestPayback, "best-payback"},
    {AutoplayPolicy::idleHourly, "idle-hourly"},
}};

} // namespace

// The match is exact, including case; an unknown name gives no value.
std::optional<AutoplayPolicy> ParseAutoplayPolicy(std::string_view name) {
    for (const auto& [policy, text] : kNames) {
        if (text == name) {
            return policy;
        }
    }
    return std::nullopt;
}

std::string_view AutoplayPolicyName(AutoplayPolicy policy) {
    for (const auto& [candidate, text] : kNames) {
        if (candidate == policy) {
            return text;
        }
    }
    // Reached only by a policy without a row in the table.
    return "?";
}

double AutoplayCheckInSeconds(AutoplayPolicy policy) {
    return policy == AutoplayPolicy::idleHourly ? 3600.0 : 1.0;
}

} // namespace vellomir
