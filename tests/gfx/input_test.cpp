/*
 * Checks how keyboard keys, stick positions and controller buttons turn into the game's key codes
 * and axis values. The first tests call the mapping functions and MotionEvent directly. The
 * PadTest ones drive SDL's virtual controllers: a change is set on the joystick,
 * SDL_JoystickUpdate makes it take effect, drain passes the resulting events to the pad module,
 * and padPoll brings the axes up to date. Buttons thus arrive through events and axes through
 * polling.
 */
#include "gfx/input.h"

#include <gtest/gtest.h>

namespace {

SDL_Keysym key(SDL_Scancode sc, SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
    SDL_Keysym k{};
    k.scancode = sc;
    k.sym = sym;
    k.mod = mod;
    return k;
}

TEST(InputTest, KeysMapToAndroidCodes) {
    struct Case { SDL_Scancode sc; SDL_Keycode sym; int code; };
    // Code 0 stands for a key without a mapping, as with F4 and B.
    Case const cases[] = {
        {SDL_SCANCODE_UP, SDLK_UP, 19},        {SDL_SCANCODE_DOWN, SDLK_DOWN, 20},
        {SDL_SCANCODE_LEFT, SDLK_LEFT, 21},    {SDL_SCANCODE_RIGHT, SDLK_RIGHT, 22},
        // French layout: the key in the W position is labelled z, the W key sits elsewhere.
        {SDL_SCANCODE_W, SDLK_z, 51},          {SDL_SCANCODE_Z, SDLK_w, 0},
        {SDL_SCANCODE_A, SDLK_q, 29},          {SDL_SCANCODE_S, SDLK_s, 47},
        {SDL_SCANCODE_D, SDLK_d, 32},          {SDL_SCANCODE_E, SDLK_e, 33},
        {SDL_SCANCODE_F, SDLK_f, 34},          {SDL_SCANCODE_I, SDLK_i, 37},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, 62},  {SDL_SCANCODE_RETURN, SDLK_RETURN, 66},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, 66}, {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, 111},
        {SDL_SCANCODE_F2, SDLK_F2, 132},       {SDL_SCANCODE_F3, SDLK_F3, 133},
        {SDL_SCANCODE_F5, SDLK_F5, 135},       {SDL_SCANCODE_F9, SDLK_F9, 139},
        {SDL_SCANCODE_F4, SDLK_F4, 0},         {SDL_SCANCODE_B, SDLK_b, 0},
    };
    for (auto const& c : cases) EXPECT_EQ(input::keycodeFromKeysym(key(c.sc, c.sym)), c.code) << SDL_GetScancodeName(c.sc);
    // Shift does not change the key's symbol.
    EXPECT_EQ(input::keycodeFromKeysym(key(SDL_SCANCODE_E, SDLK_e, KMOD_LSHIFT)), 33);
}

TEST(InputTest, DeadZoneRescalesTheLiveRange) {
    EXPECT_EQ(input::applyDeadZone(0.2f), 0.0f);
    EXPECT_EQ(input::applyDeadZone(-0.21f), 0.0f);
    EXPECT_NEAR(input::applyDeadZone(0.61f), 0.5f, 1e-6f);
    EXPECT_NEAR(input::applyDeadZone(-0.61f), -0.5f, 1e-6f);
    EXPECT_NEAR(input::applyDeadZone(1.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(input::applyDeadZone(0.22f), 0.0f, 1e-6f);
}

TEST(InputTest, MotionEventAccessors) {
    input::MotionEvent e(2, 10.5f, 20.0f);
    EXPECT_EQ(e.action, 2);
    EXPECT_EQ(e.x(), 10.5f);
    EXPECT_EQ(e.getY(0), 20.0f);
    // The event holds one pointer, with id 0 at index 0. Indexes outside it give 0 for a
    // coordinate and -1 for an id, and an unknown id gives index -1.
    EXPECT_EQ(e.getX(1), 0.0f);
    EXPECT_EQ(e.getPointerId(0), 0);
    EXPECT_EQ(e.getPointerId(-1), -1);
    EXPECT_EQ(e.findPointerIndex(0), 0);
    EXPECT_EQ(e.findPointerIndex(3), -1);
    input::MotionEvent none;
    EXPECT_EQ(none.x(), 0.0f);
    EXPECT_FALSE(none.valid(0));
}

// Controller tests use SDL's virtual joysticks, so they run without hardware.
class PadTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError();
        input::padInit();
    }
    void TearDown() override {
        // Goes before SDL_Quit, so that the module lets go of its controllers while SDL is still
        // running.
        input::padShutdown();
        SDL_Quit();
    }
    // Attaches a virtual controller and lets the pad module open it.
    int attach(input::Pad& pad) {
        // Uses the full count of controller axes and buttons, so the SDL_CONTROLLER_ constants can
        // serve as raw joystick indexes in the tests.
        int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                              SDL_CONTROLLER_BUTTON_MAX, 0);
        EXPECT_GE(index, 0) << SDL_GetError();
        drain(pad);
        // This is a device index, not an instance id: it shifts when a controller with a lower
        // index is detached.
        return index;
    }
    void drain(input::Pad& pad) {
        SDL_PumpEvents();
        SDL_Event e;
        while (SDL_PollEvent(&e)) input::padHandleEvent(e, pad);
    }
    // SDL finds joysticks by instance id only while they are open, so attach must have run first.
    SDL_Joystick* joystick(int index) { return SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(index)); }
};

