// The mine screen's veins and endings: the loot popup's reveal and collect,
// the gold goblin, the completion, the leave buttons and the pictures of
// every phase.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/rng.h"
#include "game/kinds/item_ids.h"
#include "game/mine/mine_loot.h"
#include "game/skills.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "mine_screen_fixture.h"

namespace {

using game::ItemType;
using game::mine::MineTile;
using minetest::kComplete;
using minetest::kEjected;
using minetest::kLoot;
using minetest::kPlay;
using minetest::MineScreenTest;
using Lines = std::vector<std::pair<ItemType, int>>;

constexpr float kW = screentest::kPanelW, kH = screentest::kPanelH;

// The first seed whose first vein of a one-vein copper level (day 1, MINING
// 0) rolls `lines` lines.
std::uint32_t seedWithLines(std::size_t lines) {
    for (std::uint32_t s = 1;; ++s) {
        core::Rng r(s);
        if (game::mine::rollVeinLoot(0, 0, 1, {}, 1, 0, r).lines.size() == lines) return s;
    }
}

struct MineLootTest : MineScreenTest {
    // Steps onto the vein to the right and mines it; the loot is rolled at
    // seed. Returns the lines the roll gave.
    Lines mineVein(std::uint32_t seed) {
        right();
        for (int i = 0; i < 59; ++i) view.update(0.05f);
        core::rng().engine().seed(seed);
        view.update(0.06f);  // past 3.0 s whatever the sum's rounding
        EXPECT_EQ(shown().phase, kLoot);
        return shown().loot;
    }
    // Lets the reveal run to its end and taps the collect button at seed;
    // the reveal's sounds are dropped.
    void collectAll(std::uint32_t seed = 1) {
        for (int i = 0; i < 80; ++i) view.update(0.05f);
        draw();
        game::gui::Rect const button = shown().collectBtn;
        ASSERT_FALSE(button.empty());
        sounds();
        core::rng().engine().seed(seed);
        tap(button.x + button.w / 2, button.y + button.h / 2);
    }
    std::vector<std::pair<std::uint64_t, std::pair<int, int>>> entrances() {
        std::vector<std::pair<std::uint64_t, std::pair<int, int>>> at;
        for (auto const& o : view.world->objects())
            if (o->type == game::ObjectType::MINE_ENTRANCE && o->growthStage == 0)
                at.push_back({o->id(), {o->x(), o->y()}});
        return at;
    }
};

TEST_F(MineLootTest, TheLootIsRolledAtThreeSecondsAndRevealedLineByLineWithItsSounds) {
    std::uint32_t const seed = seedWithLines(5);
    open(1, {"@O...."});
    core::Rng replay(seed);
    Lines const want = game::mine::rollVeinLoot(0, 0, 1, {}, 1, 0, replay).lines;
    right();
    for (int i = 0; i < 59; ++i) view.update(0.05f);
    sounds();
    core::rng().engine().seed(seed);
    view.update(0.06f);
    ASSERT_EQ(shown().loot, want);
    EXPECT_EQ(shown().oresMined, 1);
    EXPECT_EQ(sounds(), std::vector<std::string>{"complete"});

    auto soundOf = [](ItemType t) -> std::string {
        if (game::mine::isGem(t)) return "level_up";
        if (t == ItemType::TREASURE_CHEST) return "craft_done";
        if (t == ItemType::COIN) return "complete";
        return "gather";  // no synthesised sound: heard as nothing
    };
    // Line i from 0.3 + 0.5 i s; the first comes silently. Steps of 1/16 s
    // land exactly on 0.8, 1.3, ... only after them, so each line's sound
    // comes on the first frame at or past its time.
    std::vector<std::string> heard;
    std::vector<std::string> expected;
    for (std::size_t i = 1; i < want.size(); ++i)
        if (soundOf(want[i].first) != "gather") expected.push_back(soundOf(want[i].first));
    for (int frame = 0; frame < 64; ++frame) {
        view.update(1.0f / 16);
        for (std::string const& s : sounds()) heard.push_back(s);
        draw();
        float const t = static_cast<float>(frame + 1) / 16;
        bool const shownButton = !shown().collectBtn.empty();
        EXPECT_EQ(shownButton, t > 3.1f) << "at " << t << " s";
    }
    EXPECT_EQ(heard, expected);
}

TEST_F(MineLootTest, ThePickaxeHitsTheRockOncePerSwing) {
    // 1.5 swings a second, each striking at 0.8 of its turn: at 0.53, 1.2,
    // 1.87 and 2.53 s of the three seconds.
    open(1, {"@O...."});
    right();
    sounds();
    int hits = 0;
    for (int frame = 0; frame < 179; ++frame) {
        view.update(1.0f / 60);
        for (std::string const& s : sounds()) hits += s == "rock_hit";
    }
    EXPECT_EQ(shown().phase, minetest::kMining);
    EXPECT_EQ(hits, 4);
}

TEST_F(MineLootTest, TheCollectButtonsPlaceDoesNothingBeforeItShows) {
    std::uint32_t const seed = seedWithLines(5);
    open(1, {"@O...."});
    mineVein(seed);
    for (int i = 0; i < 80; ++i) view.update(0.05f);  // 4 s: past 3.1 s
    draw();
    game::gui::Rect const at = shown().collectBtn;
    ASSERT_FALSE(at.empty());
    view.states.pop();

    open(1, {"@O...."});
    mineVein(seed);
    for (int i = 0; i < 61; ++i) view.update(0.05f);  // 3.05 s
    draw();
    EXPECT_TRUE(shown().collectBtn.empty());
    tap(at.x + at.w / 2, at.y + at.h / 2);
    EXPECT_EQ(shown().phase, kLoot);
    EXPECT_TRUE(shown().visitTotals.empty());
}

TEST_F(MineLootTest, CollectingTheLastVeinGivesTheLootAndCompletesTheVisit) {
    std::uint32_t const seed = seedWithLines(5);
    open(1, {"@O...."});
    view.world->day = 1;
    Lines const loot = mineVein(seed);
    int const xp = player().skills.get(game::SkillType::MINING).xp;
    sounds();
    collectAll();
    std::map<ItemType, int> totals;
    std::size_t gems = 0;
    for (auto const& [type, count] : loot) {
        totals[type] += count;
        if (game::mine::isGem(type)) {
            ++gems;
            EXPECT_EQ(player().itemCount(type), 0) << "gems go to the bag as pieces";
        } else {
            EXPECT_EQ(player().itemCount(type), count);
        }
    }
    EXPECT_GE(gems, 1u) << "a one-vein level always gives a gem";
    EXPECT_EQ(player().bag.size(), gems);
    game::MineShown const s = shown();
    EXPECT_EQ(s.visitTotals, totals);
    EXPECT_EQ(s.visitGems, gems);
    EXPECT_EQ(s.phase, kComplete);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"craft_done", "level_up", "level_up"}));
    EXPECT_EQ(player().skills.get(game::SkillType::MINING).xp, xp + 55);
    bool collected = false;
    for (auto const& b : view.hud.banners)
        collected = collected || (b.text == "Erz eingesammelt!" && b.colour == 0xffffdc50u);
    EXPECT_TRUE(collected);
}

