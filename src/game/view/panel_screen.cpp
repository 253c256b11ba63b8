/*
 * Keeps a screen's popups as pairs of callbacks and routes the leave keys through them. onKeyDown
 * tries closeTop first and falls to closeByKey when no popup was open; entries closed by other
 * means stay stacked until closeTop pops past them.
 */
#include "game/view/panel_screen.h"

#include <utility>

#include "core/key_codes.h"
#include "game/view/game_view.h"

namespace game {

void PopupStack::open(bool& flag, std::function<void()> close, char const* sound) {
    flag = true;
    // The entry keeps the flag's address, so the flag must outlive it.
    bool* const f = &flag;
    push([f] { return *f; },
         [f, close = std::move(close)] {
             *f = false;
             if (close) close();
         },
         sound);
}

void PopupStack::push(std::function<bool()> isOpen, std::function<void()> close, char const* sound) {
    popups_.push_back({std::move(isOpen), std::move(close), sound});
}

bool PopupStack::anyOpen() const {
    for (Popup const& p : popups_)
        if (p.isOpen()) return true;
    return false;
}

bool PopupStack::closeTop(GameView& view) {
    while (!popups_.empty()) {
        // Moved out and popped before close runs, so a close that opens another popup can push
        // without disturbing this entry.
        Popup const top = std::move(popups_.back());
        popups_.pop_back();
        if (!top.isOpen()) continue;
        top.close();
        if (top.sound) view.soundManager.play(top.sound);
        return true;
    }
    return false;
}

PanelScreen::PanelScreen(GameView& view, char const* closeSound) : view(view), closeSound_(closeSound) {}

bool PanelScreen::onKeyDown(int key) {
    if (key != input::kKeyEscape && key != input::kKeyBack) return false;
    if (!popups.closeTop(view)) closeByKey();
    return true;
}

void PanelScreen::closeByKey() {
    if (closeSound_) view.soundManager.play(closeSound_);
    view.states.pop();
}

UiScale PanelScreen::viewScale() const { return UiScale(view.viewWidth, view.viewHeight, view.uiUnit); }

}  // namespace game
