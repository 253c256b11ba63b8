// The character sheet's grid list, rebuilt at every frame: the bag's pieces
// copied, sorted by item name and filtered, then the inventory's wearables.
#include <vector>

#include <benchmark/benchmark.h>

#include "game/gear_sheet.h"
#include "game/item_instance.h"
#include "game/items/item_type.h"
#include "game/player.h"

namespace {

// 500 pieces spread over every wearable type, and one of each type held plain.
game::Player carryingGear() {
    game::Player p(0, 0);
    std::vector<game::ItemType> wearable;
    for (int i = 0; i < game::kItemCount; ++i) {
        auto const type = static_cast<game::ItemType>(i);
        if (game::itemInfo(type).equipSlot == game::kNoEquipSlot) continue;
        wearable.push_back(type);
        p.inventory[type] = 1;
    }
    for (int i = 0; i < 500; ++i)
        p.bag.push_back(game::makeItemInstance(wearable[static_cast<std::size_t>(i * 7) % wearable.size()],
                                               {i % 13, i % 7, i % 5, i % 3}));
    return p;
}

void BM_CharacterSheetDisplayList(benchmark::State& state) {
    game::Player const p = carryingGear();
    auto const selected = static_cast<game::EquipSlot>(state.range(0));
    for (auto _ : state) {
        std::vector<game::GearEntry> list = game::gearDisplayList(p, selected);
        benchmark::DoNotOptimize(list.data());
    }
}
// Nothing selected, then the right ring slot.
BENCHMARK(BM_CharacterSheetDisplayList)->Arg(-1)->Arg(static_cast<int>(game::EquipSlot::RING_RIGHT));

}  // namespace
