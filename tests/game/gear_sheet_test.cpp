// The character sheet's rules: the order and filter of the wearable things
// listed, the tiers, the armour percentage and wearing a card.
#include <climits>
#include <functional>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/game_model.h"
#include "game/gear_sheet.h"
#include "game/item_instance.h"
#include "game/player.h"
#include "support/gear_pieces.h"
#include "support/outcome_sounds.h"
#include "support/temp_home.h"

namespace {

using game::EquipSlot;
using game::GearEntry;
using game::ItemType;
using game::kNoEquipSlot;
using game::Player;
using game::StatRoll;
using testsupport::gearPiece;

// "Type" for a plain entry, "Type*" for a piece.
std::vector<std::string> shown(std::vector<GearEntry> const& list) {
    std::vector<std::string> out;
    // A non-null instance marks a piece from the bag, so the two swords of one type stay apart in
    // the expected lists as "Schwert*" and "Schwert".
    for (GearEntry const& e : list) out.push_back(game::itemName(e.type) + (e.instance ? "*" : ""));
    return out;
}

// Each case passes one slot to gearDisplayList and compares the whole sequence, so a wrong order
// fails just as a missing or extra entry does.
TEST(GearSheetTest, ListsBagPiecesByNameThenPlainItemsByTypeFilteredBySlot) {
    Player p(0, 0);
    // The bag is deliberately out of name order and ends in a null pointer. No expected list has
    // an entry for that null, so the listing must step over empty places instead of reading a type
    // from them.
    p.bag = {gearPiece(ItemType::SILVER_RING, {1, 0, 0, 0}), gearPiece(ItemType::SWORD, {}),
             gearPiece(ItemType::RUBY, {}), gearPiece(ItemType::BEAR_HAT, {}),
             gearPiece(ItemType::COPPER_RING, {}), nullptr};
    // The two swords must give one entry, since a plain item is listed once per type whatever its
    // count. Wood has no slot and must stay out even when no slot is selected.
    p.inventory = {{ItemType::GOLD_RING, 1}, {ItemType::SWORD, 2}, {ItemType::WOOD, 5}, {ItemType::HAT, 1}};
    struct Case {
        EquipSlot slot;
        std::vector<std::string> expected;
    };
    // Bag names: Silberring, Schwert, Bärenmütze, Kupferring; bytes put "B" < "K" < "Sc" < "Si".
    // The inventory follows in type order (SWORD before GOLD_RING before HAT in the table).
    std::vector<std::string> const inventory = [&] {
        // The expected plain names are taken from the inventory's own iteration, so this part
        // follows the container's order and needs no edit if the item table is rearranged.
        std::vector<std::string> v;
        for (auto const& [type, n] : p.inventory)
            if (type != ItemType::WOOD) v.push_back(game::itemName(type));
        return v;
    }();
    std::vector<std::string> all = {"Bärenmütze*", "Kupferring*", "Schwert*", "Silberring*"};
    // Pieces stand before plain items even where the names would sort otherwise: "Silberring*"
    // comes ahead of "Goldring".
    all.insert(all.end(), inventory.begin(), inventory.end());
    // Both ring slots expect the same list, because a ring fits either hand. The neck case checks
    // that a slot nothing fits gives an empty list and not the unfiltered one.
    Case const cases[] = {
        {kNoEquipSlot, all},
        {EquipSlot::RING_RIGHT, {"Kupferring*", "Silberring*", "Goldring"}},
        {EquipSlot::RING_LEFT, {"Kupferring*", "Silberring*", "Goldring"}},
        {EquipSlot::HEAD, {"Bärenmütze*", "Strohhut"}},
        {EquipSlot::WEAPON, {"Schwert*", "Schwert"}},
        {EquipSlot::NECK, {}},
    };
    for (Case const& c : cases)
        EXPECT_EQ(shown(game::gearDisplayList(p, c.slot)), c.expected) << static_cast<int>(c.slot);
}

// The sheet draws its list every frame; it is built again only when a piece
// came or went, a wearable item's count reached or left 0, or the slot changed.
TEST(GearSheetTest, TheCachedListIsBuiltAgainOnlyWhenWhatItShowsChanged) {
    Player p(0, 0);
    p.bag = {gearPiece(ItemType::SWORD, {}), gearPiece(ItemType::BEAR_HAT, {})};
    p.inventory = {{ItemType::HAT, 1}, {ItemType::WOOD, 5}};
    game::GearListCache cache;
    struct Step {
        char const* what;
        std::function<void()> change;
        // Whether this step must add one to the cache's build counter.
        bool builds;
    };
    // The steps build on each other and can't be reordered freely. The gold ring pushed by "a
    // piece came" is the one popped by "a piece left", and the in-place swap keeps the bag at
    // three pieces, so comparing sizes alone would miss it. In the last step bag[0] is the silver
    // ring: it is not in the weapon list shown by then, yet its leaving the bag still counts as a
    // change.
    Step const steps[] = {
        {"first draw", [] {}, true},
        {"nothing changed", [] {}, false},
        {"a plain item's count", [&] { p.inventory[ItemType::HAT] = 3; }, false},
        {"an item that is no gear", [&] { p.inventory[ItemType::STONE] = 2; }, false},
        {"a piece came", [&] { p.bag.push_back(gearPiece(ItemType::GOLD_RING, {})); }, true},
        {"a piece swapped in place", [&] { p.bag[0] = gearPiece(ItemType::SILVER_RING, {}); }, true},
        {"a piece left", [&] { p.bag.pop_back(); }, true},
        {"a wearable item ran out", [&] { p.inventory[ItemType::HAT] = 0; }, true},
        {"a wearable item came", [&] { p.inventory[ItemType::SWORD] = 1; }, true},
        {"another slot", [] {}, true},
        {"worn from the list", [&] { ASSERT_TRUE(game::wearGearEntry(p, {p.bag[0], p.bag[0]->type}, kNoEquipSlot)); }, true},
    };
    int builds = 0;
    EquipSlot slot = kNoEquipSlot;
    for (Step const& step : steps) {
        step.change();
        // The slot is declared after the steps, so their lambdas can't capture it; the loop finds
        // this step by its text, and renaming the step would leave the slot unchanged.
        if (std::string(step.what) == "another slot") slot = EquipSlot::WEAPON;
        std::vector<GearEntry> const& list = cache.list(p, slot);
        builds += step.builds ? 1 : 0;
        // Both counters run on over the steps: eight of the eleven build, so the last comparison
        // is against 8.
        EXPECT_EQ(cache.builds(), builds) << step.what;
        // Comparing with a freshly made list catches the opposite mistake, a cache that skips a
        // build it needed and returns old entries.
        EXPECT_EQ(shown(list), shown(game::gearDisplayList(p, slot))) << step.what;
    }
}

// The sums sit on both sides of each boundary: tiers begin at 1, 18, 38, 65, 100 and 140. Each sum
// is split over two stats, 17 into 8 and 9, so a tier read from a single stat would fail.
TEST(GearSheetTest, TiersAndArmourPercentage) {
    struct Case {
        int sum, tier;
    };
    for (Case c : {Case{0, 0}, {1, 1}, {17, 1}, {18, 2}, {37, 2}, {38, 3}, {64, 3}, {65, 4}, {99, 4}, {100, 5},
                   {139, 5}, {140, 6}, {5000, 6}})
        EXPECT_EQ(game::gearTier(*gearPiece(ItemType::HAT, {c.sum / 2, 0, c.sum - c.sum / 2, 0})), c.tier) << c.sum;
    // Gems do not count towards the tier.
    auto piece = gearPiece(ItemType::SWORD, {10, 0, 0, 0}, 1);
    // The sword's own 10 gives tier 1. With the ruby's 90 added the sum would be 100, which is
    // tier 5.
    piece->sockets[0] = gearPiece(ItemType::RUBY, {0, 90, 0, 0});
    EXPECT_EQ(game::gearTier(*piece), 1);

    // The expected values follow 100 * d / (100 + d) as a whole number: 50 gives 5000 / 150, shown
    // as 33, and 300 gives 30000 / 400 = 75. The share nears 100 without a separate upper limit.
    EXPECT_EQ(game::defencePercent(0), 0);
    EXPECT_EQ(game::defencePercent(50), 33);
    EXPECT_EQ(game::defencePercent(100), 50);
    EXPECT_EQ(game::defencePercent(300), 75);
    // Below 0 the formula divides by 0 and casts beyond int; no defence is 0 %.
    for (int below : {-1, -100, -150, INT_MIN}) EXPECT_EQ(game::defencePercent(below), 0) << below;
    EXPECT_EQ(game::defencePercent(INT_MAX), 100) << "as near to 100 as a float tells";
}

TEST(GearSheetTest, WearingAPieceSwapsTheWornOneIntoTheBagAndCapsHealth) {
    Player p(0, 0);
    // The four numbers end up as speed, defence, life and luck, as the stat checks in these tests
    // show; this hat gives 40 life.
    auto old = gearPiece(ItemType::BEAR_HAT, {0, 0, 40, 0});
    auto next = gearPiece(ItemType::HAT, {0, 6, 2, 0});
    auto other = gearPiece(ItemType::SWORD, {});
    p.equipment[EquipSlot::HEAD] = old;
    p.recalcStats();
    p.health = 140;
    // The same pointer is in the bag twice. Both places must be gone after wearing it, or the
    // piece would be worn and carried at once.
    p.bag = {next, other, next};

    ASSERT_TRUE(game::wearGearEntry(p, {next, next->type}, kNoEquipSlot));
    EXPECT_EQ(p.equipment[EquipSlot::HEAD], next);
    // The replaced hat goes to the end and the remaining piece keeps its place before it.
    EXPECT_EQ(p.bag, (std::vector<std::shared_ptr<game::ItemInstance>>{other, old}));
    EXPECT_EQ(p.life, 2);
    EXPECT_EQ(p.defense, 6);
    // The health limit is 100 plus life. It falls from 140 to 102 with the swap, so the stats must
    // be worked out again before health is cut to the limit.
    EXPECT_EQ(p.health, 102);
}

TEST(GearSheetTest, TakingOffPutsThePieceAtTheBagsEndAndCapsHealthAnEmptySlotDoesNothing) {
    game::GameModel model{testsupport::makeTempDir("gear")};
    model.player = std::make_unique<Player>(0, 0);
    Player& p = *model.player;
    auto hat = gearPiece(ItemType::BEAR_HAT, {0, 3, 40, 0});
    auto other = gearPiece(ItemType::SWORD, {});
    p.equipment[EquipSlot::HEAD] = hat;
    p.recalcStats();
    p.health = 140;
    p.bag = {other};

    // The player-level change comes back to the caller as an outcome: handled says the request was
    // dealt with, and the sound is named there.
    game::RuleOutcome const off = game::takeOffGear(model, EquipSlot::HEAD);
    EXPECT_TRUE(off.handled);
    EXPECT_EQ(testsupport::soundNames(off), std::vector<std::string>{"ui_close"});
    // The slot's entry has to be gone from the map, not left behind holding null.
    EXPECT_FALSE(p.equipment.contains(EquipSlot::HEAD));
    EXPECT_EQ(p.bag, (std::vector<std::shared_ptr<game::ItemInstance>>{other, hat}));
    EXPECT_EQ(p.life, 0);
    EXPECT_EQ(p.defense, 0);
    EXPECT_EQ(p.health, 100);

    // The head slot was emptied by the call above and the feet slot was never filled. Both must
    // report unhandled and stay silent, and the bag must not gain a null piece.
    for (EquipSlot slot : {EquipSlot::HEAD, EquipSlot::FEET}) {
        game::RuleOutcome const none = game::takeOffGear(model, slot);
        EXPECT_FALSE(none.handled);
        EXPECT_TRUE(testsupport::soundNames(none).empty());
    }
    EXPECT_EQ(p.bag.size(), 2u);
}

TEST(GearSheetTest, RingsGoRightOnlyWithTheRightSlotSelected) {
    Player p(0, 0);
    auto a = gearPiece(ItemType::COPPER_RING, {1, 0, 0, 0});
    auto b = gearPiece(ItemType::GOLD_RING, {2, 0, 0, 0});
    auto c = gearPiece(ItemType::SILVER_RING, {3, 0, 0, 0});
    p.bag = {a, b, c};
    ASSERT_TRUE(game::wearGearEntry(p, {a, a->type}, EquipSlot::RING_RIGHT));
    // With no slot selected the ring goes left, although the right hand is already taken by the
    // first one.
    ASSERT_TRUE(game::wearGearEntry(p, {b, b->type}, kNoEquipSlot));
    EXPECT_EQ(p.equipment[EquipSlot::RING_RIGHT], a);
    EXPECT_EQ(p.equipment[EquipSlot::RING_LEFT], b);
    // With nothing selected a ring replaces the left one.
    ASSERT_TRUE(game::wearGearEntry(p, {c, c->type}, kNoEquipSlot));
    EXPECT_EQ(p.equipment[EquipSlot::RING_LEFT], c);
    EXPECT_EQ(p.equipment[EquipSlot::RING_RIGHT], a);
    // The first and third rings are worn, so the replaced gold ring is alone in the bag. Speed is
    // then 1 + 3 = 4, without the 2 of the gold ring.
    EXPECT_EQ(p.bag, (std::vector<std::shared_ptr<game::ItemInstance>>{b}));
    EXPECT_EQ(p.speed, 4);
}

TEST(GearSheetTest, APlainItemLeavesTheInventoryAsAZeroStatPieceOrNothingHappens) {
    Player p(0, 0);
    p.inventory = {{ItemType::SWORD, 2}};
    // A null instance means the entry stands for a counted item: wearing it takes one from the
    // count and makes a new piece with empty stats and no sockets.
    ASSERT_TRUE(game::wearGearEntry(p, {nullptr, ItemType::SWORD}, kNoEquipSlot));
    EXPECT_EQ(p.itemCount(ItemType::SWORD), 1);
    auto worn = p.equipment[EquipSlot::WEAPON];
    ASSERT_TRUE(worn);
    EXPECT_EQ(worn->type, ItemType::SWORD);
    EXPECT_EQ(worn->stats, StatRoll{});
    EXPECT_EQ(worn->socketCount, 0);
    EXPECT_EQ(game::gearTier(*worn), 0);

    // Taken off, it stays a piece and lists before the plain swords.
    p.unequip(EquipSlot::WEAPON);
    std::vector<GearEntry> const list = game::gearDisplayList(p, kNoEquipSlot);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].instance, worn);
    EXPECT_FALSE(list[1].instance);
    // Taking the piece off does not turn it back into a counted sword; the count stays at 1 while
    // the bag holds the other.
    EXPECT_EQ(p.itemCount(ItemType::SWORD), 1);

    // A card whose count is gone, or a type without a slot, changes nothing.
    Player q(0, 0);
    q.health = 80;
    EXPECT_FALSE(game::wearGearEntry(q, {nullptr, ItemType::SWORD}, kNoEquipSlot));
    EXPECT_FALSE(game::wearGearEntry(q, {nullptr, ItemType::WOOD}, kNoEquipSlot));
    // A refused call must not leave an empty slot entry or a half-made piece behind.
    EXPECT_TRUE(q.equipment.empty());
    EXPECT_TRUE(q.bag.empty());
}

