/*
 * Converts between decimal text and a count of millionths, and adds such counts, in integer
 * arithmetic throughout. Parse gives nothing when the text cannot be held exactly, while operator+
 * stops at the limit of the range instead of wrapping round.
 */
#include "core/Decimal.h"

#include <limits>

namespace vellomir {

namespace {

constexpr std::int64_t kMaxUnits = std::numeric_limits<std::int64_t>::max();

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<Decimal> Decimal::Parse(std::string_view text) {
    std::size_t pos = 0;
    const bool negative = !text.empty() && text[0] == '-';
    pos += negative ? 1 : 0;

    // Accumulate as a positive count; the negative limit is one unit larger, which no price needs.
    std::int64_t units = 0;
    std::size_t wholeDigits = 0;
    for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++wholeDigits) {
        const int digit = text[pos] - '0';
        // Tested before multiplying, so that neither this step nor the later scaling to millionths
        // can overflow. The largest whole part is 9223372036854: after 922337203685 a digit 4
        // still passes and a 5 is refused.
        if (units > (kMaxUnits / kUnitsPerWhole - digit) / 10) {
            return std::nullopt;
        }
        units = units * 10 + digit;
    }
    // At least one digit must stand before the point: "", "-" and ".5" are refused.
    if (wholeDigits == 0) {
        return std::nullopt;
    }
    units *= kUnitsPerWhole;

    if (pos < text.size() && text[pos] == '.') {
        ++pos;
        std::size_t fractionDigits = 0;
        std::int64_t scale = kUnitsPerWhole;
        for (; pos < text.size() && IsDigit(text[pos]); ++pos, ++fractionDigits) {
            const int digit = text[pos] - '0';
            if (scale == 1) {
                if (digit != 0) {
                    return std::nullopt; // finer than a millionth: cannot be held exactly
                }
                continue;
            }
            // Each decimal is worth a tenth of the one before: "4.99" adds 900000 and then 90000
            // to 4000000.
            scale /= 10;
            if (units > kMaxUnits - digit * scale) {
                return std::nullopt;
            }
            units += digit * scale;
        }
        if (fractionDigits == 0) {
            return std::nullopt;
        }
    }
    // Leftover characters, such as a space or an exponent, make the whole text invalid.
    if (pos != text.size()) {
        return std::nullopt;
    }
    return Decimal(negative ? -units : units);
}

std::string Decimal::ToString() const {
    // Work in unsigned so that the most negative count prints without overflow.
    const bool negative = units_ < 0;
    const std::uint64_t magnitude =
        negative ? ~static_cast<std::uint64_t>(units_) + 1 : static_cast<std::uint64_t>(units_);
    const auto perWhole = static_cast<std::uint64_t>(kUnitsPerWhole);
    std::string text = (negative ? "-" : "") + std::to_string(magnitude / perWhole);
    std::uint64_t fraction = magnitude % perWhole;
    if (fraction != 0) {
        std::string digits(kFractionDigits, '0');
        for (int i = kFractionDigits - 1; i >= 0; --i, fraction /= 10) {
            digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + fraction % 10);
        }
        // The padding keeps leading zeros and this drops trailing ones: 990000 becomes "99", 1
        // stays "000001". A non-zero digit is always found, as the fraction is not 0.
        digits.erase(digits.find_last_not_of('0') + 1);
        text += '.' + digits;
    }
    return text;
}

Decimal operator+(Decimal a, Decimal b) {
    std::int64_t sum = 0;
    // A sum can only overflow when both signs agree, so the sign of `b` tells which limit was
    // passed.
    if (__builtin_add_overflow(a.units_, b.units_, &sum)) {
        return Decimal(b.units_ > 0 ? kMaxUnits : std::numeric_limits<std::int64_t>::min());
    }
    return Decimal(sum);
}

} // namespace vellomir
