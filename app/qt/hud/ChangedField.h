#pragma once

#include <utility>

namespace vellomir {

/// Stores `value` in `field` and notes in `differs` when it changed: the views announce a change only
/// when something the QML shows is different.
template <class T> void SetChanged(T& field, T value, bool& differs) {
    if (!(field == value)) {
        field = std::move(value);
        differs = true;
    }
}

} // namespace vellomir
