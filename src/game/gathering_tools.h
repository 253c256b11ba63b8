// The tool families of the gathering activity, in the order a swing looks for
// the tool it wears: shared by the tool checks and the kind rules.
#pragma once

#include "game/items/item_type.h"

namespace game::gathering {

inline constexpr ItemType kAxeTools[] = {ItemType::AXE, ItemType::COPPER_AXE, ItemType::BRASS_AXE, ItemType::SILVER_AXE,
                                         ItemType::GOLD_AXE};
inline constexpr ItemType kMineTools[] = {ItemType::PICKAXE,      ItemType::HAMMER,        ItemType::COPPER_PICKAXE,
                                          ItemType::BRASS_HAMMER, ItemType::BRASS_PICKAXE, ItemType::SILVER_PICKAXE,
                                          ItemType::GOLD_PICKAXE};
inline constexpr ItemType kTier2MineTools[] = {ItemType::COPPER_PICKAXE, ItemType::BRASS_HAMMER,
                                               ItemType::BRASS_PICKAXE, ItemType::SILVER_PICKAXE,
                                               ItemType::GOLD_PICKAXE};
inline constexpr ItemType kHarvestTools[] = {ItemType::SCYTHE,       ItemType::HOE,           ItemType::COPPER_SCYTHE,
                                             ItemType::BRASS_SCYTHE, ItemType::SILVER_SCYTHE, ItemType::GOLD_SCYTHE,
                                             ItemType::COPPER_HOE,   ItemType::BRASS_HOE,     ItemType::SILVER_HOE,
                                             ItemType::GOLD_HOE};

}  // namespace game::gathering
