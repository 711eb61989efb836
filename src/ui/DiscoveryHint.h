#pragma once

#include <functional>
#include <optional>

namespace vellomir {

/// The building the buildings tab's discovery hint names (owning some of it discovers the next one): the
/// one before the first building not shown yet. The Treasury is found through research, not by owning the
/// building before it, so no hint leads to it. Nothing when there is nothing to hint at.
std::optional<int> DiscoveryHintBuilding(const std::function<bool(int building)>& shown);

} // namespace vellomir
