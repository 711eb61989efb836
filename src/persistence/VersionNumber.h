#pragma once

#include <string_view>

namespace vellomir {

/// The number of a version text, as records store it in `lastVersionPlayed`: the first three numeric pieces,
/// each of at least two digits, joined ("2.6.1" is 20601, "2.10.3" is 21003, "1.9" is 109). Text without
/// digits, or a number too large for an int, gives 0 and a log line.
int ParseVersionNumber(std::string_view versionText);

} // namespace vellomir
