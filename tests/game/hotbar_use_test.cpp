// A second tap on the selected hotbar slot: one table of item and state
// against effect, banner, sound, screen asked for, what is spent and what is
// left in the slot.
#include "game/hotbar_use.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "game/game_model.h"
#include "game/items/item_type.h"
#include "game/player.h"
#include "game/world/pen_animal.h"
#include "game/world/world.h"
#include "support/temp_home.h"

namespace {

using game::BuffType;
using game::HorseColor;
using game::ItemType;
using game::Player;

// A row other than 0 makes the column differ from the bar index, so mixing up the two shows.
constexpr int kRow = 2;
constexpr int kSlot = 3;
// Eight slots a row: 2 * 8 + 3 = 19.
constexpr std::size_t kIndex = kRow * 8 + kSlot;

// Holds one model with a small bare world for the whole table. The player, the banners and the
// outcome are renewed by fresh() before each case, so no buff, timer or item leaks from one row
// into the next.
struct HotbarUseTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("hotbar")};
    game::RuleOutcome out;

    void SetUp() override {
        model.world = std::make_unique<game::World>(32, 32, model.tileSize, game::World::BareGround{});
        fresh();
    }
    // A new player with the row of the slot shown and nothing else.
    void fresh() {
        // Replaces the old player, so references taken through player() before this call dangle.
        model.player = std::make_unique<Player>(10, 10);
        model.player->hotbarRow = kRow;
        model.player->activeSlot = kSlot;
        model.hud.banners.clear();
        out = {};
    }
    Player& player() { return *model.player; }
};

