#pragma once

#include "engine/Component.h"
#include "engine/Vector2.h"

namespace vellomir {

class GameObject;

/// A placed section of the stage. Sections only mark where they end (`sectionEnd`, a child); the
/// next section starts there.
class SectionWithEnd : public Component {
public:
    GameObject* sectionEnd = nullptr;
    Vector2 EndPosition() const;
};

/// A ground section.
class SectionStage : public SectionWithEnd {};

/// An enemy section: its enemies are its direct children.
class SectionEnemy : public SectionWithEnd {};

} // namespace vellomir
