// The mine screen's picture: the intro, the board with its header, buttons
// and push arrows, the mining overlay, the loot popup, the completion and
// ejection panels, the tile-effect popup and the poison bars.
#include "game/view/mine_draw.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/rng.h"
#include "game/game_model.h"
#include "game/gui/fit_text.h"
#include "game/item_instance.h"
#include "game/kinds/item_ids.h"
#include "game/mine/mine_loot.h"
#include "game/player.h"
#include "game/skills.h"
#include "game/view/mine_pictures.h"
#include "game/view/paint_shapes.h"
#include "game/view/player_figure.h"
#include "gfx/canvas.h"
#include "gfx/color.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

using mine::MineEffect;
using mine::MinePhase;
using mine::MineTile;

// Paints one frame and is then thrown away: drawMineVisit builds it as a temporary. It holds
// references to the game, the heal state and the visit, so it must not outlive them. The draw
// methods change nothing in the visit; they read its phase and timers and turn them into
// positions, sizes and alphas, so an animation moves on when the caller has advanced those timers.
class MineDrawer {
public:
    // The layout is worked out once, from the same visit and size that the drawing uses, so every
    // method of this frame shares one set of button boxes.
    MineDrawer(GameModel& game, HealFlashRise& heal, mine::MineVisit const& visit, MineClocks const& clocks, float w,
               float h)
        : game(game),
          heal(heal),
          v(visit),
          lay(mineLayout(visit, w, h)),
          animTime(clocks.animTime),
          effectTimer(clocks.effectTimer),
          viewW(w),
          viewH(h) {}

    // Paints from back to front: an opaque ground, the board, the phase's overlay, then the effect
    // popup and the poison bars. The overlays are partly see-through veils with panels on them,
    // which is why the phases after the intro draw the puzzle first.
    void draw(gfx::Canvas& canvas, gfx::Paint& paint) {
        paint.style = gfx::Paint::Fill;
        shapes::fillBox(canvas, paint, 0xff120f0cu, 0, 0, viewW, viewH);
        switch (v.phase) {
            case MinePhase::Intro: drawIntro(canvas, paint); break;
            case MinePhase::Play: drawPuzzle(canvas, paint); break;
            case MinePhase::Mining:
                drawPuzzle(canvas, paint);
                drawMining(canvas, paint);
                break;
            case MinePhase::Loot:
                drawPuzzle(canvas, paint);
                drawLoot(canvas, paint);
                break;
            case MinePhase::Complete:
                drawPuzzle(canvas, paint);
                drawComplete(canvas, paint);
                break;
            case MinePhase::Ejected:
                drawPuzzle(canvas, paint);
                drawEjected(canvas, paint);
                break;
        }
        // These two depend on the visit's own state and not on the phase, so they can lie over any
        // of the pictures above. The poison bars come second; drawn earlier, they would be dimmed
        // by the popup's dark veil.
        if (v.effectShown) drawEffect(canvas, paint);
        if (v.poisonTicks > 0) drawPoison(canvas, paint);
        // The paint belongs to the caller and was changed along the way, so it goes back
        // left-aligned and filled.
        paint.align = gfx::Paint::Left;
        paint.style = gfx::Paint::Fill;
    }

private:
    GameModel& game;
    // Not const because drawPlayer takes it so; this class does nothing else with it.
    HealFlashRise& heal;
    mine::MineVisit const& v;
    MineLayout const lay;
    float const animTime;
    float const effectTimer;
    float const viewW, viewH;

    // Without a player the level reads 0, so the completion panel can still be drawn.
    int miningLevel() const { return game.player ? game.player->skills.level(SkillType::MINING) : 0; }

    // Alpha comes as a float on the 0 to 255 scale, not 0 to 1, and rgb without its alpha byte.
    // Hence the products such as pulse * 50 in the callers.
    static std::uint32_t withAlpha(float alpha, std::uint32_t rgb) { return gfx::withAlpha(rgb, gfx::channel(alpha)); }
    // The smallest size a fitted line shrinks to before it is cut.
    float readable() const { return 0.0125f * std::min(viewW, viewH); }
    gui::Rect view() const { return {0.0f, 0.0f, viewW, viewH}; }
    // A band of the view across its width, from top to bottom (fractions of
    // the height), for a line that belongs to no button or panel.
    gui::Rect band(float top, float bottom) const { return {0.02f * viewW, top * viewH, 0.96f * viewW, (bottom - top) * viewH}; }
    // A button's label: centred, its baseline at `baseline` of the height,
    // shrunk toward the readable size and then cut to the button's width.
    void label(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::string const& s, float size,
               float baseline, std::uint32_t colour = 0xffffffffu, float dx = 0.0f, float dy = 0.0f) const {
        // fitLabel leaves the size it settled on in paint.textSize, and the next statement must
        // read it before anything else sets it. The min keeps the lower limit from rising above
        // the wished size. Eight hundredths of the button's width stay free as side margins.
        std::string const shown = gui::fitLabel(paint, s, size, 0.92f * r.w, std::min(size, readable()));
        shapes::text(canvas, paint, r, shown, r.x + r.w / 2 + dx, r.y + baseline * r.h + dy, paint.textSize, colour,
                     gfx::Paint::Center);
    }
    // A free line of the view centred at cx, its baseline at y, shrunk and
    // cut to fit `width`; drawn for the box it is fitted to.
    void line(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& box, std::string const& s, float x, float y,
              float size, std::uint32_t colour, int align) const {
        // Fitting uses the box's full width, while x and align place the text on their own. The
        // caller must therefore pass an x that suits both: the box's left edge for Left, its
        // middle for Center.
        std::string const shown = gui::fitLabel(paint, s, size, box.w, std::min(size, readable()));
        shapes::text(canvas, paint, box, shown, x, y, paint.textSize, colour, align);
    }

