// The save records of animals kept in buildings and carried by the player.
#include <string>
#include <type_traits>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/items/item_type.h"
#include "game/save_animals.h"

namespace {

using game::BarnCow;
using game::BarnPig;
using game::CoopChicken;
using game::HorseColor;
using game::ItemType;
using game::PenSheep;
using game::StableHorse;

// Fixes the text form that saved games hold, with colons between the fields. Horses put their
// colour where the other animals put their item id. Default animals are written out in full, with
// level 1 and zeros.
TEST(SaveAnimalsTest, ARecordIsTheKindLevelXpAndAge) {
    CoopChicken hen;
    hen.chickenType = ItemType::CHICKEN_RED;
    hen.level = 7;
    hen.xp = 12;
    hen.ageDays = 140;
    EXPECT_EQ(game::serializePenAnimal(hen), "CHICKEN_RED:7:12:140");
    StableHorse horse;
    horse.color = HorseColor::SPOTTED;
    horse.level = 3;
    horse.xp = 20;
    horse.ageDays = 55;
    EXPECT_EQ(game::serializeHorse(horse), "SPOTTED:3:20:55");
    EXPECT_EQ(game::serializePenAnimal(BarnCow{}), "COW:1:0:0");
    EXPECT_EQ(game::serializePenAnimal(BarnPig{}), "PIG:1:0:0");
    EXPECT_EQ(game::serializePenAnimal(PenSheep{}), "SHEEP_WHITE:1:0:0");
}

// What a record should leave in the animal. For a refused record these are the values set
// beforehand, which shows that nothing was written.
struct Parsed {
    bool accepted;
    ItemType kind;
    int level;
    int xp;
    int age;
};

TEST(SaveAnimalsTest, ParsingTakesAnyItemIdAndNeedsTwoFields) {
    struct Case {
        char const* record;
        Parsed expect;
    };
    // A record without a colon has one field and is refused, while "PIG:" has an empty second
    // field and passes. Numbers that cannot be read or lie out of range fall back to level 1, xp 0
    // and age 0 instead of being clamped: level 100 becomes 1, not 99. The last row holds values
    // that are still accepted.
    Case const cases[] = {
        {"CHICKEN_GOLDEN:5", {true, ItemType::CHICKEN_GOLDEN, 5, 0, 0}},
        {"PIG", {false, ItemType::SAPPHIRE, 42, 42, 42}},
        {"PIG:", {true, ItemType::PIG, 1, 0, 0}},
        {"", {false, ItemType::SAPPHIRE, 42, 42, 42}},
        {"WOLF_PELT:3:0:0", {true, ItemType::WOLF_PELT, 3, 0, 0}},
        {"NOSUCHITEM:3:0:0", {false, ItemType::SAPPHIRE, 42, 42, 42}},
        {"cow:3:0:0", {false, ItemType::SAPPHIRE, 42, 42, 42}},
        {"COW:x:y:z", {true, ItemType::COW, 1, 0, 0}},
        {"COW:4:9:30:extra:fields", {true, ItemType::COW, 4, 9, 30}},
        // Beyond what the game keeps: a level outside 1..99, negative xp and age.
        {"COW:100:-1:-5", {true, ItemType::COW, 1, 0, 0}},
        {"COW:0:2000000:99999999999", {true, ItemType::COW, 1, 0, 0}},
        {"COW:99:1000000:1000000", {true, ItemType::COW, 99, 1000000, 1000000}},
    };
    for (Case const& c : cases) {
        // The same record in all four lists; the untouched animal holds 42s.
        auto check = [&c](auto animal, auto kindOf) {
            // No record in the table contains 42 or a sapphire, so a field that parsing did not
            // touch can be told from one it set.
            animal.level = animal.xp = animal.ageDays = 42;
            // Chickens keep their kind in a field of another name. With if constexpr in this
            // generic lambda the branch that does not fit the type is never compiled for it.
            if constexpr (std::is_same_v<decltype(animal), CoopChicken>)
                animal.chickenType = ItemType::SAPPHIRE;
            else
                animal.itemType = ItemType::SAPPHIRE;
            EXPECT_EQ(game::parsePenAnimal(c.record, &animal), c.expect.accepted) << c.record;
            EXPECT_EQ(kindOf(animal), c.expect.kind) << c.record;
            EXPECT_EQ(animal.level, c.expect.level) << c.record;
            EXPECT_EQ(animal.xp, c.expect.xp) << c.record;
            EXPECT_EQ(animal.ageDays, c.expect.age) << c.record;
        };
        check(CoopChicken{}, [](CoopChicken const& a) { return a.chickenType; });
        check(BarnCow{}, [](BarnCow const& a) { return a.itemType; });
        check(BarnPig{}, [](BarnPig const& a) { return a.itemType; });
        check(PenSheep{}, [](PenSheep const& a) { return a.itemType; });
    }
}

// Unlike an unknown item id, an unknown or empty colour does not refuse the record. One horse is
// used throughout, so each accepted record must also overwrite what the one before it left.
TEST(SaveAnimalsTest, AnUnknownHorseColourIsBrownOnlyOneFieldIsRefused) {
    StableHorse horse;
    ASSERT_TRUE(game::parseHorse("PURPLE:2:0:10", &horse));
    EXPECT_EQ(horse.color, HorseColor::BROWN);
    EXPECT_EQ(horse.level, 2);
    EXPECT_EQ(horse.ageDays, 10);
    ASSERT_TRUE(game::parseHorse("WHITE:9:33", &horse));
    EXPECT_EQ(horse.color, HorseColor::WHITE);
    EXPECT_EQ(horse.xp, 33);
    // The record has no age field, so the 10 from the previous record must go back to 0.
    EXPECT_EQ(horse.ageDays, 0);
    ASSERT_TRUE(game::parseHorse(":4", &horse));
    EXPECT_EQ(horse.color, HorseColor::BROWN);
    EXPECT_FALSE(game::parseHorse("BLACK", &horse));
    EXPECT_EQ(horse.level, 4) << "left alone";
}

// Only kind, level, xp and age survive the trip through text; the movement state and the place in
// the pen are made anew.
TEST(SaveAnimalsTest, ACowReadBackKeepsItsRecordAndGetsANewPlaceInThePen) {
    // The place and the timer are random. A fixed seed gives the same draws in each run, so the
    // checks for unequal values cannot fail by chance.
    core::rng().engine().seed(7);
    BarnCow cow;
    cow.level = 12;
    cow.xp = 31;
    cow.ageDays = 400;
    cow.moveState = 2;
    cow.targetState = 3;
    BarnCow back;
    // Set to something other than the expected 0, so the check below shows that parsing resets the
    // state.
    back.moveState = 1;
    ASSERT_TRUE(game::parsePenAnimal(game::serializePenAnimal(cow), &back));
    EXPECT_EQ(back.itemType, ItemType::COW);
    EXPECT_EQ(back.level, 12);
    EXPECT_EQ(back.xp, 31);
    EXPECT_EQ(back.ageDays, 400);
    EXPECT_EQ(back.moveState, 0) << "wandering, as a new animal";
    EXPECT_EQ(back.targetState, 1);
    EXPECT_NE(back.penX, cow.penX);
    EXPECT_NE(back.stateTimer, cow.stateTimer);
    EXPECT_GE(back.penX, 0.2f);
    EXPECT_LE(back.penX, 0.8f);
}

}  // namespace
