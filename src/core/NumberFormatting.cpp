/*
 * Turns amounts into label text in one of five notations. Each suffix notation hands `WithSuffix`
 * its table and the index where that table stops being used; small, non-finite and very large
 * numbers branch off there, and `NotationData` splits the rest into a suffix index and a mantissa.
 * The tables are fixed at compile time. What varies at run time is the notation, read from the
 * player's record, and the decimal separator, kept in the runtime's state.
 */
#include "core/NumberFormatting.h"

#include "core/Data.h"
#include "core/DecimalDigits.h"
#include "engine/Runtime.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <tuple>
#include <type_traits>

namespace vellomir {

namespace {

// The generated suffixes live in fixed storage built by the compiler, so the tables exist before
// any label asks for them and are only ever indexed.
template <std::size_t N, std::size_t Width> struct SuffixStorage {
    // There is no closing null when a suffix fills its width, as "e144" does, so the length in
    // `size` must go with the text.
    std::array<std::array<char, Width>, N> text{};
    std::array<std::size_t, N> size{};
};

constexpr SuffixStorage<48, 4> BuildEngineering() {
    SuffixStorage<48, 4> storage;
    for (std::size_t i = 0; i < 48; ++i) {
        // Entry 0 gives 3 and "e03", entry 32 gives 99 and "e99", entry 33 gives 102 and the first
        // three-digit form.
        const std::size_t power = 3 * (i + 1);
        auto& text = storage.text[i];
        std::size_t at = 0;
        text[at++] = 'e';
        if (power >= 100) {
            text[at++] = static_cast<char>('0' + power / 100);
        }
        text[at++] = static_cast<char>('0' + power / 10 % 10);
        text[at++] = static_cast<char>('0' + power % 10);
        storage.size[i] = at;
    }
    return storage;
}

constexpr SuffixStorage<156, 2> BuildAlphabetical() {
    SuffixStorage<156, 2> storage;
    for (std::size_t i = 0; i < 156; ++i) {
        if (i < 26) {
            storage.text[i][0] = static_cast<char>('a' + i);
            storage.size[i] = 1;
        } else {
            // Entry 26 is "aa"; the last, 155, has 129 left, so 129 / 26 = 4 gives 'e' and 129 %
            // 26 = 25 gives 'z'.
            storage.text[i][0] = static_cast<char>('a' + (i - 26) / 26);
            storage.text[i][1] = static_cast<char>('a' + (i - 26) % 26);
            storage.size[i] = 2;
        }
    }
    return storage;
}

constexpr SuffixStorage<48, 4> kEngineeringStorage = BuildEngineering();
constexpr SuffixStorage<156, 2> kAlphabeticalStorage = BuildAlphabetical();

// The views point into `storage` and copy nothing, so it must be an object that lives as long as
// the tables do.
template <std::size_t N, std::size_t Width>
constexpr std::array<std::string_view, N> ViewsOf(const SuffixStorage<N, Width>& storage) {
    std::array<std::string_view, N> views{};
    for (std::size_t i = 0; i < N; ++i) {
        views[i] = std::string_view(storage.text[i].data(), storage.size[i]);
    }
    return views;
}

// The first power of ten each notation has no suffix for.
constexpr int kMathematicalEnd = 147;
constexpr int kEngineeringEnd = 147;
constexpr int kAlphabeticLongEnd = 156;
constexpr int kAlphabeticShortEnd = 159;

// The first notation index with no suffix, for a split of that kind.
constexpr int LongIndexEnd(int endPower) {
    return endPower / 3 - 1;
}
// A short index moves by single powers from 10^3, so an end of 159 gives 156, while a long end of
// 147 gives 147 / 3 - 1 = 48.
constexpr int ShortIndexEnd(int endPower) {
    return endPower - 3;
}

// Takes the length from the table's type alone, so the checks can stand above the definitions of
// the tables.
template <const auto& table>
constexpr int kEntries = static_cast<int>(std::tuple_size_v<std::remove_cvref_t<decltype(table)>>);

// No split below its end may index past its table.
static_assert(LongIndexEnd(kMathematicalEnd) <= kEntries<NumberFormatting::notationMathematical>);
static_assert(LongIndexEnd(kEngineeringEnd) <= kEntries<NumberFormatting::notationEngineering>);
// This split moves three entries per index: its last index, 50, reads entry 150 of 156.
static_assert((LongIndexEnd(kAlphabeticLongEnd) - 1) * 3 < kEntries<NumberFormatting::notationAlphabetical>);
static_assert(ShortIndexEnd(kAlphabeticShortEnd) <= kEntries<NumberFormatting::notationAlphabetical>);

// A full string, not a view, because `DecimalSeparator()` returns a reference to it.
const std::string kPoint = ".";

// The device region's separator, set as the game starts; a fresh game writes "." until then.
struct DecimalSeparatorState {
    static constexpr ResetOn resetOn = ResetOn::newRuntime;
    std::string separator = kPoint;
};

std::string NonFiniteText(double number) {
    // Asked first, because NaN < 0 is false and NaN would otherwise come out as "∞".
    if (std::isnan(number)) {
        return "NaN";
    }
    return number < 0 ? "-∞" : "∞";
}

// "0.0", cut down: the form of every amount below 1000.
std::string SmallNumber(double number) {
    if (!std::isfinite(number)) {
        return NonFiniteText(number);
    }
    DecimalDigits digits = DecimalDigits::Of(number);
    // Cutting keeps 999.99 at 999.9; rounding would show 1000.0 just below the point where
    // suffixes begin.
    digits.FloorToDecimals(1);
    std::string text;
    digits.AppendFixed(text, 1, NumberFormatting::DecimalSeparator());
    return text;
}

// "0.00e00": three significant digits rounded, an exponent of at least two digits, a minus sign
// only for negative exponents.
std::string ScientificForm(double number) {
    if (!std::isfinite(number)) {
        return NonFiniteText(number);
    }
    DecimalDigits digits = DecimalDigits::Of(number);
    // Done before the exponent is read, since rounding can carry into a new digit: 9996 becomes
    // 10000, written 1.00e04.
    digits.RoundToSignificant(3);
    std::string text;
    // A zero with a negative sign is written without the minus.
    if (digits.negative && !digits.IsZero()) {
        text += '-';
    }
    text += digits.DigitAt(digits.exponent);
    text += NumberFormatting::DecimalSeparator();
    text += digits.DigitAt(digits.exponent - 1);
    text += digits.DigitAt(digits.exponent - 2);
    text += 'e';
    if (digits.exponent < 0) {
        text += '-';
    }
    const int power = std::abs(digits.exponent);
    if (power < 10) {
        text += '0';
    }
    text += std::to_string(power);
    return text;
}

// Shared body of the four suffix notations. `indexEnd` is the first index sent to the scientific
// form, `tableStep` the number of table entries per index, and `gap` the text between mantissa and
// suffix. With the alphabetical table, a long split and step 3, 1234567 splits into index 1 and
// 1.23, reads entry 3 and becomes "1.23 d".
template <std::size_t N>
std::string WithSuffix(double number, bool longNotation, int indexEnd, int tableStep,
                       const std::array<std::string_view, N>& table, std::string_view gap) {
    // Written as a negation so that NaN, which fails every comparison, goes this way along with
    // the negatives.
    if (!(number >= 1000)) {
        return SmallNumber(number);
    }
    // Only positive infinity can be caught here. It has to be, as its split would keep index -1
    // and read outside the table.
    if (!std::isfinite(number)) {
        return NonFiniteText(number);
    }
    const NumberFormatting::NotationData data(number, longNotation);
    if (data.notationIndex >= indexEnd) {
        // Gets the original number, so this form rounds from all its digits and not from the cut
        // mantissa.
        return ScientificForm(number);
    }
    DecimalDigits mantissa = DecimalDigits::Of(data.numberFormatted);
    // The mantissa was already cut to hundredths, but a value such as 12.34 is not exact in
    // binary; rounding brings back those same two decimals.
    mantissa.RoundToDecimals(2);
    std::string text;
    mantissa.AppendFixed(text, 2, NumberFormatting::DecimalSeparator());
    text += gap;
    text += table[static_cast<std::size_t>(data.notationIndex * tableStep)];
    return text;
}

} // namespace

// `constinit` makes the build fail if a table would need start-up code, so other static
// initialisers can use the tables too.
constinit const std::array<std::string_view, 48> NumberFormatting::notationMathematical = {
    "K",    "M",    "B",    "T",    "Qa",   "Qt",   "Sx",  "Sp",  "Oc",   "No",   "Dc",   "UDc",
    "DDc",  "TDc",  "QaDc", "QtDc", "SxDc", "SpDc", "ODc", "NDc", "Vg",   "UVg",  "DVg",  "TVg",
    "QaVg", "QtVg", "SxVg", "SpVg", "OVg",  "NVg",  "Tg",  "UTg", "DTg",  "TTg",  "QaTg", "QtTg",
    "SxTg", "SpTg", "OTg",  "NTg",  "Qd",   "UQd",  "DQd", "TQd", "QaQd", "QtQd", "SxQd", "SpQd"};
constinit const std::array<std::string_view, 48> NumberFormatting::notationEngineering =
    ViewsOf(kEngineeringStorage);
constinit const std::array<std::string_view, 156> NumberFormatting::notationAlphabetical =
    ViewsOf(kAlphabeticalStorage);

NumberFormatting::NotationData::NotationData(double numberImported, bool longNotation)
    : numberFormatted(numberImported) {
    if (!(numberImported >= 1000) || !std::isfinite(numberImported)) {
        return;
    }
    // Split on the decimal digits, so the cut to two decimals sees 1150, not 1149.999...
    const DecimalDigits digits = DecimalDigits::Of(numberImported);
    int wholeDigits = 1;
    if (longNotation) {
        // For 12345 the exponent is 4: index 4 / 3 - 1 = 0 and 4 % 3 + 1 = 2 whole digits. The
        // exponent is at least 3 here, so the index cannot fall below 0.
        notationIndex = digits.exponent / 3 - 1;
        wholeDigits = digits.exponent % 3 + 1;
    } else {
        notationIndex = digits.exponent - 3;
    }
    // Collects the whole digits and two decimals as one integer and drops the rest, which makes
    // the cut. 12345 gives 1234 and then 12.34 in the long form, 123 and then 1.23 in the short
    // one. Five digits at most, so it cannot overflow.
    int hundredths = 0;
    for (int i = 0; i < wholeDigits + 2; ++i) {
        hundredths = hundredths * 10 + (digits.DigitAt(digits.exponent - i) - '0');
    }
    numberFormatted = hundredths / 100.0;
}

std::string NumberFormatting::ReturnNumberFormatted(double number) {
    return ReturnNumberFormatted(number, ActiveNotation());
}

std::string NumberFormatting::ReturnNumberFormatted(double number, int notation) {
    switch (notation) {
    case nrMathematical:
        return GetNoationMathematical(number);
    case nrEngineering:
        return GetNoationEngineering(number);
    case nrScientific:
        return GetNoationScientific(number);
    case nrAlphabeticLong:
        return GetNoationAlphabeticLong(number);
    case nrAlphabeticShort:
        return GetNoationAlphabeticShort(number);
    default:
        return ScientificForm(number);
    }
}

int NumberFormatting::ActiveNotation() {
    return Data::data() != nullptr ? Data::data()->numberNotationActive : nrMathematical;
}

std::string NumberFormatting::GetNoationMathematical(double number) {
    return WithSuffix(number, true, LongIndexEnd(kMathematicalEnd), 1, notationMathematical, " ");
}

std::string NumberFormatting::GetNoationEngineering(double number) {
    // No gap, because the suffix starts with "e" and must read as one number with the mantissa.
    return WithSuffix(number, true, LongIndexEnd(kEngineeringEnd), 1, notationEngineering, "");
}

std::string NumberFormatting::GetNoationScientific(double number) {
    // NaN fails the comparison and is named by `SmallNumber`; infinity passes it and is named by
    // `ScientificForm`.
    return number >= 1000 ? ScientificForm(number) : SmallNumber(number);
}

std::string NumberFormatting::GetNoationAlphabeticLong(double number) {
    // Step 3, because the table has an entry for each power of ten while the long split moves by
    // thousands: "a" for 10^3, "d" for 10^6, "g" for 10^9.
    return WithSuffix(number, true, LongIndexEnd(kAlphabeticLongEnd), 3, notationAlphabetical, " ");
}

std::string NumberFormatting::GetNoationAlphabeticShort(double number) {
    return WithSuffix(number, false, ShortIndexEnd(kAlphabeticShortEnd), 1, notationAlphabetical, " ");
}

std::string NumberFormatting::GetNormalFormatting(double number, bool /*showDecimal*/) {
    if (!std::isfinite(number)) {
        return NonFiniteText(number);
    }
    DecimalDigits digits = DecimalDigits::Of(number);
    digits.RoundToDecimals(0);
    std::string text;
    // The decimal separator is left empty because no decimals are written.
    digits.AppendFixed(text, 0, {}, "'");
    return text;
}

std::string NumberFormatting::ElixirFormatting(double elixir) {
    // Exactly 1e9 still prints as 1'000'000'000. NaN fails the comparison and is handled by the
    // counter form.
    return elixir > 1e9 ? ReturnNumberFormatted(elixir) : GetNormalFormatting(elixir);
}

void NumberFormatting::SetDecimalSeparator(std::string_view separator) {
    // Uses the runtime without asking whether one exists, so call it only once the runtime is up,
    // and again for each new runtime.
    Runtime::State<DecimalSeparatorState>().separator = separator.empty() ? kPoint : std::string(separator);
}

// The reference is to the runtime's own string or to `kPoint`: a later set changes the text behind
// it, so use it at once and do not store it.
const std::string& NumberFormatting::DecimalSeparator() {
    // A tool that runs no game (listing the saves' snapshots) writes the point.
    return Runtime::Exists() ? Runtime::State<DecimalSeparatorState>().separator : kPoint;
}

} // namespace vellomir
