/*
 * Checks how a VirtualJoystick turns held keys and a pad stick into one pair of axes no longer
 * than 1. Held keys are remembered while the pad drives and take over again once it is centred.
 */
#include "game/view/virtual_joystick.h"

#include <gtest/gtest.h>

namespace {

TEST(VirtualJoystickTest, KeysCombineAndCancel) {
    game::VirtualJoystick j;
    j.setKey(21, true);
    j.setKey(22, true);
    EXPECT_EQ(j.axisX, 0.0f);
    j.setKey(51, true);
    EXPECT_EQ(j.axisX, 0.0f);
    EXPECT_EQ(j.axisY, -1.0f);
    // Right and up remain: (1, -1) is scaled to length 1, so 1 / sqrt 2 = 0.7071 on each axis.
    j.setKey(21, false);
    EXPECT_NEAR(j.axisX, 0.70710678f, 1e-6f);
    EXPECT_NEAR(j.axisY, -0.70710678f, 1e-6f);
    j.setKey(66, true);  // not a direction key
    EXPECT_NEAR(j.axisX, 0.70710678f, 1e-6f);
}

TEST(VirtualJoystickTest, WAndArrowShareOneFlag) {
    game::VirtualJoystick j;
    j.setKey(51, true);
    j.setKey(19, true);
    j.setKey(19, false);
    EXPECT_EQ(j.axisY, 0.0f);
}

TEST(VirtualJoystickTest, PadOverridesKeysUntilCentred) {
    game::VirtualJoystick j;
    j.setKey(22, true);
    j.setPadAxis(-0.5f, 0.0f);
    EXPECT_EQ(j.axisX, -0.5f);
    j.setKey(29, true);  // ignored while the pad drives
    EXPECT_EQ(j.axisX, -0.5f);
    j.setKey(29, false);
    j.setPadAxis(0.0f, 0.0f);
    EXPECT_EQ(j.axisX, 1.0f);
    EXPECT_EQ(j.axisY, 0.0f);

    // (0.9, 0.9) is 1.27 long and is cut to length 1; (0.3, 0.4) is 0.5 long and stays.
    j.setPadAxis(0.9f, 0.9f);
    EXPECT_NEAR(j.axisX, 0.70710678f, 1e-6f);
    EXPECT_NEAR(j.axisY, 0.70710678f, 1e-6f);
    j.setPadAxis(0.3f, 0.4f);
    EXPECT_EQ(j.axisX, 0.3f);
    EXPECT_EQ(j.axisY, 0.4f);
}

}  // namespace
