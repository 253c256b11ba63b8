// Disenchanting without a window: the die and its clock, the sparkles'
// draws, the bonus gems a piece's stats give, and the commit.
#include "game/disenchanting.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "core/rng.h"
#include "game/game_model.h"
#include "game/player.h"
#include "game/skills.h"
#include "support/gear_pieces.h"
#include "support/outcome_sounds.h"
#include "support/temp_home.h"

namespace {

using game::ItemType;
using game::StatRoll;
using Piece = std::shared_ptr<game::ItemInstance>;
using testsupport::gearPiece;

// The test mirrors the code with a second generator, copy, that has the same seed: each draw the
// code should make is made here too, in the same order. The stats {20, 20, 20, 10} make a 4 star
// piece, and the failure chance follows from those stars and the die. The face shown starts at 1
// whatever the result is.
TEST(DisenchantRollTest, TheDieIsOneRawDrawAndSetsTheFailureChance) {
    game::Skills skills;
    Piece const ring = gearPiece(ItemType::COPPER_RING, {20, 20, 20, 10});
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        core::Rng rng(seed), copy(seed);
        game::DisenchantRoll roll;
        game::RuleOutcome const out = roll.start(skills, *ring, rng);
        int const die = static_cast<int>(copy.next() % 6u) + 1;
        EXPECT_EQ(roll.dieResult, die) << seed;
        EXPECT_EQ(roll.dieFace, 1);
        EXPECT_EQ(roll.targetStars, 4);
        EXPECT_EQ(roll.failChance, skills.disenchantFailChanceFor(4, die));
        EXPECT_EQ(testsupport::soundNames(out), (std::vector<std::string>{"chest_open", "slot_spin"}));
        // The two generators agree on their next value only if both have moved equally far, so one
        // draw more or less inside start would show here.
        EXPECT_EQ(rng.next(), copy.next()) << "one draw only";
    }
    // A higher die has to lower the failure chance; only the two ends of the scale are compared, 6
    // against 1, for the same 4 stars.
    EXPECT_LT(skills.disenchantFailChanceFor(4, 6), skills.disenchantFailChanceFor(4, 1));
}

