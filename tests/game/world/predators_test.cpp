// The day's predator events: fox or marten at a built coop, the bear at a
// built hive, the cat at any store holding something, geese on a fresh
// field; each case reseeds the world generator so that its draws fall where
// the case wants them, and checks that no other draw was taken.
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/items/item_type.h"
#include "game/world/seeded_draws.h"
#include "game/world/barn_day.h"
#include "game/world/world.h"
#include "i18n/german_words.h"
#include "i18n/i18n.h"

namespace {

using game::FarmState;
using game::ItemType;
using game::ObjectType;
using game::TileType;
using game::World;
using game::WorldObject;
using testdraws::any;
using testdraws::atLeast;
using testdraws::below;
using testdraws::even;
using testdraws::lowBits;
using testdraws::odd;
using testdraws::picks;
using testdraws::Wish;

// The draw that lets an event pass, in event order.
Wish const kNoFox = atLeast(0.02f);
Wish const kNoBear = atLeast(0.03f);
Wish const kNoCat = atLeast(0.03f);
Wish const kNoGeese = atLeast(0.015f);

// Puts a coop in row 2 at column x, with one hen per entry of levels in the same order, so a hen's
// index in the list is the index a draw picks. An unbuilt coop keeps the construction days that
// add() gave it. The pointer is returned so that a case can go on to set eggs or the kind of hen.
WorldObject* coop(World& w, int x, bool built, std::vector<int> const& levels) {
    WorldObject* o = w.objects.add(ObjectType::CHICKEN_COOP, x, 2);
    if (built) o->constructionDaysLeft = 0;
    for (int level : levels) o->chickens.emplace_back().level = level;
    return o;
}

// The same for the other buildings, built unless told otherwise. The stock is left to the caller,
// who sets the field through the returned pointer.
WorldObject* building(World& w, ObjectType t, int x, bool built = true) {
    WorldObject* o = w.objects.add(t, x, 2);
    if (built) o->constructionDaysLeft = 0;
    return o;
}

// Writes the farm tile alone, creating the entry if the key is new. The ground is not touched
// here, so cases that look at the ground afterwards call refreshFarmTiles() in their setup. It
// also takes coordinates outside the 40 x 30 map, which the off-map case needs.
game::FarmTile& plot(World& w, int x, int y, FarmState s, ItemType crop, int daysLeft) {
    game::FarmTile& t = w.farmTiles[game::tileKey(x, y)];
    t.state = s;
    t.crop = crop;
    t.daysLeft = daysLeft;
    return t;
}

// Reduces a coop to its hens' levels in order, so one comparison shows both which hen is gone and
// that the rest kept their places.
std::vector<int> levels(WorldObject const& coop) {
    std::vector<int> out;
    for (auto const& c : coop.chickens) out.push_back(c.level);
    return out;
}

// Objects are addressed by the order in which setup added them: in the farm below, 0 is the coop,
// 1 the hive and 2 the cow barn.
WorldObject& nth(World& w, std::size_t i) { return *w.objects.all()[i]; }

TEST(PredatorTest, EachEventStrikesOnItsDrawAndTakesWhatItFinds) {
    // The expected lines below are the German ones, so this code has to yield German text. It must
    // be set before the carrot's name is looked up, since that name is spliced into the geese's
    // lines.
    i18n::setLanguage("xx");
    std::string const carrot = game::itemName(ItemType::CARROT);
    struct Case {
        char const* what;
        std::function<void(World&)> setup;
        // One wish per generator output, in the order the roll consumes them. The list has to be
        // complete, because its length is also the number of draws the loop below allows.
        std::vector<Wish> draws;
        std::vector<std::string> messages;
        // May be null where the message and the count of draws say enough.
        std::function<void(World&)> check;
    };
    // A farm with something for every event.
    auto farm = [](World& w) {
        // Two hens of different levels, so that the fox case can tell by the level left over which
        // one was taken: picks(0, 2) takes level 3 and leaves 5.
        coop(w, 2, true, {3, 5});
        building(w, ObjectType::BEE_HIVE, 8)->honeyStored = 6;
        building(w, ObjectType::COW_BARN, 12)->milkStored = 4;
        // Planted with 3 days left, which the geese accept as fresh.
        plot(w, 20, 20, FarmState::PLANTED, ItemType::CARROT, 3);
    };
    // How to read the draws: fox, bear, cat and geese take one draw apiece, in that order, to
    // decide whether they come. An event that strikes and finds a target takes its further draws
    // at once, before the next event's. For the fox these are the coop, odd for fox or even for
    // marten, and then the hen if there is one; for the bear the hive and the amount; for the cat
    // the store; for the geese the field. Without a target nothing more is drawn, so the next
    // event's wish follows directly.
    Case const cases[] = {
        {"a quiet night", farm, {kNoFox, kNoBear, kNoCat, kNoGeese}, {},
         [](World& w) {
             // With four passing draws and no message, every stock and the field must be as the
             // farm lambda left them.
             EXPECT_EQ(levels(nth(w, 0)), (std::vector<int>{3, 5}));
             EXPECT_EQ(nth(w, 1).honeyStored, 6);
             EXPECT_EQ(nth(w, 2).milkStored, 4);
             EXPECT_EQ(w.farmTiles.at(game::tileKey(20, 20)).state, FarmState::PLANTED);
         }},
        {"the fox and no built coop", [](World& w) { coop(w, 2, false, {3}); },
         {below(0.02f), kNoBear, kNoCat, kNoGeese}, {},
         [](World& w) { EXPECT_EQ(levels(nth(w, 0)), (std::vector<int>{3})); }},
        {"the fox at an empty coop", [](World& w) { coop(w, 2, true, {}); },
         {below(0.02f), any(), odd(), kNoBear, kNoCat, kNoGeese},
         {"🦊 Ein Fuchs schlich um den Stall… aber kein Huhn da! 🐔❌"}, nullptr},
        {"the marten at an empty coop", [](World& w) { coop(w, 2, true, {}); },
         {below(0.02f), any(), even(), kNoBear, kNoCat, kNoGeese},
         {"🦊 Ein Marder schlich um den Stall… aber kein Huhn da! 🐔❌"}, nullptr},
        {"the marten takes a hen of the second built coop",
         [](World& w) {
             // The unbuilt coop in the middle is not counted: picks(1, 2) chooses index 1 of the
             // two built ones, which is the third object. There picks(1, 3) takes the hen at index
             // 1, level 7, leaving 4 and 9.
             coop(w, 2, true, {1});
             coop(w, 8, false, {2});
             coop(w, 14, true, {4, 7, 9});
         },
         {below(0.02f), picks(1, 2), even(), picks(1, 3), kNoBear, kNoCat, kNoGeese},
         {"🦊 Ein Marder hat ein Huhn (Stufe 7) geholt!"},
         [](World& w) {
             // The built coop that was not picked and the unbuilt one both keep their hens.
             EXPECT_EQ(levels(nth(w, 0)), (std::vector<int>{1}));
             EXPECT_EQ(levels(nth(w, 1)), (std::vector<int>{2}));
             EXPECT_EQ(levels(nth(w, 2)), (std::vector<int>{4, 9}));
         }},
        {"the fox takes the rooster",
         [](World& w) { coop(w, 2, true, {12})->chickens[0].chickenType = ItemType::CHICKEN_GOLDEN; },
         {below(0.02f), any(), odd(), any(), kNoBear, kNoCat, kNoGeese},
         {"🦊 Ein Fuchs hat ein Huhn (Stufe 12) geholt!"},
         [](World& w) { EXPECT_TRUE(nth(w, 0).chickens.empty()); }},
        {"the bear and no built hive", [](World& w) { building(w, ObjectType::BEE_HIVE, 2, false)->honeyStored = 9; },
         {kNoFox, below(0.03f), kNoCat, kNoGeese}, {},
         [](World& w) { EXPECT_EQ(nth(w, 0).honeyStored, 9); }},
        {"the bear at an empty hive", [](World& w) { building(w, ObjectType::BEE_HIVE, 2); },
         {kNoFox, below(0.03f), any(), kNoCat, kNoGeese},
         {"🐻 Ein Bär wollte Honig klauen… aber es war keiner da! 🍯❌"}, nullptr},
        {"the bear wants 4 of 3", [](World& w) { building(w, ObjectType::BEE_HIVE, 2)->honeyStored = 3; },
         {kNoFox, below(0.03f), any(), lowBits(2), kNoCat, kNoGeese},
         {"🐻 Ein Bär hat 3 Honig aus dem Bienenstock geklaut!"},
         [](World& w) { EXPECT_EQ(nth(w, 0).honeyStored, 0); }},
        {"the bear wants 5 of 3", [](World& w) { building(w, ObjectType::BEE_HIVE, 2)->honeyStored = 3; },
         {kNoFox, below(0.03f), any(), lowBits(3), kNoCat, kNoGeese},
         {"🐻 Ein Bär hat 3 Honig aus dem Bienenstock geklaut!"},
         [](World& w) { EXPECT_EQ(nth(w, 0).honeyStored, 0); }},
        {"the bear takes 2 from the second hive",
         [](World& w) {
             // Both hives hold far more than the bear can want, so the amount drawn is the amount
             // taken. The low bits 0 stand for 2, as 2 stands for 4 and 3 for 5 in the cases
             // above, where a stock of 3 caps the loot at 3.
             building(w, ObjectType::BEE_HIVE, 2)->honeyStored = 20;
             building(w, ObjectType::BEE_HIVE, 6)->honeyStored = 20;
         },
         {kNoFox, below(0.03f), picks(1, 2), lowBits(0), kNoCat, kNoGeese},
         {"🐻 Ein Bär hat 2 Honig aus dem Bienenstock geklaut!"},
         [](World& w) {
             // picks(1, 2) is the second hive: 20 - 2 = 18, and the first stays at 20.
             EXPECT_EQ(nth(w, 0).honeyStored, 20);
             EXPECT_EQ(nth(w, 1).honeyStored, 18);
         }},
        {"the cat finds nothing on a farm without buildings", [](World&) {},
         {kNoFox, kNoBear, below(0.03f), kNoGeese}, {"🐱 Putzi schnüffelt herum… findet aber nichts! 😼"}, nullptr},
        {"the cat passes by empty stores",
         [](World& w) {
             // A hen without eggs, wool, and a pig barn without pork leave the cat no candidate.
             // So no store is drawn, and the geese's draw comes right after the cat's.
             coop(w, 2, true, {1});
             building(w, ObjectType::SHEEP_PEN, 8)->woolStored = 10;  // not the cat's taste
             building(w, ObjectType::PIG_BARN, 14);
         },
         {kNoFox, kNoBear, below(0.03f), kNoGeese}, {"🐱 Putzi schnüffelt herum… findet aber nichts! 😼"}, nullptr},
        {"the cat takes an egg, also from a coop still being built",
         [](World& w) {
             // The fox skips a coop that is not built, but the cat goes by the stock alone. Both
             // buildings are candidates, hence a pick out of 2, and index 0 is the coop.
             coop(w, 2, false, {})->eggsStored = 2;
             building(w, ObjectType::COW_BARN, 8)->milkStored = 3;
         },
         {kNoFox, kNoBear, below(0.03f), picks(0, 2), kNoGeese}, {"🐱 Putzi hat 🥚 1 Ei stibitzt!"},
         [](World& w) {
             // The cat takes a single unit from one store: 2 eggs become 1 and the milk stays at
             // 3.
             EXPECT_EQ(nth(w, 0).eggsStored, 1);
             EXPECT_EQ(nth(w, 1).milkStored, 3);
         }},
        {"the cat takes milk",
         [](World& w) {
             // The same farm with the other pick: index 1 is the cow barn, so the milk falls from
             // 3 to 2 and the eggs stay.
             coop(w, 2, false, {})->eggsStored = 2;
             building(w, ObjectType::COW_BARN, 8)->milkStored = 3;
         },
         {kNoFox, kNoBear, below(0.03f), picks(1, 2), kNoGeese}, {"🐱 Putzi hat 🥛 1 Milch stibitzt!"},
         [](World& w) {
             EXPECT_EQ(nth(w, 0).eggsStored, 2);
             EXPECT_EQ(nth(w, 1).milkStored, 2);
         }},
        {"the cat takes honey", [](World& w) { building(w, ObjectType::BEE_HIVE, 2)->honeyStored = 1; },
         {kNoFox, kNoBear, below(0.03f), any(), kNoGeese}, {"🐱 Putzi hat 🍯 1 Honig stibitzt!"},
         [](World& w) { EXPECT_EQ(nth(w, 0).honeyStored, 0); }},
        {"the cat takes pork", [](World& w) { building(w, ObjectType::PIG_BARN, 2)->porkStored = 30; },
         {kNoFox, kNoBear, below(0.03f), any(), kNoGeese}, {"🐱 Putzi hat 🥩 1 Fleisch stibitzt!"},
         [](World& w) { EXPECT_EQ(nth(w, 0).porkStored, 29); }},
        {"the geese find no fresh field",
         [](World& w) {
             // None of these is fresh: planted with 2 days left is already too late, and growing,
             // grown and tilled plots do not count. The geese therefore draw no field and say
             // nothing.
             plot(w, 3, 3, FarmState::PLANTED, ItemType::CARROT, 2);
             plot(w, 4, 3, FarmState::GROWING, ItemType::CARROT, 5);
             plot(w, 5, 3, FarmState::GROWN, ItemType::CARROT, 0);
             plot(w, 6, 3, FarmState::TILLED, game::kNoItem, 0);
         },
         {kNoFox, kNoBear, kNoCat, below(0.015f)}, {},
         [](World& w) { EXPECT_EQ(w.farmTiles.at(game::tileKey(3, 3)).state, FarmState::PLANTED); }},
        {"the geese take carrots",
         [](World& w) {
             // Two of the three plots are fresh, those with 3 and 6 days left, so the pick is out
             // of 2. The one with 1 day left is passed over although it is planted too.
             plot(w, 3, 3, FarmState::PLANTED, ItemType::CARROT, 3);
             plot(w, 3, 4, FarmState::PLANTED, ItemType::CARROT, 1);
             plot(w, 4, 1, FarmState::PLANTED, game::kNoItem, 6);
             // Brings the ground in line with the plots before the roll, so that the later look at
             // the ground tile starts from a field that is really laid out.
             w.refreshFarmTiles();
         },
         {kNoFox, kNoBear, kNoCat, below(0.015f), picks(0, 2)}, {"🪿 Gänse haben " + carrot + " vom Feld gestohlen!"},
         [](World& w) {
             // A robbed plot goes back to bare tilled soil in the farm tile and on the ground
             // alike. Crop and days must be cleared as well, or the plot would still carry the
             // stolen plant.
             game::FarmTile const& t = w.farmTiles.at(game::tileKey(3, 3));
             EXPECT_EQ(t.state, FarmState::TILLED);
             EXPECT_EQ(t.crop, game::kNoItem);
             EXPECT_EQ(t.daysLeft, 0);
             EXPECT_EQ(w.ground.tileAt(3, 3), TileType::Tilled);
             EXPECT_EQ(w.farmTiles.at(game::tileKey(4, 1)).state, FarmState::PLANTED);
         }},
        {"the geese take a plant without a crop, the second in key order",
         [](World& w) {
             // Index 1 of the two fresh plots is (4, 1) and index 0, in the case above, is (3, 3).
             // With no crop to name, the message falls back to the general word for a plant.
             plot(w, 3, 3, FarmState::PLANTED, ItemType::CARROT, 3);
             plot(w, 4, 1, FarmState::PLANTED, game::kNoItem, 6);
             w.refreshFarmTiles();
         },
         {kNoFox, kNoBear, kNoCat, below(0.015f), picks(1, 2)}, {"🪿 Gänse haben Pflanze vom Feld gestohlen!"},
         [](World& w) {
             EXPECT_EQ(w.farmTiles.at(game::tileKey(4, 1)).state, FarmState::TILLED);
             EXPECT_EQ(w.ground.tileAt(4, 1), TileType::Tilled);
             EXPECT_EQ(w.farmTiles.at(game::tileKey(3, 3)).state, FarmState::PLANTED);
         }},
        {"the geese on a plot off the map leave the ground alone",
         [](World& w) { plot(w, 100, 3, FarmState::PLANTED, ItemType::CARROT, 3); },
         {kNoFox, kNoBear, kNoCat, below(0.015f), any()}, {"🪿 Gänse haben " + carrot + " vom Feld gestohlen!"},
         [](World& w) { EXPECT_EQ(w.farmTiles.at(game::tileKey(100, 3)).state, FarmState::TILLED); }},
        {"the fox and the geese on one night", farm,
         {below(0.02f), any(), odd(), picks(0, 2), kNoBear, kNoCat, below(0.015f), any()},
         {"🦊 Ein Fuchs hat ein Huhn (Stufe 3) geholt!", "🪿 Gänse haben " + carrot + " vom Feld gestohlen!"},
         [](World& w) { EXPECT_EQ(levels(nth(w, 0)), (std::vector<int>{5})); }},
        {"the bear before the cat: nothing left in the hive",
         [](World& w) { building(w, ObjectType::BEE_HIVE, 2)->honeyStored = 3; },
         {kNoFox, below(0.03f), any(), lowBits(2), below(0.03f), kNoGeese},
         {"🐻 Ein Bär hat 3 Honig aus dem Bienenstock geklaut!", "🐱 Putzi schnüffelt herum… findet aber nichts! 😼"},
         nullptr},
    };
    for (Case const& c : cases) {
        World world{40, 30, 16, World::BareGround{}};
        // Setup comes before the seeding, so anything it might draw from the world's generator
        // cannot shift the draws listed.
        c.setup(world);
        // Finds a seed whose first outputs fulfil the wishes in order.
        std::uint32_t const seed = testdraws::seedFor(c.draws);
        world.rng.engine().seed(seed);
        // The whole list is compared, so a missing line, an extra one or a changed order fails the
        // case.
        EXPECT_EQ(rollPredatorEvents(world.objects, world.farmTiles, world.ground, world.rng), c.messages) << c.what;
        if (c.check) c.check(world);
        // A second generator with the same seed is moved on by the number of draws listed. If the
        // roll took exactly as many, both give the same next output: after the quiet night's four
        // draws, that is the fifth. One draw more or less would leave them out of step.
        std::mt19937 same(seed);
        for (std::size_t i = 0; i < c.draws.size(); ++i) same();
        EXPECT_EQ(world.rng.next(), same()) << c.what << ": exactly the draws listed";
    }
}

// What the cat took is named in the player's language, as the line around
// it; German keeps its own words.
TEST(PredatorTest, TheCatsTakeSpeaksThePlayersLanguage) {
    struct Store {
        ObjectType type;
        // A pointer to the stock field, so that the lambda below can fill whichever store the row
        // names.
        int WorldObject::*amount;
        char const* english;
    };
    Store const stores[] = {
        {ObjectType::CHICKEN_COOP, &WorldObject::eggsStored, "🐱 Putzi pinched 🥚 1 egg!"},
        {ObjectType::COW_BARN, &WorldObject::milkStored, "🐱 Putzi pinched 🥛 1 milk!"},
        {ObjectType::BEE_HIVE, &WorldObject::honeyStored, "🐱 Putzi pinched 🍯 1 honey!"},
        {ObjectType::PIG_BARN, &WorldObject::porkStored, "🐱 Putzi pinched 🥩 1 meat!"},
    };
    // One seed serves all four stores, since each world has a single building and so a single
    // candidate. The bear has to pass, or it could empty the hive before the cat gets there.
    std::uint32_t const seed = testdraws::seedFor({kNoFox, kNoBear, below(0.03f), any(), kNoGeese});
    // Builds a new world for each call, because the cat takes the one unit there is and a second
    // roll would find nothing.
    auto cat = [&](Store const& store) {
        World world{40, 30, 16, World::BareGround{}};
        building(world, store.type, 2)->*store.amount = 1;
        world.rng.engine().seed(seed);
        std::vector<std::string> const said =
            rollPredatorEvents(world.objects, world.farmTiles, world.ground, world.rng);
        // Fox, bear and geese stay away, so the first line is the cat's. Silence becomes an empty
        // string, which the caller checks for, as an empty line would hold no German word and pass
        // unnoticed.
        return said.empty() ? std::string() : said.front();
    };
    for (Store const& store : stores) {
        // Set again for each store, because the loop over the languages below leaves its last one
        // in force.
        i18n::setLanguage("en");
        EXPECT_EQ(cat(store), store.english);
        for (i18n::Language const& language : i18n::languages()) {
            i18n::setLanguage(language.code);
            std::string const line = cat(store);
            EXPECT_FALSE(line.empty()) << language.code;
            EXPECT_EQ(i18n::germanWordIn(line), "") << language.code << ": " << line;
        }
    }
    // The language is shared by the whole process, so German is put back for whatever test runs
    // next.
    i18n::setLanguage("de");
}

}  // namespace
