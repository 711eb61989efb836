/*
 * Tells where a section ends, falling back to the section's own position while no end object is
 * set.
 */
#include "runner/SectionEnd.h"

#include "engine/GameObject.h"

namespace vellomir {

Vector2 SectionWithEnd::EndPosition() const {
    return sectionEnd != nullptr ? sectionEnd->transform.position() : transform().position();
}

} // namespace vellomir