// One run at 60 frames a second against the clock's own terms: the faces
// change when int(t x rate) does, each change one raw draw; the sounds at
// their moments, each once.
TEST(DisenchantRollTest, OneSeededRunFollowsTheClock) {
    game::Skills skills;
    Piece const ring = gearPiece(ItemType::COPPER_RING, {20, 20, 20, 10});
    core::Rng rng(77), copy(77);
    game::DisenchantRoll roll;
    roll.start(skills, *ring, rng);
    // start draws the result before any face is drawn. Copy must take this draw first, or every
    // later face would be compared with the wrong value.
    int const die = static_cast<int>(copy.next() % 6u) + 1;
    int face = 1;
    float const dt = 1.0f / 60.0f;
    int flips = 0;
    std::vector<std::pair<float, std::string>> moments;
    while (roll.rollTime < 4.0f) {
        float const before = roll.rollTime;
        std::vector<std::string> const sounds = testsupport::soundNames(roll.advance(dt, rng));
        float const t = roll.rollTime;
        ASSERT_FLOAT_EQ(t, before + dt);
        bool changed = false;
        if (t < 1.8f) {
            // The rate falls from 20 at t = 0 to about 4.3 at 1.8 s, so the die seems to slow
            // down.
            float const rate = std::min(20.0f, 1.0f / (0.1f * t + 0.05f));
            // Both products use the present frame's rate, so one whole number can be passed in two
            // frames running. At t = 46/60 the rate is about 7.89 and the products are 6.05 and
            // 5.92, a change; at 47/60 it is about 7.79 and they are 6.10 and 5.97, a change
            // again. A counter that kept the last whole number would give fewer faces and fewer
            // draws.
            if (static_cast<int>(t * rate) != static_cast<int>((t - dt) * rate)) {
                face = static_cast<int>(copy.next() % 6u) + 1;
                changed = true;
            }
        }
        if (t < 1.8f) {
            EXPECT_EQ(roll.dieFace, face) << t;
        }
        for (std::string const& s : sounds) {
            if (s == "card_flip") {
                // A flip is heard only in a frame that changed the face, and only after 0.3 s;
                // earlier changes still take their draw but are silent. The check after this loop
                // holds the other direction, that no late change goes without its sound.
                EXPECT_TRUE(changed && t > 0.3f) << t;
                ++flips;
            } else {
                moments.emplace_back(t, s);
            }
        }
        if (changed && t > 0.3f) {
            EXPECT_NE(std::find(sounds.begin(), sounds.end(), "card_flip"), sounds.end()) << t;
        }
    }
    EXPECT_GT(flips, 5);
    EXPECT_EQ(roll.dieFace, die);
    std::vector<std::string> expected;
    // The stop sound belongs to the jump from the last random face to the result. If that face
    // already is the result, nothing jumps and only two moments are left.
    if (face != die) expected.push_back("slot_stop");
    expected.push_back("combat_block");
    expected.push_back(die >= 5 ? "slot_jackpot" : die == 4 ? "level_up" : die == 3 ? "btn_click" : "combat_miss");
    ASSERT_EQ(moments.size(), expected.size());
    for (std::size_t i = 0; i < moments.size(); ++i) EXPECT_EQ(moments[i].second, expected[i]);
    float const at[] = {1.8f, 1.95f, 2.3f};
    for (std::size_t i = 0; i < moments.size(); ++i) {
        // The times are matched from the end, because only the first moment can be absent. With
        // three sounds the index starts at 0, which is 1.8 s; with two it starts at 3 - 2 + 0 = 1,
        // which is 1.95 s.
        float const due = at[3 - moments.size() + i];
        // A sound may come up to one frame after its due time. The small allowance below it covers
        // the rounding that adds up when rollTime is summed from many steps of 1/60.
        EXPECT_GE(moments[i].first, due - 1e-4f) << moments[i].second;
        EXPECT_LT(moments[i].first, due + dt) << moments[i].second;
    }
}

// The fields are set by hand instead of calling start, so that each of the six results can be
// tried without looking for a seed.
TEST(DisenchantRollTest, TheVerdictSoundsByFaceAndASettledFaceIsSilent) {
    char const* const verdict[] = {"combat_miss", "combat_miss",  "btn_click",
                                   "level_up",    "slot_jackpot", "slot_jackpot"};
    for (int die = 1; die <= 6; ++die) {
        core::Rng rng(1);
        game::DisenchantRoll roll;
        roll.dieResult = die;
        roll.dieFace = die;  // already showing the result at 1.8 s
        roll.rollTime = 1.79f;
        EXPECT_TRUE(testsupport::soundNames(roll.advance(0.02f, rng)).empty()) << die << ": no slot_stop";
        // The clock jumps over 1.95 s, so the block sound is overdue when the verdict falls due at
        // 2.31 s. Both must come from this one call, in their order: a sound waits until it has
        // been played, and a long frame does not swallow it. The next call has to be silent.
        roll.rollTime = 2.29f;
        EXPECT_EQ(testsupport::soundNames(roll.advance(0.02f, rng)),
                  (std::vector<std::string>{"combat_block", verdict[die - 1]}))
            << die;
        EXPECT_TRUE(testsupport::soundNames(roll.advance(0.02f, rng)).empty()) << "once";
    }
}

