#include <box2d/box2d.h>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

namespace {

// Box2D's own timer would measure the sleep and the step; the game's reads no clock, so a world's step
// profile stays at zero however long a step takes.
TEST(StepProfileClock, Box2DTimesNothing) {
    b2Timer timer;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(timer.GetMilliseconds(), 0.0f);

    b2World world(b2Vec2(0.0f, -10.0f));
    b2PolygonShape box;
    box.SetAsBox(0.5f, 0.5f);
    for (int i = 0; i < 20; ++i) {
        b2BodyDef body;
        body.type = b2_dynamicBody;
        body.position.Set(0.0f, static_cast<float>(i));
        world.CreateBody(&body)->CreateFixture(&box, 1.0f);
    }
    for (int step = 0; step < 10; ++step) {
        world.Step(1.0f / 50.0f, 8, 3);
    }
    const b2Profile& profile = world.GetProfile();
    EXPECT_EQ(profile.step, 0.0f);
    EXPECT_EQ(profile.collide, 0.0f);
    EXPECT_EQ(profile.solve, 0.0f);
    // The bodies fell all the same.
    EXPECT_LT(world.GetBodyList()->GetPosition().y, 19.0f);
}

} // namespace
