// The game with its window: the model plus the screen stack, sound, the
// movement axis, the view size and the interface unit, and the routing of
// input. Every screen, substate and factory reaches the game through it.
#pragma once

#include <memory>
#include <string>

#include "game/audio/sound_manager.h"
#include "game/game_model.h"
#include "game/view/game_state_manager.h"
#include "game/view/hud_layout.h"
#include "game/view/minimap_picture.h"
#include "game/view/player_figure.h"
#include "game/view/virtual_joystick.h"
#include "game/view/world_sight.h"

namespace gfx {
class Canvas;
class Paint;
}  // namespace gfx

namespace game {

class GameView : public GameModel {
public:
    using ScreenFactory = std::unique_ptr<GameState> (*)(GameView&);

    // splash makes the first screen, pushed by the first resize; without one
    // the stack stays empty until a caller pushes.
    explicit GameView(ScreenFactory splash = nullptr);
    GameView(std::string const& dataDir, ScreenFactory splash);
    ~GameView() override;

    void onResize(float w, float h);

    void update(float dt);
    void draw(gfx::Canvas& canvas, gfx::Paint& paint);
    // A play screen is on the stack with another screen over it; the banner
    // line is then drawn above the top screen instead of in the HUD.
    bool playScreenCovered() const;
    // Between games, the menu is on the stack with a screen it opened over
    // it (slots, settings); the menu runs the banner line, which is then
    // drawn above the top screen.
    bool menuCovered() const;
    bool onTouch(input::MotionEvent const& e);
    bool onKeyDown(int key);
    bool onKeyUp(int key);
    bool onRightClick(float x, float y);
    bool onScroll(float amount, float x, float y);

    void dumpState() const;
    // Renders the screen stack into a PNG `width` pixels wide.
    bool captureThumbnail(std::string const& path, int width) override;
    ViewSize viewSize() const override { return {viewWidth, viewHeight}; }
    // The camera, the wave clock and the player's tile for drawing the world.
    WorldSight worldSight() const;

    int fenceVariant = 0;
    int wallVariant = 0;
    float viewWidth = 0.0f;
    float viewHeight = 0.0f;
    float uiUnit = 0.0f;
    float waveClock = 0.0f;  // moves with the play screen's frames
    bool initialized = false;
    bool virtualStick = false;  // the on-screen stick setting
    VirtualJoystick joystick;
    SoundManager soundManager;
    GameStateManager states;
    MinimapPicture minimapPicture;  // the HUD minimap's cached map
    HudLayout hudLayout;            // where the last HUD draw put its parts
    // The close and move buttons of the panel drawn last in this frame
    // (empty when none): a banner shown over the screens keeps clear of them.
    gui::Rect panelButtons;
    HealFlashRise healFlashRise;    // shared by every drawing of the player

private:
    ScreenFactory splash_;
};

// True when a play screen is anywhere on the stack.
bool isPlaying(GameView const& view);

}  // namespace game
