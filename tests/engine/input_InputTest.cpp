/*
 * Feeds key, mouse and finger input to the static Input state and checks what a frame sees of it.
 * Key changes enter either directly through Input or as hand-built SDL events through
 * SdlInput::Handle, which also turns window positions into canvas units. Input::BeginFrame then
 * makes everything received since the last call visible as that frame's presses and releases, so
 * each test sends its input first and begins the frame afterwards.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/SdlInput.h"

namespace {

class InputTest : public ::testing::Test {
protected:
    // Input is shared by the whole process; a key left down by one test would otherwise still be
    // held in the next.
    void SetUp() override { Input::Reset(); }
    void TearDown() override { Input::Reset(); }
    Viewport vp;  // 540 x 1000 pixels showing 1100 x 2000 units
};

SDL_Event Mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    // SDL_Event is a union, so the fields must be written through the member that belongs to the
    // type: motion and button events lay out their data differently.
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// SDL gives finger positions as fractions of the window, not pixels: in a 540 x 1000 window 0.25,
// 0.75 is pixel 135, 750.
SDL_Event Finger(Uint32 type, float x, float y, SDL_TouchID touch = 1, SDL_FingerID finger = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

SDL_Event Key(Uint32 type, SDL_Scancode sc, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = sc;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

TEST_F(InputTest, KeysGoDownAndUpForOneFrameEach) {
    Input::KeyDown(KeyCode::F);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::F));
    EXPECT_TRUE(Input::GetKey(KeyCode::F));
    // No new event arrives before this frame, so the key is still held but its press is over.
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::F));
    EXPECT_TRUE(Input::GetKey(KeyCode::F));
    Input::KeyUp(KeyCode::F);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::F));
    EXPECT_FALSE(Input::GetKey(KeyCode::F));
    // Down and up between two frames: the frame still sees the press.
    Input::KeyDown(KeyCode::Space);
    Input::KeyUp(KeyCode::Space);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Space));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Space));
    EXPECT_FALSE(Input::GetKey(KeyCode::Space));
}

TEST_F(InputTest, EscapeAndThePhoneBackKeyAreTheOneBackKeyAndRepeatsAreNotPresses) {
    SdlInput::Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_AC_BACK), vp, 540, 1000);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetBackDown());
    // The back key is released before Escape goes down, so the second press is a new one and not a
    // key held on.
    SdlInput::Handle(Key(SDL_KEYUP, SDL_SCANCODE_AC_BACK), vp, 540, 1000);
    SdlInput::Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), vp, 540, 1000);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetBackDown());
    // Escape was never released, and this is the event SDL sends while a key stays down; it must
    // not close a second screen.
    SdlInput::Handle(Key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE, true), vp, 540, 1000);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetBackDown());
    EXPECT_EQ(SdlInput::FromScancode(SDL_SCANCODE_A), KeyCode::A);
    EXPECT_EQ(SdlInput::FromScancode(SDL_SCANCODE_LEFT), KeyCode::LeftArrow);
}

TEST_F(InputTest, MouseAndFingerAreOnePointerInCanvasUnitsWithoutSyntheticCopies) {
    // The window's centre is the canvas origin; 540 pixels show 1100 units.
    SdlInput::Handle(Mouse(SDL_MOUSEBUTTONDOWN, 270 + 54, 500 - 100), vp, 540, 1000);
    SdlInput::Handle(Finger(SDL_FINGERDOWN, 0.5f, 0.5f, SDL_MOUSE_TOUCHID), vp, 540, 1000);  // copy of the mouse
    Input::BeginFrame();
    ASSERT_EQ(Input::PointerEvents().size(), 1u);
    EXPECT_TRUE(Input::GetPointerDown());
    float s = vp.scale();
    EXPECT_NEAR(Input::pointerPosition().x, 54 / s, 1e-3f);
    EXPECT_NEAR(Input::pointerPosition().y, 100 / s, 1e-3f);
    SdlInput::Handle(Mouse(SDL_MOUSEBUTTONUP, 324, 400), vp, 540, 1000);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerUp());

    // A real finger, and the mouse copy SDL makes of it, give one press.
    SdlInput::Handle(Finger(SDL_FINGERDOWN, 0.25f, 0.75f), vp, 540, 1000);
    // The same spot as the finger, 0.25 * 540 = 135 and 0.75 * 1000 = 750, but marked by SDL as
    // made from a touch.
    SdlInput::Handle(Mouse(SDL_MOUSEBUTTONDOWN, 135, 750, SDL_TOUCH_MOUSEID), vp, 540, 1000);
    // A second finger is ignored while the first is down.
    SdlInput::Handle(Finger(SDL_FINGERDOWN, 0.9f, 0.1f, 1, 8), vp, 540, 1000);
    Input::BeginFrame();
    ASSERT_EQ(Input::PointerEvents().size(), 1u);
    // Pixel 135, 750 is 135 left of the centre and 250 below it, so both are negative. The second
    // finger would have given a point up on the right.
    EXPECT_NEAR(Input::pointerPosition().x, -135 / s, 1e-3f);
    EXPECT_NEAR(Input::pointerPosition().y, -250 / s, 1e-3f);
    // Lifting the ignored finger must not end the press that the first one still holds.
    SdlInput::Handle(Finger(SDL_FINGERUP, 0.9f, 0.1f, 1, 8), vp, 540, 1000);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointer());
    SdlInput::Handle(Finger(SDL_FINGERUP, 0.25f, 0.75f), vp, 540, 1000);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetPointerUp());
    EXPECT_FALSE(Input::GetPointer());
}

TEST_F(InputTest, DriverKeyNamesMapToKeys) {
    EXPECT_EQ(KeyCodeFromName("F"), KeyCode::F);
    EXPECT_EQ(KeyCodeFromName("space"), KeyCode::Space);
    EXPECT_EQ(KeyCodeFromName("Left"), KeyCode::LeftArrow);
    // The driver's name for the back key leads to Escape, the code both back keys share.
    EXPECT_EQ(KeyCodeFromName("back"), KeyCode::Escape);
    EXPECT_EQ(KeyCodeFromName("7"), KeyCode::Alpha7);
    // An unknown name gives an empty optional, not some default key.
    EXPECT_FALSE(KeyCodeFromName("f13").has_value());
}

}  // namespace