    std::string mineName() const {
        // Any kind other than 0 and 1 counts as gold here, as it does in the colour choices, so a
        // new kind would need its own case in each of them.
        if (v.kind == 0) return i18n::tr("mine.copper", "Kupfermine");
        if (v.kind == 1) return i18n::tr("mine.silver", "Silbermine");
        return i18n::tr("mine.gold", "Goldmine");
    }
    // The kind's colour of the loot popup: its glow, border and flash bars.
    std::uint32_t kindRgb() const { return v.kind == 0 ? 0xc88c32u : (v.kind == 1 ? 0xaab4d2u : 0xdcbe32u); }

    void drawIntro(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const W = viewW, H = viewH;
        // These colours carry full alpha because they go straight to the text, unlike the bare rgb
        // values of kindRgb, which withAlpha completes.
        std::uint32_t const colour = v.kind == 0 ? 0xffdc8c32u : (v.kind == 1 ? 0xffbec8dcu : 0xfff0d23cu);
        line(canvas, paint, band(0.32f, 0.42f), mineName(), 0.5f * W, 0.4f * H, 0.06f * H, colour, gfx::Paint::Center);
        line(canvas, paint, band(0.43f, 0.495f),
             i18n::tr("mine.level", "Stufe {{a}}", {{"a", std::to_string(mine::mineCreatureLevel(game))}}), 0.5f * W,
             0.48f * H, 0.035f * H, 0xffb4aa8cu, gfx::Paint::Center);
        // Upright, the longer languages' hint is narrowed to the picture.
        std::string const hint = i18n::tr("mine.hint", "Schiebe Kisten, um an das Erz zu gelangen!");
        // scaleTextToWidth yields a size and the whole hint is drawn with it, whereas line() may
        // shorten its text. The instruction thus keeps its last words.
        shapes::text(canvas, paint, band(0.52f, 0.575f), hint, 0.5f * W, 0.56f * H,
                     gui::scaleTextToWidth(paint, hint, 0.025f * H, 0.96f * W), 0xff8c826eu, gfx::Paint::Center);
    }

    // Draws the cells row by row, then the player, the header, the two buttons and the push
    // arrows. Everything on the board is measured in fractions of the cell size, so it scales with
    // the layout.
    void drawPuzzle(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const W = viewW, H = viewH, c = lay.cellSize;
        for (int y = 0; y < v.level.height; ++y)
            for (int x = 0; x < v.level.width; ++x) {
                // Row 0 is at the top: x grows to the right and y downwards, as in the player's
                // position and the push directions.
                float const l = lay.boardX + static_cast<float>(x) * c, t = lay.boardY + static_cast<float>(y) * c;
                MineTile const tile = v.level.at(x, y);
                // Rock fills its whole cell, so the ground and the switch below are skipped for
                // it.
                if (tile == MineTile::Rock) {
                    shapes::fillBox(canvas, paint, 0xff322d28u, l, t, l + c, t + c);
                    shapes::fillBox(canvas, paint, 0xff413a32u, l + 0.1f * c, t + 0.1f * c, l + 0.4f * c, t + 0.4f * c);
                    shapes::fillBox(canvas, paint, 0xff413a32u, l + 0.5f * c, t + 0.5f * c, l + 0.9f * c, t + 0.9f * c);
                    continue;
                }
                shapes::fillBox(canvas, paint, 0xff554632u, l, t, l + c, t + c);
                // Trap and Snake get the same mark as Floor and fall through to the switch's
                // default, so the three look alike and the hazards stay hidden. Leaving one out of
                // this test would give it away by the missing mark.
                if (tile == MineTile::Floor || tile == MineTile::Trap || tile == MineTile::Snake)
                    shapes::fillBox(canvas, paint, 0xff4b3e2cu, l + 0.3f * c, t + 0.6f * c, l + 0.7f * c,
                                    t + 0.65f * c);
                switch (tile) {
                    case MineTile::Crate: drawMineCrate(canvas, paint, l, t, c); break;
                    case MineTile::Ore:
                        // The last argument swings between 0.7 and 1.0. Adding x + y shifts the
                        // wave by one radian per cell, so neighbouring ores shimmer one after the
                        // other while those on one diagonal, such as (2, 3) and (3, 2), keep in
                        // step.
                        drawMineOre(canvas, paint, l, t, c, v.kind,
                                    0.85f + 0.15f * std::sin(2.0f * animTime + static_cast<float>(x + y)));
                        break;
                    case MineTile::Goblin: {
                        // The visit is const, so the variant is looked up with find; a goblin
                        // without an entry is drawn as variant 0.
                        auto const it = v.goblinVariants.find(mine::cellKey(x, y));
                        drawMineGoblin(canvas, paint, l, t, c,
                                       it == v.goblinVariants.end() ? 0 : static_cast<int>(it->second));
                        break;
                    }
                    case MineTile::Fairy: drawMineFairy(canvas, paint, l, t, c, animTime); break;
                    default: break;
                }
            }
        // The player comes after all the cells; drawn inside the loop, the figure could be painted
        // over by a later cell's ground.
        if (game.player) {
            float const l = lay.boardX + static_cast<float>(v.playerX) * c, t = lay.boardY + static_cast<float>(v.playerY) * c;
            // Runs from 0.4 to 1.0, which gives the glow at the feet an alpha of 20 to 50.
            float const pulse = 0.7f + 0.3f * std::sin(3.0f * animTime);
            shapes::fillBox(canvas, paint, withAlpha(pulse * 50, 0x64c8ffu), l + 0.1f * c, t + 0.7f * c, l + 0.9f * c,
                            t + 0.95f * c);
            // The figure is drawn in units of a sixteenth of a cell, and the offset below centres
            // a width of ten of them. With a cell of 64 the unit is 4, the width 40, and the
            // figure starts 12 from the cell's left edge.
            float const unit = 0.0625f * c;
            drawPlayer(*game.player, heal, canvas, paint, l + (c - 10.0f * unit) / 2, t, unit);
        }
        // Header and buttons.
        // The header's three lines, left of the buttons.
        gui::Rect const head{0.02f * W, 0.0f, std::max(0.0f, lay.undoBtn.x - 0.04f * W), 0.11f * H};
        // The three header lines share one box that ends 0.02 W before the undo button: 0.69 W
        // wide when that button starts at 0.73 W, 0.46 W when it starts at 0.5 W. Each line is
        // fitted to this width, so a long mine name shrinks instead of running under the buttons.
        line(canvas, paint, head, mineName() + " Lv." + std::to_string(mine::mineCreatureLevel(game)), 0.02f * W,
             0.04f * H, 0.028f * H, 0xffc8b478u, gfx::Paint::Left);
        line(canvas, paint, head,
             i18n::tr("mine.ore_count", "Erz: {{a}}/{{b}}",
                      {{"a", std::to_string(v.oresMined)}, {"b", std::to_string(v.oreTotal)}}),
             0.02f * W, 0.07f * H, 0.028f * H, 0xffa0c878u, gfx::Paint::Left);
        line(canvas, paint, head, i18n::tr("mine.steps", "Schritte: {{a}}", {{"a", std::to_string(v.steps)}}),
             0.02f * W, 0.1f * H, 0.028f * H, 0xff8c8c78u, gfx::Paint::Left);
        // With nothing to undo the button turns grey but keeps its place and its label.
        shapes::fillBox(canvas, paint, v.undoStack.empty() ? 0xff32323cu : 0xff50508cu, lay.undoBtn.x, lay.undoBtn.y,
                        lay.undoBtn.right(), lay.undoBtn.bottom());
        label(canvas, paint, lay.undoBtn, i18n::tr("mine.undo", "Zurück"), 0.022f * H, 0.7f);
        shapes::fillBox(canvas, paint, 0xff78281eu, lay.quitBtn.x, lay.quitBtn.y, lay.quitBtn.right(), lay.quitBtn.bottom());
        label(canvas, paint, lay.quitBtn, i18n::tr("mine.quit", "Aufgeben"), 0.022f * H, 0.7f);
        drawPushArrows(canvas, paint);
    }

