/*
 * Tints an enemy's picture on a hit and counts down to white again. Strike adds the component on
 * the first hit and reuses it later; Update switches it off when the time is up, so an idle flash
 * costs no updates.
 */
#include "enemies/StruckFlash.h"

#include "core/PlayerControls.h"
#include "enemies/FallingBody.h"
#include "engine/GameObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

namespace vellomir {

void StruckFlash::Strike(GameObject& enemy) {
    SpriteRenderer* picture = enemy.GetComponent<SpriteRenderer>();
    if (picture == nullptr || PlayerControls::Live().reducedMotion) {
        return;
    }
    StruckFlash* flash = enemy.GetComponent<StruckFlash>();
    if (flash == nullptr) {
        flash = &enemy.AddComponent<StruckFlash>();
        flash->sprite = picture;
    }
    flash->left_ = FallingBody::flashSeconds;
    // An earlier flash may have disabled the component, and without this the tint would stay.
    flash->SetEnabled(true);
    picture->color = FallingBody::struckTint;
}

void StruckFlash::Update() {
    left_ -= Time::state().deltaTime;
    if (left_ <= 0 && sprite != nullptr) {
        sprite->color = Color::white();
        SetEnabled(false);
    }
}

} // namespace vellomir
