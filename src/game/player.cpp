// The player's inventory bookings, gear and stats, tools, cans, buffs and
// merchant loyalty.
#include "game/player.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/saturate.h"
#include "game/max_health.h"
#include "game/world/count_limits.h"
#include "i18n/i18n.h"

namespace game {

// The rows stand in the order of the BuffType values, since buffInfo uses the enum value as the
// index; a new effect needs its row at the same place and kBuffTypeCount raised with it.
const BuffInfo kBuffs[kBuffTypeCount] = {
    {"buff.speed", "Schnelligkeit", "⚡", 0xff3ca0ff},
    {"buff.strength", "Stärke", "💪", 0xffdc3c28},
    {"buff.luck", "Glück", "🍀", 0xfff0c828},
    {"buff.defense", "Schutz", "🛡", 0xff8c8ca0},
    {"buff.gather", "Sammler", "🌿", 0xff3cb450},
    {"buff.regen", "Regeneration", "❤", 0xffdc5078},
};

BuffInfo const& buffInfo(BuffType type) {
    int i = static_cast<int>(type);
    return kBuffs[i >= 0 && i < kBuffTypeCount ? i : 0];
}

std::string buffName(BuffType type) {
    BuffInfo const& row = buffInfo(type);
    return i18n::tr(row.nameKey, row.nameDe);
}

namespace {

// Decides which worn pieces protect: recalcStats adds the strength of a piece in one of these
// slots to defense as well. A slot left to the default, such as WEAPON, gives no defence.
bool isBodySlot(EquipSlot slot) {
    switch (slot) {
    case EquipSlot::HEAD:
    case EquipSlot::CHEST:
    case EquipSlot::LEGS:
    case EquipSlot::FEET:
    case EquipSlot::OFFHAND:
    case EquipSlot::HANDS:
    case EquipSlot::BRACER: return true;
    default: return false;
    }
}

}  // namespace

// The old text is moved into the guard before the new one takes its place. Nested guards must end
// in the reverse order of their making, as local variables do, and the player must outlive them,
// because the destructor writes to it.
Player::Reason::Reason(Player& p, std::string reason) : player(&p), saved(std::move(p.inventoryReason)) {
    player->inventoryReason = std::move(reason);
}

Player::Reason::~Reason() { player->inventoryReason = std::move(saved); }

Player::Player(int x, int y)
    : tileX(x), tileY(y), pixelX(static_cast<float>(x)), pixelY(static_cast<float>(y)) {
    // The array has no initialiser of its own, so without the fill the slots would start with
    // indeterminate item types.
    hotbar.fill(kNoItem);
}

void Player::update(float dt) {
    if (walking) {
        // The walk cycle runs 3.5 times a second. Taking off the whole part keeps the phase below
        // 1 even after a long frame: 0.9 plus 0.1 s gives 1.25, which becomes 0.25.
        float phase = walkPhase + 3.5f * dt;
        walkPhase = phase - std::floor(phase);
    } else {
        walkPhase = 0.0f;
    }
    if (healFlashTimer > 0.0f) {
        healFlashTimer -= dt;
        if (healFlashTimer < 0.0f) {
            healFlashTimer = 0.0f;
        }
    }
}

// A heal during a running flash replaces the amount shown and starts the 0.8 s again; nothing is
// summed.
void Player::triggerHealFlash(int amount) {
    healFlashTimer = 0.8f;
    healFlashAmount = amount;
    ++healFlashes;
}

int Player::itemCount(ItemType type) const {
    auto it = inventory.find(type);
    return it == inventory.end() ? 0 : it->second;
}

// Each matching bag piece counts as one. Worn pieces live in equipment and are not counted, so a
// quest cannot claim what the player has on.
int Player::totalCount(ItemType type) const {
    int n = itemCount(type);
    for (auto const& piece : bag)
        if (piece && piece->type == type) n = core::addSaturated(n, 1);
    return n;
}

bool Player::hasItems(std::vector<Ingredient> const& ingredients) const {
    for (Ingredient const& ing : ingredients)
        if (itemCount(ing.item) < ing.count) return false;
    return true;
}

void Player::addItem(ItemType type, int n) {
    int& held = inventory[type];
    held = core::addSaturated(held, n);
    // The observer hears n as it was asked for. addWhatFits trims n beforehand, so there the
    // reported change is the booked one.
    if (n != 0 && onInventoryChange) onInventoryChange(type, n, inventoryReason);
}

// A negative count is taken as 0, because subtracting it from INT_MAX would overflow.
int Player::roomFor(ItemType type) const { return INT_MAX - std::max(0, itemCount(type)); }

int Player::addWhatFits(ItemType type, int n) {
    // With 2147483640 held and n at 10, only 7 go in. A negative n becomes 0 and adds nothing.
    int const fits = std::clamp(n, 0, roomFor(type));
    if (fits > 0) addItem(type, fits);
    return fits;
}

bool Player::removeItem(ItemType type, int n) {
    if (n < 0) return false;  // a removal never adds
    auto it = inventory.find(type);
    int held = it == inventory.end() ? 0 : it->second;
    if (held < n) return false;
    // A count that reaches zero loses its row. Removing 0 of a type without a row also lands here,
    // hence the check before the erase; it succeeds and the observer hears nothing.
    if (held == n) {
        if (it != inventory.end()) inventory.erase(it);
    } else {
        it->second = held - n;
    }
    if (n != 0 && onInventoryChange) onInventoryChange(type, -n, inventoryReason);
    return true;
}

// Takes what there is and reports no shortfall, so callers that need the full number check
// totalCount first. For 5 wanted with 3 in the inventory, two bag pieces follow; only the
// inventory part reaches the observer.
void Player::removeFromAll(ItemType type, int n) {
    int take = std::min(n, itemCount(type));
    if (take > 0) {
        removeItem(type, take);
        n -= take;
    }
    for (; n > 0; --n) {
        auto it = std::find_if(bag.begin(), bag.end(), [type](auto const& p) { return p && p->type == type; });
        if (it == bag.end()) break;
        bag.erase(it);
    }
}

// The sizes are unsigned: without the comparison a bag beyond the limit would wrap round to a huge
// room.
std::size_t Player::bagRoom() const { return bag.size() >= kMaxBagPieces ? 0 : kMaxBagPieces - bag.size(); }

ItemType Player::equippedType(EquipSlot slot) const {
    auto it = equipment.find(slot);
    return it == equipment.end() || !it->second ? kNoItem : it->second->type;
}

bool Player::equip(std::shared_ptr<ItemInstance> const& piece) {
    if (!piece) return false;
    EquipSlot slot = itemInfo(piece->type).equipSlot;
    if (slot == kNoEquipSlot) return false;
    auto it = equipment.find(slot);
    bool const swaps = it != equipment.end() && it->second && it->second != piece;
    // A bag of 10000 that contains the new piece still allows the swap: taking it out leaves 9999,
    // and the old piece fills the place again. The test stands before the first change, so a
    // refusal leaves bag and gear alone.
    if (swaps && bagRoom() == 0 && std::find(bag.begin(), bag.end(), piece) == bag.end()) return false;
    std::shared_ptr<ItemInstance> keep = piece;  // the caller's pointer may live in the bag
    bag.erase(std::remove(bag.begin(), bag.end(), keep), bag.end());
    if (it != equipment.end()) {
        // Wearing what is already worn must not also leave a copy in the bag.
        if (it->second && it->second != keep) bag.push_back(it->second);
        equipment.erase(it);
    }
    equipment[slot] = keep;
    recalcStats();
    // Gear with less life lowers the ceiling, so health is cut to it; it is not raised here. The
    // stats must be recalculated first, or the old gear would set the limit.
    health = std::min(health, maxHealth(*this));
    return true;
}

bool Player::unequip(EquipSlot slot) {
    auto it = equipment.find(slot);
    if (it == equipment.end() || !it->second) return false;
    if (bagRoom() == 0) return false;
    bag.push_back(it->second);
    equipment.erase(it);
    recalcStats();
    health = std::min(health, maxHealth(*this));
    return true;
}

void Player::recalcStats() {
    // The totals are rebuilt from zero, so anything added to them elsewhere is lost at the next
    // change of gear. A chest piece with 4 strength raises strength and defense by 4 each, but
    // statTotal counts its 4 once.
    speed = strength = life = luck = defense = statTotal = 0;
    for (auto const& [slot, piece] : equipment) {
        if (!piece) continue;
        StatRoll t = piece->totalStats();
        speed = core::addSaturated(speed, t.speed);
        strength = core::addSaturated(strength, t.strength);
        life = core::addSaturated(life, t.life);
        luck = core::addSaturated(luck, t.luck);
        for (int v : {t.speed, t.strength, t.life, t.luck}) statTotal = core::addSaturated(statTotal, v);
        if (isBodySlot(slot)) defense = core::addSaturated(defense, t.strength);
    }
}

bool Player::hasIceSkates() const { return equippedType(EquipSlot::FEET) == ItemType::ICE_SKATES; }

int Player::takeDamage(int amount) {
    // Below 0 the divisor could reach 0 and the factor leave 0..1.
    float d = static_cast<float>(std::max(0, defense));
    float factor = 1.0f - d / (100.0f + d);
    // Defence 100 gives the factor 0.5, so a hit of 15 takes 7 after the fraction is cut. The
    // returned damage can be more than the health that was left.
    int taken = std::max(1, static_cast<int>(factor * static_cast<float>(amount)));
    health -= taken;
    if (health <= 0) {
        health = 0;
        alive = false;
    }
    return taken;
}

int Player::combatAttackBonus() const {
    auto own = [this](EquipSlot slot) {
        auto it = equipment.find(slot);
        return it == equipment.end() || !it->second ? 0 : it->second->stats.strength;
    };
    // Reads the pieces' own rolls, without the gems that totalStats includes. Hands count half,
    // rounded down for positive rolls: weapon 8 and hands 5 give 10.
    return own(EquipSlot::WEAPON) + own(EquipSlot::HANDS) / 2;
}

float Player::durabilityFraction(ItemType type) const {
    int m = itemInfo(type).maxDurability;
    auto it = toolDurability.find(type);
    if (m <= 0 || it == toolDurability.end()) return 1.0f;
    return static_cast<float>(it->second) / static_cast<float>(m);
}

// A tool with a maxDurability of 3 stores 2, then 1, and breaks on the third use. The wear is kept
// per type, so a stack shares one counter; types without a durability never wear.
bool Player::wearTool(ItemType type) {
    int m = itemInfo(type).maxDurability;
    if (m <= 0) return false;
    auto it = toolDurability.find(type);
    int d = it == toolDurability.end() ? m : it->second;
    if (d > 1) {
        toolDurability[type] = d - 1;
        return false;
    }
    // One piece of the stack breaks; the next one starts fresh.
    toolDurability.erase(type);
    {
        // The block ends the guard right after the removal, so later bookings do not carry the
        // text for a broken tool.
        Reason reason(*this, i18n::tr("log.broken", "kaputt gegangen"));
        removeItem(type, 1);
    }
    // While spare pieces remain the hotbar keeps the tool; with the last one gone, every slot
    // showing it is emptied.
    if (itemCount(type) <= 0)
        for (ItemType& slot : hotbar)
            if (slot == type) slot = kNoItem;
    return true;
}

int Player::maxWaterLevel(ItemType type) const {
    switch (type) {
    case ItemType::EIMER: return 3;
    case ItemType::COPPER_WATERING_CAN: return 10;
    case ItemType::BRASS_WATERING_CAN: return 15;
    case ItemType::SILVER_WATERING_CAN: return 20;
    case ItemType::GOLD_WATERING_CAN: return 25;
    default: return 5;
    }
}

int Player::getWaterLevel(ItemType type) const {
    auto it = canWater.find(type);
    return it == canWater.end() ? maxWaterLevel(type) : it->second;
}

bool Player::useWater(ItemType type) {
    int level = getWaterLevel(type);
    if (level <= 0) return false;
    // The first use of a can without an entry writes its full level less one, so a default can
    // goes from 5 to 4.
    canWater[type] = level - 1;
    return true;
}

void Player::fillWateringCan(ItemType type) { canWater[type] = maxWaterLevel(type); }

bool Player::hasBuff(BuffType type) const {
    return std::any_of(buffs.begin(), buffs.end(), [type](ActiveBuff const& b) { return b.type == type; });
}

float Player::buffValue(BuffType type) const {
    for (ActiveBuff const& b : buffs)
        if (b.type == type) return b.value;
    return 0.0f;
}

float Player::speedMultiplier() const {
    // The cap holds for gear alone and is reached at speed 70. Coffee, the first speed buff and
    // the mount multiply on top: speed 20, coffee and a 0.25 buff give 1.1 * 1.3 * 1.25, about
    // 1.79.
    float f = std::min(1.35f, 1.0f + static_cast<float>(speed) * 0.005f);
    if (coffeeTimer > 0.0f) f *= 1.3f;
    for (ActiveBuff const& b : buffs) {
        if (b.type == BuffType::SPEED_BOOST) {
            f *= 1.0f + b.value;
            break;
        }
    }
    if (riding) f *= ridingSpeed > 0.0f ? ridingSpeed : horseColorInfo(ridingColor).speed;
    return f;
}

int Player::shopLevel(std::string const& merchant) const {
    auto it = shopSpent.find(merchant);
    if (it == shopSpent.end()) return 0;
    // Every 500 coins make a level, so 1250 give level 2. The cap joins without a jump, as 499999
    // / 500 is already 999. shopDiscount tops out much earlier, at level 100 or 50000 coins.
    return it->second > 499999 ? 999 : it->second / 500;
}

float Player::shopDiscount(std::string const& merchant) const {
    return std::min(0.5f, static_cast<float>(shopLevel(merchant)) * 0.005f);
}

void Player::addShopSpent(std::string const& merchant, int coins) {
    int& spent = shopSpent[merchant];
    spent = countUp(spent, coins, kMaxTally);
}

void faceToward(Player& player, int x, int y) {
    // The distance between two int tiles can exceed int, so both the subtraction and the sign
    // change are done in long long.
    long long const sx = static_cast<long long>(x) - player.tileX;
    long long const sy = static_cast<long long>(y) - player.tileY;
    long long const ax = sx < 0 ? -sx : sx;
    long long const ay = sy < 0 ? -sy : sy;
    if (ax < ay)
        player.faceDir = sy < 0 ? FaceDir::UP : FaceDir::DOWN;
    else
        player.faceDir = sx < 0 ? FaceDir::LEFT : FaceDir::RIGHT;
}

}  // namespace game
