/*
 * Builds the socket bench's lists from the player's bag and equipment, and sets a chosen gem into
 * a piece at the risk of breaking it. The lists share their ItemInstance objects with the player,
 * so gems and pieces are recognised by pointer, not by equal values. A list is a snapshot: a gem
 * may have left the bag since it was built, so insertGem checks the bag again before it changes
 * anything.
 */
#include "game/socketing.h"

#include <algorithm>
#include <string>

#include "core/strings.h"
#include "game/game_model.h"
#include "game/player.h"
#include "game/skills.h"
#include "i18n/i18n.h"

namespace game {

namespace {

struct GemLook {
    ItemType type;
    std::uint32_t colour;
};
// Keep in step with kGemTypes: a gem listed there but missing here would get the grey of
// kOtherColour.
constexpr GemLook kGemLooks[] = {
    {ItemType::RUBY, 0xffdc282du},    {ItemType::SAPPHIRE, 0xff2850dcu}, {ItemType::EMERALD, 0xff1eb43cu},
    {ItemType::DIAMOND, 0xffb4dcffu}, {ItemType::AMETHYST, 0xffa03cdcu}, {ItemType::TOPAZ, 0xffe6c828u},
};
constexpr std::uint32_t kOtherColour = 0xff808080u;
constexpr std::uint32_t kOtherDark = 0xff404040u;

// Strongest first by own stat sum; the sort is free to swap equals.
void strongestFirst(std::vector<std::shared_ptr<ItemInstance>>& pieces) {
    // The comparison dereferences both pieces, so the list must hold no null pointers;
    // socketBenchLists filters them out beforehand.
    std::sort(pieces.begin(), pieces.end(),
              [](auto const& a, auto const& b) { return statTotal(a->stats) > statTotal(b->stats); });
}

}  // namespace

bool isGem(ItemType type) { return std::find(kGemTypes.begin(), kGemTypes.end(), type) != kGemTypes.end(); }

std::uint32_t gemColour(ItemType type) {
    for (GemLook const& g : kGemLooks)
        if (g.type == type) return g.colour;
    return kOtherColour;
}

std::uint32_t gemDarkColour(ItemType type) {
    if (!isGem(type)) return kOtherDark;
    // One shift halves all three colour bytes, and the mask removes the bit each byte receives
    // from its neighbour. Ruby 0xffdc282d becomes 0xff6e1416.
    return 0xff000000u | ((gemColour(type) >> 1) & 0x7f7f7fu);
}

// The cast on the first operand makes every following addition run in long long.
long long statTotal(StatRoll const& s) { return static_cast<long long>(s.speed) + s.strength + s.life + s.luck; }

std::string starText(int n) { return n > 0 ? core::repeat("★", n) : std::string(); }

std::string bonusLine(StatRoll const& roll, bool plus) {
    struct Part {
        int value;
        char const* icon;
    };
    // The first three icons bring the blank that separates the parts. When luck is absent the line
    // ends in such a blank, which the last loop strips.
    Part const parts[] = {{roll.speed, "⚡ "}, {roll.strength, "💪 "}, {roll.life, "❤ "}, {roll.luck, "🍀"}};
    std::string line;
    for (Part const& p : parts) {
        if (p.value <= 0) continue;
        if (plus) line += "+";
        line += std::to_string(p.value);
        line += p.icon;
    }
    while (!line.empty() && line.back() == ' ') line.pop_back();
    return line;
}

bool isWorn(Player const& player, ItemInstance const* piece) {
    // Without this test a null piece would match an empty equipment entry.
    if (!piece) return false;
    for (auto const& [slot, worn] : player.equipment)
        if (worn.get() == piece) return true;
    return false;
}

SocketBenchLists socketBenchLists(Player const& player) {
    SocketBenchLists lists;
    for (auto const& piece : player.bag)
        if (piece && !isGem(piece->type)) lists.gear.push_back(piece);
    for (auto const& [slot, piece] : player.equipment)
        if (piece && !isGem(piece->type)) lists.gear.push_back(piece);
    // A one-star piece with a socket comes before a five-star piece without. Stars also order the
    // pieces without sockets. Pieces equal in both keys may end up in any order, so bag before
    // worn is not kept among them.
    std::sort(lists.gear.begin(), lists.gear.end(), [](auto const& a, auto const& b) {
        bool const aSockets = a->socketCount > 0;
        bool const bSockets = b->socketCount > 0;
        if (aSockets != bSockets) return aSockets;
        return a->starCount() > b->starCount();
    });
    for (auto const& piece : player.bag)
        if (piece && isGem(piece->type) && statTotal(piece->stats) > 0) lists.gems.push_back(piece);
    strongestFirst(lists.gems);
    return lists;
}

float gemBreakChance(int jewelryLevel) {
    // Level 20 gives 0.12. The clamp keeps a negative level from raising the chance above 0.2.
    return std::max(0.02f, 0.2f - 0.004f * static_cast<float>(std::clamp(jewelryLevel, 0, kMaxSkillLevel)));
}

GemInsertion insertGem(GameModel& game, ItemInstance* piece, int socket, std::shared_ptr<ItemInstance> const& gem,
                       core::Rng& rng) {
    GemInsertion result;
    if (!game.player || !piece || !gem) return result;
    // The index must pass both limits, so a socketCount above kMaxSockets cannot lead past the
    // last socket. A filled socket is refused, so a set gem is not overwritten.
    if (socket < 0 || socket >= std::min(piece->socketCount, kMaxSockets) || piece->sockets[socket]) return result;
    Player& player = *game.player;
    // Only a gem the player holds loose in the bag goes in: not one of a
    // socket, a worn piece or nowhere at all.
    if (!isGem(gem->type) || std::find(player.bag.begin(), player.bag.end(), gem) == player.bag.end()) return result;
    // Read before any experience is granted, so a level gained by this attempt helps only from the
    // next gem on.
    float const breakChance = gemBreakChance(player.skills.level(SkillType::JEWELRY));
    // gem is still read below, so it must be a pointer held outside the bag, such as one from
    // socketBenchLists.
    std::erase(player.bag, gem);
    result.tried = true;
    std::string const name = std::string(itemInfo(gem->type).icon) + " " + itemName(gem->type) + " ";
    // The level-up text of either grant is not shown here.
    if (rng.nextFloat() < breakChance) {
        // Only the gem is lost: the socket stays empty and can take another.
        result.broke = true;
        result.flashColour = kGemBrokeFlash;
        result.outcome.playSound("miss");
        game.hud.showBanner(name + i18n::tr("socket.broke", "zerbrochen!"), kGemBrokeColour);
        player.skills.addXp(SkillType::JEWELRY, 6);
        return result;
    }
    piece->sockets[socket] = gem;
    // Must follow the assignment above, or the recalculation would run without the new gem.
    if (isWorn(player, piece)) player.recalcStats();
    result.flashColour = gemColour(gem->type);
    result.outcome.playSound("craft_done");
    game.hud.showBanner(name + i18n::tr("socket.inserted", "eingesetzt!") + " (" + gem->statLine() + ")",
                        kSocketInfoColour);
    player.skills.addXp(SkillType::JEWELRY, 20);
    return result;
}

}  // namespace game
