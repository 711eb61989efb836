#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vellomir {

/// An exact base-10 amount of money, such as the dollars a player has spent in the store.
/// Held as a whole number of millionths, so prices like 4.99 add up without the drift of a double.
/// Range: about ±9.2 million million; sums beyond it stay at the limit.
class Decimal {
public:
    static constexpr int kFractionDigits = 6;
    static constexpr std::int64_t kUnitsPerWhole = 1'000'000;

    constexpr Decimal() = default;
    static constexpr Decimal FromUnits(std::int64_t units) { return Decimal(units); }

    /// Reads plain decimal text: an optional '-', digits, optionally '.' and digits ("4.99", "-12", "0.5").
    /// Nothing for any other text, for more than six non-zero decimal places, or beyond the range.
    static std::optional<Decimal> Parse(std::string_view text);
    /// The shortest exact text: no exponent, no trailing zeros after the point ("4.99", "12", "-0.000001").
    std::string ToString() const;

    constexpr std::int64_t Units() const { return units_; }

    friend Decimal operator+(Decimal a, Decimal b);
    Decimal& operator+=(Decimal other) { return *this = *this + other; }
    friend constexpr bool operator==(Decimal, Decimal) = default;
    friend constexpr auto operator<=>(Decimal, Decimal) = default;

private:
    explicit constexpr Decimal(std::int64_t units) : units_(units) {}
    std::int64_t units_ = 0;
};

} // namespace vellomir
