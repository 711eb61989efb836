#pragma once

#include "core/PlayerDataLocal.h"
#include "engine/Runtime.h"

namespace vellomir {

/// Holder of the live device settings record, owned by the live runtime: a new runtime starts with the
/// record's defaults.
class DataLocal {
public:
    struct State {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        PlayerDataLocal dataLocal;
    };
    static PlayerDataLocal& dataLocal() { return Runtime::State<State>().dataLocal; }
};

} // namespace vellomir
