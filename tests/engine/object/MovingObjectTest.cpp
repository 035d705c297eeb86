// The Euler step of moving objects: speed and heading taken back from the speed vector, the
// distance cap, and objects at rest.
#include "engine/object/MovingObject.h"

#include <gtest/gtest.h>

namespace {

TEST(MovingObject, MoveSteps) {
    struct Case {
        const char* what;
        float heading, speed, accelAngle, accel;
        // When 1, the acceleration acts along the heading and accelAngle is not used: the braking
        // case has accelAngle 0 but slows a heading of 180.
        int follows;
        // A maxDist of 0 means no cap. With 5, the step of 100 x 0.1 = 10 is cut to 5 while the
        // speed stays 100.
        float dt, maxDist;
        Vector2 moved;
        float speedAfter, headingAfter;
    };
    // Heading 0 is up, 90 right and 180 down, with y growing downwards. The speed is updated
    // before the move, so an acceleration of 50 over 1 second from rest moves the full 50, not 25.
    const Case cases[] = {
        {"heading 90 moves right", 90, 100, 0, 0, 1, 0.1f, 0, {10, 0}, 100, 90},
        {"acceleration from rest", 0, 0, 180, 50, 0, 1.0f, 0, {0, 50}, 50, 180},
        {"the distance is capped", 90, 100, 0, 0, 1, 0.1f, 5, {5, 0}, 100, 90},
        {"at rest it points up", 270, 0, 0, 0, 1, 0.1f, 0, {0, 0}, 0, 0},
        {"a negative speed turns round", 90, -20, 0, 0, 1, 1.0f, 0, {-20, 0}, 20, 270},
        {"braking along the heading", 180, 30, 0, -10, 1, 1.0f, 0, {0, 20}, 20, 180},
    };
    for (const Case& c : cases) {
        MovingObject m(Vector2(100, 100), c.heading, c.speed, c.accelAngle, c.accel, c.follows);
        EXPECT_EQ(m.Move(c.dt, c.maxDist), 1);
        EXPECT_NEAR(m.GetX() - 100, c.moved.x, 1e-3) << c.what;
        EXPECT_NEAR(m.GetY() - 100, c.moved.y, 1e-3) << c.what;
        EXPECT_NEAR(m.GetSpeed(), c.speedAfter, 1e-3) << c.what;
        EXPECT_NEAR(m.GetAngle(), c.headingAfter, 1e-3) << c.what;
    }
}

TEST(MovingObject, TheAccelerationIsTakenBackAsAPositiveLength) {
    // An acceleration of -5 along heading 90 points left. Move rebuilds it from its vector, so it
    // comes back as 5 towards 270.
    MovingObject m(Vector2(), 90, 10, 0, -5, 1);
    m.Move(0.1f, 0);
    EXPECT_NEAR(m.GetAccel(), 5, 1e-4);
    EXPECT_NEAR(m.GetAccelAngle(), 270, 1e-3);
    MovingObject still;
    EXPECT_EQ(still.GetAccelFollowsHeading(), 1);
    still.Move(1, 0);
    EXPECT_EQ(still.GetAccelAngle(), 0) << "a zero acceleration has direction 0";
    // Also switches off following the heading, which a new object has on.
    EXPECT_EQ(m.Stop(), 1);
    EXPECT_EQ(m.GetSpeed() + m.GetAngle() + m.GetAccel() + m.GetAccelAngle(), 0);
    EXPECT_EQ(m.GetAccelFollowsHeading(), 0);
}

TEST(MovingObject, ANearlyVerticalSpeedNeverGivesANaNHeading) {
    MovingObject up(Vector2(), 0, 0, 0, 0, 0);
    up.SetSpeed(100);
    up.SetAngle(0.0001f);
    up.Move(0.01f, 0);
    // A NaN fails EXPECT_NEAR, since no comparison with it holds. A heading wrapped to just under
    // 360 would fail here as well.
    EXPECT_NEAR(up.GetAngle(), 0, 1e-2);
    MovingObject down(Vector2(), 180.0001f, 100, 0, 0, 0);
    down.Move(0.01f, 0);
    EXPECT_NEAR(down.GetAngle(), 180, 1e-2);
}

} // namespace
