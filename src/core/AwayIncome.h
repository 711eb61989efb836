#pragma once

#include <string>

namespace vellomir {

/// What an absence is worth: how long is paid, at which share of the running income, and how the
/// away-income toast shows the time.
struct AwayIncomeQuote {
    /// Share of the running income paid per second away (single precision, as the modifiers are).
    float share = 0.0f;
    /// Seconds paid: the whole absence, or the cap when the absence reached it.
    double secondsPaid = 0.0;
    /// The cap was reached (or, with unlimited duration, would have been): the perfect-away-bonus
    /// hours start again from 0.
    bool reachedCap = false;
    /// Colour tag of the time on the toast: "<color=red>" when capped, "<color=green>" otherwise.
    std::string colorTag;
    /// "hh:mm:ss" or "d.hh:mm:ss", with "+" in front when capped.
    std::string timeText;
};

/// Constants of the away income.
struct AwayIncome {
    /// A gap of at least this many seconds between two frames counts as an absence.
    static constexpr double offlineProgressTimer = 90.0;
    /// An absence shorter than this is only the moments a start takes (all there is after the clock was
    /// set back): it pays nothing, rather than a welcome back for "00:00:00".
    static constexpr double shortestAbsencePaid = 1.0;
    /// Base share of the running income paid per second away.
    static constexpr float awayIncomePercentBase = 0.0035f;
};

/// Prices an absence of `awaySeconds` with the away-income modifiers. A negative absence (the
/// device clock was set back) is worth nothing: it pays no time rather than taking gold away; nor does
/// one shorter than `AwayIncome::shortestAbsencePaid`.
AwayIncomeQuote QuoteAwayIncome(double awaySeconds, float awayIncomeMaxDurationMinutes, float awayIncomeMod,
                                bool awayIncomeDurationUnlimited);

/// Gold earned away: the running income of the buildings, times the coins an enemy drops beyond
/// its first, times the best speed step, times the share and the seconds.
double IdleIncome(double gpsRaw, double extraCoinsPerKill, float speedStepMaxEffective,
                  float awayIncomePercent, double idleSeconds);

} // namespace vellomir
