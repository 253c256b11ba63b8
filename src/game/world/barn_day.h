// The animal buildings' day, run once per day change in this order:
// ageing, predators, yields, horses. Each works on the world's object store
// (the geese on its farm plots and their ground too) and draws from the
// world's generator, `rng`, in list order. The ageing covers buildings under
// construction too and reports one message per building that lost animals;
// the predators and yields pass over unfinished buildings.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/rng.h"
#include "game/world/farm_tile.h"

namespace game {

class Ground;
class ObjectStore;
class Player;

std::vector<std::string> ageBarnAnimals(ObjectStore& objects, core::Rng& rng);
// The fox or marten, the bear, the cat and the geese: one message for each
// that struck, in that order.
// The geese take a plot's crop and turn its ground back to tilled soil.
std::vector<std::string> rollPredatorEvents(ObjectStore& objects, std::map<std::uint64_t, FarmTile>& farmTiles,
                                            Ground& ground, core::Rng& rng);
// Products go into the buildings' stores and experience to the player; the
// counts include what a full store could not take.
int collectDailyEggs(ObjectStore& objects, core::Rng& rng, Player& player);
int collectDailyMilk(ObjectStore& objects, core::Rng& rng, Player& player);
int collectDailyPork(ObjectStore& objects, core::Rng& rng, Player& player);
std::pair<int, int> collectDailySheep(ObjectStore& objects, core::Rng& rng, Player& player);  // wool, sheep milk
void dailyHorseXp(ObjectStore& objects, Player& player);
int collectDailyHoney(ObjectStore& objects, core::Rng& rng, Player& player);
int collectDailyFish(ObjectStore& objects, core::Rng& rng, Player& player);  // fish caught by the empty traps

}  // namespace game
