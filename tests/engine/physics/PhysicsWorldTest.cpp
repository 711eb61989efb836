/*
 * Checks PhysicsWorld on its own, without a Runtime or game objects. The tests create bodies,
 * attach boxes through ColliderDef, advance the world with Step and then read positions,
 * velocities or the trigger reports of the latest step. Ground supplies a solid floor and Area a
 * body with one trigger box. The kinds differ in what drives them: still bodies stay put, moved
 * ones follow their set velocity, and falling ones answer to gravity and impulses.
 */
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

namespace vellomir {
namespace {

constexpr float kStep = 0.02f;
constexpr float kGroundHeight = -2.6f;

BodyId Ground(PhysicsWorld& world) {
    // The floor is 1 high and placed by its centre, so lowering it by 0.5 puts its top at
    // kGroundHeight.
    const BodyId ground = world.CreateBody({BodyKind::still, {0, kGroundHeight - 0.5f}});
    ColliderDef floor;
    floor.size = {200, 1};
    // Boxes are sensors unless told otherwise, and a sensor would let coins drop straight through.
    floor.sensor = false;
    world.AddBox(ground, floor);
    return ground;
}

// Leaves the box a sensor, so it reports overlaps but blocks nothing. The owner is a number the
// world hands back through OwnerOf, and the collider id is written just when a place for it is
// given.
BodyId Area(PhysicsWorld& world, BodyKind kind, Vector2 at, Vector2 size, ColliderId* collider = nullptr,
            std::uint64_t owner = 0) {
    const BodyId body = world.CreateBody({kind, at});
    ColliderDef box;
    box.size = size;
    box.owner = owner;
    const ColliderId added = world.AddBox(body, box);
    if (collider != nullptr) {
        *collider = added;
    }
    return body;
}

TEST(PhysicsWorld, AMovedBodyGoesAtItsVelocityWithoutFalling) {
    PhysicsWorld world;
    const BodyId runner = Area(world, BodyKind::moved, {0, kGroundHeight}, {0.7f, 1.5f});
    world.SetVelocity(runner, {5.25f, 0});
    // Fifty steps of 0.02 s make one second, so the distance equals the velocity.
    for (int i = 0; i < 50; ++i) {
        world.Step(kStep);
    }
    EXPECT_NEAR(world.Position(runner).x, 5.25f, 1e-4f);
    EXPECT_FLOAT_EQ(world.Position(runner).y, kGroundHeight);
}

TEST(PhysicsWorld, ACoinFliesByItsImpulseAndComesToRestOnTheGround) {
    PhysicsWorld world;
    Ground(world);
    const BodyId coin = world.CreateBody({BodyKind::falling, {0, -1.8f}});
    ColliderDef box;
    box.size = {0.35f, 0.35f};
    box.sensor = false;
    world.AddBox(coin, box);
    world.ApplyImpulse(coin, {1.2f, 4.5f});
    // The impulse changes the velocity at once, before any step; with the default mass, 4.5 gives
    // a speed of 4.5.
    EXPECT_FLOAT_EQ(world.Velocity(coin).y, 4.5f);
    float highest = -10;
    for (int i = 0; i < 150; ++i) {
        world.Step(kStep);
        // The peak is sampled once per step and may fall between two steps, which the tolerance of
        // 0.1 below allows for.
        highest = std::max(highest, world.Position(coin).y);
    }
    // Up about v²/2g, then down onto the ground, where it rests with its centre half a coin above it.
    EXPECT_NEAR(highest, -1.8f + 4.5f * 4.5f / (2 * 9.81f), 0.1f);
    EXPECT_GT(world.Position(coin).x, 0.5f);
    EXPECT_NEAR(world.Position(coin).y, kGroundHeight + 0.175f, 0.03f);
    EXPECT_NEAR(world.Velocity(coin).y, 0.0f, 0.05f);
}

TEST(PhysicsWorld, FallingThingsPassThroughEachOtherAndThroughTriggerAreas) {
    PhysicsWorld world;
    Ground(world);
    ColliderDef box;
    box.size = {0.4f, 0.4f};
    box.sensor = false;
    const BodyId lower = world.CreateBody({BodyKind::falling, {0, -2.0f}});
    const BodyId upper = world.CreateBody({BodyKind::falling, {0, -1.0f}});
    world.AddBox(lower, box);
    world.AddBox(upper, box);
    // A thin trigger strip across the path of the upper body, which starts above it at -1.0.
    Area(world, BodyKind::still, {0, -1.5f}, {2, 0.2f});
    for (int i = 0; i < 100; ++i) {
        world.Step(kStep);
    }
    EXPECT_NEAR(world.Position(lower).y, kGroundHeight + 0.2f, 0.03f);
    // Both end at the same height and the same x, inside one another; had they collided, the upper
    // one would rest 0.4 higher.
    EXPECT_NEAR(world.Position(upper).y, kGroundHeight + 0.2f, 0.03f);
}

TEST(PhysicsWorld, TriggerAreasReportEnterOnceThenStayAndEnterAgainAfterParting) {
    PhysicsWorld world;
    ColliderId runnerBox;
    ColliderId enemyBox;
    const BodyId runner = Area(world, BodyKind::moved, {0, 0}, {1, 1}, &runnerBox, 7);
    Area(world, BodyKind::still, {3, 0}, {1, 1}, &enemyBox, 9);
    world.SetVelocity(runner, {10, 0});

    std::vector<bool> enteredSteps;
    for (int i = 0; i < 30; ++i) {
        world.Step(kStep);
        for (const TriggerReport& report : world.Triggers()) {
            // A contact is reported once from each side, so looking at one side counts it once per
            // step.
            if (report.self == runnerBox) {
                EXPECT_EQ(report.other, enemyBox);
                EXPECT_EQ(world.OwnerOf(report.other), 9u);
                enteredSteps.push_back(report.entered);
            }
        }
    }
    // Touching from x = 2 to x = 4 (exclusive): entered in the first of those steps only.
    ASSERT_GE(enteredSteps.size(), 9u);
    EXPECT_TRUE(enteredSteps.front());
    EXPECT_EQ(std::count(enteredSteps.begin(), enteredSteps.end(), true), 1);

    // By now the runner has gone on to about x = 6 and the contact has ended, so putting it back
    // must count as a new entry.
    world.SetPosition(runner, {3, 0});
    world.SetVelocity(runner, {0, 0});
    world.Step(kStep);
    ASSERT_EQ(world.Triggers().size(), 2u);
    EXPECT_TRUE(world.Triggers().front().entered);
}

TEST(PhysicsWorld, ReportsComeInCreationOrderEachSideOnce) {
    PhysicsWorld world;
    ColliderId a, b, c;
    Area(world, BodyKind::still, {0, 0}, {3, 1}, &a);
    // Created before b, though it lies to the right of it, so the expected order can come from
    // creation alone and not from position.
    Area(world, BodyKind::still, {1, 0}, {1, 1}, &c);
    Area(world, BodyKind::still, {-1, 0}, {1, 1}, &b);
    world.Step(kStep);
    const std::vector<TriggerReport>& reports = world.Triggers();
    // The two small boxes lie 1 apart from edge to edge and meet only the wide one: two contacts,
    // each seen from both sides.
    ASSERT_EQ(reports.size(), 4u);
    EXPECT_EQ(reports[0].self, a);
    EXPECT_EQ(reports[0].other, c);
    EXPECT_EQ(reports[1].self, a);
    EXPECT_EQ(reports[1].other, b);
    EXPECT_EQ(reports[2].self, c);
    EXPECT_EQ(reports[3].self, b);
}

TEST(PhysicsWorld, DisabledOrRemovedAreasAndBoxesOfOneBodyReportNothing) {
    PhysicsWorld world;
    ColliderId first;
    ColliderId second;
    const BodyId body = Area(world, BodyKind::still, {0, 0}, {1, 1}, &first);
    ColliderDef more;
    // Overlaps the first box of the same body, and such a pair must not be reported.
    second = world.AddBox(body, more);
    ColliderId other;
    const BodyId otherBody = Area(world, BodyKind::still, {0.2f, 0}, {1, 1}, &other);
    world.SetColliderEnabled(other, false);
    world.Step(kStep);
    EXPECT_TRUE(world.Triggers().empty());

    world.SetColliderEnabled(other, true);
    world.Step(kStep);
    // The other box meets both boxes of the body, which makes two contacts with two sides each; a
    // report between first and second would raise the count to 6.
    EXPECT_EQ(world.Triggers().size(), 4u);

    world.DestroyBody(otherBody);
    // Destroying a body takes its colliders with it.
    EXPECT_FALSE(world.Exists(other));
    EXPECT_FALSE(world.Exists(otherBody));
    world.Step(kStep);
    EXPECT_TRUE(world.Triggers().empty());
    // A destroyed body's slot serves a new body under a new id.
    const BodyId reused = world.CreateBody({});
    EXPECT_NE(reused, otherBody);
    // The old id must stay dead even though its slot is in use again, or a stale id would reach
    // the new body.
    EXPECT_FALSE(world.Exists(otherBody));
    EXPECT_TRUE(world.Exists(second));
}

TEST(PhysicsWorld, AReshapedBoxKeepsItsRunningContacts) {
    PhysicsWorld world;
    ColliderId slash;
    Area(world, BodyKind::still, {0, 0}, {1, 1}, &slash);
    Area(world, BodyKind::still, {1.2f, 0}, {0.2f, 1});
    world.Step(kStep);
    EXPECT_TRUE(world.Triggers().empty());
    // Starts from the current definition because Reshape takes a complete one; this way just the
    // size differs.
    ColliderDef longer = world.Definition(slash);
    // The right edge moves from 0.5 to 1.2, past the other box's left edge at 1.2 - 0.1 = 1.1.
    longer.size = {2.4f, 1};
    world.Reshape(slash, longer);
    world.Step(kStep);
    ASSERT_EQ(world.Triggers().size(), 2u);
    EXPECT_TRUE(world.Triggers()[0].entered);
    longer.size = {2.6f, 1};
    world.Reshape(slash, longer);
    world.Step(kStep);
    ASSERT_EQ(world.Triggers().size(), 2u);
    // Still a stay, although the box changed shape again; rebuilding the contact from nothing
    // would report a second entry.
    EXPECT_FALSE(world.Triggers()[0].entered);
}

TEST(PhysicsWorld, AFallingBodyKeepsItsMassAndGravityWhenItsBoxChanges) {
    PhysicsWorld world;
    // The last value is the mass. It belongs to the body, so a box of another area must not alter
    // it.
    const BodyId shield = world.CreateBody({BodyKind::falling, {0, 0}, 0, 1, 2.0f});
    ColliderDef box;
    box.sensor = false;
    const ColliderId collider = world.AddBox(shield, box);
    box.size = {0.5f, 0.9f};
    world.Reshape(collider, box);
    world.ApplyImpulse(shield, {4, 0});
    // Impulse 4 divided by mass 2 gives a speed of 2.
    EXPECT_FLOAT_EQ(world.Velocity(shield).x, 2.0f);
    world.Step(0.1f);
    // One step of 0.1 s under a gravity of 9.81 adds 0.981 downwards, whatever the mass.
    EXPECT_NEAR(world.Velocity(shield).y, -0.981f, 1e-4f);
}

TEST(PhysicsWorld, APointFindsTheEnabledBoxesUnderIt) {
    PhysicsWorld world;
    ColliderId firefly;
    ColliderId wide;
    Area(world, BodyKind::moved, {2, 1}, {0.5f, 0.5f}, &firefly, 42);
    Area(world, BodyKind::still, {0, 0}, {10, 10}, &wide);
    std::vector<ColliderId> hits = world.CollidersAt({2.1f, 1.1f});
    ASSERT_EQ(hits.size(), 2u);
    // Hits are listed in creation order, not by size or distance.
    EXPECT_EQ(hits[0], firefly);
    EXPECT_EQ(world.OwnerOf(hits[0]), 42u);
    world.SetColliderEnabled(wide, false);
    EXPECT_EQ(world.CollidersAt({2.1f, 1.1f}).size(), 1u);
    // The firefly's box ends at 2 + 0.25 = 2.25, so 2.4 misses it, and the wide box that does
    // cover the point is disabled.
    EXPECT_TRUE(world.CollidersAt({2.4f, 1.1f}).empty());
}

TEST(PhysicsWorld, ARotatedBoxTurnsWithItsBody) {
    PhysicsWorld world;
    const BodyId shuriken = Area(world, BodyKind::moved, {0, 0}, {2, 0.2f});
    world.SetAngle(shuriken, 90);
    EXPECT_NEAR(world.Angle(shuriken), 90.0f, 1e-4f);
    // Turned by 90 degrees, the box reaches 1 up and 0.1 sideways, so (0, 0.9) hits and (0.9, 0)
    // misses. The query sees the new angle without a step.
    EXPECT_EQ(world.CollidersAt({0, 0.9f}).size(), 1u);
    EXPECT_TRUE(world.CollidersAt({0.9f, 0}).empty());
    // Angular velocity is in degrees per second: -90 over 50 steps of 0.02 s brings the angle back
    // to 0.
    world.SetAngularVelocity(shuriken, -90);
    for (int i = 0; i < 50; ++i) {
        world.Step(kStep);
    }
    EXPECT_NEAR(world.Angle(shuriken), 0.0f, 0.01f);
}

TEST(PhysicsWorld, TheSameStepsGiveTheSameWorld) {
    // Builds a complete world of its own on each call, so two runs share nothing but the code.
    auto run = [] {
        PhysicsWorld world;
        Ground(world);
        std::vector<BodyId> coins;
        for (int i = 0; i < 20; ++i) {
            const BodyId coin = world.CreateBody({BodyKind::falling, {0.1f * static_cast<float>(i), -1}});
            ColliderDef box;
            box.size = {0.3f, 0.3f};
            box.sensor = false;
            world.AddBox(coin, box);
            // Varies the throws so the coins differ: coin 0 gets (-0.4, 3.0) and coin 19 gets
            // (0.4, 4.9).
            world.ApplyImpulse(
                coin, {0.2f * static_cast<float>(i % 5) - 0.4f, 3.0f + 0.1f * static_cast<float>(i)});
            coins.push_back(coin);
        }
        for (int i = 0; i < 100; ++i) {
            world.Step(kStep);
        }
        std::vector<float> state;
        for (BodyId coin : coins) {
            state.push_back(world.Position(coin).x);
            state.push_back(world.Position(coin).y);
            state.push_back(world.Angle(coin));
        }
        return state;
    };
    // Floats are compared exactly, without tolerance, so any dependence on memory addresses or
    // leftover state would show.
    EXPECT_EQ(run(), run());
}

} // namespace
} // namespace vellomir
