#include <gtest/gtest.h>

#include "game/view/game_view.h"
#include "game/states/states.h"
#include "game/world/world.h"

namespace {

using game::ObjectType;

struct BuildingStateTest : ::testing::Test {
    game::GameView view;

    void SetUp() override {
        view.onResize(640, 480);
        view.resetWorld();
        view.states.replaceAll(game::makePlayingState(view));
    }
    std::string top() const { return view.states.top() ? view.states.top()->name() : "-"; }
};

TEST_F(BuildingStateTest, MovingEndsWhenTheObjectLeavesTheWorld) {
    game::WorldObject* bench = view.world->addObject(ObjectType::WORKBENCH, 20, 20);
    view.states.push(game::makeBuildingState(view, bench->type, {}, bench, false));
    view.update(0.016f);
    ASSERT_EQ(top(), "Building");

    // The day's jobs remove it; a newcomer may even take its memory.
    view.world->removeObject(bench);
    view.world->addObject(ObjectType::WORKBENCH, 20, 20);
    view.update(0.016f);
    EXPECT_EQ(top(), "Playing");
}

TEST_F(BuildingStateTest, MovingEndsWithANewWorld) {
    game::WorldObject* bench = view.world->addObject(ObjectType::WORKBENCH, 20, 20);
    view.states.push(game::makeBuildingState(view, bench->type, {}, bench, false));
    view.resetWorld();  // the old world and its objects are gone
    view.update(0.016f);
    EXPECT_EQ(top(), "Playing");
}

TEST_F(BuildingStateTest, PlacingANewObjectStaysOpen) {
    view.states.push(game::makeBuildingState(view, ObjectType::WORKBENCH, {}, nullptr, true));
    view.update(0.016f);
    view.update(0.016f);
    EXPECT_EQ(top(), "Building");
}

}  // namespace
