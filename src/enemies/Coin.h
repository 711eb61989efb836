#pragma once

#include "core/CurrencyType.h"
#include "engine/Component.h"

namespace vellomir {

class Animator;
class Rigidbody2D;
class SpriteRenderer;
struct CoinTemplate;

/// A coin or gemstone bursting out of a kill. Decoration only: the gold was counted at the kill.
class Coin : public Component {
public:
    using CurrencyType = vellomir::CurrencyType;

    Animator* animator = nullptr;
    Rigidbody2D* rb = nullptr;
    SpriteRenderer* spriteRenderer = nullptr;
    const CoinTemplate* settings = nullptr;
    float timerNow = 0;

    /// Shows the currency at its size, pushes it up and away, and lets it go after its lifetime.
    void Setup(CurrencyType currency);
};

} // namespace vellomir
