#include "core/AwayIncome.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace vellomir {

AwayIncomeQuote QuoteAwayIncome(double awaySeconds, float awayIncomeMaxDurationMinutes, float awayIncomeMod,
                                bool awayIncomeDurationUnlimited) {
    const double away =
        std::isfinite(awaySeconds) && awaySeconds >= AwayIncome::shortestAbsencePaid ? awaySeconds : 0.0;
    const double cap = static_cast<double>(awayIncomeMaxDurationMinutes) * 60.0;
    AwayIncomeQuote quote;
    quote.share = awayIncomeMod * AwayIncome::awayIncomePercentBase + AwayIncome::awayIncomePercentBase;
    std::string prefix;
    double secondsShown = away;
    if (awayIncomeDurationUnlimited) {
        quote.share *= 2.0f;
        quote.secondsPaid = away;
        quote.colorTag = "<color=green>";
    } else if (away >= cap) {
        quote.secondsPaid = cap;
        secondsShown = cap;
        quote.colorTag = "<color=red>";
        prefix = "+";
    } else {
        quote.secondsPaid = away;
        quote.colorTag = "<color=green>";
    }
    quote.reachedCap = quote.secondsPaid >= cap;
    quote.timeText = prefix + FormatAwayTime(secondsShown);
    return quote;
}

double IdleIncome(double gpsRaw, double extraCoinsPerKill, float speedStepMaxEffective,
                  float awayIncomePercent, double idleSeconds) {
    return gpsRaw * extraCoinsPerKill * idleSeconds * static_cast<double>(speedStepMaxEffective) *
           static_cast<double>(awayIncomePercent);
}

std::string FormatAwayTime(double seconds) {
    const std::int64_t whole =
        std::isfinite(seconds) && seconds > 0.0 ? static_cast<std::int64_t>(std::min(seconds, 9.2e15)) : 0;
    const std::int64_t days = whole / 86'400;
    const int hours = static_cast<int>(whole / 3'600 % 24);
    const int minutes = static_cast<int>(whole / 60 % 60);
    const int secs = static_cast<int>(whole % 60);
    char clock[40];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", hours, minutes, secs);
    return days > 0 ? std::to_string(days) + "." + clock : std::string(clock);
}

} // namespace vellomir
