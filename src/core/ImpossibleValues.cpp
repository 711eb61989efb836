/*
 * Repairs a record by visiting its fields and setting to 0 each negative number whose name marks
 * it as a time, count or amount. The name test alone decides, so renaming a record field can
 * change whether it is mended.
 */
#include "core/ImpossibleValues.h"

#include "engine/ErrorLog.h"

#include <array>
#include <sstream>
#include <type_traits>

namespace vellomir {

namespace {

// Parts of a name that mark a time played, a count or an amount gathered.
constexpr std::array<std::string_view, 9> kCountingParts{
    "Lifetime", "Ascension", "Ascend", "Destroyed", "Total", "Counter", "Count", "Collected", "Earned"};
// Compared as whole names, so a longer name that merely contains "key" or "star" is not caught.
constexpr std::array<std::string_view, 8> kAmounts{"gold", "elixir", "amber",   "key",
                                                   "star", "gpsRaw", "gpsFull", "awayIncomeBanked"};

} // namespace

bool IsNeverNegative(std::string_view fieldName) {
    if (fieldName.starts_with("time") || fieldName.starts_with("days")) {
        return true;
    }
    for (const std::string_view amount : kAmounts) {
        if (fieldName == amount) {
            return true;
        }
    }
    // Case matters: "Count" is found in "killCount" but not in "discount".
    for (const std::string_view part : kCountingParts) {
        if (fieldName.find(part) != std::string_view::npos) {
            return true;
        }
    }
    return false;
}

int MendNegativeValues(PlayerData& record) {
    int mended = 0;
    PlayerData::VisitFields(record, [&mended](std::string_view name, auto& value) {
        using T = std::remove_cvref_t<decltype(value)>;
        // `bool` counts as arithmetic in C++, so it is excluded by hand; strings and containers
        // are skipped.
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (value < T{0} && IsNeverNegative(name)) {
                // Logged before the overwrite, so the line shows the bad value.
                std::ostringstream line;
                line << "Bad record field " << name << ": " << value << " cannot be, 0 taken";
                ErrorLog::Write(line.str());
                value = T{0};
                ++mended;
            }
        }
    });
    return mended;
}

} // namespace vellomir
