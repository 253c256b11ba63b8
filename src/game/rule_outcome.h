// What a rule asks of the view once it has changed the model: the sounds to
// play, a screen to open, a walk to start, and whether the input or the
// activity is used up. Banners are already on the HUD. Rules fill it; the
// activities and screens play it and never decide anything from it.
#pragma once

#include <array>
#include <cstddef>

namespace game {

class CraftManager;
class WorldObject;
enum class CraftingStation : int;
enum class MerchantKind : int;
enum class ObjectType : int;

// The screens a rule may ask for, one per make…State factory; the comment
// names the request fields the screen reads.
enum class ScreenKind : int {
    None,
    Building,  // objectType, object (the one to move, or null), fromStock
    // The screens of one placed object: object.
    Repair,
    HouseMenu,
    Teleporter,
    Well,
    Windmill,
    Chest,
    SocketBench,
    ChickenCoop,
    CowBarn,
    PigBarn,
    SheepPen,
    BeeHive,
    HorseStable,
    Crafting,     // station, craftManager, object
    FarmTile,     // x, y
    Merchant,     // merchant
    JobBoard,
    Quest,
    Mine,  // index: 0 copper, 1 silver, 2 gold
    Arcade,
    SlotMachine,
    Morris,
    Basketball,
    Achievements,
    TreasureOpen,  // index: the hotbar slot
    GameOver,
};

struct ScreenRequest {
    ScreenKind kind = ScreenKind::None;
    WorldObject* object = nullptr;
    ObjectType objectType{};
    CraftingStation station{};
    CraftManager* craftManager = nullptr;
    MerchantKind merchant{};
    int x = 0;
    int y = 0;
    int index = 0;
    bool fromStock = false;

    bool wanted() const { return kind != ScreenKind::None; }
};

// A walk to the free tile beside (x, y) nearest to the player; thenUse uses
// what stands on (x, y) on arrival.
struct WalkRequest {
    bool wanted = false;
    int x = 0;
    int y = 0;
    bool thenUse = true;
};

struct RuleOutcome {
    static constexpr std::size_t kMaxSounds = 4;

    // Effect names in the order they are played; the rest are null.
    std::array<char const*, kMaxSounds> sounds{};
    ScreenRequest screen;
    WalkRequest walk;
    // The rule took the input, so no later rule sees it.
    bool handled = false;
    // The activity that asked is over.
    bool finished = false;

    // Queues an effect behind those already queued; past kMaxSounds the
    // last one is replaced, so the latest effect is always heard.
    void playSound(char const* name) {
        if (!name) return;
        for (char const*& s : sounds)
            if (!s) {
                s = name;
                return;
            }
        sounds.back() = name;
    }
    void openScreen(ScreenRequest request) { screen = request; }
    void walkBeside(int x, int y, bool thenUse = true) { walk = {true, x, y, thenUse}; }
};

}  // namespace game