// In each frame the test repeats the step on a copy of the old list and compares the survivors.
// Forty frames of 0.05 s make 2 s, while a sparkle lives at most 1 s, so births and deaths both
// occur.
TEST(DisenchantSparklesTest, BornFromTheirDrawsInOrderAndGoneInOrder) {
    core::Rng rng(5), copy(5);
    std::vector<game::DisenchantSparkle> sparkles;
    float const dt = 0.05f;
    int born = 0;
    for (int frame = 0; frame < 40; ++frame) {
        std::vector<game::DisenchantSparkle> const before = sparkles;
        game::stepSparkles(sparkles, dt, rng);
        std::vector<game::DisenchantSparkle> expected = before;
        if (copy.nextFloat() < 0.6f) {
            ++born;
            game::DisenchantSparkle sp;
            // The statements from here to the tint stand in the order of the draws: angle,
            // distance, life, sideways speed, tint. Together with the birth roll that is six draws
            // in a frame with a birth and one in a frame without, so swapping two lines would
            // break the comparison.
            float const theta = 2 * std::numbers::pi_v<float> * copy.nextFloat();
            float const v = 30 + 60 * copy.nextFloat();
            sp.x = v * std::cos(theta);
            sp.y = v * std::sin(theta);
            sp.life = sp.maxLife = 0.6f + 0.4f * copy.nextFloat();
            // The second term pulls the sparkle back towards the middle. One born at x = 60 gets
            // -18 from it, and with the random part of -10 to 10 its sideways speed lies between
            // -28 and -8.
            sp.vx = 20 * (copy.nextFloat() - 0.5f) - 0.3f * sp.x;
            sp.vy = -0.3f * sp.y - 30;
            sp.tint = copy.nextFloat();
            float const r = std::hypot(sp.x, sp.y);
            EXPECT_GE(r, 30 - 1e-3f);
            EXPECT_LE(r, 90 + 1e-3f);
            expected.push_back(sp);
        }
        std::vector<game::DisenchantSparkle> alive;
        // A sparkle born in this frame is moved and aged in the same frame. The position moves
        // with the old speed and only then does vy grow, so the order of these lines matters to
        // the expected values.
        for (game::DisenchantSparkle sp : expected) {
            sp.x += sp.vx * dt;
            sp.y += sp.vy * dt;
            sp.vy += 30 * dt;
            sp.life -= dt;
            if (sp.life > 0) alive.push_back(sp);
        }
        ASSERT_EQ(sparkles.size(), alive.size()) << frame;
        for (std::size_t i = 0; i < alive.size(); ++i) {
            EXPECT_FLOAT_EQ(sparkles[i].maxLife, alive[i].maxLife) << frame << " " << i;
            EXPECT_FLOAT_EQ(sparkles[i].x, alive[i].x);
            EXPECT_FLOAT_EQ(sparkles[i].vy, alive[i].vy);
            EXPECT_FLOAT_EQ(sparkles[i].tint, alive[i].tint);
        }
    }
    EXPECT_GT(born, 10);
    EXPECT_LT(sparkles.size(), static_cast<std::size_t>(born)) << "some have died";
    EXPECT_EQ(rng.next(), copy.next()) << "no draw more or less";
}

// The stats stand in the order speed, strength, life, luck. On a tie the earlier one wins, which
// is also why a piece with no stats at all counts as a speed piece.
TEST(BonusGemTest, TheDominantStatPicksTheType) {
    struct Case {
        StatRoll own;
        ItemType common, rare;
    };
    Case const cases[] = {
        {{10, 10, 5, 3}, ItemType::AMETHYST, ItemType::DIAMOND},  // speed wins the tie with strength
        {{5, 5, 9, 9}, ItemType::EMERALD, ItemType::TOPAZ},       // life keeps a tie with luck
        {{2, 8, 1, 9}, ItemType::SAPPHIRE, ItemType::DIAMOND},    // luck beats strength
        {{2, 8, 8, 1}, ItemType::RUBY, ItemType::DIAMOND},        // strength keeps a tie with life
        {{0, 0, 0, 0}, ItemType::AMETHYST, ItemType::DIAMOND},
    };
    for (Case const& c : cases) {
        // The roll 0.25 is the first that gives the common gem; the rare one needs a roll strictly
        // below it.
        EXPECT_EQ(game::bonusGemType(c.own, 0.25f), c.common) << c.own.speed << c.own.strength;
        EXPECT_EQ(game::bonusGemType(c.own, 0.9f), c.common);
        EXPECT_EQ(game::bonusGemType(c.own, 0.2499f), c.rare);
        EXPECT_EQ(game::bonusGemType(c.own, 0.0f), c.rare);
    }
}

