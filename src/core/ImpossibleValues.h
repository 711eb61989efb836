#pragma once

#include "core/PlayerData.h"

#include <string_view>

namespace vellomir {

/// A field that can never be below zero: a play time, a count of things done or a currency or gold
/// total. Told by its name, as the record names them.
bool IsNeverNegative(std::string_view fieldName);

/// Sets every field of a loaded record that cannot be negative but is back to 0, writing one line to the
/// error log for each ("Bad record field timeActivePlay: -12 cannot be, 0 taken"). Returns how many.
int MendNegativeValues(PlayerData& record);

} // namespace vellomir
