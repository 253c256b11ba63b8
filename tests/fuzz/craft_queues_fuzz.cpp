// The four crafting queue texts (the input cut at line feeds: hand jobs,
// hand pending jobs, station jobs, station pending jobs) loaded into a small
// world with four stations: any texts load without harm, and what they load
// saves the same after one round.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <tuple>

#include "fuzz/fuzz_support.h"
#include "game/craft_manager.h"
#include "game/items/item_registry.h"
#include "game/world/world.h"

namespace {

std::unique_ptr<game::World> smallWorld() {
    auto w = std::make_unique<game::World>(30, 30, 32, game::World::BareGround{});
    w->objects.clear();
    for (auto [t, x, y] : {std::tuple{game::ObjectType::WORKBENCH, 5, 6}, {game::ObjectType::CHEST, 1, 1},
                           {game::ObjectType::FURNACE, 10, 2}, {game::ObjectType::WORKBENCH, 7, 6}}) {
        w->objects.add(std::make_unique<game::WorldObject>(t, x, y));
    }
    return w;
}

std::string joined(game::CraftJobTexts const& t) {
    return t.craftJobs + "\n" + t.pendingJobs + "\n" + t.buildingCraftJobs + "\n" + t.buildingPendingJobs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
    static game::ItemRegistry const registry;
    auto parts = fuzz::split(fuzz::text(data, size), '\n', 4);
    game::CraftJobTexts texts{parts[0], parts[1], parts[2], parts[3]};

    game::CraftManager hand;
    auto world = smallWorld();
    game::loadCraftJobs(texts, hand, *world, registry);
    game::CraftJobTexts first = game::saveCraftJobs(hand, *world);

    game::CraftManager handAgain;
    auto worldAgain = smallWorld();
    game::loadCraftJobs(first, handAgain, *worldAgain, registry);
    game::CraftJobTexts second = game::saveCraftJobs(handAgain, *worldAgain);
    fuzz::check(joined(first) == joined(second), "the queue texts changed on a second round",
                joined(first) + "\n---\n" + joined(second));
    return 0;
}
