#pragma once

#include "core/CatalogueEntryReader.h"
#include "progression/UpgradeVariables.h"

#include <string>

namespace vellomir {

/// Reads an entry's 'upgradeVariable' and checks it by the rules every bought bonus is applied with,
/// so a catalogue names no bonus that would be refused or do nothing once someone pays for it.
/// Problems go to the log under `kind` ("research entry", "skill entry"); `giver` names who gives the
/// bonus in them ("research", "a skill"). The owning entry is marked bad when the bonus is.
UpgradeVariables ReadUpgradeVariables(CatalogueEntryReader& owner, const std::string& kind,
                                      const std::string& giver, const std::string& where);

} // namespace vellomir
