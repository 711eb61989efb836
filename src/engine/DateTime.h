#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vellomir {

/// A local date and time (no time zone), counted in ticks of 100 ns since
/// 0001-01-01 00:00:00, the way the game's records store every time stamp.
class DateTime {
public:
    static constexpr std::int64_t kTicksPerSecond = 10'000'000;
    static constexpr std::int64_t kTicksPerDay = kTicksPerSecond * 86'400;
    static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999; // 9999-12-31 23:59:59.9999999

    struct Civil {
        int year = 1;
        int month = 1; ///< 1 to 12
        int day = 1;   ///< 1 to 31
        int hour = 0;
        int minute = 0;
        int second = 0;
        std::int64_t subSecondTicks = 0; ///< 0 to 9'999'999
    };

    constexpr DateTime() = default;
    /// Ticks outside 0 .. kMaxTicks are clamped into that range.
    static DateTime FromTicks(std::int64_t ticks);
    /// Fields are not range-checked beyond what `IsValidCivil` tests; use it first on outside input.
    static DateTime FromCivil(const Civil& civil);
    static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static bool IsValidCivil(const Civil& civil);

    /// Parses "YYYY-MM-DDTHH:MM:SS" with an optional fraction of up to 7 digits (a space may stand for T,
    /// and a date alone means midnight). Returns nothing for any other text.
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// "YYYY-MM-DDTHH:MM:SS.fffffff": always seven fraction digits, so it round-trips to the tick.
    std::string ToIso() const;
    /// "YYYY-MM-DD hh:mm:ss", the way a player reads a time stamp.
    std::string ToReadable() const;

    std::int64_t Ticks() const { return ticks_; }
    Civil ToCivil() const;
    /// Midnight at the start of this date.
    DateTime Date() const { return FromTicks(ticks_ - ticks_ % kTicksPerDay); }
    /// Whole days since 0001-01-01.
    std::int64_t DayNumber() const { return ticks_ / kTicksPerDay; }
    /// Ticks since midnight.
    std::int64_t TimeOfDayTicks() const { return ticks_ % kTicksPerDay; }
    /// 0 for Sunday to 6 for Saturday.
    int DayOfWeek() const;

    DateTime AddSeconds(double seconds) const;
    DateTime AddDays(int days) const { return FromTicks(ticks_ + days * kTicksPerDay); }
    /// Seconds from `earlier` to this time; negative when `earlier` is later.
    double SecondsSince(DateTime earlier) const {
        return static_cast<double>(ticks_ - earlier.ticks_) / static_cast<double>(kTicksPerSecond);
    }

    friend constexpr bool operator==(DateTime, DateTime) = default;
    friend constexpr auto operator<=>(DateTime, DateTime) = default;

private:
    explicit constexpr DateTime(std::int64_t ticks) : ticks_(ticks) {}
    std::int64_t ticks_ = 0;
};

} // namespace vellomir
