#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vellomir {

/// The one formatter every amount on screen goes through. Gold grows from a handful of coins to
/// beyond 10^100, so the player picks one of five notations and it applies everywhere at once.
/// All operations are static and cheap enough to run for many labels every frame.
///
/// Every operation prints NaN as "NaN" and infinities as "∞" / "-∞" (an amount gone out of range
/// should still show something readable, not garbage).
class NumberFormatting {
public:
    /// The notation numbers, the stored values of the player's choice.
    static constexpr int nrMathematical = 0;    ///< 1.23 K
    static constexpr int nrEngineering = 1;     ///< 1.23e03
    static constexpr int nrScientific = 2;      ///< 1.23e04
    static constexpr int nrAlphabeticLong = 3;  ///< 12.34 a
    static constexpr int nrAlphabeticShort = 4; ///< 1.23 b

    /// Suffixes; entry i belongs to 10^(3(i+1)): "K", "M", "B", ... "SpQd".
    static const std::array<std::string_view, 48> notationMathematical;
    /// Entry i is "e" and 3(i+1) with at least two digits: "e03" ... "e99", "e102" ... "e144".
    static const std::array<std::string_view, 48> notationEngineering;
    /// "a" to "z", then "aa" to "ez"; entry i belongs to 10^(i+3).
    static const std::array<std::string_view, 156> notationAlphabetical;

    /// One conversion: a number of 1000 or more split into a suffix entry and a mantissa.
    struct NotationData {
        /// Which suffix entry; -1 for numbers below 1000 (and NaN or infinity).
        int notationIndex = -1;
        /// The mantissa, cut (never rounded) to two decimals; the number itself when not split.
        double numberFormatted = 0;

        /// Long form: mantissa below 1000, one step per factor of 1000 (12345 -> 12.34, index 0).
        /// Short form: one digit before the point, one step per factor of 10 (12345 -> 1.23, index 1).
        NotationData(double numberImported, bool longNotation);
    };

    /// The number in the player's notation (`Data::data()->numberNotationActive`); what every gold,
    /// income and price label calls.
    static std::string ReturnNumberFormatted(double number);
    /// The number in the given notation (0-4); any other value writes every number, small ones
    /// included, in the "0.00e00" form: 5 -> 5.00e00.
    static std::string ReturnNumberFormatted(double number, int notation);

    /// The player's notation; mathematical until a record is loaded.
    static int ActiveNotation();

    /// The number in one notation, whatever the player chose (the settings menu shows a sample of
    /// each). Below 1000, every negative number included, the number is cut down to one decimal:
    /// 999.99 -> 999.9, -5.55 -> -5.6. From where a table has no suffix left (10^147 mathematical
    /// and engineering, 10^156 alphabetic long, 10^159 alphabetic short) they write the scientific
    /// form, which covers every double.
    static std::string GetNoationMathematical(double number);    ///< 1234 -> 1.23 K
    static std::string GetNoationEngineering(double number);     ///< 12345 -> 12.34e03
    static std::string GetNoationScientific(double number);      ///< 12345 -> 1.23e04 (rounded)
    static std::string GetNoationAlphabeticLong(double number);  ///< 12345 -> 12.34 a
    static std::string GetNoationAlphabeticShort(double number); ///< 12345 -> 1.23 b

    /// Counters (amber, keys, achievements, statistics): rounded to the nearest whole number, halves
    /// away from zero, thousands grouped by an apostrophe, in every region: 1234567 -> 1'234'567.
    /// `showDecimal` has no effect; it is kept for the callers that pass it.
    static std::string GetNormalFormatting(double number, bool showDecimal = false);
    /// Above 1e9 (strictly) the player's notation, otherwise the counter form.
    static std::string ElixirFormatting(double elixir);

    /// The decimal separator of the device's region, used by every form except the counter form.
    /// The front end sets it from the device locale; "." by default, and an empty one falls back
    /// to "." (without a separator 1.15 K would read 115 K). May be several bytes of UTF-8.
    static void SetDecimalSeparator(std::string_view separator);
    static const std::string& DecimalSeparator();
};

} // namespace vellomir