TEST_F(MineLootTest, CompletionExperienceGrowsWithTheDayAndALevelUpIsAnnounced) {
    view.world->day = 45;  // 5 x 2 + 55 = 65
    open(1, {"@O...."});
    mineVein(3);
    collectAll();
    EXPECT_EQ(player().skills.get(game::SkillType::MINING).xp, 65);
    ASSERT_FALSE(view.hud.banners.empty());
    EXPECT_EQ(view.hud.banners.back().text.rfind("⛏ ", 0), 0u) << view.hud.banners.back().text;
    EXPECT_EQ(view.hud.banners.back().colour, 0xffffd700u);
}

TEST_F(MineLootTest, AVeinWithOthersLeftGoesBackToPlayAndMayBringTheGoldGoblin) {
    // The gold goblin's chance is U < 0.15, then the cell at draw % count of
    // the plain floor more than 3 steps away, row by row.
    std::uint32_t lucky = 1, unlucky = 1;
    while (core::Rng(lucky).nextFloat() >= 0.15f) ++lucky;
    while (core::Rng(unlucky).nextFloat() < 0.15f) ++unlucky;
    std::vector<std::string> const rows = {"#########", "#@O.T...#", "#.......#", "#...O...#", "#########"};

    open(1, rows);
    mineVein(7);
    collectAll(unlucky);
    EXPECT_EQ(shown().phase, kPlay);
    EXPECT_FALSE(shown().goldGoblinSpawned);

    open(1, rows);
    mineVein(7);
    sounds();
    collectAll(lucky);
    game::MineShown const s = shown();
    EXPECT_TRUE(s.goldGoblinSpawned);
    std::vector<std::pair<int, int>> far;
    for (int y = 0; y < s.level.height; ++y)
        for (int x = 0; x < s.level.width; ++x)
            if (s.level.at(x, y) == MineTile::Floor && std::abs(x - s.playerX) + std::abs(y - s.playerY) > 3)
                far.push_back({x, y});
    far.push_back({-1, -1});  // the goblin's own cell is no longer floor: found below
    core::Rng r(lucky);
    r.next();
    int goblins = 0;
    for (auto const& [cell, v] : s.goblinVariants) {
        EXPECT_EQ(v, 3);
        EXPECT_EQ(s.level.at(cell.first, cell.second), MineTile::Goblin);
        EXPECT_GT(std::abs(cell.first - s.playerX) + std::abs(cell.second - s.playerY), 3);
        EXPECT_NE(cell, std::pair(4, 1)) << "never on a hidden trap";
        ++goblins;
    }
    EXPECT_EQ(goblins, 1);
    EXPECT_EQ(sounds(), (std::vector<std::string>{"craft_done", "level_up", "level_up"}));
    EXPECT_EQ(view.hud.banners.back().text, "Ein Gold-Goblin erscheint!");
    EXPECT_EQ(view.hud.banners.back().colour, 0xffffd700u);

    // Only once a visit: the next vein collected at the lucky seed brings none.
    view.states.pop();
}

