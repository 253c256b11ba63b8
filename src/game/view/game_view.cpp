/*
 * Routes frames and input to the screen stack and adds what spans several screens. The first
 * onResize derives the sizes, sets up world and player, and only then pushes the first screen.
 * Each draw resets the paint, draws the stack, adds the banner line if a screen covers its usual
 * place, and finally applies the stack changes held back meanwhile. Touches and keys pass the
 * joystick before they reach the stack.
 */
#include "game/view/game_view.h"

#include <algorithm>
#include <cstring>
#include <cstdio>
#include <memory>

#include "game/items/item_type.h"
#include "game/max_health.h"
#include "game/skills.h"
#include "game/view/hud_draw.h"
#include "game/world/calendar.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/text.h"
#include "platform/paths.h"

namespace game {

namespace {

void resetPaint(gfx::Paint& paint) {
    paint = gfx::Paint{};
    paint.color = 0xff000000u;
    paint.textSize = 12.0f;
}

}  // namespace

GameView::GameView(ScreenFactory splash) : GameView(paths::dataDir(), splash) {}

GameView::GameView(std::string const& dataDir, ScreenFactory splash) : GameModel(dataDir), splash_(splash) {}

GameView::~GameView() = default;

void GameView::onResize(float w, float h) {
    viewWidth = w;
    viewHeight = h;
    if (!initialized) {
        initialized = true;
        // Only the first resize picks the tile size. A view 720 pixels on its shorter side gives
        // 45 and a uiUnit of 4; one of 320 would give 20 and is raised to 24.
        tileSize = std::max(24, static_cast<int>(std::min(w, h) * 0.0625f));
        uiUnit = static_cast<float>(tileSize) / 11.25f;
        newWorld();
        newPlayer();
        if (splash_) states.push(splash_(*this));
        return;
    }
    uiUnit = static_cast<float>(tileSize) / 11.25f;
    // A new view size alters what the camera must show around the player, so it is centred again,
    // unless world or player is missing.
    if (world && player) camera.centerOn(*world, player->pixelX, player->pixelY, w, h);
}

void GameView::update(float dt) { states.update(dt); }

WorldSight GameView::worldSight() const {
    WorldSight sight{camera, waveClock, 0, 0};
    if (player) {
        sight.playerTileX = player->tileX;
        sight.playerTileY = player->tileY;
    }
    return sight;
}

void GameView::draw(gfx::Canvas& canvas, gfx::Paint& paint) {
    resetPaint(paint);
    panelButtons = {};
    states.draw(canvas, paint);
    // Feedback posted while a screen lies over the play screen (a refused
    // purchase, milk collected) or over the menu between games (a refused
    // delete) shows above that screen; the play screen and the menu draw the
    // line themselves when they are on top.
    if (playScreenCovered() || menuCovered()) {
        gfx::beginTextLayer();
        drawBanners(hud, canvas, paint, viewWidth, uiUnit, panelButtons);
    }
    // Applied last, so the banner test above judges the same stack that was just drawn.
    states.applyPending();
}

bool GameView::playScreenCovered() const {
    GameState const* top = states.top();
    // Both cover tests ask isPlaying, with opposite results, so at most one of them holds.
    return top && std::strcmp(top->name(), "Playing") != 0 && isPlaying(*this);
}

bool GameView::menuCovered() const {
    GameState const* top = states.top();
    return top && std::strcmp(top->name(), "Menu") != 0 && !isPlaying(*this) && states.find("Menu") != nullptr;
}

bool GameView::onTouch(input::MotionEvent const& e) {
    // The joystick sees every touch, but only a down it takes stops here. Moves and releases go on
    // to the stack even when the stick used them. A down stopped here does not clear the top
    // screen's fresh flag.
    if (joystick.onTouch(e) && (e.action == input::kActionDown || e.action == input::kActionPointerDown)) return true;
    return states.onTouch(e);
}

bool GameView::onKeyDown(int key) {
    // The stick is told before the screen and whatever the screen answers, so a release still
    // reaches it when another screen has come on top since the press.
    joystick.setKey(key, true);
    return states.onKeyDown(key);
}

bool GameView::onKeyUp(int key) {
    joystick.setKey(key, false);
    return states.onKeyUp(key);
}

bool GameView::onRightClick(float x, float y) { return states.onRightClick(x, y); }

bool GameView::onScroll(float amount, float x, float y) { return states.onScroll(amount, x, y); }

void GameView::dumpState() const {
    std::printf("--- Zustand ---------------------------------------------\n");
    if (player && world) {
        std::printf("Figur    Feld (%d,%d)  Pixel (%.1f,%.1f)  Leben %d/%d\n", player->tileX, player->tileY,
                    static_cast<double>(player->pixelX), static_cast<double>(player->pixelY), player->health,
                    maxHealth(*player));
        std::printf("Welt     Tag %d  %s  Objekte %zu\n", world->day, season::displayName(world->season).c_str(),
                    world->objects.all().size());
    }
    GameState* top = states.top();
    std::printf("Zustand  %s (Stapel %d)\n", top ? top->name() : "-", states.size());
    if (player) {
        std::printf("Rucksack ");
        int printed = 0;
        for (auto const& [type, count] : player->inventory) {
            if (count <= 0) continue;
            std::printf("%s×%d ", itemName(type).c_str(), count);
            // Entries with no items are skipped before this count, so the list is cut after 24
            // printed kinds, not 24 map entries.
            if (++printed == 24) {
                std::printf("…");
                break;
            }
        }
        if (printed == 0) std::printf("(leer)");
        std::printf("\n");
        std::printf("Koennen  ");
        for (int i = 0; i < kSkillCount; ++i) {
            auto type = static_cast<SkillType>(i);
            int level = player->skills.level(type);
            if (level > 1) std::printf("%s %d ", skillName(type).c_str(), level);
        }
        std::printf("\n");
    }
    std::fflush(stdout);
}

bool GameView::captureThumbnail(std::string const& path, int width) {
    if (viewWidth <= 0.0f || viewHeight <= 0.0f || width <= 0) return false;
    // Never drawn larger than the view: a view narrower than the picture
    // would otherwise give a picture of the view's height times that factor
    // (a one-pixel-wide window, some hundred megabytes at every save).
    float scale = static_cast<float>(width) / viewWidth;
    if (scale > 1.0f) {
        scale = 1.0f;
        width = std::max(1, static_cast<int>(viewWidth));
    }
    // A 1280 by 720 view at width 320 gives scale 0.25 and height 180. A 200 by 400 view keeps
    // scale 1 and gives 200 by 400. The minimum of 1 covers a height that truncates to zero.
    int height = std::max(1, static_cast<int>(viewHeight * scale));
    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(width, height));
    if (!bitmap) return false;
    {
        gfx::Canvas canvas = bitmap->beginDraw();
        canvas.scale(scale, scale);
        gfx::Paint paint;
        resetPaint(paint);
        states.draw(canvas, paint);
    }
    // When the capture itself runs inside an onEnter, onExit or draw, the outer hold is still
    // counted and this leaves the queue as it is.
    states.applyPending();
    return bitmap->writePng(path);
}

bool isPlaying(GameView const& view) { return view.states.find("Playing") != nullptr; }

}  // namespace game
