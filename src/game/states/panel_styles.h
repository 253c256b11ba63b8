// The frames of the panel screens: for each screen its panel's size and
// place, colours, buttons and sounds, as one row of a table. The title is the
// screen's own, in the player's language.
#pragma once

#include <string>

#include "game/view/overlay_panel.h"

namespace game {

enum class PanelStyle {
    Well,
    BeeHive,
    Language,
    Achievements,
    Combat,
    TreasureOpen,
    Teleporter,
    ChickenCoop,
    HouseMenu,
    Skills,
    MessageLog,
    SocketBench,
    Inventory,
    Chest,
    Character,
    Windmill,
    CowBarn,
    PigBarn,
    SheepPen,
    HorseStable,
    Merchant,
    Betting,
    ListPanel,
};

// The style's frame with the given title.
OverlayPanel::Config panelStyle(PanelStyle style, std::string title = {});

}  // namespace game
