/*
 * Cuts, rounds and prints a number as a row of decimal digits with a power of ten. Of fills the
 * digits, the floor and round methods work out how many to keep and leave the carrying to Keep,
 * and AppendFixed writes the result. After each step the digits have no trailing zeros and zero is
 * a single '0', which the next step relies on.
 */
#include "core/DecimalDigits.h"

#include <charconv>
#include <cmath>

namespace vellomir {

DecimalDigits DecimalDigits::Of(double finiteNumber) {
    DecimalDigits result;
    result.negative = std::signbit(finiteNumber);
    // Shortest round-trip scientific form, independent of the C locale: "1.15e+03", "1e+300".
    std::array<char, 40> text{};
    // The sign is kept apart in `negative`, so only the size is written: 1150 gives the digits 115
    // and exponent 3.
    const auto written = std::to_chars(text.data(), text.data() + text.size(), std::fabs(finiteNumber),
                                       std::chars_format::scientific);
    const char* end = written.ptr;
    const char* at = text.data();
    result.count = 0;
    while (at < end && *at != 'e') {
        if (*at != '.' && result.count < kMaxDigits) {
            result.digits[result.count++] = *at;
        }
        ++at;
    }
    // Exponent: 'e', a sign, at least two digits.
    int exponent = 0;
    const bool negativeExponent = at + 1 < end && at[1] == '-';
    // Starts behind the sign because from_chars does not accept a '+'.
    std::from_chars(at + 2, end, exponent);
    result.exponent = negativeExponent ? -exponent : exponent;
    while (result.count > 1 && result.digits[result.count - 1] == '0') {
        --result.count;
    }
    if (result.IsZero()) {
        result.SetZero();
    }
    return result;
}

char DecimalDigits::DigitAt(int power) const {
    const int index = exponent - power;
    return index >= 0 && index < count ? digits[index] : '0';
}

void DecimalDigits::FloorToDecimals(int decimals) {
    // The number of digits left of the cut: 5.55 to one decimal has exponent 0 and keeps 2. It is
    // 0 or less when the cut lies before the first digit.
    const int keep = exponent + decimals + 1;
    if (IsZero() || keep >= count) {
        return;
    }
    // Something non-zero is cut (the last digit never is zero), so a negative amount moves down.
    Keep(keep, negative);
}

void DecimalDigits::RoundToDecimals(int decimals) {
    const int keep = exponent + decimals + 1;
    if (IsZero() || keep >= count) {
        return;
    }
    // With keep < 0 even the first digit is below half a unit.
    Keep(keep, keep >= 0 && digits[keep] >= '5');
}

void DecimalDigits::RoundToSignificant(int significant) {
    // The decimals may be negative: 1999.999 to three digits asks for -1 decimals, which keeps 199
    // and carries to 2.00 x 10^3.
    RoundToDecimals(significant - 1 - exponent);
}

void DecimalDigits::Keep(int keep, bool addUnit) {
    if (keep <= 0) {
        // No digit is left, so the result is zero or one unit of the last wanted place: -0.001
        // floored to two decimals has keep 0 and unit power -2, giving -0.01.
        const int unitPower = exponent - keep + 1;
        SetZero();
        if (addUnit) {
            digits[0] = '1';
            exponent = unitPower;
        }
        return;
    }
    count = keep;
    if (addUnit) {
        int index = count - 1;
        while (index >= 0 && digits[index] == '9') {
            digits[index--] = '0';
        }
        // All kept digits were nines: 9.99 to one decimal becomes 1 x 10^1.
        if (index < 0) {
            digits[0] = '1';
            count = 1;
            ++exponent;
        } else {
            ++digits[index];
        }
    }
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }
}

void DecimalDigits::SetZero() {
    digits[0] = '0';
    count = 1;
    exponent = 0;
}

// Digits finer than `decimals` are left out without rounding, so floor or round first.
void DecimalDigits::AppendFixed(std::string& out, int decimals, std::string_view decimalSeparator,
                                std::string_view groupSeparator) const {
    if (negative && !IsZero()) {
        out += '-';
    }
    if (exponent < 0) {
        out += '0';
    }
    for (int power = exponent; power >= 0; --power) {
        out += DigitAt(power);
        if (power > 0 && power % 3 == 0) {
            out += groupSeparator;
        }
    }
    if (decimals > 0) {
        out += decimalSeparator;
        for (int power = -1; power >= -decimals; --power) {
            out += DigitAt(power);
        }
    }
}

} // namespace vellomir
