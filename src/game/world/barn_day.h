// The animal buildings' day, run once per day change in this order:
// ageing, predators, yields, horses. Each works on the world's objects (the
// geese on its farm plots too) and draws from the world's generator in list
// order. The ageing covers buildings under construction too and reports one
// message per building that lost animals; the predators and yields pass over
// unfinished buildings.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace game {

class Player;
class World;

std::vector<std::string> ageBarnAnimals(World& world);
// The fox or marten, the bear, the cat and the geese: one message for each
// that struck, in that order.
std::vector<std::string> rollPredatorEvents(World& world);
// Products go into the buildings' stores and experience to the player; the
// counts include what a full store could not take.
int collectDailyEggs(World& world, Player& player);
int collectDailyMilk(World& world, Player& player);
int collectDailyPork(World& world, Player& player);
std::pair<int, int> collectDailySheep(World& world, Player& player);  // wool, sheep milk
void dailyHorseXp(World& world, Player& player);
int collectDailyHoney(World& world, Player& player);
int collectDailyFish(World& world, Player& player);  // fish caught by the empty traps

}  // namespace game
