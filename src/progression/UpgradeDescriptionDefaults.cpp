/*
 * Turns an upgrade's variables into the texts players read. The type and subtype form a
 * translation key, `ReturnAutomaticDescription` fetches the template under it, and
 * `DescriptionText` puts the amount of one step into that template. `ProgressText` gives the total
 * of several steps instead. Both amounts use `incrementByVisual` and its ending, so callers have
 * to run `UpgradeVariables::DeriveVisualIncrement` beforehand.
 */
#include "progression/UpgradeDescriptionDefaults.h"

#include "core/NumberFormatting.h"
#include "core/TextFormat.h"
#include "engine/ErrorLog.h"
#include "localization/LanguageManager.h"

#include <charconv>
#include <cmath>

namespace vellomir {

namespace {

constexpr std::string_view kLightBlue = "<color=lightblue>";
constexpr std::string_view kColorEnd = "</color>";

// Shortest fixed-point digits of `number`, with a point as separator.
template <class Number> std::string FixedDigits(Number number) {
    // Fixed notation has no exponent to shorten it: the largest double takes 309 digits and tiny
    // ones need over 300 decimals, hence the generous size.
    char buffer[400];
    // The type of `number` decides the digits: a float 0.1 gives "0.1", while the same value
    // widened to double would give "0.10000000149011612".
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed);
    return written.ec == std::errc{} ? std::string(buffer, written.ptr) : std::string("0");
}

std::string WithPlayersSeparator(std::string digits) {
    const std::size_t point = digits.find('.');
    if (point != std::string::npos) {
        digits.replace(point, 1, NumberFormatting::DecimalSeparator());
    }
    return digits;
}

int DecimalsOf(const std::string& digits) {
    // Accepts a point or a comma because the text already carries the player's separator: "12,25"
    // has 5 - 2 - 1 = 2 decimals.
    const std::size_t separator = digits.find_first_of(".,");
    return separator == std::string::npos ? 0 : static_cast<int>(digits.size() - separator - 1);
}

} // namespace

std::string UpgradeDescriptionDefaults::KeyNumber(int number) {
    // Pads to two digits, so 7 becomes "07" and 12 stays "12"; 100 and above come out longer,
    // which is why callers check for them.
    return number < 10 ? "0" + std::to_string(number) : std::to_string(number);
}

std::string_view UpgradeDescriptionDefaults::DescriptionGroup(UpgradeType type) {
    // These words are parts of translation keys and must match them; several differ from the
    // enumerator, such as "HOOK" for `ropeHook`. `none` ends in an empty group.
    switch (type) {
    case UpgradeType::gps:
        return "GPS";
    case UpgradeType::coin:
        return "COIN";
    case UpgradeType::elixir:
        return "ELIXIR";
    case UpgradeType::building:
        return "BUILDING";
    case UpgradeType::upgrades:
        return "UPGRADES";
    case UpgradeType::enemy:
        return "ENEMY";
    case UpgradeType::firefly:
        return "FIREFLY";
    case UpgradeType::fireflyEvent:
        return "EVENT";
    case UpgradeType::vip:
        return "VIP";
    case UpgradeType::speedStep:
        return "SPEEDSTEP";
    case UpgradeType::katanaSlash:
        return "SLASH";
    case UpgradeType::shurikenVortex:
        return "VORTEX";
    case UpgradeType::ropeHook:
        return "HOOK";
    case UpgradeType::energy:
        return "ENERGY";
    case UpgradeType::critical:
        return "CRITICAL";
    case UpgradeType::none:
        break;
    }
    return {};
}

std::string UpgradeDescriptionDefaults::ReturnAutomaticDescription(const UpgradeVariables& upgradeVariable,
                                                                   std::string_view owner) {
    const std::string_view group = DescriptionGroup(upgradeVariable.upgradeType);
    std::string key = "UPGRADE.EFFECT." + std::string(group) + ".";
    if (group.empty()) {
        // A type without a group has no subtype to read, so it gets the fixed number 00. Otherwise
        // `critical` with subtype 3 gives "UPGRADE.EFFECT.CRITICAL.03".
        key += "00";
    } else if (const int subType = upgradeVariable.SubType(); subType >= 100) {
        ErrorLog::Write("index too high for translaton string! (" + std::string(owner) + ")");
    } else {
        key += KeyNumber(subType);
    }
    return LanguageManager::GetTranslation(key);
}

std::string UpgradeDescriptionDefaults::SinglePrecisionText(float number) {
    return WithPlayersSeparator(FixedDigits(number));
}

std::string UpgradeDescriptionDefaults::DescriptionText(const std::string& descriptionTemplate,
                                                        const UpgradeVariables& upgradeVariable,
                                                        bool emptyWhenZero, const std::string& previous) {
    std::string amount;
    // With `emptyWhenZero` a zero increment fills the placeholder with nothing, not even colour
    // tags or the ending.
    if (!(emptyWhenZero && upgradeVariable.incrementByVisual == 0.0f)) {
        amount = std::string(kLightBlue) + SinglePrecisionText(upgradeVariable.incrementByVisual) +
                 upgradeVariable.incrementByVisualEnding + std::string(kColorEnd);
    }
    const FormattedText filled = FormatText(descriptionTemplate, {amount});
    if (!filled.ok()) {
        ErrorLog::Write("Format error string '" + descriptionTemplate + "' - '" + filled.error + "'");
        return previous;
    }
    return filled.text;
}

std::string UpgradeDescriptionDefaults::ProgressText(const UpgradeVariables& upgradeVariable, int steps) {
    const float oneStep = upgradeVariable.incrementByVisual;
    // Written as a negated comparison so that NaN is turned away together with zero and negative
    // increments.
    if (steps <= 0 || !(oneStep > 0.0f)) {
        return {};
    }
    // The total is rounded to the decimals of one step, which removes float noise: 3 steps of 0.1
    // multiply to about 0.30000001, scale to 3.0000001, round to 3 and print as "0.3".
    const int decimals = DecimalsOf(SinglePrecisionText(oneStep));
    const double scale = std::pow(10.0, decimals);
    const auto total = static_cast<double>(oneStep * static_cast<float>(steps));
    // Halves to even, as the game's rounding does.
    const double rounded = std::nearbyint(total * scale) / scale;
    return std::string(kLightBlue) + WithPlayersSeparator(FixedDigits(rounded)) +
           upgradeVariable.incrementByVisualEnding + std::string(kColorEnd);
}

} // namespace vellomir