TEST(BonusGemTest, StatsAreATenthToThreeTenthsAtLeastOneAndDrawOnlyForPositives) {
    for (std::uint32_t seed = 1; seed <= 200; ++seed) {
        core::Rng rng(seed), copy(seed);
        // Speed 3 gives 0.3 to 0.9, which is cut to 0 and raised to 1. Life 100 gives 10 to 29,
        // since the draw stays below 1 and 30 is not reached. The zero and the negative stat stay
        // at 0 and take no draw, hence two draws in all.
        StatRoll const gem = game::bonusGemStats({3, 0, 100, -4}, rng);
        EXPECT_EQ(gem.speed, 1) << seed;
        EXPECT_EQ(gem.strength, 0);
        EXPECT_GE(gem.life, 10);
        EXPECT_LE(gem.life, 29);
        EXPECT_EQ(gem.luck, 0);
        copy.next();
        copy.next();
        EXPECT_EQ(rng.next(), copy.next()) << "two draws";
    }
}

TEST(BonusGemTest, RollsAreTheEmptySocketsOrTheStarTier) {
    struct Case {
        StatRoll own;
        int sockets, filled, rolls;
    };
    // With sockets the number of rolls is the empty ones, 3 - 1 = 2, and a full piece gets none.
    // Without sockets the star tier counts: 160 points in all give 6 rolls, and even a piece
    // without stats has 1.
    Case const cases[] = {
        {{10, 10, 10, 10}, 3, 1, 2}, {{10, 10, 10, 10}, 3, 3, 0}, {{0, 0, 0, 0}, 0, 0, 1},
        {{5, 0, 0, 0}, 0, 0, 1},     {{40, 40, 40, 40}, 0, 0, 6},
    };
    for (Case const& c : cases) {
        Piece const p = gearPiece(ItemType::HAT, c.own, c.sockets);
        for (int i = 0; i < c.filled; ++i) p->sockets[i] = gearPiece(ItemType::RUBY, {0, 1, 0, 0});
        EXPECT_EQ(game::disenchantBonusRolls(*p), c.rolls) << c.sockets << " " << c.filled;
    }
}

struct CommitTest : ::testing::Test {
    game::GameModel model{testsupport::makeTempDir("disenchant")};
    // The reference is bound while the fixture is built, so model has to be declared before it. A
    // test must not put another player into the model, or the reference would point at a destroyed
    // one.
    game::Player& player = *(model.player = std::make_unique<game::Player>(10, 10));
    int reports = 0;

    void SetUp() override {
        // Counts the inventory reports a commit sets off. The tests expect 0, both when a piece is
        // lost and when gems are gained.
        player.onInventoryChange = [this](ItemType, int, std::string const&) { ++reports; };
        model.hud.banners.clear();
    }
    int xp() const { return player.skills.get(game::SkillType::DISENCHANT).xp; }
};