    // Marks each crate beside the player that has a suitable cell behind it, seen from the player.
    // The arrow is drawn on the crate itself, not on the cell it would move to.
    void drawPushArrows(gfx::Canvas& canvas, gfx::Paint& paint) {
        // Indexed in step with mine::kDirs, so the directions there must run up, down, left, right
        // and number no more than four. Reordering one list alone would make the arrows point the
        // wrong way.
        static char const* const kArrows[] = {"▲", "▼", "◄", "►"};
        float const c = lay.cellSize;
        bool any = false;
        for (std::size_t i = 0; i < mine::kDirs.size(); ++i) {
            auto const [dx, dy] = mine::kDirs[i];
            int const cx = v.playerX + dx, cy = v.playerY + dy;
            // The cell beyond must be inside the level before it is read two lines down. For a
            // player at (3, 2) and the direction (1, 0), the crate is looked for at (4, 2) and the
            // cell beyond is (5, 2).
            if (v.level.at(cx, cy) != MineTile::Crate || !v.level.inside(cx + dx, cy + dy)) continue;
            MineTile const beyond = v.level.at(cx + dx, cy + dy);
            // Floor, Ore and Goblin beyond the crate give an arrow; a second crate, Rock, Fairy,
            // Trap or Snake gives none.
            if (beyond != MineTile::Floor && beyond != MineTile::Ore && beyond != MineTile::Goblin) continue;
            any = true;
            // Pulses between 80 and 200, so the arrow fades but does not vanish.
            float const alpha = (0.7f + 0.3f * std::sin(4.0f * animTime)) * 200;
            gui::Rect const cell{lay.boardX + static_cast<float>(cx) * c, lay.boardY + static_cast<float>(cy) * c, c, c};
            // The y given is a baseline, so it is set 0.2 of a cell below the middle to bring the
            // glyph, 0.6 of a cell in size, near the cell's centre.
            shapes::text(canvas, paint, cell, kArrows[i], lay.boardX + (static_cast<float>(cx) + 0.5f) * c,
                         lay.boardY + (static_cast<float>(cy) + 0.5f + 0.2f) * c, 0.6f * c, withAlpha(alpha, 0xffdc50u),
                         gfx::Paint::Center);
        }
        // One hint serves all the arrows and is left out when no crate can be marked. Its band
        // starts at 0.955 of the height, just below the 0.95 at which an upright board's room
        // ends.
        if (any) {
            std::string const hint = i18n::tr("mine.push_hint", "Tippe in Richtung der Pfeile, um zu schieben");
            shapes::text(canvas, paint, band(0.955f, 1.0f), hint, 0.5f * viewW, 0.98f * viewH,
                         gui::scaleTextToWidth(paint, hint, 0.02f * viewH, 0.96f * viewW), 0xb4ffdc50u,
                         gfx::Paint::Center);
        }
    }

