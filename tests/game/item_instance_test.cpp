/*
 * Checks item pieces from creation to the save text and back. A piece has four stats, speed,
 * strength, life and luck in that order, and up to five sockets that hold further pieces as gems.
 * Stars come from the piece's own stats, while the totals add the gems within the socket count.
 * Reading a saved line must rebuild the same piece, accept shorter forms and refuse values outside
 * the range.
 */
#include "game/item_instance.h"

#include <random>
#include <set>

#include <gtest/gtest.h>

#include "core/rng.h"

namespace {

using game::ItemInstance;
using game::ItemType;
using game::StatRoll;

// The socket count is set directly, so tests need no random roll. The sockets stay empty until a
// test fills them.
std::shared_ptr<ItemInstance> piece(ItemType t, StatRoll s, int sockets = 0) {
    auto p = game::makeItemInstance(t, s);
    p->socketCount = sockets;
    return p;
}

// The factory and the constructor draw from the same counter. No other piece may be created
// between the two, or the ids would not be neighbours.
TEST(ItemInstanceTest, NewPiecesTakeIncreasingIds) {
    auto a = piece(ItemType::HAT, {1, 2, 3, 4});
    ItemInstance b(ItemType::RUBY, {});
    EXPECT_EQ(b.uid, a->uid + 1);
    EXPECT_EQ(b.socketCount, 0);
    for (auto const& s : b.sockets) EXPECT_EQ(s, nullptr);
}

TEST(ItemInstanceTest, StarsFromOwnStats) {
    struct Case { StatRoll s; int stars; char const* text; };
    // The sum of the four stats decides: 17 gives one star, 18 two, 10+10+10+8 = 38 three, 65
    // four, 100 five and 140 six. A sum of zero or below gives none, and 200 stays at six.
    for (Case c : {Case{{0, 0, 0, 0}, 0, "☆☆☆☆☆☆"}, Case{{-5, 0, 0, 0}, 0, "☆☆☆☆☆☆"},
                   Case{{1, 0, 0, 0}, 1, "★☆☆☆☆☆"}, Case{{17, 0, 0, 0}, 1, "★☆☆☆☆☆"},
                   Case{{18, 0, 0, 0}, 2, "★★☆☆☆☆"}, Case{{10, 10, 10, 8}, 3, "★★★☆☆☆"},
                   Case{{0, 0, 64, 1}, 4, "★★★★☆☆"}, Case{{25, 25, 25, 25}, 5, "★★★★★☆"},
                   Case{{35, 35, 35, 35}, 6, "★★★★★★"}, Case{{100, 100, 0, 0}, 6, "★★★★★★"}}) {
        auto p = piece(ItemType::HAT, c.s);
        EXPECT_EQ(p->starCount(), c.stars);
        EXPECT_EQ(p->starString(), c.text);
    }
    // Gems in sockets do not raise the stars.
    auto hat = piece(ItemType::HAT, {17, 0, 0, 0}, 1);
    // A diamond adds 3 to each stat, 12 in all. Counted in, it would lift the hat from 17 to 29
    // and so to two stars.
    hat->sockets[0] = piece(ItemType::DIAMOND, {});
    EXPECT_EQ(hat->starCount(), 1);
}

TEST(ItemInstanceTest, SocketedGemsAndTheirDefaults) {
    EXPECT_EQ(game::gemDefaultStats(ItemType::RUBY), (StatRoll{0, 5, 0, 0}));
    EXPECT_EQ(game::gemDefaultStats(ItemType::SAPPHIRE), (StatRoll{0, 0, 0, 5}));
    EXPECT_EQ(game::gemDefaultStats(ItemType::EMERALD), (StatRoll{0, 0, 5, 0}));
    EXPECT_EQ(game::gemDefaultStats(ItemType::DIAMOND), (StatRoll{3, 3, 3, 3}));
    EXPECT_EQ(game::gemDefaultStats(ItemType::AMETHYST), (StatRoll{5, 0, 0, 0}));
    EXPECT_EQ(game::gemDefaultStats(ItemType::TOPAZ), (StatRoll{0, 0, 3, 3}));
    EXPECT_EQ(game::gemDefaultStats(ItemType::HAT), (StatRoll{}));

    // The first ruby has no stats and counts with its default of 5 strength; the second has 1
    // speed of its own and gets no default on top. That makes 12+1 = 13 speed and 3+5 = 8
    // strength.
    auto hat = piece(ItemType::WOOL_HAT, {12, 3, 20, 5}, 2);
    hat->sockets[0] = piece(ItemType::RUBY, {0, 0, 0, 0});
    hat->sockets[1] = piece(ItemType::RUBY, {1, 0, 0, 0});
    hat->sockets[2] = piece(ItemType::DIAMOND, {});  // beyond socketCount: ignored
    EXPECT_EQ(hat->totalStats(), (StatRoll{13, 8, 20, 5}));
    EXPECT_EQ(hat->filledSockets(), 2);
    EXPECT_EQ(hat->socketLabel(), "◆2/2");
    hat->sockets[1].reset();
    EXPECT_EQ(hat->filledSockets(), 1);
    EXPECT_EQ(hat->socketLabel(), "◆1/2");
    // Zero stats on something that is no gem stay zero.
    EXPECT_EQ(piece(ItemType::HAT, {})->effectiveStats(), (StatRoll{}));
    // A negative stat does not count as a value of its own, so this ruby falls back to its
    // defaults as well.
    EXPECT_EQ(piece(ItemType::RUBY, {0, -3, 0, 0})->effectiveStats(), (StatRoll{0, 5, 0, 0}));

    auto plain = piece(ItemType::HAT, {1, 1, 1, 1});
    EXPECT_EQ(plain->socketLabel(), "");
    plain->socketCount = 9;  // an unclamped count from a save counts five sockets
    for (auto& s : plain->sockets) s = piece(ItemType::AMETHYST, {});
    EXPECT_EQ(plain->filledSockets(), 5);
    // 1 + 5 x 5 = 26. Loops over the sockets must stop at the fifth, since a count of 9 would run
    // past the array.
    EXPECT_EQ(plain->totalStats().speed, 26);
    EXPECT_EQ(plain->socketLabel(), "◆5/9");
}

// Stats of zero or below are left out of the line, so a piece without positive stats gives an
// empty text.
TEST(ItemInstanceTest, StatLines) {
    EXPECT_EQ(piece(ItemType::HAT, {12, 0, 30, 0})->statLine(), "⚡12 ❤30");
    EXPECT_EQ(piece(ItemType::HAT, {0, 0, 0, 0})->statLine(), "");
    EXPECT_EQ(piece(ItemType::HAT, {-1, 2, 0, 7})->statLine(), "💪2 🍀7");
    EXPECT_EQ(piece(ItemType::HAT, {12, 0, 30, 0})->statLineVerbose(), "⚡12 Tempo ❤30 Leben");
    EXPECT_EQ(piece(ItemType::HAT, {1, 2, 3, 4})->statLineVerbose(), "⚡1 Tempo 💪2 Stärke ❤3 Leben 🍀4 Glück");
    // The hat has no life of its own; the 5 shown come from the emerald, which only the total line
    // includes.
    auto hat = piece(ItemType::HAT, {12, 0, 0, 0}, 1);
    hat->sockets[0] = piece(ItemType::EMERALD, {});
    EXPECT_EQ(hat->totalStatLine(), "⚡12 ❤5");
}

// The mirror generator has the same seed, so it predicts each draw as long as both are advanced
// equally often. One draw too many in the roll would shift all later results.
TEST(ItemInstanceTest, SocketCountRolls) {
    core::Rng rng(5);
    std::mt19937 mirror(5);
    EXPECT_EQ(ItemInstance::rollSocketCount(0, rng), 0);
    EXPECT_EQ(ItemInstance::rollSocketCount(1, rng), 0);
    // This check itself takes one number from both generators, which keeps them in step for the
    // loop below.
    EXPECT_EQ(rng.next(), mirror()) << "no draw for 0 or 1 star";
    struct Case { int stars; int low; };
    for (Case c : {Case{2, 1}, Case{3, 2}, Case{4, 2}, Case{5, 3}, Case{6, 4}, Case{9, 4}, Case{-1, 4}}) {
        for (int i = 0; i < 8; ++i) {
            // The lowest bit of one draw decides between the low count and one more, so two stars
            // give 1 or 2 sockets. Star values outside the scale, here 9 and -1, roll like six
            // stars.
            int expect = c.low + static_cast<int>(mirror() & 1u);
            EXPECT_EQ(ItemInstance::rollSocketCount(c.stars, rng), expect) << c.stars;
        }
    }
}

// The line holds the type, four stats, five socket parts divided by bars, with _ for an empty one,
// and the socket count. The gem is written with its raw zeros, not its defaults, so a second save
// gives the same text.
TEST(ItemInstanceTest, SaveFormRoundTrip) {
    auto hat = piece(ItemType::WOOL_HAT, {12, 3, 20, 5}, 2);
    hat->sockets[0] = piece(ItemType::RUBY, {});
    std::string line = hat->serialize();
    EXPECT_EQ(line, "WOOL_HAT,12,3,20,5,RUBY:0:0:0:0|_|_|_|_,2");

    auto back = ItemInstance::deserialize(line);
    ASSERT_NE(back, nullptr);
    // The id is not part of the saved text; a loaded piece gets a new one.
    EXPECT_NE(back->uid, hat->uid);
    EXPECT_EQ(back->type, ItemType::WOOL_HAT);
    EXPECT_EQ(back->stats, (StatRoll{12, 3, 20, 5}));
    EXPECT_EQ(back->socketCount, 2);
    ASSERT_NE(back->sockets[0], nullptr);
    EXPECT_EQ(back->sockets[0]->type, ItemType::RUBY);
    EXPECT_EQ(back->totalStats(), (StatRoll{12, 8, 20, 5}));  // the gem's defaults again
    EXPECT_EQ(back->serialize(), line);

    // Gems in sockets 1 and 4 with gaps between them show that a gem returns to its own socket and
    // does not move up.
    auto full = piece(ItemType::GOLD_RING, {4, 0, 7, 99}, 5);
    full->sockets[1] = piece(ItemType::TOPAZ, {1, 2, 3, 4});
    full->sockets[4] = piece(ItemType::DIAMOND, {0, 0, 0, 0});
    auto again = ItemInstance::deserialize(full->serialize());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->serialize(), full->serialize());
    EXPECT_EQ(again->sockets[4]->stats, (StatRoll{0, 0, 0, 0}));
}