TEST_F(MineLootTest, TheGoldGoblinComesAtMostOnceAVisit) {
    std::uint32_t lucky = 1;
    while (core::Rng(lucky).nextFloat() >= 0.15f) ++lucky;
    // Three veins in a row; the far floor lies at the right end.
    open(1, {"############", "#@OOO......#", "############"});
    mineVein(7);
    collectAll(lucky);
    ASSERT_TRUE(shown().goldGoblinSpawned);
    ASSERT_EQ(shown().goblinVariants.size(), 1u);
    EXPECT_EQ(shown().goblinVariants.begin()->second, 3);
    mineVein(8);  // the next vein, collected at the same lucky draw
    collectAll(lucky);
    EXPECT_EQ(shown().phase, kPlay);
    int goblins = 0;
    for (MineTile t : shown().level.tiles) goblins += t == MineTile::Goblin;
    EXPECT_EQ(goblins, 1) << game::mine::levelText(shown().level);
}

TEST_F(MineLootTest, AKindBeyondSilverIsAGoldMine) {
    core::rng().engine().seed(1);
    view.states.push(game::makeMineState(view, 4));
    mine = view.states.top();
    int kind = -1;
    ASSERT_TRUE(game::mineOf(*mine, &kind));
    EXPECT_EQ(kind, 4);
    ASSERT_TRUE(game::restageMine(*mine, minetest::cave({"@O"}), {}));
    draw();
    Lines const loot = mineVein(2);
    ASSERT_FALSE(loot.empty());
    EXPECT_EQ(loot.front().first, ItemType::GOLD_ORE);
    bool emerald = false;
    for (auto const& [type, count] : loot) emerald = emerald || type == ItemType::EMERALD;
    bool const otherGem = std::any_of(loot.begin(), loot.end(), [](auto const& l) {
        return l.first == ItemType::DIAMOND || l.first == ItemType::AMETHYST || l.first == ItemType::TOPAZ;
    });
    EXPECT_TRUE(emerald || otherGem) << "the one vein holds a gem, the kind's own when it rolls one";
}