TEST_F(CommitTest, AFailedAttemptDestroysAWornPieceWithItsGems) {
    Piece const ring = gearPiece(ItemType::COPPER_RING, {12, 0, 0, 0}, 2);
    ring->sockets[0] = gearPiece(ItemType::RUBY, {0, 7, 0, 0});
    player.equipment[game::EquipSlot::RING_LEFT] = ring;
    Piece const spare = gearPiece(ItemType::HAT, {1, 0, 0, 0});
    player.bag = {spare};
    player.recalcStats();
    ASSERT_EQ(player.speed, 12);
    core::Rng rng(3);
    // A failure chance of 1 makes the attempt fail whatever the generator gives. The ring and its
    // ruby are both gone, the worn stats are reckoned anew, and 8 experience is still granted.
    game::DisenchantResult const done = game::commitDisenchant(model, ring, 1.0f, rng);
    EXPECT_EQ(player.equipment.count(game::EquipSlot::RING_LEFT), 0u) << "the slot is left empty";
    EXPECT_EQ(player.speed, 0);
    EXPECT_EQ(player.strength, 0);
    EXPECT_EQ(player.bag, std::vector<Piece>{spare}) << "nothing to the bag, the gem lost";
    EXPECT_TRUE(done.gained.empty());
    EXPECT_EQ(done.label, "💍 Kupferring");
    EXPECT_EQ(testsupport::soundNames(done.outcome), std::vector<std::string>{"arcade_lose"});
    EXPECT_EQ(xp(), 8);
    EXPECT_EQ(reports, 0);
}

// The draws of a successful commit in their order: the attempt, one per
// socketed gem, then per bonus roll one, and for a roll that gives a gem
// one for the type and one per positive stat.
TEST_F(CommitTest, ASuccessReturnsGemsInTheOrderOfTheirDraws) {
    std::set<std::size_t> counts;
    for (std::uint32_t seed = 1; seed <= 60; ++seed) {
        SCOPED_TRACE(seed);
        Piece const hat = gearPiece(ItemType::HAT, {10, 0, 0, 30}, 3);
        Piece const ruby = gearPiece(ItemType::RUBY, {0, 7, 0, 0});
        hat->sockets[1] = ruby;
        player.bag = {hat};
        // The player lives on through all the seeds, so the experience is set back to 0 for the
        // sum below to be that of one commit.
        player.skills.get(game::SkillType::DISENCHANT).xp = 0;
        core::Rng rng(seed), copy(seed);
        game::DisenchantResult const done = game::commitDisenchant(model, hat, 0.0f, rng);

        // The attempt takes its draw even at a failure chance of 0; without this line the gem's
        // draw would be read one place too early.
        copy.nextFloat();
        std::vector<std::pair<ItemType, StatRoll>> expected;
        if (copy.nextFloat() < 0.75f) expected.emplace_back(ItemType::RUBY, StatRoll{0, 7, 0, 0});
        // Two rolls, because the hat has three sockets and one is filled. A roll of 0.3 or more
        // ends at once and takes no draw for type or stats.
        for (int roll = 0; roll < 2; ++roll) {
            if (copy.nextFloat() >= 0.3f) continue;
            ItemType const type = copy.nextFloat() < 0.25f ? ItemType::DIAMOND : ItemType::SAPPHIRE;
            // Speed is drawn before luck, and the two zero stats take no draw. A luck draw of 0.5
            // gives 0.2 x 30 = 6.
            int const speed = std::max(1, static_cast<int>((0.1f + 0.2f * copy.nextFloat()) * 10));
            int const luck = std::max(1, static_cast<int>((0.1f + 0.2f * copy.nextFloat()) * 30));
            expected.emplace_back(type, StatRoll{speed, 0, 0, luck});
        }
        ASSERT_EQ(done.gained.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) {
            EXPECT_EQ(done.gained[i]->type, expected[i].first);
            EXPECT_EQ(done.gained[i]->stats, expected[i].second);
            EXPECT_NE(done.gained[i], ruby) << "a new piece";
        }
        EXPECT_EQ(player.bag, done.gained) << "the hat is gone, the gems are in";
        counts.insert(expected.size());
        int const n = static_cast<int>(expected.size());
        // A success that yields no gem is treated like a failure, with 8 experience and the losing
        // sound. With gems it is 25 plus 4 for each, so two gems give 33.
        EXPECT_EQ(xp(), n == 0 ? 8 : 25 + 4 * n);
        char const* const sound = n == 0 ? "arcade_lose" : n <= 2 ? "arcade_win" : "slot_jackpot";
        EXPECT_EQ(testsupport::soundNames(done.outcome), std::vector<std::string>{sound});
        EXPECT_EQ(rng.next(), copy.next()) << "no draw more or less";
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{0, 1, 2, 3})) << "the seeds reach every outcome";
    EXPECT_EQ(reports, 0);
}