// Each row puts an item in the slot, adds `held` of it to the inventory, applies its setup and
// uses the slot once. The loop checks what all items share; `effect` checks what is special to the
// item.
TEST_F(HotbarUseTest, EachItemKindDoesItsOwnThingOnlyWithTheItemHeld) {
    using Setup = std::function<void(Player&)>;
    using Check = std::function<void(HotbarUseTest&, char const*)>;
    struct Case {
        char const* what;
        ItemType item;
        // With 0 the slot still shows an item that is no longer in the inventory.
        int held;
        Setup setup;
        char const* banner;  // "" for none
        // Compared only when a banner is expected; rows without one leave it at 0.
        std::uint32_t colour;
        int heldAfter;
        // Consumables leave the slot when the last one goes, and a stale slot of a usable item is
        // emptied on the tap. An axe stays even when none is held, and so does a horse item that
        // served to get off.
        bool slotKept;
        Check effect;
    };
    auto none = [](Player&) {};
    auto nothing = [](HotbarUseTest&, char const*) {};
    // Returns a check that keeps copies of the expected values, since it runs after this call has
    // ended.
    auto rides = [](HorseColor colour, float speed) {
        return [colour, speed](HotbarUseTest& t, char const* what) {
            EXPECT_TRUE(t.player().riding) << what;
            EXPECT_EQ(t.player().ridingColor, colour) << what;
            EXPECT_EQ(t.player().ridingSpeed, speed) << what;
            EXPECT_STREQ(t.out.sounds[0], "item_place") << what;
            // The null entry ends the list, so exactly one sound is asked for.
            EXPECT_EQ(t.out.sounds[1], nullptr) << what;
        };
    };
    auto onFoot = [](HotbarUseTest& t, char const* what) {
        EXPECT_FALSE(t.player().riding) << what;
        EXPECT_EQ(t.player().ridingSpeed, 0.0f) << what;
    };
    // Starts on a black horse while the rows use white and brown items, so getting off cannot
    // depend on a matching colour.
    auto mounted = [](Player& p) {
        p.riding = true;
        p.ridingColor = HorseColor::BLACK;
        p.ridingSpeed = 1.3f;
    };
    // The newest buff of `count`, with the seconds it has left.
    auto buff = [](BuffType type, float value, int count, float remaining = 180.0f) {
        return [type, value, count, remaining](HotbarUseTest& t, char const* what) {
            // ASSERT leaves just this lambda, which is enough to keep back() from reading an empty
            // list. The count also shows whether a buff was added or refused.
            ASSERT_EQ(t.player().buffs.size(), static_cast<std::size_t>(count)) << what;
            game::ActiveBuff const& b = t.player().buffs.back();
            EXPECT_EQ(b.type, type) << what;
            // Exact equality works because no time passes between the use and this check.
            EXPECT_EQ(b.remaining, remaining) << what;
            EXPECT_EQ(b.value, value) << what;
        };
    };
    auto noBuff = [](HotbarUseTest& t, char const* what) { EXPECT_TRUE(t.player().buffs.empty()) << what; };
    auto coffee = [](float timer) {
        return [timer](HotbarUseTest& t, char const* what) { EXPECT_EQ(t.player().coffeeTimer, timer) << what; };
    };
    // `flash` is the amount really healed, which can be less than the food is worth; with 0 the
    // flash timer must not run either.
    auto health = [](int hp, int flash) {
        return [hp, flash](HotbarUseTest& t, char const* what) {
            EXPECT_EQ(t.player().health, hp) << what;
            EXPECT_EQ(t.player().healFlashAmount, flash) << what;
            EXPECT_EQ(t.player().healFlashTimer > 0.0f, flash > 0) << what;
        };
    };
    auto screen = [](game::ScreenKind kind) {
        return [kind](HotbarUseTest& t, char const* what) {
            EXPECT_EQ(t.out.screen.kind, kind) << what;
            if (kind == game::ScreenKind::TreasureOpen) {
                // The screen gets the column within the row, 3, and not the bar index 19.
                EXPECT_EQ(t.out.screen.index, kSlot) << what;
            }
        };
    };
    // Fills the horse bag, which is separate from the horse items counted in the inventory.
    auto carry = [](std::vector<std::pair<HorseColor, int>> horses) {
        return [horses](Player& p) {
            for (auto [colour, level] : horses) {
                game::StableHorse h;
                h.color = colour;
                h.level = level;
                p.horseBag.push_back(h);
            }
        };
    };
    // `life` raises the health limit above 100: with 20 the limit is 120.
    auto at = [](int hp, int life) {
        return [hp, life](Player& p) {
            p.health = hp;
            p.life = life;
        };
    };
    constexpr std::uint32_t kInfo = 0xffffe650u;
    constexpr std::uint32_t kMount = 0xffc8a03cu;

    // The percentage is (speed - 1) x 100 with its fraction dropped. 1.15 has no exact float and
    // lies just below, so the banner says 14 and not 15. Soup at 90 of 100 heals 10 of its 40, and
    // the banner names the 10. A refused use, such as coffee with half a second left or soup at
    // full health, shows a banner but spends nothing.
    Case const cases[] = {
        // Mounting: the colour's speed, truncated in single precision.
        {"brown horse", ItemType::HORSE_BROWN, 1, none, "🐴 Aufgestiegen! +14 % Tempo", kMount, 1, true,
         rides(HorseColor::BROWN, 1.15f)},
        {"black horse", ItemType::HORSE_BLACK, 1, none, "🐴 Aufgestiegen! +29 % Tempo", kMount, 1, true,
         rides(HorseColor::BLACK, 1.30f)},
        {"white horse", ItemType::HORSE_WHITE, 1, none, "🐴 Aufgestiegen! +45 % Tempo", kMount, 1, true,
         rides(HorseColor::WHITE, 1.45f)},
        {"spotted horse", ItemType::HORSE_SPOTTED, 2, none, "🐴 Aufgestiegen! +60 % Tempo", kMount, 2, true,
         rides(HorseColor::SPOTTED, 1.60f)},
        // The best carried horse of the colour: 1.15 + 0.005 x 40; other
        // colours do not count however good.
        {"brown horse with carried horses", ItemType::HORSE_BROWN, 1,
         carry({{HorseColor::BROWN, 20}, {HorseColor::BROWN, 40}, {HorseColor::BLACK, 99}}),
         "🐴 Aufgestiegen! +34 % Tempo", kMount, 1, true, rides(HorseColor::BROWN, 1.15f + 0.005f * 40.0f)},
        // Any horse item gets the rider off, held or not.
        {"getting off", ItemType::HORSE_WHITE, 1, mounted, "🐴 Abgestiegen.", kInfo, 1, true, onFoot},
        {"getting off a sold horse", ItemType::HORSE_BROWN, 0, mounted, "🐴 Abgestiegen.", kInfo, 0, true, onFoot},
        {"a sold horse gives no ride", ItemType::HORSE_SPOTTED, 0, none, "", 0, 0, false, onFoot},

        // Potions: 180 s of their buff; the last one empties the slot.
        {"speed potion", ItemType::POTION_SPEED, 2, none, "⚡ Schnelligkeit für 3 Minuten", 0xff3ca0ffu, 1, true,
         buff(BuffType::SPEED_BOOST, 0.25f, 1)},
        {"the last strength potion", ItemType::POTION_STRENGTH, 1, none, "💪 Stärke für 3 Minuten", 0xffdc3c28u, 0,
         false, buff(BuffType::STRENGTH_BOOST, 4.0f, 1)},
        {"luck potion", ItemType::POTION_LUCK, 3, none, "🍀 Glück für 3 Minuten", 0xfff0c828u, 2, true,
         buff(BuffType::LUCK_BOOST, 0.25f, 1)},
        {"defence potion", ItemType::POTION_DEFENSE, 1, none, "🛡 Schutz für 3 Minuten", 0xff8c8ca0u, 0, false,
         buff(BuffType::DEFENSE_BOOST, 4.0f, 1)},
        {"gathering potion", ItemType::POTION_GATHER, 2, none, "🌿 Sammler für 3 Minuten", 0xff3cb450u, 1, true,
         buff(BuffType::GATHER_BOOST, 1.0f, 1)},
        {"regeneration potion", ItemType::POTION_REGEN, 2,
         [](Player& p) { p.buffs.push_back({BuffType::SPEED_BOOST, 30.0f, 0.25f}); },
         "❤ Regeneration für 3 Minuten", 0xffdc5078u, 1, true, buff(BuffType::REGEN, 1.0f, 2)},
        {"a potion whose buff runs", ItemType::POTION_SPEED, 2,
         [](Player& p) { p.buffs.push_back({BuffType::SPEED_BOOST, 30.0f, 0.25f}); }, "⚡ Schnelligkeit wirkt schon",
         0xffc8a028u, 2, true, buff(BuffType::SPEED_BOOST, 0.25f, 1, 30.0f)},
        {"a sold potion gives no buff", ItemType::POTION_REGEN, 0, none, "", 0, 0, false, noBuff},

        // Coffee: two minutes, not while one still works.
        {"coffee", ItemType::ROASTED_COFFEE, 2, none, "☕ Kaffee! Zwei Minuten schneller.", 0xffa06e28u, 1, true,
         coffee(120.0f)},
        {"the last coffee", ItemType::ROASTED_COFFEE, 1, none, "☕ Kaffee! Zwei Minuten schneller.", 0xffa06e28u, 0,
         false, coffee(120.0f)},
        {"coffee while coffee works", ItemType::ROASTED_COFFEE, 2, [](Player& p) { p.coffeeTimer = 0.5f; },
         "Der Kaffee wirkt noch.", 0xffa08228u, 2, true, coffee(0.5f)},
        {"sold coffee", ItemType::ROASTED_COFFEE, 0, none, "", 0, 0, false, coffee(0.0f)},

        // The treasure chest opens its screen for the slot and stays.
        {"treasure chest", ItemType::TREASURE_CHEST, 1, none, "", 0, 1, true, screen(game::ScreenKind::TreasureOpen)},
        {"a sold treasure chest", ItemType::TREASURE_CHEST, 0, none, "", 0, 0, false, screen(game::ScreenKind::None)},

        // Food heals up to 100 + life.
        {"soup worth 40 at 90 of 100", ItemType::VEGETABLE_SOUP, 2, at(90, 0), "🫕 +10 Leben", 0xffdc5050u, 1, true,
         health(100, 10)},
        {"the last soup at 50 of 120", ItemType::VEGETABLE_SOUP, 1, at(50, 20), "🫕 +40 Leben", 0xffdc5050u, 0,
         false, health(90, 40)},
        {"soup at full health", ItemType::VEGETABLE_SOUP, 1, at(100, 0), "🫕 Leben ist voll", 0xffb4b43cu, 1, true,
         health(100, 0)},
        {"sold soup heals nobody", ItemType::VEGETABLE_SOUP, 0, at(40, 0), "", 0, 0, false, health(40, 0)},

        // Everything else is used on the world, not here.
        {"an axe", ItemType::AXE, 1, none, "", 0, 1, true, nothing},
        {"a sold axe", ItemType::AXE, 0, none, "", 0, 0, true, nothing},
        {"a fishing rod", ItemType::FISHING_ROD, 1, none, "", 0, 1, true, onFoot},
    };
    for (Case const& c : cases) {
        fresh();
        // Taken anew in each round, after fresh() has replaced the player.
        Player& p = player();
        p.hotbar[kIndex] = c.item;
        // Skipped for 0, which leaves the item in the slot but not in the inventory.
        if (c.held > 0) p.addItem(c.item, c.held);
        // Runs last, so a row can change the player's state without the steps above overwriting
        // it.
        c.setup(p);
        // Only the column is passed; the row comes from the player's hotbarRow.
        out = game::useHotbarItem(model, kSlot);

        std::vector<std::string> texts;
        for (auto const& b : model.hud.banners) texts.push_back(b.text);
        if (*c.banner) {
            // Comparing the whole list also catches a second banner. EXPECT goes on after a
            // failure, so the colour check below needs its own guard against an empty list.
            EXPECT_EQ(texts, std::vector<std::string>{c.banner}) << c.what;
            if (!model.hud.banners.empty()) {
                EXPECT_EQ(model.hud.banners.back().colour, c.colour) << c.what;
            }
        } else {
            EXPECT_TRUE(texts.empty()) << c.what;
        }
        EXPECT_EQ(p.itemCount(c.item), c.heldAfter) << c.what;
        EXPECT_EQ(p.hotbar[kIndex], c.slotKept ? c.item : game::kNoItem) << c.what;
        // Using a slot, even emptying it, must not move the selection.
        EXPECT_EQ(p.activeSlot, kSlot) << c.what;
        c.effect(*this, c.what);
        // rfind with position 0 tests for a prefix. The sounds of mounting are checked in `rides`;
        // here getting off, eating, drinking and refused uses must stay silent.
        if (std::string(c.banner).rfind("🐴 Aufgestiegen", 0) != 0) {
            EXPECT_EQ(out.sounds[0], nullptr) << c.what << ": only mounting is heard";
        }
        // The chest rows check the screen themselves, including the sold chest that asks for none.
        if (c.item != ItemType::TREASURE_CHEST) {
            EXPECT_FALSE(out.screen.wanted()) << c.what;
        }
    }
}

}  // namespace
