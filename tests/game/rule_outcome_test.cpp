// The shared outcome of a rule: its sounds queue in order, and a full queue
// keeps the latest effect.
#include "game/rule_outcome.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/outcome_sounds.h"

namespace {

using Names = std::vector<std::string>;

TEST(RuleOutcomeTest, SoundsQueueInOrderAndAFullQueueKeepsTheLatest) {
    game::RuleOutcome out;
    EXPECT_TRUE(testsupport::soundNames(out).empty());
    EXPECT_FALSE(out.screen.wanted());
    EXPECT_FALSE(out.walk.wanted);
    out.playSound("rock_hit");
    out.playSound(nullptr);
    out.playSound("complete");
    EXPECT_EQ(testsupport::soundNames(out), (Names{"rock_hit", "complete"}));
    out.playSound("a");
    out.playSound("b");
    out.playSound("c");
    EXPECT_EQ(testsupport::soundNames(out), (Names{"rock_hit", "complete", "a", "c"}));

    out.walkBeside(4, 7);
    EXPECT_TRUE(out.walk.wanted);
    EXPECT_TRUE(out.walk.thenUse);
    EXPECT_EQ(out.walk.x, 4);
    EXPECT_EQ(out.walk.y, 7);
}

}  // namespace
