/*
 * Converts between a tick count and calendar fields, and between those fields and ISO text. Dates
 * pass through a day number relative to 1970-01-01, which `DaysFromCivil` and `CivilFromDays`
 * compute in opposite directions, and the time of day is plain division of the remaining ticks.
 * Results are built through `FromTicks`, whose clamp keeps the year within 1 to 9999. `ParseIso`
 * validates its fields before building a value; `FromCivil` does not.
 */
#include "engine/DateTime.h"

#include <algorithm>
#include <cmath>

namespace vellomir {

namespace {

// Days between 0001-01-01 and 1970-01-01 in the proleptic Gregorian calendar.
constexpr std::int64_t kDaysFromYearOneToUnixEpoch = 719'162;

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
    // Years are counted from March, so January and February belong to the year before and a leap
    // day falls at the very end.
    y -= m <= 2 ? 1 : 0;
    // Integer division truncates toward zero; taking off 399 first makes it round down for
    // negative years, so `yoe` stays within 0 to 399.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    // With March as month 0, (153 * month + 2) / 5 is the number of days before that month: 31 for
    // April, 61 for May.
    const unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // An era of 400 years has 146'097 days, and 719'468 days lie between 0000-03-01 and
    // 1970-01-01. For 1970-01-01 the era is 4, `yoe` 369, `doy` 306 and `doe` 135'080, so 584'388
    // + 135'080 - 719'468 gives 0.
    return era * 146'097 + static_cast<std::int64_t>(doe) - 719'468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
    z += 719'468;
    const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
    const auto doe = static_cast<unsigned>(z - era * 146'097);
    // Takes the leap days out before dividing by 365. The last term matters only on the final day
    // of an era: 146'096 gives 145'999 / 365 = 399, where 146'000 would give 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
    const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2 ? 1 : 0));
}

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, as it indexes the table unchecked.
int DaysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Reads exactly `count` digits, with no sign or blank accepted. `pos` moves only on success, but
// `value` may be left partly built on failure.
bool ReadDigits(std::string_view text, std::size_t& pos, std::size_t count, int& value) {
    if (pos + count > text.size()) {
        return false;
    }
    value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const char c = text[pos + i];
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + (c - '0');
    }
    pos += count;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos < text.size() && text[pos] == c) {
        ++pos;
        return true;
    }
    return false;
}

} // namespace

DateTime DateTime::FromTicks(std::int64_t ticks) {
    return DateTime(std::clamp<std::int64_t>(ticks, 0, kMaxTicks));
}

bool DateTime::IsValidCivil(const Civil& c) {
    // The order matters: the month is known to be in range before `DaysInMonth` uses it.
    return c.year >= 1 && c.year <= 9999 && c.month >= 1 && c.month <= 12 && c.day >= 1 &&
           c.day <= DaysInMonth(c.year, c.month) && c.hour >= 0 && c.hour <= 23 && c.minute >= 0 &&
           c.minute <= 59 && c.second >= 0 && c.second <= 59 && c.subSecondTicks >= 0 &&
           c.subSecondTicks < kTicksPerSecond;
}

DateTime DateTime::FromCivil(const Civil& c) {
    const std::int64_t days =
        DaysFromCivil(c.year, static_cast<unsigned>(c.month), static_cast<unsigned>(c.day)) +
        kDaysFromYearOneToUnixEpoch;
    const std::int64_t seconds = static_cast<std::int64_t>(c.hour) * 3600 + c.minute * 60 + c.second;
    return FromTicks(days * kTicksPerDay + seconds * kTicksPerSecond + c.subSecondTicks);
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second) {
    return FromCivil(Civil{year, month, day, hour, minute, second, 0});
}

DateTime::Civil DateTime::ToCivil() const {
    Civil c;
    CivilFromDays(DayNumber() - kDaysFromYearOneToUnixEpoch, c.year, c.month, c.day);
    const std::int64_t timeOfDay = TimeOfDayTicks();
    const std::int64_t seconds = timeOfDay / kTicksPerSecond;
    c.hour = static_cast<int>(seconds / 3600);
    c.minute = static_cast<int>(seconds / 60 % 60);
    c.second = static_cast<int>(seconds % 60);
    c.subSecondTicks = timeOfDay % kTicksPerSecond;
    return c;
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((DayNumber() + 1) % 7);
}

