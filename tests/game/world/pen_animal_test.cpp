#include "game/world/pen_animal.h"

#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"

namespace {

float uniform(std::mt19937& mt) { return static_cast<float>(mt() >> 8) * 0x1p-24f; }

TEST(PenAnimalTest, NewAnimalDrawsItsPenStartInFieldOrder) {
    core::rng().engine().seed(99);
    std::mt19937 mirror(99);
    game::BarnCow cow;
    EXPECT_EQ(cow.penX, 0.2f + 0.6f * uniform(mirror));
    EXPECT_EQ(cow.penY, 0.1f + 0.8f * uniform(mirror));
    EXPECT_EQ(cow.stateTimer, 1.0f + 3.0f * uniform(mirror));
    EXPECT_EQ(cow.dirX, 2.0f * uniform(mirror) - 1.0f);
    EXPECT_EQ(cow.dirY, 2.0f * uniform(mirror) - 1.0f);
    EXPECT_EQ(cow.facingRight, (mirror() & 1u) != 0);
    EXPECT_EQ(core::rng().next(), mirror());
    EXPECT_EQ(cow.level, 1);
    EXPECT_EQ(cow.xp, 0);
    EXPECT_EQ(cow.ageDays, 0);
    EXPECT_EQ(cow.moveState, 0);
    EXPECT_EQ(cow.targetState, 1);
    EXPECT_EQ(cow.itemType, game::ItemType::COW);
}

TEST(PenAnimalTest, KindsCopyByValueWithTheirOwnFigures) {
    game::CoopChicken hen;
    hen.chickenType = game::ItemType::CHICKEN_GOLDEN;
    hen.level = 7;
    std::vector<game::CoopChicken> bag{hen};
    game::CoopChicken copy = bag[0];
    EXPECT_EQ(copy.chickenType, game::ItemType::CHICKEN_GOLDEN);
    EXPECT_EQ(copy.level, 7);
    EXPECT_EQ(copy.penX, hen.penX);

    struct Case { game::PenAnimal const& animal; int xp; int days; };
    game::BarnCow cow;
    game::BarnPig pig;
    game::PenSheep sheep;
    game::StableHorse horse;
    for (Case c : {Case{hen, 30, 600}, Case{cow, 40, 1500}, Case{pig, 40, 800}, Case{sheep, 35, 1000},
                   Case{horse, 50, 2000}}) {
        EXPECT_EQ(c.animal.xpPerLevel(), c.xp);
        EXPECT_EQ(c.animal.lifespanDays(), c.days);
    }
    EXPECT_EQ(pig.itemType, game::ItemType::PIG);
    EXPECT_EQ(sheep.itemType, game::ItemType::SHEEP_WHITE);
    EXPECT_EQ(horse.color, game::HorseColor::BROWN);
}

TEST(HorseColorTest, TableAndFallback) {
    EXPECT_EQ(game::horseColorInfo(game::HorseColor::SPOTTED).speed, 1.60f);
    EXPECT_TRUE(game::horseColorInfo(game::HorseColor::SPOTTED).rare);
    EXPECT_EQ(game::horseColorInfo(game::HorseColor::BLACK).body, 0xff231e1cu);
    EXPECT_EQ(game::horseColorInfo(game::HorseColor::WHITE).mane, 0xffdcb95au);
    EXPECT_EQ(&game::horseColorInfo(static_cast<game::HorseColor>(4)), &game::kHorseColors[0]);
    EXPECT_EQ(&game::horseColorInfo(static_cast<game::HorseColor>(-1)), &game::kHorseColors[0]);
    EXPECT_EQ(game::horseColorName(game::HorseColor::WHITE), "Schimmel");
    EXPECT_EQ(game::horseColorName(static_cast<game::HorseColor>(9)), "Braunes Pferd");
}

}  // namespace
