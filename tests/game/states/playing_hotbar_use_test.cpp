// A second tap on the selected hotbar slot through the play screen: the
// rule's sound is heard and its screen opens; the coffee is welcome again
// once the play screen's clock wore it off.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/items/item_type.h"
#include "game/states/play_screen_probes.h"
#include "game/states/playing_state.h"
#include "game/states/states.h"
#include "game/states/treasure_open_state.h"
#include "game/view/game_view.h"
#include "game/world/world.h"

namespace {

using game::ItemType;
using game::Player;

// Uses a hotbar item by calling useHotbarItem on a live play screen, without going through touch.
// The item lies in a hidden-by-default style position, row 2 and slot 3, so mixing up a slot with
// a hotbar index would show. fresh() gives a new player, silent sounds and a new screen, and the
// tests then read the player, the sounds, the banners and the screen stack.
constexpr int kT = 48;
constexpr int kRow = 2;
constexpr int kSlot = 3;
// Rows hold eight slots, so row 2, slot 3 is index 2 * 8 + 3 = 19 in the player's hotbar.
// useHotbarItem takes the 3, not the 19.
constexpr std::size_t kIndex = kRow * 8 + kSlot;

struct HotbarUseTest : ::testing::Test {
    game::GameView view;
    game::PlayingState* play = nullptr;

    void SetUp() override {
        view.onResize(1280.0f, 768.0f);
        ASSERT_EQ(view.tileSize, kT);
        view.world = std::make_unique<game::World>(32, 32, kT, game::World::BareGround{});
        game::SoundManagerProbe::holdStill(view.soundManager);
        fresh();
    }
    // A new player with the row of the slot shown and nothing else.
    void fresh() {
        view.player = std::make_unique<Player>(10, 10);
        view.player->hotbarRow = kRow;
        view.player->activeSlot = kSlot;
        view.hud.banners.clear();
        game::SoundManagerProbe::silence(view.soundManager);
        view.states.replaceAll(game::makePlayingState(view));
        // replaceAll drops the former screen, so the pointer has to be fetched anew each time.
        play = static_cast<game::PlayingState*>(view.states.top());
    }
    Player& player() { return *view.player; }
};

TEST_F(HotbarUseTest, ThePlayScreenPlaysTheRulesSoundAndOpensItsScreen) {
    player().hotbar[kIndex] = ItemType::HORSE_BROWN;
    player().addItem(ItemType::HORSE_BROWN, 1);
    play->useHotbarItem(kSlot);
    EXPECT_TRUE(player().riding);
    EXPECT_EQ(game::SoundManagerProbe::playing(view.soundManager), std::vector<std::string>{"item_place"});
    // Mounting the horse opens nothing, so the play screen stays on top.
    EXPECT_EQ(view.states.top(), play);

    fresh();
    player().hotbar[kIndex] = ItemType::TREASURE_CHEST;
    player().addItem(ItemType::TREASURE_CHEST, 1);
    play->useHotbarItem(kSlot);
    // A pushed screen is only pending until this call; without it top() would still be the play
    // screen.
    view.states.applyPending();
    ASSERT_STREQ(view.states.top()->name(), "TreasureOpen");
    auto const* treasure = dynamic_cast<game::TreasureOpenScreen const*>(view.states.top());
    ASSERT_NE(treasure, nullptr);
    // The chest screen is given the slot within the row, 3, and not the index 19.
    EXPECT_EQ(treasure->chestSlot(), kSlot);
    EXPECT_TRUE(game::SoundManagerProbe::playing(view.soundManager).empty());
}

TEST_F(HotbarUseTest, CoffeeIsWelcomeAgainOnceTheTwoMinutesRanOut) {
    player().hotbar[kIndex] = ItemType::ROASTED_COFFEE;
    player().addItem(ItemType::ROASTED_COFFEE, 3);
    play->useHotbarItem(kSlot);
    EXPECT_EQ(player().coffeeTimer, 120.0f);
    // Whole seconds subtract exactly in a float: 120 - 119 leaves 1, so the coffee still works and
    // the next use is refused.
    for (int i = 0; i < 119; ++i) play->update(1.0f);
    play->useHotbarItem(kSlot);
    EXPECT_EQ(view.hud.banners.back().text, "Der Kaffee wirkt noch.");
    // Three less the first cup; the refused use takes none.
    EXPECT_EQ(player().itemCount(ItemType::ROASTED_COFFEE), 2);
    // The last second brings the timer to exactly zero, which is what lets the next cup through.
    play->update(1.0f);
    EXPECT_EQ(player().coffeeTimer, 0.0f);
    play->useHotbarItem(kSlot);
    EXPECT_EQ(view.hud.banners.back().text, "☕ Kaffee! Zwei Minuten schneller.");
    EXPECT_EQ(player().itemCount(ItemType::ROASTED_COFFEE), 1);
    EXPECT_EQ(player().coffeeTimer, 120.0f);
}

}  // namespace