// NaN leaves the time unchanged; it would slip past both limit comparisons below.
DateTime DateTime::AddSeconds(double seconds) const {
    if (std::isnan(seconds)) {
        return *this;
    }
    // Whole ticks in integers: a double cannot hold today's tick count to the tick.
    const double delta = std::round(seconds * static_cast<double>(kTicksPerSecond));
    // Both limits are tested before the cast, since converting a double beyond the 64-bit range is
    // undefined; infinities end here too. What remains is small enough that adding it to `ticks_`
    // cannot overflow.
    const double limit = static_cast<double>(kMaxTicks);
    if (delta >= limit) {
        return FromTicks(kMaxTicks);
    }
    if (delta <= -limit) {
        return FromTicks(0);
    }
    return FromTicks(ticks_ + static_cast<std::int64_t>(delta));
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    Civil c;
    std::size_t pos = 0;
    if (!ReadDigits(text, pos, 4, c.year) || !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, c.month) ||
        !Expect(text, pos, '-') || !ReadDigits(text, pos, 2, c.day)) {
        return std::nullopt;
    }
    // A date alone skips this block and keeps the zero time of a default `Civil`.
    if (pos < text.size()) {
        if (!Expect(text, pos, 'T') && !Expect(text, pos, ' ')) {
            return std::nullopt;
        }
        if (!ReadDigits(text, pos, 2, c.hour) || !Expect(text, pos, ':') ||
            !ReadDigits(text, pos, 2, c.minute) || !Expect(text, pos, ':') ||
            !ReadDigits(text, pos, 2, c.second)) {
            return std::nullopt;
        }
        if (Expect(text, pos, '.')) {
            // Each digit is worth a tenth of the one before: ".25" adds 2 * 1'000'000 and 5 *
            // 100'000, giving 2'500'000 ticks. An eighth digit is left unread and fails the
            // end-of-text test.
            std::int64_t scale = kTicksPerSecond;
            std::size_t digits = 0;
            while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9' && digits < 7) {
                scale /= 10;
                c.subSecondTicks += (text[pos] - '0') * scale;
                ++pos;
                ++digits;
            }
            if (digits == 0) {
                return std::nullopt;
            }
        }
        if (pos != text.size()) {
            return std::nullopt;
        }
    }
    // Only the shape has been checked so far; "2023-02-29" reads well and is turned down here.
    if (!IsValidCivil(c)) {
        return std::nullopt;
    }
    return FromCivil(c);
}

std::string DateTime::ToReadable() const {
    // Keeps the 19 characters up to the seconds, so the fraction is cut off, not rounded.
    std::string text = ToIso().substr(0, 19);
    text[10] = ' ';
    return text;
}

std::string DateTime::ToIso() const {
    // Written digit by digit: every save writes thousands of these, and a formatted print of each was a
    // large share of a save's time.
    const Civil c = ToCivil();
    std::string text(27, '0');
    // Fills `count` places leftwards from just before `end`, with leading zeros: `digits(7, 3, 2)`
    // writes '3' at index 6 and '0' at index 5.
    auto digits = [&text](std::size_t end, long long value, int count) {
        for (int i = 0; i < count; ++i, value /= 10) {
            text[end - 1 - static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
        }
    };
    digits(4, c.year, 4);
    text[4] = '-';
    digits(7, c.month, 2);
    text[7] = '-';
    digits(10, c.day, 2);
    text[10] = 'T';
    digits(13, c.hour, 2);
    text[13] = ':';
    digits(16, c.minute, 2);
    text[16] = ':';
    digits(19, c.second, 2);
    text[19] = '.';
    digits(27, static_cast<long long>(c.subSecondTicks), 7);
    return text;
}

} // namespace vellomir