TEST(ItemInstanceTest, ReadsOlderFormsAndRejectsBrokenPieces) {
    // Five fields: no sockets, count from the stat sum (40 -> 1).
    auto five = ItemInstance::deserialize("WOOL_HAT,12,3,20,5");
    ASSERT_NE(five, nullptr);
    EXPECT_EQ(five->socketCount, 1);
    EXPECT_EQ(five->filledSockets(), 0);
    struct SumCase { char const* text; int sockets; };
    // Without a seventh field the count follows from the stat sum and not from a roll, so loading
    // the same line again gives the same piece. The pairs 17/18, 64/65 and 139/140 mark the steps.
    for (SumCase c : {SumCase{"HAT,17,0,0,0", 0}, SumCase{"HAT,18,0,0,0", 1}, SumCase{"HAT,64,0,0,0", 1},
                      SumCase{"HAT,65,0,0,0", 2}, SumCase{"HAT,139,0,0,0", 2}, SumCase{"HAT,140,0,0,0", 3},
                      SumCase{"HAT,1,2,3,4,_|_", 0}}) {
        auto p = ItemInstance::deserialize(c.text);
        ASSERT_NE(p, nullptr) << c.text;
        EXPECT_EQ(p->socketCount, c.sockets) << c.text;
    }

    // A gem id alone: the table's defaults, or 1,1,1,1 for anything without.
    auto old = ItemInstance::deserialize("HAT,1,1,1,1,RUBY|HAT|NONE:1:2:3:4|RUBY:1:2|SAPPHIRE:x:2:y:4:extra,3");
    ASSERT_NE(old, nullptr);
    ASSERT_NE(old->sockets[0], nullptr);
    EXPECT_EQ(old->sockets[0]->stats, (StatRoll{0, 5, 0, 0}));
    ASSERT_NE(old->sockets[1], nullptr);
    EXPECT_EQ(old->sockets[1]->stats, (StatRoll{1, 1, 1, 1}));
    EXPECT_EQ(old->sockets[2], nullptr);
    // A gem with some but not all four stats is dropped, and its socket stays empty.
    EXPECT_EQ(old->sockets[3], nullptr);
    ASSERT_NE(old->sockets[4], nullptr);
    // The parts x and y do not parse and read as 0, and the surplus part is ignored, so the gem
    // itself survives.
    EXPECT_EQ(old->sockets[4]->stats, (StatRoll{0, 2, 0, 4}));
    EXPECT_EQ(old->socketCount, 3);

    // Only the first five socket parts are read; fields after the seventh are ignored.
    auto many = ItemInstance::deserialize("HAT,1,1,1,1,_|_|_|_|_|RUBY,x,ignored");
    ASSERT_NE(many, nullptr);
    for (auto const& s : many->sockets) EXPECT_EQ(s, nullptr);
    EXPECT_EQ(many->socketCount, 0);

    // The type must match exactly, case included, and the four stats must be complete whole
    // numbers that fit an int. One bad field rejects the whole piece.
    for (char const* bad : {"", "WOOL_HAT,12,3,20", "WOOL_HAT,12x,3,20,5", "WOOL_HAT,,3,20,5",
                            "wool_hat,1,2,3,4", "NONE,1,2,3,4", "WOOL_HAT,1,2,3,99999999999"})
        EXPECT_EQ(ItemInstance::deserialize(bad), nullptr) << bad;
}

