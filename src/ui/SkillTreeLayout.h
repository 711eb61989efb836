#pragma once

#include "core/StateColour.h"
#include "engine/Color.h"
#include "engine/Vector2.h"
#include "progression/Ascending.h"
#include "progression/SkillCatalogue.h"

#include <vector>

namespace vellomir {

/// Where the ascension tab draws the tree, in tree units at full scale: one node spacing per column and
/// per lane, the first column at x = 0 and the middle lane at y = 0 (y grows downwards).
struct SkillTreeLayout {
    static constexpr float rowDistance = 125;
    static constexpr float laneDistance = 96;
    static constexpr float nodeSize = 72;

    /// An arrow from one node's side to another's: its middle, length and angle in degrees.
    struct Arrow {
        int from = 0;
        int to = 0;
        Vector2 middle;
        float length = 0;
        float angleDegrees = 0;
    };

    /// The centre of a node.
    static Vector2 NodeCentre(const SkillEntry& skill);
    /// The middle of a node's side.
    static Vector2 Anchor(const SkillEntry& skill, SkillAnchor side);
    /// The arrow between two points; the angle is the direction from start to end, whatever quadrant
    /// it lies in.
    static Arrow ArrowBetween(Vector2 start, Vector2 end);
    /// Every arrow of the tree.
    static std::vector<Arrow> Arrows(const SkillCatalogue& catalogue);

    /// A node's background: bought, buyable now, buyable after ascending, too dear, locked.
    static Color NodeColour(AscensionButtonState state, bool enoughIfAscend);
    /// What that colour tells: bought, locked, affordable now, after ascending, or not.
    static StateColour NodeState(AscensionButtonState state, bool enoughIfAscend);
    /// An arrow takes the state of the skill it leads to.
    static Color ArrowColour(AscensionButtonState targetState);
};

} // namespace vellomir
