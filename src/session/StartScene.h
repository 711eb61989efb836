#pragma once

#include "engine/Component.h"

namespace vellomir {

/// The first screen: loads the record (once per run of the game) and puts the texts into the player's
/// language; the start screens then open the game scene.
class StartScene : public Component {
public:
    void Start() override;

    /// The translation tables speak the record's language, or English when they lack it (the record
    /// then says English too).
    static void UseRecordLanguage();
};

} // namespace vellomir
