#pragma once

#include "core/CurrencyType.h"
#include "engine/Vector2.h"

#include <vector>

namespace vellomir {

class Scene;
struct CoinTemplate;

/// Creates the coin objects of a kill's burst at the enemy's centre, one per entry, in order.
void SpawnCoinBurst(Scene& scene, const CoinTemplate& coin, Vector2 at,
                    const std::vector<CurrencyType>& burst);

} // namespace vellomir
