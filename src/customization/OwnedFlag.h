#pragma once

#include <array>
#include <cstddef>

namespace vellomir {

/// Whether the record's flag for wardrobe item `index` is set; an index the list does not have (a damaged
/// or newer save) owns nothing.
template <std::size_t N> bool OwnedFlag(const std::array<bool, N>& flags, int index) {
    return index >= 0 && index < static_cast<int>(N) && flags[static_cast<std::size_t>(index)];
}

} // namespace vellomir