TEST_F(MineLootTest, WithNoFarFloorTheGoldGoblinsChanceIsLostForThisVeinOnly) {
    std::uint32_t lucky = 1;
    while (core::Rng(lucky).nextFloat() >= 0.15f) ++lucky;
    open(1, {"#######", "#@O.O.#", "#######"});  // no floor farther than 3
    mineVein(7);
    collectAll(lucky);
    EXPECT_EQ(shown().phase, kPlay);
    EXPECT_FALSE(shown().goldGoblinSpawned);
    EXPECT_TRUE(shown().goblinVariants.empty());
}

TEST_F(MineLootTest, LeavingAfterCompletionOrEjectionMovesTheEntrance) {
    auto const before = entrances();
    ASSERT_EQ(before.size(), 1u);
    open(1, {"@O...."});
    mineVein(3);
    collectAll();
    std::size_t const entries = shown().visitTotals.size();
    float const shownAt = 0.4f * static_cast<float>(entries) + 1.0f;
    for (float t = 0; t < shownAt - 0.1f; t += 0.05f) view.update(0.05f);
    draw();
    EXPECT_TRUE(shown().leaveBtn.empty()) << "not before " << shownAt << " s";
    for (int i = 0; i < 10; ++i) view.update(0.05f);
    draw();
    game::gui::Rect const leave = shown().leaveBtn;
    ASSERT_FALSE(leave.empty());
    sounds();
    tap(leave.x + leave.w / 2, leave.y + leave.h / 2);
    EXPECT_EQ(top(), "Below");
    EXPECT_EQ(sounds(), std::vector<std::string>{"ui_close"});
    auto const after = entrances();
    ASSERT_EQ(after.size(), 1u);
    EXPECT_NE(after[0].first, before[0].first) << "a new copper entrance stands elsewhere";

    open(1, {"@T"});
    player().health = 1;
    right();
    tapContinue();
    ASSERT_EQ(shown().phase, kEjected);
    draw();
    EXPECT_EQ(shown().leaveBtn.x, 0.4f * kW);
    EXPECT_EQ(shown().leaveBtn.y, 0.7f * kH);
    auto const ejectedBefore = entrances();
    tap(0.5f * kW, 0.73f * kH);
    EXPECT_EQ(top(), "Below");
    EXPECT_NE(entrances()[0].first, ejectedBefore[0].first);
}

// Pixels of the board: the background, the rock, a hidden trap and snake
// drawn exactly like floor, the buttons' colours with and without undo.
TEST_F(MineLootTest, TheBoardShowsHiddenHazardsAsFloorAndItsButtons) {
    open(1, {"########", "#@.....#", "#.T..S.#", "#....O.#", "#......#", "#......#", "#......#", "########"});
    std::vector<std::uint32_t> px = draw("mine_board.png");
    game::MineShown const s = shown();
    EXPECT_NEAR(s.boardX, 366.4f, 1e-3f);
    EXPECT_NEAR(s.cellSize, 68.4f, 1e-3f);
    EXPECT_EQ(at(px, 10, 700), 0xff120f0cu);
    auto cellPixel = [&](int cx, int cy, float fx, float fy) {
        return at(px, s.boardX + (static_cast<float>(cx) + fx) * s.cellSize,
                  s.boardY + (static_cast<float>(cy) + fy) * s.cellSize);
    };
    EXPECT_EQ(cellPixel(0, 0, 0.05f, 0.05f), 0xff322d28u);
    EXPECT_EQ(cellPixel(0, 0, 0.2f, 0.2f), 0xff413a32u);
    for (float fx : {0.05f, 0.2f, 0.5f, 0.9f})
        for (float fy : {0.05f, 0.3f, 0.62f, 0.9f}) {
            std::uint32_t const floor = cellPixel(3, 2, fx, fy);
            EXPECT_EQ(cellPixel(2, 2, fx, fy), floor) << "trap " << fx << ", " << fy;
            EXPECT_EQ(cellPixel(5, 2, fx, fy), floor) << "snake " << fx << ", " << fy;
        }
    EXPECT_EQ(cellPixel(3, 2, 0.5f, 0.62f), 0xff4b3e2cu);
    EXPECT_EQ(cellPixel(3, 2, 0.1f, 0.1f), 0xff554632u);
    EXPECT_EQ(at(px, 0.735f * kW, 0.025f * kH), 0xff32323cu) << "undo without a snapshot";
    EXPECT_EQ(at(px, 0.865f * kW, 0.025f * kH), 0xff78281eu);
    down();
    px = draw();
    EXPECT_EQ(at(px, 0.735f * kW, 0.025f * kH), 0xff50508cu);
}

