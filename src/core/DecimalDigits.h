#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vellomir {

/// A finite double written as the shortest decimal that reads back as the same double: the
/// amount as the player would type it. Labels cut and round these digits instead of the binary
/// value, so 1150 gold cut to hundredths of a thousand stays 1.15 K and never slips to 1.14 K
/// because 1150 / 1000 * 100 is 114.999... in binary.
struct DecimalDigits {
    /// A double never needs more than 17 significant digits to read back.
    static constexpr int kMaxDigits = 17;

    bool negative = false;
    /// Significant digits '0'-'9', without trailing zeros; zero is the single digit '0'.
    std::array<char, kMaxDigits> digits{'0'};
    int count = 1;
    /// The power of ten of the first digit: 1150 is 1.15 x 10^3, exponent 3.
    int exponent = 0;

    /// The digits of a finite number (callers handle NaN and infinity first).
    static DecimalDigits Of(double finiteNumber);

    bool IsZero() const { return digits[0] == '0'; }
    /// The digit that stands for 10^power; '0' beyond the significant digits.
    char DigitAt(int power) const;

    /// Cuts to that many decimals towards minus infinity: 5.55 -> 5.5, -5.55 -> -5.6.
    void FloorToDecimals(int decimals);
    /// Rounds to that many decimals, halves away from zero: 2.5 -> 3, -2.5 -> -3.
    void RoundToDecimals(int decimals);
    /// Rounds to that many significant digits, halves away from zero: 1999.999 -> 2.00 x 10^3.
    void RoundToSignificant(int significant);

    /// Appends the number with exactly that many decimals behind `decimalSeparator`, and the whole
    /// part grouped by threes with `groupSeparator` when one is given. Zero never shows a minus.
    void AppendFixed(std::string& out, int decimals, std::string_view decimalSeparator,
                     std::string_view groupSeparator = {}) const;

private:
    /// Keeps the first `keep` digits (none when keep <= 0) and, when asked, adds one unit in the
    /// place of the last kept digit, carrying as far as needed.
    void Keep(int keep, bool addUnit);
    void SetZero();
};

} // namespace vellomir