TEST_F(PadTest, SticksTakeTheStrongestDeflectionPerAxis) {
    input::Pad pad;
    int first = attach(pad);
    int second = attach(pad);
    input::padPoll(pad);
    ASSERT_TRUE(pad.connected);
    EXPECT_EQ(pad.axisX, 0.0f);

    SDL_JoystickSetVirtualAxis(joystick(first), SDL_CONTROLLER_AXIS_LEFTX, -32768);
    SDL_JoystickSetVirtualAxis(joystick(second), SDL_CONTROLLER_AXIS_LEFTX, 12000);
    SDL_JoystickSetVirtualAxis(joystick(second), SDL_CONTROLLER_AXIS_LEFTY, 20000);
    // Virtual axis values become readable with this update; a poll before it would still see the
    // old ones.
    SDL_JoystickUpdate();
    input::padPoll(pad);
    // The first pad's full left beats the second's 12000 on the X axis, because size decides and
    // not sign.
    EXPECT_LT(pad.axisX, -1.0f);  // -32768 reaches slightly past -1
    // 20000 / 32767 is about 0.610, and the dead zone's rescaling turns that into about 0.500.
    EXPECT_NEAR(pad.axisY, (20000 / 32767.0f - 0.22f) / 0.78f, 1e-5f);

    // Unplugging the first leaves the second one's value.
    SDL_JoystickDetachVirtual(first);
    // Delivers the removal event, on which the module drops the controller.
    drain(pad);
    input::padPoll(pad);
    EXPECT_TRUE(pad.connected);
    // About 0.366 before rescaling and 0.187 after it.
    EXPECT_NEAR(pad.axisX, (12000 / 32767.0f - 0.22f) / 0.78f, 1e-5f);
    // With the first controller gone, the second has moved down to index 0.
    SDL_JoystickDetachVirtual(0);
    drain(pad);
    input::padPoll(pad);
    EXPECT_FALSE(pad.connected);
    EXPECT_EQ(pad.axisX, 0.0f);
    EXPECT_EQ(pad.axisY, 0.0f);
}

TEST_F(PadTest, ButtonsBecomeKeyCodesInEventOrder) {
    // Takes the events of attaching, so that pad below starts empty and records button events
    // alone.
    input::Pad setup;
    int index = attach(setup);
    SDL_Joystick* joy = joystick(index);
    input::Pad pad;
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 1);
    // Press and release of A need an update each. Without this one the second call would overwrite
    // the first and no press would be seen.
    SDL_JoystickUpdate();
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_A, 0);
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_START, 1);
    SDL_JoystickSetVirtualButton(joy, SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 1);
    SDL_JoystickUpdate();
    drain(pad);
    // A gives 66 and Start 111, in the order pressed. The left shoulder button has no code and
    // leaves no entry.
    EXPECT_EQ(pad.pressed, (std::vector<int>{66, 111}));
    EXPECT_EQ(pad.released, (std::vector<int>{66}));

    SDL_Event other{};
    other.type = SDL_KEYDOWN;
    // Events that are not the controller's are refused, which lets a caller pass them on.
    EXPECT_FALSE(input::padHandleEvent(other, pad));
    EXPECT_EQ(input::keycodeFromPadButton(SDL_CONTROLLER_BUTTON_B), 111);
    EXPECT_EQ(input::keycodeFromPadButton(SDL_CONTROLLER_BUTTON_X), 33);
    EXPECT_EQ(input::keycodeFromPadButton(SDL_CONTROLLER_BUTTON_Y), 34);
    EXPECT_EQ(input::keycodeFromPadButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT), 21);
    EXPECT_EQ(input::keycodeFromPadButton(SDL_CONTROLLER_BUTTON_BACK), 0);
}

}  // namespace
