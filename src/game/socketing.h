// Gems in gear: which pieces the socket bench offers, the short texts of
// their stats, and setting a gem from the bag into a socket.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/rng.h"
#include "game/item_instance.h"
#include "game/items/item_type.h"
#include "game/rule_outcome.h"
#include "game/stat_roll.h"

namespace game {

class GameModel;
class Player;

inline constexpr std::array<ItemType, 6> kGemTypes = {
    ItemType::RUBY, ItemType::SAPPHIRE, ItemType::EMERALD, ItemType::DIAMOND, ItemType::AMETHYST, ItemType::TOPAZ,
};

inline constexpr std::uint32_t kSocketInfoColour = 0xffffe650u;
inline constexpr std::uint32_t kGemBrokeColour = 0xffff503cu;
inline constexpr std::uint32_t kGemBrokeFlash = 0xffff3228u;

bool isGem(ItemType type);
// The gem's own colour; 0xFF808080 for any other type.
std::uint32_t gemColour(ItemType type);
// Each colour byte of gemColour halved, opaque; 0xFF404040 for any other type.
std::uint32_t gemDarkColour(ItemType type);

// speed + strength + life + luck, without overflow.
long long statTotal(StatRoll const& roll);
// n copies of "★"; empty for n of 0 or less.
std::string starText(int n);
// "+3⚡ +2❤": each stat above 0 in the order speed, strength, life, luck,
// with "+" before it when plus.
std::string bonusLine(StatRoll const& roll, bool plus);

// Whether the very piece is worn.
bool isWorn(Player const& player, ItemInstance const* piece);

struct SocketBenchLists {
    // Bag pieces, then worn pieces in slot order, no gems; then sorted:
    // pieces with sockets first, the higher star tier first among those.
    std::vector<std::shared_ptr<ItemInstance>> gear;
    // Gem pieces of the bag whose own stats sum above 0, strongest first.
    std::vector<std::shared_ptr<ItemInstance>> gems;
};
SocketBenchLists socketBenchLists(Player const& player);

// max(0.02, 0.2 - 0.004 level): 0.2 at level 0, 0.02 from level 45 on.
float gemBreakChance(int jewelryLevel);

struct GemInsertion {
    bool tried = false;  // the gem left the bag; false: nothing changed
    bool broke = false;
    std::uint32_t flashColour = 0;  // the gem's colour, or kGemBrokeFlash
    RuleOutcome outcome;            // "miss" or "craft_done"
};
// Sets gem into socket `socket` of piece: nothing happens unless the socket
// exists and is empty and the gem lies in the player's bag. Otherwise the gem leaves the bag (unreported), one
// uniform draw breaks it at gemBreakChance of the JEWELRY level (6 xp) or
// the socket takes that very gem (20 xp; the worn stats follow at once when
// the piece is worn); a banner tells either.
GemInsertion insertGem(GameModel& game, ItemInstance* piece, int socket, std::shared_ptr<ItemInstance> const& gem,
                       core::Rng& rng);

}  // namespace game
