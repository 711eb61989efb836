/*
 * Checks the geometry and colours of the skill tree: the angle, length and middle of an arrow
 * between two points, the arrow made from a small catalogue, and the colour chosen for a button
 * state. Expected distances are built from the layout's own constants, so changing the spacing
 * does not break the tests.
 */
#include "ui/SkillTreeLayout.h"

#include "core/TagReferences.h"

#include <cmath>
#include <gtest/gtest.h>

namespace vellomir {
namespace {

TEST(SkillTreeLayout, ArrowsPointFromStartToEndInEveryDirection) {
    struct Case {
        Vector2 end;
        float angle;
    };
    // From the origin: right, down (y grows downwards), left, up and the diagonals, including those
    // that end left of their start (where a plain arctangent of dy / dx would point backwards).
    const Case cases[] = {{{10, 0}, 0},   {{0, 10}, 90},    {{-10, 0}, 180},    {{0, -10}, -90},
                          {{10, 10}, 45}, {{-10, 10}, 135}, {{-10, -10}, -135}, {{10, -10}, -45}};
    for (const Case& c : cases) {
        const SkillTreeLayout::Arrow arrow = SkillTreeLayout::ArrowBetween({0, 0}, c.end);
        EXPECT_NEAR(arrow.angleDegrees, c.angle, 1e-4) << c.end.x << "," << c.end.y;
        EXPECT_NEAR(arrow.middle.x, c.end.x / 2, 1e-5);
        EXPECT_NEAR(arrow.middle.y, c.end.y / 2, 1e-5);
    }
    // A 3 by 4 step gives length 5, from a start that is not the origin, so the start has to be
    // subtracted.
    EXPECT_NEAR(SkillTreeLayout::ArrowBetween({1, 1}, {4, 5}).length, 5.0f, 1e-5);
}

TEST(SkillTreeLayout, AnArrowRunsFromTheRightSideOfOneNodeToTheLeftSideOfTheNext) {
    SkillCatalogue catalogue;
    SkillEntry from;
    from.id = 0;
    from.row = 0;
    from.unlocks = {{1, SkillAnchor::right, SkillAnchor::left}};
    SkillEntry to;
    to.id = 1;
    to.row = 3;
    to.column = 1;
    to.lane = 1;
    catalogue.skills = {from, to};
    const auto arrows = SkillTreeLayout::Arrows(catalogue);
    ASSERT_EQ(arrows.size(), 1u);
    // The arrow leaves and arrives at node sides, so half a node is cut off at each end of the row
    // distance.
    const float gap = SkillTreeLayout::rowDistance - SkillTreeLayout::nodeSize;
    const float rise = SkillTreeLayout::laneDistance;
    EXPECT_NEAR(arrows[0].length, std::hypot(gap, rise), 1e-3);
    // The two half nodes cancel out, which leaves the middle halfway between the rows.
    EXPECT_NEAR(arrows[0].middle.x, SkillTreeLayout::rowDistance / 2, 1e-4);
    EXPECT_GT(arrows[0].angleDegrees, 0); // down to the lower lane
}

TEST(SkillTreeLayout, EachStateHasItsOwnColour) {
    using S = AscensionButtonState;
    // The flag matters for this state: with true it takes the "enough if ascend" colour, with
    // false a different one.
    EXPECT_EQ(SkillTreeLayout::NodeColour(S::notEnoughElixir, true).r,
              TagReferences::ascensionButtonEnoughElixirIfAscend.r);
    EXPECT_NE(SkillTreeLayout::NodeColour(S::notEnoughElixir, false).r,
              SkillTreeLayout::NodeColour(S::notEnoughElixir, true).r);
    EXPECT_EQ(SkillTreeLayout::NodeColour(S::bought, false).r, TagReferences::ascensionButtonBought.r);
    EXPECT_EQ(SkillTreeLayout::ArrowColour(S::locked).r, TagReferences::ascensionButtonLocked.r);
}

} // namespace
} // namespace vellomir