    // Everything here follows from miningTimer alone: the progress, the swing, the shake and the
    // sparks. The same timer value gives the same picture.
    void drawMining(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const W = viewW, H = viewH;
        // The progress is full when the timer reaches 3 and is held at 1 beyond that, so the bar
        // cannot outgrow its frame.
        float const p = std::min(1.0f, v.miningTimer / 3.0f);
        shapes::fillBox(canvas, paint, 0x96000000u, 0, 0, W, H);
        // The position within the current swing, from 0 up to 1. A swing takes two thirds of a
        // timer unit, so a timer of 1 is one and a half swings in and gives 0.5.
        float const swing = std::fmod(1.5f * v.miningTimer, 1.0f);
        // The shaking stops for the last tenth of the work, from a timer of 2.7 on.
        float const shake = p < 0.9f ? std::sin(20.0f * v.miningTimer) * 0.003f * W : 0.0f;
        float const px = 0.5f * W + shake, py = 0.5f * H;
        // Raised back until the impact at 0.8, then recoiling.
        float const angle = swing < 0.8f ? -70.0f + 110.0f * (swing / 0.8f) : 40.0f - 110.0f * ((swing - 0.8f) / 0.2f);
        float const s = 0.1f * H;
        // The two halves of the angle meet: the stroke runs from -70 to 40 at 0.8, and the recoil
        // leads from 40 back to -70 at 1.0, where the next swing starts. A change to one end has
        // to be made in the other half too, or the pickaxe jumps.
        drawMinePickaxe(canvas, paint, px, py, s, angle);
        // Sparks and dust after each impact, fading over the rest of the swing.
        if (swing > 0.8f) {
            // Age runs from 0 to 1 over the last fifth of the swing and drives both the distance
            // and the fading, so the sparks are gone when the next swing begins.
            float const age = (swing - 0.8f) / 0.2f;
            float const hx = px + 1.2f * s, hy = py;
            // The eight particles are spread by fixed angles and not by chance, so they do not
            // flicker from frame to frame. Even ones are small and bright, odd ones larger and
            // dull. Taking abs of the sine sends them all upwards from the point of impact.
            for (int i = 0; i < 8; ++i) {
                float const a = static_cast<float>(i) * 0.8f + 0.3f;
                float const d = age * (0.6f + 0.1f * static_cast<float>(i % 3)) * s * 2.0f;
                paint.color = withAlpha(255 * (1 - age), i % 2 ? 0x786e5au : 0xffdc50u);
                canvas.drawCircle(hx + std::cos(a) * d, hy - std::abs(std::sin(a)) * d, (i % 2 ? 0.1f : 0.05f) * s,
                                  paint);
            }
        }
        float const barL = 0.3f * W, barR = 0.7f * W, barT = 0.52f * H, barB = 0.56f * H;
        shapes::fillBox(canvas, paint, 0xff28231cu, barL, barT, barR, barB);
        shapes::fillBox(canvas, paint, 0xffdca03cu, barL, barT, barL + (barR - barL) * p, barB);
        // The percentage is cut, not rounded: 0.999 shows 99, and 100 appears when the bar is
        // really full.
        line(canvas, paint, band(0.57f, 0.63f),
             i18n::tr("mine.mining", "Erz abbauen … {{a}} %", {{"a", std::to_string(static_cast<int>(p * 100))}}),
             0.5f * W, 0.61f * H, 0.025f * H, 0xffe6dcb4u, gfx::Paint::Center);
    }

    static std::uint32_t lootColor(ItemType type) {
        switch (type) {
            case ItemType::COIN: return 0xffffdc50u;
            case ItemType::RUBY: return 0xffff7878u;
            case ItemType::SAPPHIRE: return 0xff78a0ffu;
            case ItemType::EMERALD: return 0xff78ff8cu;
            case ItemType::DIAMOND: return 0xffb4dcffu;
            case ItemType::AMETHYST: return 0xffc88cffu;
            case ItemType::TOPAZ: return 0xffffe664u;
            case ItemType::TREASURE_CHEST: return 0xffffc832u;
            default: return 0xffdcd2aau;
        }
    }

    // One loot or total line: icon and name left, the count right; coins
    // show only their amount. pop scales the text, fade its alpha.
    void drawLine(gfx::Canvas& canvas, gfx::Paint& paint, ItemType type, int count, float left, float right, float y,
                  float size, float fade) {
        // The fade goes into the alpha alone. drawReveal passes values from 0 to 1, which become 0
        // to 255.
        std::uint32_t const colour = withAlpha(255 * fade, lootColor(type));
        // Coins carry neither icon nor name, so the left edge plays no part for them.
        if (type == ItemType::COIN) {
            shapes::text(canvas, paint, std::to_string(count) + " G", right, y, size, colour, gfx::Paint::Right);
            return;
        }
        std::string const amount = "×" + std::to_string(count);
        // Must be set before the measuring below, which works with the paint's current size. The
        // count is measured at full size because it is drawn at full size.
        paint.textSize = size;
        // What is left for the name after the count and a gap of half a text size. In a very
        // narrow panel this could turn negative, so it is held at 0.
        float const room = std::max(0.0f, right - left - paint.measureText(amount) - 0.5f * size);
        std::string const name = gui::fitLabel(paint, std::string(itemInfo(type).icon) + " " + itemName(type), size,
                                               room, std::min(size, readable()));
        // The name uses the size fitLabel chose, the count the size that was asked for. A long
        // name may shrink or be cut, but the number stays whole.
        shapes::text(canvas, paint, name, left, y, paint.textSize, colour, gfx::Paint::Left);
        shapes::text(canvas, paint, amount, right, y, size, colour, gfx::Paint::Right);
    }

    // The leading spaces set the gem off beneath the line of its type.
    static std::string gemLine(ItemInstance const& gem) {
        return "  " + gem.statLine() + " (" + std::to_string(gem.starCount()) + "★)";
    }

