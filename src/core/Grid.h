#pragma once

#include <array>
#include <cstddef>

namespace vellomir {

/// A fixed two-dimensional table of the record, indexed [row][column] ([tier][upgrade], [pack][level]…).
template <class T, std::size_t Rows, std::size_t Columns>
using Grid = std::array<std::array<T, Columns>, Rows>;

} // namespace vellomir
