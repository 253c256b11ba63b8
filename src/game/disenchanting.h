// Disenchanting a gear piece on the socket bench: the die roll's clock and
// faces, and the outcome that destroys the piece and may give gems back.
#pragma once

#include <cstddef>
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
struct Skills;

// The die of one attempt. The face is rolled at the start and fixes the
// failure chance; the rest is the show the bench plays while the die spins
// and settles. The screen commits once rollTime reaches kCommit.
struct DisenchantRoll {
    static constexpr float kSettle = 1.8f;  // the spinning face becomes the result
    static constexpr float kBlock = 1.95f;
    static constexpr float kVerdict = 2.3f;
    static constexpr float kCommit = 4.0f;

    float rollTime = 0;
    bool blockSoundPlayed = false;
    bool finalSoundPlayed = false;
    int dieFace = 1;    // shown while spinning
    int dieResult = 1;  // rolled at the start
    int targetStars = 0;
    float failChance = 0;

    // One raw draw for the die; "chest_open" then "slot_spin".
    RuleOutcome start(Skills const& skills, ItemInstance const& target, core::Rng& rng);
    // Advances by dt: before kSettle the face changes at
    // min(20, 1 / (0.1 t + 0.05)) per second with one raw draw each change
    // ("card_flip" after 0.3 s); then it settles on the result ("slot_stop"
    // only when it differed); "combat_block" at kBlock; at kVerdict a sound
    // by the face.
    RuleOutcome advance(float dt, core::Rng& rng);
};

// A particle of the roll's show, relative to the centre of the item box.
// Its draws come from the shared generator between the die's and the
// commit's, so their number and order are part of the roll.
struct DisenchantSparkle {
    float x = 0, y = 0;    // pixels
    float vx = 0, vy = 0;  // pixels per second
    float life = 0;        // seconds left
    float maxLife = 0;     // seconds at birth
    float tint = 0;        // 0..1, picks the colour
};
// One frame: a uniform draw below 0.6 bears a sparkle on a ring 30 to 90 px
// out (five more draws: angle, speed, life, sideways drift, tint), drifting
// in and up; then every sparkle moves with its speed before this frame,
// falls back a little and ages, and the dead ones go, the others in order.
void stepSparkles(std::vector<DisenchantSparkle>& sparkles, float dt, core::Rng& rng);

// The bonus gem a piece's own stats give: the dominant stat (speed over
// strength over life on ties; luck only when it is greater) picks the type,
// DIAMOND instead at u < 0.25 (TOPAZ for life).
ItemType bonusGemType(StatRoll const& own, float u);
// max(1, int((0.1 + 0.2 u) v)) for each stat v above 0, one draw each, in
// the order speed, strength, life, luck; 0 for the others.
StatRoll bonusGemStats(StatRoll const& own, core::Rng& rng);
// Empty sockets, or for a piece without sockets its star tier, at least 1.
int disenchantBonusRolls(ItemInstance const& piece);

// The most gems a disenchant of the piece can give: every socketed gem back
// and a gem from every bonus roll.
std::size_t disenchantMostGems(ItemInstance const& piece);
// Whether the bag takes every gem a disenchant of the piece may give, the
// piece's own place counted when it lies in the bag; when not, "inv.full"
// shows with the piece's icon and the piece stays as it is.
bool disenchantFits(GameModel& game, ItemInstance const& piece);

struct DisenchantResult {
    std::vector<std::shared_ptr<ItemInstance>> gained;  // new gem pieces, in the bag in this order
    std::string label;                                 // icon and name of the piece
    RuleOutcome outcome;
    bool refused = false;  // the bag had no room for what it might give: nothing happened
};
// Destroys the piece (worn: its slot empties and the worn stats follow; in
// the bag: it leaves the bag; no inventory report either way). One draw at
// or above failChance succeeds: each socketed gem comes back at the recover
// chance as a new piece with its stats, and each bonus roll at the bonus
// chance makes a gem from the piece's own stats. DISENCHANT experience 8
// for nothing, else 25 + 4 per gem, its level-up text as a banner; the sound
// says how much came back. Refused, changing nothing, unless disenchantFits.
DisenchantResult commitDisenchant(GameModel& game, std::shared_ptr<ItemInstance> const& target, float failChance,
                                  core::Rng& rng);

}  // namespace game
