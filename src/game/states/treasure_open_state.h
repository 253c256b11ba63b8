// The treasure chest screen's public face: the slot its chest was used from.
// The screen itself comes from makeTreasureOpenState.
#pragma once

namespace game {

class TreasureOpenScreen {
public:
    virtual ~TreasureOpenScreen() = default;

    // Hotbar slot 0..7 of the current row.
    virtual int chestSlot() const = 0;
};

}  // namespace game
