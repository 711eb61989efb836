/*
 * Turns a list of currencies into coin objects, each assembled from renderer, animator, body and
 * collider and then started by Coin::Setup. All start at the same point; the random push in Setup
 * spreads them.
 */
#include "enemies/CoinBurst.h"

#include "enemies/Coin.h"
#include "enemies/EnemyCatalogue.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"

namespace vellomir {

namespace {

// Indexed by the number of the CurrencyType, so the order must follow that enum.
constexpr std::string_view kGemstoneSprites[] = {"", "pickup/emerald", "pickup/sapphire", "pickup/ruby",
                                                 "pickup/diamond"};

AnimationClip ClipFor(const CoinTemplate& coin, CurrencyType currency) {
    const int index = static_cast<int>(currency);
    // A currency without a gemstone sprite of its own falls back to the coin animation, which also
    // keeps the array access in range.
    if (currency == CurrencyType::coin || index < 0 ||
        index >= static_cast<int>(std::size(kGemstoneSprites))) {
        // Coins spin through their frames; the first frame's id names the strip.
        const std::string strip = coin.sprite.substr(0, coin.sprite.rfind('/') + 1);
        // A sprite id "a/b/0" gives the strip "a/b/" and the frames "a/b/0" to "a/b/3". Without a
        // slash the strip is empty, because `npos + 1` wraps to 0.
        return {"coin", {strip + "0", strip + "1", strip + "2", strip + "3"}, 12, true, {}};
    }
    return {std::string(kGemstoneSprites[index]), {std::string(kGemstoneSprites[index])}, 1, true, {}};
}

} // namespace

void SpawnCoinBurst(Scene& scene, const CoinTemplate& coin, Vector2 at,
                    const std::vector<CurrencyType>& burst) {
    for (CurrencyType currency : burst) {
        GameObject& object = scene.CreateObject("Coin");
        object.transform.localPosition = at;
        SpriteRenderer& sprite = object.AddComponent<SpriteRenderer>();
        sprite.sprite = coin.sprite;
        Animator& animator = object.AddComponent<Animator>();
        animator.AddClip(ClipFor(coin, currency));
        Rigidbody2D& body = object.AddComponent<Rigidbody2D>();
        body.kind = BodyKind::falling;
        BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
        box.isTrigger = false;
        box.restitution = 0.3f;
        Coin& component = object.AddComponent<Coin>();
        component.animator = &animator;
        component.rb = &body;
        component.spriteRenderer = &sprite;
        // Only the address is kept, so the template has to outlive the coins.
        component.settings = &coin;
        // Must come last: Setup uses the animator, body, renderer and settings assigned above.
        component.Setup(currency);
    }
}

} // namespace vellomir
