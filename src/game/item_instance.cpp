// Gear pieces and gems with sockets: sums, texts and the line save form.
#include "game/item_instance.h"

#include <algorithm>
#include <chrono>
#include <vector>

#include "core/fields.h"
#include "core/rng.h"
#include "core/saturate.h"
#include "core/strings.h"

namespace game {

namespace {

// Widening the first operand makes the whole sum run in 64 bits, so four large int stats cannot
// overflow.
long long statSum(StatRoll const& s) {
    return static_cast<long long>(s.speed) + s.strength + s.life + s.luck;
}

// The clock only sets the starting point; each call then adds one, so no two pieces of a run share
// an id.
std::uint64_t nextUid() {
    // Main thread only, like every other piece of the model.
    static std::uint64_t counter =
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    return ++counter;
}

// socketCount is a public field that can hold any number, so loops over the sockets take their
// bound from here to stay inside the five-slot array.
int counted(int socketCount) { return std::clamp(socketCount, 0, kMaxSockets); }

// Stats of 0 or less are left out together with their icon and suffix. Speed 12 and life 30 with
// blank suffixes build "⚡12 ❤30 ", and the trim removes the last blank.
std::string statText(StatRoll const& s, std::array<char const*, 4> const& after) {
    static constexpr char const* kIcons[4] = {"⚡", "💪", "❤", "🍀"};
    int const values[4] = {s.speed, s.strength, s.life, s.luck};
    std::string out;
    for (int i = 0; i < 4; ++i) {
        if (values[i] <= 0) continue;
        out += kIcons[i];
        out += std::to_string(values[i]);
        out += after[i];
    }
    return core::trim(out);
}

// Writes the gem's own stats, not the effective ones, so a gem with all zeros is saved as zeros
// and still falls back to its type's defaults after a load. Sockets of the gem itself are not
// written.
std::string socketText(std::shared_ptr<ItemInstance> const& gem) {
    if (!gem) return "_";
    StatRoll const& s = gem->stats;
    return std::string(itemInfo(gem->type).id) + ":" + core::intField(s.speed) + ":" + core::intField(s.strength) +
           ":" + core::intField(s.life) + ":" + core::intField(s.luck);
}

// No roll makes a stat below 0 or above the top tier's total; a saved stat
// beyond that is not a stat.
constexpr int kStatLow = 0;
constexpr int kStatHigh = statroll::kMaxTotal;

// A whole-field number; 0 when the field holds none or one out of range.
int intOrZero(std::string const& s, int lo, int hi) {
    int v = 0;
    return core::readInt(s, lo, hi, &v, core::FieldExtent::Whole) == core::FieldRead::Ok ? v : 0;
}

int statOrZero(std::string const& s) { return intOrZero(s, kStatLow, kStatHigh); }

std::shared_ptr<ItemInstance> readSocket(std::string const& part) {
    if (part == "_") return nullptr;
    std::vector<std::string> sub = core::split(part, ':');
    // Fields after the fifth are ignored, and two to four fields match neither form, so the socket
    // reads as empty. A stat that cannot be read becomes 0 here and the gem is kept.
    if (sub.size() >= 5) {
        ItemType gem = itemFromId(sub[0]);
        if (gem == kNoItem) return nullptr;
        return makeItemInstance(gem, StatRoll{statOrZero(sub[1]), statOrZero(sub[2]), statOrZero(sub[3]),
                                              statOrZero(sub[4])});
    }
    if (sub.size() == 1) {  // older saves kept the gem id alone
        ItemType gem = itemFromId(sub[0]);
        if (gem == kNoItem) return nullptr;
        StatRoll stats = gemDefaultStats(gem);
        // A bare id whose type has no gem defaults gets 1 in each stat, so the gem still gives
        // something when socketed.
        if (statSum(stats) <= 0) stats = StatRoll{1, 1, 1, 1};
        return makeItemInstance(gem, stats);
    }
    return nullptr;
}

}  // namespace

StatRoll gemDefaultStats(ItemType type) {
    switch (type) {
    case ItemType::RUBY: return {0, 5, 0, 0};
    case ItemType::SAPPHIRE: return {0, 0, 0, 5};
    case ItemType::EMERALD: return {0, 0, 5, 0};
    case ItemType::DIAMOND: return {3, 3, 3, 3};
    case ItemType::AMETHYST: return {5, 0, 0, 0};
    case ItemType::TOPAZ: return {0, 0, 3, 3};
    default: return {};
    }
}

ItemInstance::ItemInstance(ItemType type_, StatRoll const& stats_) : type(type_), stats(stats_), uid(nextUid()) {}

std::shared_ptr<ItemInstance> makeItemInstance(ItemType type, StatRoll const& stats) {
    return std::make_shared<ItemInstance>(type, stats);
}

StatRoll ItemInstance::effectiveStats() const {
    if (statSum(stats) > 0) return stats;
    StatRoll defaults = gemDefaultStats(type);
    return statSum(defaults) > 0 ? defaults : stats;
}

StatRoll ItemInstance::totalStats() const {
    StatRoll total = stats;
    for (int i = 0; i < counted(socketCount); ++i) {
        if (!sockets[i]) continue;
        StatRoll g = sockets[i]->effectiveStats();
        // Saturating adds hold a stat at the end of the int range instead of letting it overflow.
        total.speed = core::addSaturated(total.speed, g.speed);
        total.strength = core::addSaturated(total.strength, g.strength);
        total.life = core::addSaturated(total.life, g.life);
        total.luck = core::addSaturated(total.luck, g.luck);
    }
    return total;
}

int ItemInstance::filledSockets() const {
    int n = 0;
    for (int i = 0; i < counted(socketCount); ++i)
        if (sockets[i]) ++n;
    return n;
}

int ItemInstance::starCount() const {
    long long sum = statSum(stats);
    // Tested from the top down, so the first threshold reached decides: a sum of 64 gives 3 stars,
    // 65 gives 4.
    if (sum >= 140) return 6;
    if (sum >= 100) return 5;
    if (sum >= 65) return 4;
    if (sum >= 38) return 3;
    if (sum >= 18) return 2;
    if (sum >= 1) return 1;
    return 0;
}

int ItemInstance::rollSocketCount(int stars, core::Rng& rng) {
    int low;
    if (stars == 0 || stars == 1) return 0;
    if (stars == 2) low = 1;
    else if (stars == 3 || stars == 4) low = 2;
    else if (stars == 5) low = 3;
    else low = 4;
    // The low bit adds 0 or 1: two stars give 1 or 2 sockets, five give 3 or 4, six give 4 or 5,
    // which still fits kMaxSockets.
    return low + static_cast<int>(rng.next() & 1u);
}

std::string ItemInstance::starString() const {
    int stars = starCount();
    return core::repeat("★", stars) + core::repeat("☆", 6 - stars);
}

std::string ItemInstance::statLine() const { return statText(stats, {" ", " ", " ", " "}); }

std::string ItemInstance::totalStatLine() const { return statText(totalStats(), {" ", " ", " ", " "}); }

std::string ItemInstance::statLineVerbose() const {
    return statText(stats, {" Tempo ", " Stärke ", " Leben ", " Glück"});
}

std::string ItemInstance::socketLabel() const {
    if (socketCount <= 0) return {};
    return "◆" + std::to_string(filledSockets()) + "/" + std::to_string(socketCount);
}

std::string ItemInstance::serialize() const {
    std::string out = itemInfo(type).id;
    for (int v : {stats.speed, stats.strength, stats.life, stats.luck}) out += "," + core::intField(v);
    out += ",";
    // All five sockets are written, even those beyond socketCount, so the count stays the seventh
    // field. The separators nest: commas part the fields, bars the sockets and colons a gem's
    // values, which lets the reader split level by level.
    for (int i = 0; i < kMaxSockets; ++i) {
        if (i > 0) out += "|";
        out += socketText(sockets[i]);
    }
    out += "," + core::intField(socketCount);
    return out;
}

std::shared_ptr<ItemInstance> ItemInstance::deserialize(std::string const& text) {
    std::vector<std::string> piece = core::split(text, ',');
    if (piece.size() < 5) return nullptr;
    ItemType type = itemFromId(piece[0]);
    if (type == kNoItem) return nullptr;
    int v[4];
    // An own stat that is unreadable or out of range rejects the whole line, unlike a gem's stat,
    // which only drops to 0.
    for (int i = 0; i < 4; ++i)
        if (core::readInt(piece[i + 1], kStatLow, kStatHigh, &v[i], core::FieldExtent::Whole) !=
            core::FieldRead::Ok)
            return nullptr;

    auto item = makeItemInstance(type, StatRoll{v[0], v[1], v[2], v[3]});
    if (piece.size() >= 6) {
        // Parts beyond the fifth are dropped, and missing ones leave their sockets empty. Gems in
        // sockets beyond the count are still loaded, but the totals pass over them.
        std::vector<std::string> parts = core::split(piece[5], '|');
        for (size_t i = 0; i < parts.size() && i < static_cast<size_t>(kMaxSockets); ++i)
            item->sockets[i] = readSocket(parts[i]);
    }
    if (piece.size() >= 7) {
        // A piece has at most five sockets; another count reads as none.
        item->socketCount = intOrZero(piece[6], 0, kMaxSockets);
    } else {  // older saves: the count followed from the stat sum
        // These limits are the star thresholds 18, 65 and 140 written as "more than": a sum of 70
        // gives 2 sockets, 139 still 2, and 140 gives 3.
        long long sum = statSum(item->stats);
        item->socketCount = sum > 139 ? 3 : sum > 64 ? 2 : sum > 17 ? 1 : 0;
    }
    return item;
}

}  // namespace game
