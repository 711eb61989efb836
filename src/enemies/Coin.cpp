/*
 * Dresses a freshly created coin for its currency, throws it into the air and schedules its
 * removal.
 */
#include "enemies/Coin.h"

#include "enemies/EnemyCatalogue.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/SpriteRenderer.h"
#include "engine/physics/Rigidbody2D.h"

namespace vellomir {

void Coin::Setup(CurrencyType currency) {
    animator->SetInteger("currency type", static_cast<int>(currency));
    // More valuable ones are drawn on top.
    spriteRenderer->sortingOrder = static_cast<int>(currency);
    const float size = settings->SizeOf(currency);
    transform().localScale = {size, size};
    const Vector2 jump = settings->startJump;
    // The sideways range leans towards positive x: a jump of 10 gives -9 to 12 across, while the
    // height varies by a tenth either way.
    rb->AddImpulse(
        {Random::Range(-0.9f * jump.x, 1.2f * jump.x), Random::Range(0.9f * jump.y, 1.1f * jump.y)});
    Destroy(gameObject(), settings->lifetime);
}

} // namespace vellomir