    // How a list of loot lines appears one by one: line i from start +
    // interval x i s, flashing, popping from popFrom to its size and fading
    // in; sizes and offsets are fractions of the view's height.
    struct RevealStyle {
        // The defaults are the loot popup's, which sets just flashRgb. drawComplete overrides
        // every field, so a new field needs a value there as well if the two lists are to differ
        // in it. Alphas are on the 0 to 255 scale, and popFrom is a multiple of the text size.
        float start = 0.3f, interval = 0.5f;
        float flashTime = 0.6f, flashAlpha = 100;
        std::uint32_t flashRgb = 0;
        float flashTop = 0.03f, flashBottom = 0.012f, barTop = 0.028f, barBottom = 0.01f;
        float barAlpha = 40;
        float popFrom = 1.6f, popTime = 0.3f;
        float pitch = 0.044f;
        float gemPitch = 0.028f, gemSize = 0.022f, gemAlpha = 200;
    };
    // t is the time since the panel opened and y the baseline of the first line. y is moved down
    // as lines are drawn, so a line's place depends on how many gems were listed before it. The
    // pointers in gems must not be null.
    void drawReveal(gfx::Canvas& canvas, gfx::Paint& paint, std::vector<std::pair<ItemType, int>> const& lines,
                    std::vector<std::shared_ptr<ItemInstance>> const& gems, RevealStyle const& st, float t, float px,
                    float pw, float y) {
        float const H = viewH;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // With the default style the third line, i = 2, appears at 0.3 + 2 * 0.5 = 1.3.
            float const age = t - (st.start + st.interval * static_cast<float>(i));
            // Later lines start later still, so the first one that is not due ends the list.
            if (age < 0) break;
            auto const [type, count] = lines[i];
            // Full after a fifth of a time unit.
            float const fade = std::min(1.0f, 5 * age);
            if (age < st.flashTime)
                shapes::fillBox(canvas, paint, withAlpha(st.flashAlpha * (1 - age / st.flashTime), st.flashRgb),
                                px + 0.06f * pw, y - st.flashTop * H, px + 0.94f * pw, y + st.flashBottom * H);
            shapes::fillBox(canvas, paint, withAlpha(st.barAlpha * fade, 0xffffc8u), px + 0.08f * pw, y - st.barTop * H,
                            px + 0.92f * pw, y + st.barBottom * H);
            // Shrinks evenly to the normal size: with the defaults, an age of 0.15 is halfway and
            // gives 1.6 - 0.6 * 0.5 = 1.3. It ends at exactly 1, so there is no jump when popTime
            // is over.
            float const pop = age < st.popTime ? st.popFrom - (st.popFrom - 1) * (age / st.popTime) : 1.0f;
            drawLine(canvas, paint, type, count, px + 0.12f * pw, px + 0.88f * pw, y, 0.03f * H * pop, fade);
            // A gem type's line is followed by one smaller line for each gem of that type, with
            // its own stats. These share the parent's fade and have no flash or pop.
            if (mine::isGem(type))
                for (auto const& gem : gems)
                    if (gem->type == type) {
                        // Moved before drawing because y still stands on the line above. A type
                        // with two gems takes 2 * 0.028 + 0.044 = 0.1 of the height by default.
                        y += st.gemPitch * H;
                        std::string const gemText = gui::fitLabel(paint, gemLine(*gem), st.gemSize * H, 0.8f * pw,
                                                                  std::min(st.gemSize * H, readable()));
                        shapes::text(canvas, paint, gemText, px + 0.14f * pw, y, paint.textSize,
                                     withAlpha(st.gemAlpha * fade, 0xb4b48cu), gfx::Paint::Left);
                    }
            y += st.pitch * H;
        }
    }

    void drawLoot(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const W = viewW, H = viewH, t = v.revealTimer;
        // The veil darkens over the first third of a time unit and then stays at alpha 200.
        shapes::fillBox(canvas, paint, withAlpha(200 * std::min(1.0f, t * 3), 0), 0, 0, W, H);
        // The panel's size, slide and position are worked out again in mineLayout for the collect
        // button. Both places must change together, or the button leaves the panel. At t = 0.125
        // the panel is still 0.1 H below its resting place.
        float const pw = 0.55f * W, ph = 0.55f * H;
        float const slide = t < 0.25f ? 0.2f * H * (1 - t / 0.25f) : 0.0f;
        float const px = (W - pw) / 2, py = (H - ph) / 2 + slide;
        float const glow = (0.85f + 0.15f * std::sin(2.0f * animTime)) * 40;
        std::uint32_t const glowRgb = kindRgb();
        // Six pixels larger on each side and drawn first: the opaque panel covers the middle and
        // leaves a glowing rim.
        shapes::fillBox(canvas, paint, withAlpha(glow, glowRgb), px - 6, py - 6, px + pw + 6, py + ph + 6);
        shapes::fillBox(canvas, paint, 0xff1c1610u, px, py, px + pw, py + ph);
        shapes::outlineBox(canvas, paint, 0xff000000u | glowRgb, 3, px, py, px + pw, py + ph);
        gui::Rect const panel{px, py, pw, ph};
        // The named object lives until the method returns and so spans the title, the list and the
        // button below.
        auto box = gui::textBox(canvas, panel);
        line(canvas, paint, {px + 0.04f * pw, py, 0.92f * pw, 0.075f * H}, i18n::tr("mine.ore_mined", "Erz abgebaut!"),
             px + pw / 2, py + 0.055f * H, 0.04f * H, 0xffffe678u, gfx::Paint::Center);
        RevealStyle style;
        style.flashRgb = glowRgb;
        drawReveal(canvas, paint, v.loot, v.oreGems, style, t, px, pw, py + 0.11f * H);
        // mineLayout fills this box when mineLootReady holds; until then there is no button to
        // show.
        if (!lay.collectBtn.empty())
            drawPulsingButton(canvas, paint, lay.collectBtn, i18n::tr("treasure.collect", "Einsammeln"));
    }

    void drawPulsingButton(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::string const& caption) {
        // The factor runs from 0.8 to 1.0 and scales the three colour channels together, so the
        // brightness pulses and the hue stays about the same.
        float const k = 0.9f + 0.1f * std::sin(3.0f * animTime);
        shapes::fillBox(canvas, paint,
                        gfx::argb(255, static_cast<int>(50 * k), static_cast<int>(130 * k), static_cast<int>(45 * k)),
                        r.x, r.y, r.right(), r.bottom());
        shapes::outlineBox(canvas, paint, 0xff50c83cu, 2, r.x, r.y, r.right(), r.bottom());
        label(canvas, paint, r, caption, 0.028f * viewH, 0.68f);
    }

    void drawComplete(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const W = viewW, H = viewH, t = v.completeTimer;
        shapes::fillBox(canvas, paint, withAlpha(180 * std::min(1.0f, t * 3), 0), 0, 0, W, H);
        // Five bursts start 0.2 apart and last 1.5 each, so the last one is over at 2.3. The test
        // skips with continue because an early burst may have ended while later ones still run.
        for (int i = 0; i < 5; ++i) {
            float const age = t - 0.2f * static_cast<float>(i);
            if (age < 0 || age > 1.5f) continue;
            float const cx = (0.15f + 0.18f * static_cast<float>(i)) * W;
            float const cy = (0.2f + 0.25f * static_cast<float>(i % 3)) * H;
            float const alpha = 150 * (1 - age / 1.5f);
            float const half = 0.12f * W * age;
            std::uint32_t const rings[] = {0xffa028u, 0xfff078u, 0xffffdcu};
            // Drawn from the largest to the smallest, at 1.0, 0.7 and 0.4 of the half width, so
            // that the bright core lies on top. The first is flattened to 0.6 of its width and
            // therefore sticks out at the sides but not above the second.
            for (int k = 0; k < 3; ++k) {
                float const hw = half * (1.0f - 0.3f * static_cast<float>(k));
                float const hh = hw * (k == 0 ? 0.6f : 1.0f);
                shapes::fillBox(canvas, paint, withAlpha(alpha, rings[k]), cx - hw, cy - hh, cx + hw, cy + hh);
            }
        }
        // As in the loot popup, mineLayout repeats this geometry for the leave button, and the two
        // must agree. The panel starts 0.3 H too low and arrives after a third of a time unit.
        float const pw = 0.6f * W, ph = 0.65f * H;
        float const slide = t < 1.0f / 3 ? 0.3f * H * (1 - 3 * t) : 0.0f;
        float const px = (W - pw) / 2, py = (H - ph) / 2 + slide;
        shapes::fillBox(canvas, paint, 0xff19140eu, px, py, px + pw, py + ph);
        float const g = 0.8f + 0.2f * std::sin(2.0f * animTime);
        shapes::outlineBox(
            canvas, paint,
            gfx::argb(255, static_cast<int>(220 * g), static_cast<int>(190 * g), static_cast<int>(50 * g)), 4, px, py,
            px + pw, py + ph);
        // The title starts at 1.3 times its size and settles at t = 1; line() still holds it to
        // the panel's width while it is large.
        float const pop = t < 1.0f ? 1.3f - 0.3f * t : 1.0f;
        gui::Rect const panel{px, py, pw, ph};
        auto box = gui::textBox(canvas, panel);
        line(canvas, paint, {px + 0.04f * pw, py, 0.92f * pw, 0.075f * H},
             i18n::tr("mine.complete", "Mine abgeschlossen!"), px + pw / 2, py + 0.06f * H, 0.045f * H * pop,
             0xffffdc32u, gfx::Paint::Center);
        shapes::text(canvas, paint, {px, py + 0.075f * H, pw, 0.035f * H}, "⛏ Lv." + std::to_string(miningLevel()),
                     px + pw / 2, py + 0.1f * H, 0.025f * H, 0xffb4aa82u, gfx::Paint::Center);
        // The totals are copied because the visit is const and the panel wants them by count,
        // largest first. The stable sort keeps equal counts in the order the visit holds them, so
        // they do not swap places between frames.
        std::vector<std::pair<ItemType, int>> entries(v.visitTotals.begin(), v.visitTotals.end());
        std::stable_sort(entries.begin(), entries.end(),
                         [](auto const& a, auto const& b) { return a.second > b.second; });
        RevealStyle style;
        style.start = 0.5f, style.interval = 0.4f;
        style.flashTime = 0.4f, style.flashAlpha = 80, style.flashRgb = 0xffe650u;
        style.flashTop = 0.028f, style.flashBottom = 0.01f, style.barTop = 0.026f, style.barBottom = 0.008f;
        style.barAlpha = 35, style.popFrom = 1.625f, style.popTime = 0.25f, style.pitch = 0.038f;
        style.gemPitch = 0.026f, style.gemSize = 0.02f, style.gemAlpha = 180;
        drawReveal(canvas, paint, entries, v.visitGems, style, t, px, pw, py + 0.15f * H);
        // Empty until mineLeaveReady holds, so the button is missing while the visit cannot be
        // left yet.
        if (!lay.leaveBtn.empty()) drawPulsingButton(canvas, paint, lay.leaveBtn, i18n::tr("mine.leave", "Verlassen"));
    }

    void drawEjected(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const W = viewW, H = viewH;
        shapes::fillBox(canvas, paint, 0xb4000000u, 0, 0, W, H);
        line(canvas, paint, band(0.29f, 0.37f), i18n::tr("mine.ejected", "Aus der Mine geworfen!"), 0.5f * W, 0.35f * H,
             0.05f * H, 0xffc83c28u, gfx::Paint::Center);
        line(canvas, paint, band(0.4f, 0.445f), i18n::tr("mine.ejected_hint", "Der Goblin war zu stark …"), 0.5f * W,
             0.43f * H, 0.028f * H, 0xffa08c6eu, gfx::Paint::Center);
        // No test for an empty box is needed: mineLayout sets leaveBtn whenever the phase is
        // Ejected.
        shapes::fillBox(canvas, paint, 0xff3c6432u, lay.leaveBtn.x, lay.leaveBtn.y, lay.leaveBtn.right(), lay.leaveBtn.bottom());
        label(canvas, paint, lay.leaveBtn, "OK", 0.03f * H, 0.68f);
    }

    // effectTimer drives the whole popup, apart from the choice of texts and colours. The veil is
    // at full strength from the first frame; the glow and the title do the moving.
    void drawEffect(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const W = viewW, H = viewH;
        float const rise = std::min(1.0f, effectTimer / 0.4f);
        // Eases out: fast at first, then slowing. Halfway through the rise, at 0.5, it already
        // gives 0.75. It scales the glow's alpha.
        float const w = 1 - (1 - rise) * (1 - rise);
        shapes::fillBox(canvas, paint, 0xdc000000u, 0, 0, W, H);
        std::string title, subtitle;
        std::uint32_t titleColour = 0, subColour = 0, glowRgb = 0;
        float glowAlpha = 130;
        std::string const amount = std::to_string(v.effectAmount);
        // Trap and Fairy are tested by name, and whatever else arrives is shown as a snake bite. A
        // new effect needs a branch of its own before the last one.
        if (v.effectKind == MineEffect::Trap) {
            title = "⚠ " + i18n::tr("mine.trap", "FALLE!") + " ⚠";
            subtitle = "-" + amount + " HP";
            titleColour = 0xffff5032u, subColour = 0xffffc83cu, glowRgb = 0xc8281eu, glowAlpha = 140;
        } else if (v.effectKind == MineEffect::Fairy) {
            title = "✨ " + i18n::tr("mine.fairy", "FEE GEFUNDEN") + " ✨";
            // An amount below 1 means that nothing was healed, so the line says so instead of
            // showing +0.
            subtitle = v.effectAmount < 1 ? i18n::tr("mine.already_full", "Schon voll geheilt")
                                        : "+" + amount + " HP — " + i18n::tr("mine.fully_healed", "voll geheilt");
            titleColour = 0xffffe678u, subColour = 0xff78ff8cu, glowRgb = 0xffdc6eu;
        } else {
            title = i18n::tr("mine.snake", "SCHLANGENBISS!");
            // The ×6 is plain text here, while the damage comes from mine::kPoisonDamage and
            // drawPoison shows the visit's current tick count.
            subtitle = "-" + amount + " HP  +" + i18n::tr("mine.poison", "Gift") + " -" +
                       std::to_string(mine::kPoisonDamage) + " HP ×6";
            titleColour = 0xff8cf05au, subColour = 0xffb4ff96u, glowRgb = 0x46b432u;
        }
        canvas.drawRadialGlow(0.5f * W, 0.3f * H, 0.3f * H, withAlpha(glowAlpha * w, glowRgb));
        // The kind is passed as its number, so the order of MineEffect's values is part of the
        // agreement with drawMineHazard.
        drawMineHazard(canvas, paint, static_cast<int>(v.effectKind), 0.5f * W, 0.24f * H, 0.08f * H, effectTimer);
        // The title drops in from 1.6 times its size during the rise, then breathes between 0.96
        // and 1.04.
        float const s = rise < 1 ? 1 + 0.6f * (1 - rise) : 1 + 0.04f * std::sin(3.0f * effectTimer);
        // Each line over its black shadow, fitted once for both.
        gui::Rect const titleBand = band(0.31f, 0.43f), subBand = band(0.44f, 0.505f);
        // The 3 and 2 pixels taken off the widths here are the shadows' offsets.
        std::string const titleShown = gui::fitLabel(paint, title, 0.075f * H * s, titleBand.w - 3, readable());
        // Saved at once, since the next fitLabel overwrites paint.textSize.
        float const titleSize = paint.textSize;
        std::string const subShown = gui::fitLabel(paint, subtitle, 0.055f * H, subBand.w - 2, readable());
        float const subSize = paint.textSize;
        // Both shadows go down before both texts, so no shadow can fall across a coloured letter.
        shapes::text(canvas, paint, titleBand, titleShown, 0.5f * W + 3, 0.4f * H + 3, titleSize, 0xff000000u,
                     gfx::Paint::Center);
        shapes::text(canvas, paint, subBand, subShown, 0.5f * W + 2, 0.485f * H + 2, subSize, 0xff000000u,
                     gfx::Paint::Center);
        shapes::text(canvas, paint, titleBand, titleShown, 0.5f * W, 0.4f * H, titleSize, titleColour,
                     gfx::Paint::Center);
        shapes::text(canvas, paint, subBand, subShown, 0.5f * W, 0.485f * H, subSize, subColour, gfx::Paint::Center);
        if (v.effectKind == MineEffect::Fairy) {
            // Sparkles round the title, placed anew four times a second.
            core::Rng sparkle(static_cast<std::uint32_t>(effectTimer * 4) + 1);
            // The generator is made anew in each frame, but its seed changes just when effectTimer
            // * 4 passes a whole number, so all the frames of one quarter repeat the same
            // positions. A timer of 0.6 gives the seed 3.
            paint.color = 0xfffff0b4u;
            for (int i = 0; i < 16; ++i) {
                // Each value is drawn in a statement of its own or last in the call, which fixes
                // the order of the random numbers and with it the picture for a seed.
                float const sx = (0.25f + 0.5f * sparkle.nextFloat()) * W;
                float const sy = (0.3f + 0.2f * sparkle.nextFloat()) * H;
                canvas.drawCircle(sx, sy, 0.004f * H + 0.004f * H * sparkle.nextFloat(), paint);
            }
        }
        gui::Rect const& b = lay.effectCloseBtn;
        float const k = 0.85f + 0.15f * std::sin(4.0f * effectTimer);
        shapes::fillBox(canvas, paint,
                        gfx::argb(255, static_cast<int>(40 * k), static_cast<int>(110 * k), static_cast<int>(45 * k)),
                        b.x, b.y, b.right(), b.bottom());
        shapes::outlineBox(canvas, paint, 0xff50dc50u, 3, b.x, b.y, b.right(), b.bottom());
        std::string const caption = i18n::tr("mine.continue", "Weiter");
        // The shadow is the same label moved by two pixels. Both calls fit the same caption to the
        // same box, so they come out with equal text and size.
        label(canvas, paint, b, caption, 0.05f * H, 0.68f, 0xff000000u, 2, 2);
        label(canvas, paint, b, caption, 0.05f * H, 0.68f);
    }

    void drawPoison(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const W = viewW, H = viewH;
        // The alpha swings between 12 and 30, faint enough to leave what lies under the bars
        // visible.
        std::uint32_t const bar = withAlpha((0.7f + 0.3f * std::sin(4.0f * animTime)) * 30, 0x3cc850u);
        shapes::fillBox(canvas, paint, bar, 0, 0, W, 0.04f * H);
        shapes::fillBox(canvas, paint, bar, 0, H - 0.04f * H, W, H);
        shapes::text(canvas, paint, {0.5f * W, 0.0f, 0.5f * W, 0.04f * H},
                     i18n::tr("mine.poison_hud", "Gift  {{a}}× -{{b}} HP",
                              {{"a", std::to_string(v.poisonTicks)}, {"b", std::to_string(mine::kPoisonDamage)}}),
                     0.98f * W, 0.035f * H, 0.025f * H, 0xff78e650u, gfx::Paint::Right);
    }

    // The board's place on the view and the buttons round it, for the taps
};

}  // namespace