TEST(ItemInstanceTest, StatsOutsideTheirRangeAreNotRead) {
    // A saved stat no roll can make (below 0, above the top tier's total) is
    // refused where it is read; a gem's stat like that reads as 0, as one
    // that does not parse. A socket count beyond five reads as none.
    for (char const* bad : {"WOOL_HAT,2147483647,0,0,0", "WOOL_HAT,0,-2147483648,0,0", "WOOL_HAT,0,0,1000001,0",
                            "SHIRT,0,0,-100,0", "WOOL_HAT,-1,0,0,0", "WOOL_HAT,0,0,0,181"})
        EXPECT_EQ(ItemInstance::deserialize(bad), nullptr) << bad;
    // 180 is the highest stat accepted, since 181 is refused above. The gem is treated more
    // mildly: its first and third values become 0 and the 9 stays.
    auto edge = ItemInstance::deserialize("WOOL_HAT,180,0,0,0,RUBY:2147483647:9:-3:0|_|_|_|_,1");
    ASSERT_NE(edge, nullptr);
    EXPECT_EQ(edge->stats, (StatRoll{180, 0, 0, 0}));
    ASSERT_NE(edge->sockets[0], nullptr);
    EXPECT_EQ(edge->sockets[0]->stats, (StatRoll{0, 9, 0, 0}));
    struct CountCase { char const* count; int read; };
    // A count above five is not cut down to five but becomes 0, the same as a negative one.
    for (CountCase c : {CountCase{"5", 5}, CountCase{"0", 0}, CountCase{"6", 0}, CountCase{"-1", 0},
                        CountCase{"2147483647", 0}}) {
        auto p = ItemInstance::deserialize(std::string("HAT,1,1,1,1,_|_|_|_|_,") + c.count);
        ASSERT_NE(p, nullptr) << c.count;
        EXPECT_EQ(p->socketCount, c.read) << c.count;
    }
}

TEST(ItemInstanceTest, StatSumsStopAtTheEndsOfInt) {
    // Signed overflow is undefined in C++, so the sum has to stop at the limit: speed stays at the
    // maximum despite +1 and +3, strength at the minimum despite -1 and -3. The other two add up
    // normally, 5+0+3 = 8 and 0+1+3 = 4.
    auto hat = piece(ItemType::HAT, {2147483647, -2147483647 - 1, 5, 0}, 2);
    hat->sockets[0] = piece(ItemType::RUBY, {1, -1, 0, 1});
    hat->sockets[1] = piece(ItemType::DIAMOND, {3, -3, 3, 3});
    EXPECT_EQ(hat->totalStats(), (StatRoll{2147483647, -2147483647 - 1, 8, 4}));
}

}  // namespace
