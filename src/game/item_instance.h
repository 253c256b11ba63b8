// Single pieces of gear and gems: own rolled stats, a per-run id and up to
// five gem sockets; their stat sums, star rating, short texts and save form.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "game/items/item_type.h"
#include "game/stat_roll.h"

namespace game {

inline constexpr int kMaxSockets = 5;

// What a gem gives when its own stats add up to 0 or less: RUBY strength 5,
// SAPPHIRE luck 5, EMERALD life 5, DIAMOND 3 each, AMETHYST speed 5, TOPAZ
// life and luck 3; all zero for any other type.
StatRoll gemDefaultStats(ItemType type);

class ItemInstance {
public:
    ItemType type;
    StatRoll stats;
    std::uint64_t uid;  // identity during this run; never saved
    std::array<std::shared_ptr<ItemInstance>, kMaxSockets> sockets;  // empty = free socket
    int socketCount = 0;  // only the first min(socketCount, 5) sockets count

    // Takes the next unique id; all sockets empty, socketCount 0.
    ItemInstance(ItemType type, StatRoll const& stats);

    // Own stats when they sum above 0, else the gem defaults when those do,
    // else the own stats: what this piece gives when socketed.
    StatRoll effectiveStats() const;
    // Own stats plus the effective stats of the gems in the counted sockets.
    StatRoll totalStats() const;
    int filledSockets() const;
    // 0..6 from the sum of the own stats (thresholds 1, 18, 38, 65, 100, 140).
    int starCount() const;

    // Sockets of a new piece from its star count: none for 0 or 1 star
    // (without a draw), else one of two counts by the low bit of one draw.
    static int rollSocketCount(int stars, core::Rng& rng);

    std::string starString() const;       // "★★☆☆☆☆"
    std::string statLine() const;         // "⚡12 ❤30"
    std::string totalStatLine() const;    // statLine of totalStats
    std::string statLineVerbose() const;  // "⚡12 Tempo ❤30 Leben"
    std::string socketLabel() const;      // "◆1/3", empty without sockets

    // One line: ID,speed,strength,life,luck,sockets,socketCount with the five
    // sockets as "_" or GEM:speed:strength:life:luck joined by "|".
    std::string serialize() const;
    // Reads the line form (older forms too) into a piece with a fresh id;
    // empty for a line that cannot be read.
    static std::shared_ptr<ItemInstance> deserialize(std::string const& text);
};

std::shared_ptr<ItemInstance> makeItemInstance(ItemType type, StatRoll const& stats);

}  // namespace game