// Works out the board's place and the button boxes from the visit's state, without drawing. The
// result holds for this size and these timer values: a box on a sliding panel moves with it, so a
// layout kept from an earlier frame may be off. Boxes that do not apply keep their default.
MineLayout mineLayout(mine::MineVisit const& visit, float w, float h) {
    MineLayout lay;
    float const W = w, H = h;
    float const margin = 0.12f * H;
    bool const upright = H > W;
    mine::MineLevel const& level = visit.level;
    // A level without width or height would mean a division by zero, so the board's fields keep
    // their defaults, while the buttons are still placed.
    if (level.width > 0 && level.height > 0) {
        // The smaller of the two fits wins, so the cells stay square and the board stays inside.
        // On 1600 by 900 with 10 by 8 cells, the margin is 108, the height allows 85.5 and the
        // width 138.4, so a cell is 85.5. A square view also takes this branch.
        if (!upright) {
            lay.cellSize = std::min((H - 2 * margin) / static_cast<float>(level.height),
                                    (W - 2 * margin) / static_cast<float>(level.width));
            lay.boardY = margin;
        } else {
            // Upright the width is the narrow side: the cave spans it less a
            // slim edge and sits in the middle of the room between the header
            // and the push hint at the bottom.
            float const top = margin, bottom = 0.95f * H;
            // On 900 by 1600 with 10 by 8 cells, the height allows 166 and the width 86.4, so a
            // cell is 86.4. The board is then 691.2 high in a room of 1328 and starts at 192 +
            // 318.4 = 510.4.
            lay.cellSize = std::min((bottom - top) / static_cast<float>(level.height),
                                    0.96f * W / static_cast<float>(level.width));
            lay.boardY = top + (bottom - top - static_cast<float>(level.height) * lay.cellSize) / 2;
        }
        // Centred across the view in both orientations, with the cell size just chosen.
        lay.boardX = (W - static_cast<float>(level.width) * lay.cellSize) / 2;
    }
    if (!upright) {
        lay.undoBtn = {0.73f * W, 0.02f * H, 0.1f * W, 0.05f * H};
        lay.quitBtn = {0.86f * W, 0.02f * H, 0.12f * W, 0.05f * H};
    } else {
        // A tenth of the narrow width holds no word: upright the two buttons
        // share the header's right half.
        lay.undoBtn = {0.5f * W, 0.02f * H, 0.22f * W, 0.05f * H};
        lay.quitBtn = {0.74f * W, 0.02f * H, 0.24f * W, 0.05f * H};
    }
    if (visit.effectShown) lay.effectCloseBtn = {0.3f * W, 0.72f * H, 0.4f * W, 0.1f * H};
    // Follows the loot panel, slide included. At rest on a height of 1000, the panel ends at 775
    // and the button runs from 685 to 745.
    if (mine::mineLootReady(visit)) {
        float const t = visit.revealTimer;
        float const pw = 0.55f * W, ph = 0.55f * H;
        float const slide = t < 0.25f ? 0.2f * H * (1 - t / 0.25f) : 0.0f;
        float const px = (W - pw) / 2, py = (H - ph) / 2 + slide;
        lay.collectBtn = {px + pw / 4, py + ph - 0.09f * H, pw / 2, 0.06f * H};
    }
    // The ejected screen has no panel, so its button stands at a fixed place. The completion
    // button shares the same field, which works because one visit is in one phase at a time.
    if (visit.phase == MinePhase::Ejected) {
        lay.leaveBtn = {0.4f * W, 0.7f * H, 0.2f * W, 0.06f * H};
    } else if (mine::mineLeaveReady(visit)) {
        // The same steps as in drawComplete. At rest on a height of 1000, the panel ends at 825
        // and the button runs from 735 to 795.
        float const t = visit.completeTimer;
        float const pw = 0.6f * W, ph = 0.65f * H;
        float const slide = t < 1.0f / 3 ? 0.3f * H * (1 - 3 * t) : 0.0f;
        float const px = (W - pw) / 2, py = (H - ph) / 2 + slide;
        lay.leaveBtn = {px + 0.3f * pw, py + ph - 0.09f * H, 0.4f * pw, 0.06f * H};
    }
    return lay;
}

void drawMineVisit(gfx::Canvas& canvas, gfx::Paint& paint, GameModel& game, HealFlashRise& heal,
                   mine::MineVisit const& visit, MineClocks const& clocks, float w, float h) {
    // The drawer lives for this one statement, so its references need to hold no longer than the
    // call.
    MineDrawer(game, heal, visit, clocks, w, h).draw(canvas, paint);
}

}  // namespace game
