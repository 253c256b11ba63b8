// The base of the panel screens: the game view, the stack of popups open over
// the panel, and the keys that leave them. Escape and Back close the top
// popup first; with none open they close the screen, with the screen's
// closing sound.
#pragma once

#include <functional>
#include <vector>

#include "game/gui/ui_scale.h"
#include "game/view/game_state.h"
#include "game/view/screen_close.h"

namespace game {

class GameView;

// The popups open over one screen, the last opened on top. A popup is open
// while its test says so: whatever closes it by a tap needs not tell the
// stack, which forgets the popups found closed.
class PopupStack {
public:
    // Sets the flag and stacks it; close runs when the key closes the popup,
    // after the flag is cleared, and sound (none when null) plays.
    void open(bool& flag, std::function<void()> close = {}, char const* sound = nullptr);
    // A popup held by the screen's own state: isOpen tells, close closes.
    void push(std::function<bool()> isOpen, std::function<void()> close, char const* sound = nullptr);
    bool anyOpen() const;
    // Closes the top popup still open and plays its sound; false when none is.
    bool closeTop(GameView& view);

private:
    struct Popup {
        std::function<bool()> isOpen;
        std::function<void()> close;
        char const* sound;
    };
    std::vector<Popup> popups_;
};

class PanelScreen : public GameState {
public:
    // closeSound: what the screen plays when a key closes it (none when null).
    explicit PanelScreen(GameView& view, char const* closeSound = kCloseSound);

    // Escape and Back: the top popup closes, else the screen. Other keys are
    // not handled.
    bool onKeyDown(int key) override;

protected:
    // How a key closes the screen: by default the closing sound and a pop.
    virtual void closeByKey();
    // The interface scale of the whole view, for a screen that draws its own
    // frame instead of an OverlayPanel's.
    UiScale viewScale() const;

    GameView& view;
    PopupStack popups;

private:
    char const* closeSound_;
};

}  // namespace game
