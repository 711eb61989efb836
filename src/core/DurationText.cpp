/*
 * Splits the whole seconds into days, hours, minutes and seconds: 93784.9 gives "1.02:03:04".
 */
#include "core/DurationText.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vellomir {

std::string DurationText(double seconds) {
    // The cap keeps the cast to long long in range; infinity counts as 0, not as the cap.
    const double finite = std::isfinite(seconds) ? std::clamp(seconds, 0.0, 9e15) : 0.0;
    const auto whole = static_cast<long long>(std::floor(finite));
    const long long days = whole / 86'400;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", whole % 86'400 / 3'600, whole % 3'600 / 60,
                  whole % 60);
    return days > 0 ? std::to_string(days) + "." + text : text;
}

} // namespace vellomir
