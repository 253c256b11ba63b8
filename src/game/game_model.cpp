#include "game/game_model.h"

#include <algorithm>
#include <cmath>

#include "game/save_header.h"

namespace game {

namespace {

constexpr int kWorldTiles = 240;
constexpr int kStartTileX = 13;
constexpr int kStartTileY = 8;

}  // namespace

GameModel::GameModel(std::string const& dataDir) : gameId(newGameId()), saveManager(dataDir) {
    quests.generateOffered();
    recipeBook = std::make_unique<RecipeBook>(itemRegistry);
}

void GameModel::newWorld() {
    world = std::make_unique<World>(kWorldTiles, kWorldTiles, tileSize);
    camera = {};
}

void GameModel::newPlayer() {
    player = std::make_unique<Player>(kStartTileX, kStartTileY);
    hookInventoryLog();
    player->pixelX = static_cast<float>(kStartTileX * tileSize);
    player->pixelY = static_cast<float>(kStartTileY * tileSize);
}

void GameModel::resetWorld() {
    newWorld();
    newPlayer();
    timeOfDay = morningTimeOfDay();
    pendingTimeOfDay = -1.0f;
    savesOnRequestOnly = false;
    savedForQuit = false;
    gameId = newGameId();
    // A new line of play: what the slots hold is no longer its own.
    saveManager.beginLine();
    loadedFromSlot = -1;
    farmRequestPending = false;
    teleportPending = false;
    particles.clear();
    hud.reset();
    cat = CompanionCat{};
    tutorial.startOver();
    recipeBook = std::make_unique<RecipeBook>(itemRegistry);
    // A new game must not inherit the progress of one played before it in
    // the same run; a load overwrites all of these from the slot anyway.
    hud.day = 1;
    hud.dayFraction = HUD::kNewGameDayFraction;
    craftManager = CraftManager{};
    jobBoard = JobBoard{};
    quests = QuestManager{};
    quests.generateOffered();
    achievements = AchievementManager{};
    saveManager.secondsSinceSave = 0.0f;
    player->addItem(ItemType::SEED_WHEAT, 3);
    player->addItem(ItemType::SEED_CARROT, 2);
    player->addItem(ItemType::SEED_POTATO, 1);
    player->addItem(ItemType::COIN, 10);
}

bool GameModel::loadSavedGame(int slot) {
    if (!saveManager.hasSave(slot)) return false;
    resetWorld();
    if (!saveManager.load(*this, slot, &timeOfDay)) return false;
    // A clock at or past the end of the day in use (a slot from before saves
    // recorded their day length, saved with a longer day than the one now
    // set): the game goes on in the morning of its saved day rather than
    // have the shorter days pass.
    if (timeOfDay >= dayLengthInUse()) {
        timeOfDay = morningTimeOfDay();
        hud.dayFraction = HUD::kNewGameDayFraction;
    }
    saveSlot = saveManager.slotToSaveInto(slot);
    loadedFromSlot = slot;
    return true;
}

void GameModel::startNewGame() {
    resetWorld();
    saveSlot = saveManager.slotForNewGame();
}

int GameModel::quickLoadSlot() const {
    int const slot = loadedFromSlot == SaveManager::kAutoSlot ? SaveManager::kAutoSlot : saveSlot;
    // Only a state this line of play loaded or saved is the game being
    // played: a row it has not written yet may hold another game.
    return saveManager.ownState(slot, gameId) ? slot : -1;
}

bool GameModel::captureThumbnail(std::string const&, int) { return false; }

void GameModel::recreateWorld(int w, int h) {
    world = std::make_unique<World>(w, h, tileSize);
    camera = {};
}

void GameModel::hookInventoryLog() {
    if (!player) return;
    player->onInventoryChange = [this](ItemType type, int amount, std::string const& reason) {
        bool gain = amount > 0;
        if (type == ItemType::COIN) {
            hud.log.addBooking("G", amount, reason, gain ? 0xff78d26eu : 0xffe1826eu, hud.day, hud.dayFraction);
        } else {
            hud.log.addBooking(itemName(type), amount, reason, gain ? 0xff96c3ebu : 0xffbeaa96u, hud.day,
                               hud.dayFraction);
        }
    };
}

void GameModel::requestFarmAction(int x, int y, FarmAction action, ItemType seed) {
    farmRequestX = x;
    farmRequestY = y;
    farmRequestAction = action;
    farmRequestSeed = seed;
    farmRequestPending = true;
}

bool GameModel::takeFarmActionRequest(int* x, int* y, FarmAction* action, ItemType* seed) {
    if (!farmRequestPending) return false;
    *x = farmRequestX;
    *y = farmRequestY;
    *action = farmRequestAction;
    *seed = farmRequestSeed;
    farmRequestPending = false;
    return true;
}

float GameModel::dayLengthInUse() const { return std::max(60.0f, dayLength); }

void GameModel::setDayLength(float seconds) {
    float const before = dayLengthInUse();
    dayLength = seconds;
    float const after = dayLengthInUse();
    if (after == before) return;
    timeOfDay = sameTimeOfDay(timeOfDay, before, after);
    // The play screen keeps its own clock; it takes this one at its next
    // frame, before it looks for the day's end.
    pendingTimeOfDay = pendingTimeOfDay >= 0.0f ? sameTimeOfDay(pendingTimeOfDay, before, after) : timeOfDay;
}

float sameTimeOfDay(float seconds, float fromDayLength, float toDayLength) {
    if (!(fromDayLength > 0.0f) || !(toDayLength > 0.0f) || fromDayLength == toDayLength) return seconds;
    double const days = static_cast<double>(seconds) / fromDayLength;
    float const moved = static_cast<float>(days * toDayLength);
    // Rounding must not carry a time just before the end of its day past
    // the end of the new one, where a day change would wait.
    float const dayEnd = static_cast<float>((std::floor(days) + 1.0) * toDayLength);
    return moved < dayEnd ? moved : std::nextafter(dayEnd, 0.0f);
}

float GameModel::morningTimeOfDay() const { return HUD::kNewGameDayFraction * dayLengthInUse(); }

void GameModel::requestTeleport(int x, int y) {
    teleportX = x;
    teleportY = y;
    teleportPending = true;
}

bool GameModel::takeTeleportRequest(int* x, int* y) {
    if (!teleportPending) return false;
    *x = teleportX;
    *y = teleportY;
    teleportPending = false;
    return true;
}

}  // namespace game