// The bag holds kMaxBagPieces: with it full, taking a piece off or putting
// on a plain item over a worn piece leaves everything where it was and says
// "full"; swapping in a piece from the bag still works, its place is freed.
TEST(GearSheetTest, AFullBagKeepsTheWornPieceOnAndSaysSo) {
    game::GameModel model{testsupport::makeTempDir("gear")};
    model.player = std::make_unique<Player>(0, 0);
    Player& p = *model.player;
    p.bag.assign(game::kMaxBagPieces, nullptr);
    for (auto& piece : p.bag) piece = gearPiece(ItemType::WOOL_HAT, {});
    auto ring = gearPiece(ItemType::GOLD_RING, {0, 0, 0, 3});
    p.equipment[EquipSlot::RING_LEFT] = ring;
    p.recalcStats();
    p.inventory = {{ItemType::SILVER_RING, 1}};
    // Makes sure the bag really is full, since the refusals below depend on it.
    ASSERT_EQ(p.bagRoom(), 0u);

    game::RuleOutcome const off = game::takeOffGear(model, EquipSlot::RING_LEFT);
    // Handled is true although nothing moved: the refusal is answered with a banner. An empty
    // slot, by contrast, gives an unhandled outcome.
    EXPECT_TRUE(off.handled);
    EXPECT_TRUE(testsupport::soundNames(off).empty());
    EXPECT_EQ(p.equipment[EquipSlot::RING_LEFT], ring);
    EXPECT_EQ(p.bag.size(), game::kMaxBagPieces);
    EXPECT_EQ(p.luck, 3);
    ASSERT_FALSE(model.hud.banners.empty());
    EXPECT_EQ(model.hud.banners.back().text,
              game::itemInfo(ItemType::GOLD_RING).icon + std::string(" Voll — mehr passt nicht!"));

    model.hud.banners.clear();
    EXPECT_FALSE(game::wearGear(model, {nullptr, ItemType::SILVER_RING}, kNoEquipSlot));
    EXPECT_FALSE(game::wearGearEntry(p, {nullptr, ItemType::SILVER_RING}, kNoEquipSlot));
    EXPECT_EQ(p.equipment[EquipSlot::RING_LEFT], ring);
    EXPECT_EQ(p.itemCount(ItemType::SILVER_RING), 1);
    // Two calls were refused but there is one banner: wearGear reports through the model, while
    // wearGearEntry gets just the player and tells its caller by returning false.
    EXPECT_EQ(model.hud.banners.size(), 1u);
    // The player's own methods refuse as well, so the limit holds for callers that don't go
    // through the gear sheet.
    EXPECT_FALSE(p.unequip(EquipSlot::RING_LEFT));
    EXPECT_FALSE(p.equip(gearPiece(ItemType::SILVER_RING, {})));
    EXPECT_EQ(p.equipment[EquipSlot::RING_LEFT], ring);

    // A piece out of the bag takes the worn one's place there.
    auto const silver = p.bag[17] = gearPiece(ItemType::SILVER_RING, {});
    EXPECT_TRUE(game::wearGear(model, {silver, silver->type}, kNoEquipSlot));
    EXPECT_EQ(p.equipment[EquipSlot::RING_LEFT], silver);
    // The bag is full before and after. The silver ring has to leave place 17 before the gold one
    // is appended, or the swap would be refused for lack of room.
    EXPECT_EQ(p.bag.back(), ring);
    EXPECT_EQ(p.bag.size(), game::kMaxBagPieces);

    // One place free: the piece comes off.
    p.bag.pop_back();
    EXPECT_TRUE(game::takeOffGear(model, EquipSlot::RING_LEFT).handled);
    EXPECT_EQ(p.bag.back(), silver);
    EXPECT_EQ(p.bag.size(), game::kMaxBagPieces);
}

}  // namespace
