#include "engine/ClassStates.h"

#include <atomic>

namespace vellomir {

std::size_t ClassStates::NextIndex() {
    static std::atomic<std::size_t> next{0};
    return next++;
}

} // namespace vellomir
