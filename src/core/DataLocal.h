#pragma once

#include "core/PlayerDataLocal.h"

namespace vellomir {

/// Holder of the live device settings record.
class DataLocal {
public:
    static inline PlayerDataLocal dataLocal;
};

} // namespace vellomir
