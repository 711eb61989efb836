#pragma once

namespace vellomir {

/// Number of values of an enumeration that records store as its number; the values run from 0
/// without gaps. Specialised next to each such enumeration, so a stored number outside the range
/// is recognised as damage instead of becoming a value the game has never heard of.
template <class Enum> inline constexpr int enumValueCount = 0;

} // namespace vellomir
