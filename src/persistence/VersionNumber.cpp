/*
 * Packs a version text into one int: digit runs are padded, joined into a string and then read as
 * a decimal number.
 */
#include "persistence/VersionNumber.h"

#include "engine/ErrorLog.h"

#include <climits>
#include <cstdint>
#include <string>

namespace vellomir {

namespace {
constexpr int kPiecesUsed = 3;
}

int ParseVersionNumber(std::string_view versionText) {
    std::string joined;
    int pieces = 0;
    std::size_t at = 0;
    while (at < versionText.size() && pieces < kPiecesUsed) {
        // Anything but a digit just separates pieces, so "v2.6-rc1" yields 2, 6 and 1.
        if (versionText[at] < '0' || versionText[at] > '9') {
            ++at;
            continue;
        }
        const std::size_t start = at;
        while (at < versionText.size() && versionText[at] >= '0' && versionText[at] <= '9') {
            ++at;
        }
        const std::string_view piece = versionText.substr(start, at - start);
        // "Value 9 or less" is judged by the number, so "05" becomes "005".
        if (piece.find_first_not_of('0') == std::string_view::npos ||
            (piece.find_first_not_of('0') == piece.size() - 1)) {
            // The padding keeps the places aligned: 2.6.1 joins as 020601 and 2.10.3 as 021003,
            // where bare digits would give 261 and 2103.
            joined += '0';
        }
        joined += piece;
        ++pieces;
    }
    if (joined.empty()) {
        ErrorLog::Write("Bad version text: " + std::string(versionText));
        return 0;
    }
    // Before a step the value is at most INT_MAX, so one more digit fits in 64 bits and the check
    // below sees the true number.
    std::int64_t number = 0;
    for (const char digit : joined) {
        number = number * 10 + (digit - '0');
        if (number > INT_MAX) {
            ErrorLog::Write("Bad version text: " + std::string(versionText));
            return 0;
        }
    }
    return static_cast<int>(number);
}

} // namespace vellomir
