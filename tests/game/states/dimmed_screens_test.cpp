// The screens whose panels are still to come: their names and how keys
// close them.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/items/crafting_recipe.h"
#include "game/merchants.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/input.h"
#include "play_screen_probes.h"

namespace {

// A screen that stands for the asker below the question.
class Asker : public game::GameState {
public:
    void update(float) override {}
    void draw(gfx::Canvas&, gfx::Paint&) override {}
    bool onTouch(input::MotionEvent const&) override { return false; }
    bool onKeyDown(int) override { return false; }
    char const* name() const override { return "Asker"; }
};

struct DimmedScreensTest : ::testing::Test {
    game::GameView view;

    void SetUp() override {
        view.onResize(640.0f, 360.0f);
        view.states.push(std::make_unique<Asker>());
        game::SoundManagerProbe::holdStill(view.soundManager);
    }
    std::string top() const { return view.states.top()->name(); }
    std::vector<std::string> sounds() { return game::SoundManagerProbe::playing(view.soundManager); }
};

TEST_F(DimmedScreensTest, EscapeAndBackCloseTheScreensOtherKeysAreNotTheirs) {
    using Factory = std::function<std::unique_ptr<game::GameState>()>;
    struct Case {
        char const* name;
        Factory make;
        bool sound;  // closes with "ui_close"
    };
    Case const cases[] = {
        {"Inventory", [&] { return game::makeInventoryState(view); }, true},
        {"Crafting",
         [&] { return game::makeCraftingState(view, game::CraftingStation::HAND, nullptr, nullptr); }, true},
        {"QuestLog", [&] { return game::makeQuestLogState(view); }, true},
        {"Character", [&] { return game::makeCharacterState(view); }, true},
        {"MessageLog", [&] { return game::makeMessageLogState(view); }, true},
        {"Repair", [&] { return game::makeRepairState(view, nullptr); }, false},
        {"HouseMenu", [&] { return game::makeHouseMenuState(view, nullptr); }, true},
        {"Teleporter", [&] { return game::makeTeleporterState(view, nullptr); }, true},
        {"Well", [&] { return game::makeWellState(view, nullptr); }, true},
        {"Windmill", [&] { return game::makeWindmillState(view, nullptr); }, true},
        {"Chest", [&] { return game::makeChestState(view, nullptr); }, true},
        {"SocketBench", [&] { return game::makeSocketBenchState(view, nullptr); }, true},
        {"ChickenCoop", [&] { return game::makeChickenCoopState(view, nullptr); }, true},
        {"CowBarn", [&] { return game::makeCowBarnState(view, nullptr); }, true},
        {"PigBarn", [&] { return game::makePigBarnState(view, nullptr); }, true},
        {"SheepPen", [&] { return game::makeSheepPenState(view, nullptr); }, true},
        {"BeeHive", [&] { return game::makeBeeHiveState(view, nullptr); }, true},
        {"HorseStable", [&] { return game::makeHorseStableState(view, nullptr); }, true},
        {"Merchant", [&] { return game::makeMerchantState(view, game::MerchantKind::Armorer); }, true},
        {"JobBoard", [&] { return game::makeJobBoardState(view); }, true},
        {"Quest", [&] { return game::makeQuestState(view); }, true},
        {"Mine", [&] { return game::makeMineState(view, 2); }, true},
        {"Arcade", [&] { return game::makeArcadeState(view); }, true},
        {"SlotMachine", [&] { return game::makeSlotMachineState(view); }, true},
        {"Morris", [&] { return game::makeMorrisState(view); }, true},
        {"Basketball", [&] { return game::makeBasketballState(view); }, true},
        {"Achievements", [&] { return game::makeAchievementState(view); }, true},
        {"TreasureOpen", [&] { return game::makeTreasureOpenState(view, 5); }, true},
    };
    for (Case const& c : cases) {
        for (int key : {int{input::kKeyEscape}, int{input::kKeyBack}}) {
            game::SoundManagerProbe::silence(view.soundManager);
            view.states.push(c.make());
            EXPECT_EQ(top(), c.name);
            EXPECT_FALSE(view.onKeyDown(input::kKeyEnter)) << c.name;
            EXPECT_TRUE(view.onTouch(input::MotionEvent(0, 10.0f, 10.0f))) << c.name << " takes every touch";
            EXPECT_TRUE(view.onKeyDown(key)) << c.name;
            EXPECT_EQ(top(), "Asker") << c.name;
            EXPECT_EQ(sounds(), c.sound ? std::vector<std::string>{"ui_close"} : std::vector<std::string>{})
                << c.name;
        }
    }
}

}  // namespace
