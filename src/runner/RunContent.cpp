/*
 * Loads the four parts of the run's content into one heap object on the first call and returns a
 * reference to that same object from then on.
 */
#include "runner/RunContent.h"

#include <memory>

namespace vellomir {

const RunContent& RunContent::Shipped() {
    static const std::unique_ptr<RunContent> content = [] {
        auto loaded = std::make_unique<RunContent>();
        loaded->enemies = EnemyCatalogue::Load(EnemyCatalogue::DefaultPath());
        // The enemies must be loaded before this line. They already sit at their final address,
        // since returning the unique_ptr moves only the pointer, so what the waves point to stays
        // in place.
        loaded->waves = EnemyWaveCatalogue::Load(EnemyWaveCatalogue::DefaultPath(), loaded->enemies);
        loaded->stage = StageCatalogue::Load(StageCatalogue::DefaultPath());
        loaded->runner = RunnerSettings::Load(RunnerSettings::DefaultPath());
        return loaded;
    }();
    return *content;
}

} // namespace vellomir
