// The level ladder of the pairs and fuse games: a won round climbs a level
// and unlocks the game's achievements of the level reached, a lost one
// starts again at 1.
#include <climits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/betting.h"
#include "game/game_model.h"
#include "support/temp_home.h"

namespace {

using game::RoundGame;
using Ids = std::vector<std::string>;

TEST(RoundLadder, AWinClimbsWithTheGamesAchievementsALossStartsAgain) {
    struct Case {
        RoundGame round;
        int level;
        bool won;
        int next;
        Ids unlocked;
    };
    Case const cases[] = {
        {RoundGame::Pairs, 1, true, 2, {}},
        {RoundGame::Pairs, 8, true, 9, {}},
        {RoundGame::Pairs, 9, true, 10, {"memory_10"}},
        {RoundGame::Pairs, 30, true, 31, {"memory_10"}},
        {RoundGame::Pairs, 9, false, 1, {}},
        {RoundGame::Fuse, 3, true, 4, {}},
        {RoundGame::Fuse, 4, true, 5, {"fuse_5"}},
        {RoundGame::Fuse, 9, true, 10, {"fuse_5", "fuse_10"}},
        {RoundGame::Fuse, 9, false, 1, {}},
        {RoundGame::Fuse, INT_MAX, true, INT_MAX, {"fuse_5", "fuse_10"}},
    };
    for (Case const& c : cases) {
        game::GameModel model{testsupport::makeTempDir("ladder")};
        model.achievements.unlocked.clear();
        game::RoundLadderStep const step = game::climbRoundLadder(model, c.round, c.level, c.won);
        EXPECT_EQ(step.level, c.next) << c.level;
        EXPECT_EQ(step.climbed, c.won) << c.level;
        EXPECT_EQ(model.achievements.unlocked, c.unlocked) << c.level;
    }
}

}  // namespace