TEST_F(MineLootTest, PushArrowsShowOnlyForPushesThatDoSomething) {
    auto hinted = [&](std::vector<std::string> const& rows) {
        open(1, rows);
        std::vector<std::uint32_t> const px = draw();
        // The hint's line at the bottom: any pixel brighter than the background.
        bool ink = false;
        for (int x = 300; x < 980 && !ink; ++x)
            for (int y = static_cast<int>(0.96f * kH); y < static_cast<int>(0.985f * kH); ++y)
                if (at(px, static_cast<float>(x), static_cast<float>(y)) != 0xff120f0cu) ink = true;
        view.states.pop();
        return ink;
    };
    EXPECT_TRUE(hinted({"#@C.#"}));
    EXPECT_TRUE(hinted({"#@CO#"}));
    EXPECT_TRUE(hinted({"#@CG#"}));
    EXPECT_FALSE(hinted({"#@C##"}));
    EXPECT_FALSE(hinted({"#@CT#"}));
    EXPECT_FALSE(hinted({"#@CC#"}));
}

// The phases drawn to PNG when TARROWBY_TEST_PICTURES names a folder; each
// must at least draw its own colours.
TEST_F(MineLootTest, EveryPhaseDraws) {
    open(1, {"########", "#@C..O.#", "#......#", "#.G..S.#", "#.F....#", "#..C...#", "#......#", "########"});
    std::vector<std::uint32_t> px = draw("mine_play.png");
    EXPECT_EQ(at(px, 0.5f * kW, 0.985f * kH), 0xff120f0cu);

    open(1, {"########", "#@O....#", "#......#", "########"});
    right();
    for (int i = 0; i < 25; ++i) view.update(0.05f);
    px = draw("mine_mining.png");
    EXPECT_EQ(at(px, 10, 700), 0xff070604u) << "the mining veil over the background";

    open(1, {"@O...."});
    mineVein(seedWithLines(5));
    for (int i = 0; i < 70; ++i) view.update(0.05f);  // 3.5 s
    px = draw("mine_loot.png");
    game::gui::Rect const c = shown().collectBtn;
    ASSERT_FALSE(c.empty());
    EXPECT_EQ(at(px, c.x, c.y + c.h / 2), 0xff50c83cu) << "the collect button's border";

    collectAll();
    for (int i = 0; i < 80; ++i) view.update(0.05f);
    draw("mine_complete.png");

    open(1, {"@S...."});
    right();
    px = draw("mine_snake.png");
    game::gui::Rect const cont = shown().effectCloseBtn;
    EXPECT_EQ(cont.x, 0.3f * kW);
    EXPECT_EQ(at(px, cont.x + 1, cont.y + cont.h / 2), 0xff50dc50u);

    open(1, {"@G"});
    right();
    fight()->onLose();
    view.states.pop();
    px = draw("mine_ejected.png");
    EXPECT_EQ(at(px, 0.4f * kW + 2, 0.7f * kH + 2), 0xff3c6432u);
}

}  // namespace
