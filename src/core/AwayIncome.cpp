/*
 * Prices an absence as a quote (seconds paid, share, toast text) and separately multiplies income
 * figures into gold. Neither function keeps state or calls the other, so share and seconds reach
 * the gold product only as arguments.
 */
#include "core/AwayIncome.h"

#include "core/DurationText.h"

#include <cmath>

namespace vellomir {

AwayIncomeQuote QuoteAwayIncome(double awaySeconds, float awayIncomeMaxDurationMinutes, float awayIncomeMod,
                                bool awayIncomeDurationUnlimited) {
    // NaN and infinity count as 0 too, so neither reaches the paid seconds or the text.
    const double away =
        std::isfinite(awaySeconds) && awaySeconds >= AwayIncome::shortestAbsencePaid ? awaySeconds : 0.0;
    const double cap = static_cast<double>(awayIncomeMaxDurationMinutes) * 60.0;
    AwayIncomeQuote quote;
    // A modifier of 1 gives 0.007; unlimited duration then doubles it to 0.014.
    quote.share = awayIncomeMod * AwayIncome::awayIncomePercentBase + AwayIncome::awayIncomePercentBase;
    std::string prefix;
    double secondsShown = away;
    if (awayIncomeDurationUnlimited) {
        quote.share *= 2.0f;
        quote.secondsPaid = away;
        quote.colorTag = "<color=green>";
    } else if (away >= cap) {
        // With a limit of 120 minutes, 9000 seconds away pay 7200.
        quote.secondsPaid = cap;
        secondsShown = cap;
        quote.colorTag = "<color=red>";
        prefix = "+";
    } else {
        quote.secondsPaid = away;
        quote.colorTag = "<color=green>";
    }
    quote.reachedCap = quote.secondsPaid >= cap;
    quote.timeText = prefix + DurationText(secondsShown);
    return quote;
}

double IdleIncome(double gpsRaw, double extraCoinsPerKill, float speedStepMaxEffective,
                  float awayIncomePercent, double idleSeconds) {
    return gpsRaw * extraCoinsPerKill * idleSeconds * static_cast<double>(speedStepMaxEffective) *
           static_cast<double>(awayIncomePercent);
}

} // namespace vellomir
