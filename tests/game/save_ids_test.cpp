/*
 * Checks the functions that turn enum values into the text ids a save holds and back again. One
 * test walks each table from 0 to its count and back; the other pins what comes out for values and
 * ids outside the tables, where the enums differ: some fall back to an ordinary value, others to a
 * marker.
 */
#include "game/save_ids.h"

#include <string>

#include <gtest/gtest.h>

namespace {

using namespace game::save_ids;
using game::EquipSlot;
using game::SkillType;

// Every value of every table reads back from its own id, and no two values
// of one table share an id.
template <typename Enum>
void expectRoundTrips(int count, char const* (*toId)(Enum), Enum (*fromId)(std::string const&)) {
    // The counts are passed by hand, so a value added to an enum goes unchecked until its count in
    // the calls below is raised.
    for (int v = 0; v < count; ++v) {
        std::string const id = toId(static_cast<Enum>(v));
        EXPECT_EQ(static_cast<int>(fromId(id)), v) << id;
    }
}

TEST(SaveIdsTest, EveryValueReadsBackFromItsId) {
    expectRoundTrips(6, buffTypeId, buffTypeFromId);
    expectRoundTrips(17, skillTypeId, skillTypeFromId);
    expectRoundTrips(4, faceDirId, faceDirFromId);
    expectRoundTrips(12, equipSlotId, equipSlotFromId);
    expectRoundTrips(7, farmStateId, farmStateFromId);
    expectRoundTrips(4, horseColorId, horseColorFromId);
    expectRoundTrips(4, chickenColorId, chickenColorFromId);
}

TEST(SaveIdsTest, OutsideTheTablesEachEnumHasItsOwnAnswer) {
    EXPECT_STREQ(skillTypeId(SkillType::DISENCHANT), "DISENCHANT");
    EXPECT_EQ(static_cast<int>(skillTypeFromId("DISENCHANT")), 16);
    // Ids match by exact case. 17 is one past the last skill, so a reader can tell it from skills
    // 0 to 16, yet writing 17 gives WOODCUTTING.
    EXPECT_EQ(static_cast<int>(skillTypeFromId("disenchant")), 17) << "no skill: the record is skipped";
    EXPECT_STREQ(skillTypeId(static_cast<SkillType>(17)), "WOODCUTTING");

    EXPECT_STREQ(equipSlotId(static_cast<EquipSlot>(-1)), "NONE");
    // Slots run from 0 to 11. Both -1 and 12 write NONE, which reads as -1, so 12 does not survive
    // a round trip.
    EXPECT_STREQ(equipSlotId(static_cast<EquipSlot>(12)), "NONE");
    EXPECT_EQ(static_cast<int>(equipSlotFromId("NONE")), -1);
    EXPECT_EQ(static_cast<int>(equipSlotFromId("HAT")), -1);
    EXPECT_EQ(static_cast<int>(equipSlotFromId("RING_RIGHT")), 11);

    // The fallback is a real buff, so an unreadable id looks the same as a stored SPEED_BOOST.
    EXPECT_EQ(buffTypeFromId(""), game::BuffType::SPEED_BOOST);
    EXPECT_STREQ(buffTypeId(static_cast<game::BuffType>(6)), "SPEED_BOOST");
    EXPECT_STREQ(buffTypeId(static_cast<game::BuffType>(-1)), "SPEED_BOOST");
    EXPECT_EQ(faceDirFromId("down"), game::FaceDir::DOWN);
    EXPECT_STREQ(farmStateId(static_cast<game::FarmState>(7)), "NONE");
    EXPECT_EQ(farmStateFromId("RIPE"), game::FarmState::NONE);

    // The two colour tables share ids at different values.
    EXPECT_EQ(static_cast<int>(horseColorFromId("WHITE")), 2);
    EXPECT_EQ(static_cast<int>(chickenColorFromId("WHITE")), 0);
    EXPECT_EQ(static_cast<int>(horseColorFromId("BLACK")), 1);
    EXPECT_EQ(static_cast<int>(chickenColorFromId("BLACK")), 2);
    EXPECT_EQ(static_cast<int>(chickenColorFromId("GOLDEN")), 3);
    EXPECT_EQ(static_cast<int>(horseColorFromId("SPOTTED")), 3);
    EXPECT_EQ(horseColorFromId(" BLACK"), game::HorseColor::BROWN) << "no trimming";
    EXPECT_STREQ(chickenColorId(static_cast<game::ChickenColor>(4)), "WHITE");
}

}  // namespace
