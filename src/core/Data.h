#pragma once

#include "core/PlayerData.h"
#include "engine/Runtime.h"

#include <memory>

namespace vellomir {

/// Holder of the live game-state record. Set by the local loader, replaced by a cloud copy that wins,
/// re-assigned by the ascension with the record `PlayerDataAscend` returns. Empty until a record is
/// loaded or created; shared, because the save manager keeps the very record it compares the cloud
/// copy against. Owned by the live runtime: a new runtime starts with none.
class Data {
public:
    struct State {
        static constexpr ResetOn resetOn = ResetOn::newRuntime;

        std::shared_ptr<PlayerData> data;
    };
    static std::shared_ptr<PlayerData>& data() { return Runtime::State<State>().data; }
};

} // namespace vellomir