TEST_F(CommitTest, APieceWithoutStatsGivesNoBonusAndALevelUpIsABanner) {
    Piece const bare = gearPiece(ItemType::SHIRT, {0, 0, 0, 0});
    player.bag = {bare};
    player.skills.get(game::SkillType::DISENCHANT).xp = 15;  // level 1 begins at 20
    core::Rng rng(9);
    // The bare shirt has one bonus roll by its tier, yet without stats no gem comes of it. The 8
    // experience takes 15 to 23, past the 20 of level 1, and that sets the banner.
    game::DisenchantResult const done = game::commitDisenchant(model, bare, 0.0f, rng);
    EXPECT_TRUE(done.gained.empty());
    EXPECT_TRUE(player.bag.empty());
    EXPECT_EQ(xp(), 23);
    ASSERT_EQ(model.hud.banners.size(), 1u);
    EXPECT_EQ(model.hud.banners.back().colour, 0xffffe650u);
    EXPECT_FALSE(model.hud.banners.back().text.empty());
}

// A disenchant may give a gem for every socketed gem and every bonus roll;
// the bag holds kMaxBagPieces, so a piece whose gems might not all fit is
// refused before anything happens, its own place in the bag counted.
TEST_F(CommitTest, APieceWhoseGemsMightNotFitTheBagIsLeftAsItIs) {
    Piece const hat = gearPiece(ItemType::HAT, {10, 0, 0, 30}, 3);  // 1 gem back, 2 bonus rolls at most
    hat->sockets[1] = gearPiece(ItemType::RUBY, {0, 7, 0, 0});
    ASSERT_EQ(game::disenchantMostGems(*hat), 3u);
    EXPECT_EQ(game::disenchantMostGems(*gearPiece(ItemType::SHIRT, {}, 0)), 0u) << "no stats, no bonus";
    Piece const filler = gearPiece(ItemType::SHIRT, {});
    player.equipment[game::EquipSlot::HEAD] = hat;
    // The hat is worn and so has no place in the bag to give up: two places are free, three gems
    // are possible, and the commit is refused.
    player.bag.assign(game::kMaxBagPieces - 2, filler);

    core::Rng rng(5);
    game::DisenchantResult const done = game::commitDisenchant(model, hat, 0.0f, rng);
    EXPECT_TRUE(done.refused);
    EXPECT_TRUE(done.gained.empty());
    EXPECT_EQ(player.equipment[game::EquipSlot::HEAD], hat) << "still worn";
    EXPECT_EQ(player.bag.size(), game::kMaxBagPieces - 2);
    EXPECT_EQ(xp(), 0);
    EXPECT_TRUE(testsupport::soundNames(done.outcome).empty());
    EXPECT_EQ(rng.next(), core::Rng(5).next()) << "no draw";
    ASSERT_EQ(model.hud.banners.size(), 1u);
    EXPECT_EQ(model.hud.banners[0].text, "👒 Voll — mehr passt nicht!");
    EXPECT_FALSE(game::disenchantFits(model, *hat));

    // From the bag the piece frees its own place: two more and one of its own fit.
    player.equipment.clear();
    // The hat takes the place of the last filler, so the bag's size stays at two below the limit.
    // Once the hat leaves, three places are free, just enough for the most it can give.
    player.bag.back() = hat;
    EXPECT_TRUE(game::disenchantFits(model, *hat));
    EXPECT_FALSE(game::commitDisenchant(model, hat, 0.0f, rng).refused);
    EXPECT_LE(player.bag.size(), game::kMaxBagPieces);
}

}  // namespace
