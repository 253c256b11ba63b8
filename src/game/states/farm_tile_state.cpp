// The action menu of one map tile: a panel titled with the tile's column and
// row over a scrolling list of rows, each either an action or a grey line of
// information. The list is chosen anew in every frame from what stands on
// the tile, the ground, the tile's farm plot and what the player carries, so
// it always shows the live state. Work on the soil (till, sow, water,
// harvest) is handed to the play screen as a farm request; everything else
// (fruit trees, sprinklers, saplings, pulling a plant, turning a field back
// to grass) goes through the model's rules at once.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/key_codes.h"
#include "core/rng.h"
#include "game/banner_colours.h"
#include "game/field_clearing.h"
#include "game/gui/fit_text.h"
#include "game/gui/list_band.h"
#include "game/gui/rect.h"
#include "game/gui/scroll_helper.h"
#include "game/gui/ui_scale.h"
#include "game/hotbar.h"
#include "game/items/item_type.h"
#include "game/object_use.h"
#include "game/states/farm_tile_state.h"
#include "game/states/requested_screen.h"
#include "game/states/states.h"
#include "game/tile_planting.h"
#include "game/view/boxed_line.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "game/view/paint_shapes.h"
#include "game/view/panel_screen.h"
#include "game/view/screen_close.h"
#include "game/watering_cans.h"
#include "game/world/tile_key.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game {

namespace {

constexpr std::uint32_t kDim = 0xa0000000u;
constexpr std::uint32_t kPanelFill = 0xff120e06u;
constexpr std::uint32_t kPanelOutline = 0xff96732du;
constexpr std::uint32_t kTitleColour = 0xffd2b446u;
constexpr std::uint32_t kActionFill = 0xff2d411cu;
constexpr std::uint32_t kActionOutline = 0xff6eaa41u;
constexpr std::uint32_t kActionText = 0xffffffffu;
constexpr std::uint32_t kInfoFill = 0xff231c10u;
constexpr std::uint32_t kInfoOutline = 0xff504123u;
constexpr std::uint32_t kInfoText = 0xff645537u;
constexpr std::uint32_t kScrollHint = 0xff645028u;
constexpr std::uint32_t kCloseFill = 0xff822319u;

constexpr float kTapSlop = 5.0f;  // px a touch may travel and still tap

constexpr ItemType kSeeds[] = {
    ItemType::SEED_WHEAT,  ItemType::SEED_CARROT, ItemType::SEED_POTATO, ItemType::SEED_HAY,
    ItemType::SEED_COFFEE, ItemType::SEED_GARLIC, ItemType::SEED_ONION,  ItemType::SEED_LEEK,
};

// A can in any hotbar slot counts only while the player still holds one, so
// holding any kind of can is what offers the water row.
bool holdsAnyCan(Player const& player) {
    for (ItemType can : allWateringCans())
        if (holds(player, can)) return true;
    return false;
}

// A fruit tree is watered from the hotbar only, so its row asks there.
bool hotbarHoldsAnyCan(Player const& player) {
    for (ItemType can : allWateringCans())
        if (hotbarHolds(player, can)) return true;
    return false;
}

bool cropStands(FarmState state) {
    return state == FarmState::PLANTED || state == FarmState::GROWING || state == FarmState::DRY;
}

class FarmTileState : public PanelScreen, public FarmTileScreen {
public:
    struct Btn {
        std::string label;
        std::function<void()> action;  // empty: a line of information
        gui::Rect box;
    };

    FarmTileState(GameView& view, int x, int y) : PanelScreen(view), column(x), row(y) {
        // The list stops where the finger lets go.
        scroll.slop = kTapSlop;
        scroll.maxFling = 0.0f;
    }

    char const* name() const override { return "FarmTile"; }
    void update(float) override {}
    void onEnter() override { view.soundManager.play("ui_open"); }


    bool onScroll(float amount, float, float) override {
        scroll.onWheel(amount);
        return true;
    }

    bool onTouch(input::MotionEvent const& e) override {
        if (scroll.tapped(e.action, e.y())) release(e.x(), e.y());
        return true;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        if (!confirming) buildButtons();
        layOut();

        float const W = view.viewWidth;
        float const H = view.viewHeight;
        float const u = unit();
        float const t = view.uiUnit;
        float const bw = std::min(0.5f * u, 1.5f * t);

        // The panel is opaque, so the dim is laid only round it: the same
        // pixels at a fraction of the blending.
        dimAround(canvas, paint, W, H, {px, py, pw, ph}, kDim);
        paint.color = kPanelFill;
        canvas.drawRect(px, py, px + pw, py + ph, paint);
        paint.style = gfx::Paint::Stroke;
        paint.strokeWidth = bw;
        paint.color = kPanelOutline;
        canvas.drawRect(px, py, px + pw, py + ph, paint);
        paint.style = gfx::Paint::Fill;

        // The title's line: from the panel's left edge to the close button.
        gui::Rect const titleBox{px, py, closeBox.x - u - px, 4.0f * u};
        boxed::line(canvas, paint, titleBox,
                    i18n::tr("farmtile.title", "Feld ({{c}},{{r}})",
                             {{"c", std::to_string(column)}, {"r", std::to_string(row)}}),
                    px + 2.0f * u, py + 3.2f * u, 3.0f * u, kTitleColour, gfx::Paint::Left, gui::smallestTextSize(viewScale()));

        canvas.save();
        canvas.clipRect(px, band.top, px + pw, band.bottom);
        for (Btn const& btn : buttons) {
            gui::Rect const& b = btn.box;
            if (b.y + b.h < py || b.y > py + ph) continue;
            bool const acts = static_cast<bool>(btn.action);
            paint.style = gfx::Paint::Fill;
            paint.color = acts ? kActionFill : kInfoFill;
            canvas.drawRect(b.x, b.y, b.x + b.w, b.y + b.h, paint);
            paint.style = gfx::Paint::Stroke;
            paint.strokeWidth = t;
            paint.color = acts ? kActionOutline : kInfoOutline;
            canvas.drawRect(b.x, b.y, b.x + b.w, b.y + b.h, paint);
            paint.style = gfx::Paint::Fill;
            // Shrunk, then cut at its end: a right-to-left line keeps its
            // start (the item's name) as a left-to-right one does.
            gui::Rect const label{b.x, b.y, b.w - 1.5f * u, b.h};
            boxed::line(canvas, paint, label, btn.label, b.x + 1.5f * u, b.y + 0.63f * b.h, 2.5f * u,
                        acts ? kActionText : kInfoText, gfx::Paint::Left, gui::smallestTextSize(viewScale()));
        }
        canvas.restore();

        if (scroll.maxOffset > 0.0f) {
            float const f = footerHeight();
            paint.color = kPanelFill;
            canvas.drawRect(px + bw, py + ph - f, px + pw - bw, py + ph - bw, paint);
            // The strip down to the panel's outer edge: tall scripts reach
            // into the border.
            gui::Rect const footer{px + bw, py + ph - f, pw - 2.0f * bw, f};
            boxed::line(canvas, paint, footer, i18n::tr("ui.scroll", "↕ Scrollen"), px + pw / 2.0f,
                        py + ph - f + 0.68f * f, 1.25f * u, kScrollHint, gfx::Paint::Center, gui::smallestTextSize(viewScale()));
        }

        paint.color = kCloseFill;
        canvas.drawRect(closeBox.x, closeBox.y, closeBox.right(), closeBox.bottom(), paint);
        shapes::text(canvas, paint, closeBox, "X", closeBox.x + u, closeBox.y + 0.75f * closeBox.h, 3.0f * u,
                     0xffffffffu);
    }

    int tileX() const override { return column; }
    int tileY() const override { return row; }

    std::size_t rebuildRows() override {
        if (!confirming) buildButtons();
        return buttons.size();
    }

    std::vector<FarmTileRow> rows() const override {
        std::vector<FarmTileRow> out;
        out.reserve(buttons.size());
        for (Btn const& b : buttons)
            out.push_back({b.label, static_cast<bool>(b.action), b.box.x, b.box.y, b.box.w, b.box.h});
        return out;
    }

private:
    void add(std::string label, std::function<void()> action = {}) {
        buttons.push_back({std::move(label), std::move(action), {}});
    }
    void addCloseButton() {
        add(i18n::tr("farmtile.close", "Schließen"), [this] { view.states.pop(); });
    }
    void banner(std::string const& text) { view.hud.showBanner(text, kInfoColour); }
    // Pops first: the screen lives on until this input is handled, so the
    // request still reads its tile.
    void handOver(FarmAction action, ItemType seed) {
        view.states.pop();
        view.requestFarmAction(column, row, action, seed);
    }

    void buildButtons() {
        buttons.clear();
        if (!view.world || !view.player) {
            buildNothingButtons();
            return;
        }
        World& world = *view.world;
        // Only objects anchored on the tile itself; the last of each family
        // in list order.
        WorldObject* tree = nullptr;
        WorldObject* sprinkler = nullptr;
        for (auto const& o : world.objects.all()) {
            if (o->x() != column || o->y() != row) continue;
            if (isFruitTree(o->type)) tree = o.get();
            if (isSprinkler(o->type)) sprinkler = o.get();
        }
        if (sprinkler) {
            buildSprinklerButtons(*sprinkler);
            return;
        }
        if (tree) {
            buildFruitTreeButtons(*tree);
            return;
        }
        auto const found = world.farmTiles.find(tileKey(column, row));
        FarmTile const* plot = found != world.farmTiles.end() ? &found->second : nullptr;
        bool const withered = plot && plot->state == FarmState::WITHERED;
        switch (world.ground.tileAt(column, row)) {
        case TileType::Tilled:
            if (!plot || plot->state == FarmState::TILLED)
                buildTilledButtons();
            else if (withered)
                buildWitheredButtons();
            else
                buildNothingButtons();
            return;
        case TileType::Planted:
            if (plot && cropStands(plot->state))
                buildPlantedButtons(*plot);
            else if (withered)
                buildWitheredButtons();
            else
                buildNothingButtons();
            return;
        case TileType::Ripe:
            buildRipeButtons();
            return;
        case TileType::Grass:
        case TileType::Dirt:
            if (withered)
                buildWitheredButtons();
            else if (!world.objects.objectAt(column, row))
                buildGrassButtons();
            else
                buildNothingButtons();
            return;
        default:
            if (withered)
                buildWitheredButtons();
            else
                buildNothingButtons();
            return;
        }
    }

    void buildGrassButtons() {
        if (view.world->objects.isTooCloseToBuilding(column, row)) {
            add("⚠ " + i18n::tr("farmtile.too_close", "Zu nah an einem Gebäude"),
                [this] { banner(i18n::tr("farmtile.too_close_msg", "Hier kann kein Feld angelegt werden.")); });
        } else {
            add("⛏ " + i18n::tr("farmtile.till", "Umgraben"), [this] { handOver(FarmAction::Till, kNoItem); });
        }
        addSprinklerButtons(*view.player, true);
        addSaplingButtons(*view.player);
        addCloseButton();
    }

    void buildTilledButtons() {
        // Showing the list is what lays out a plot the tile was still missing.
        auto const [plot, made] = view.world->farmTiles.try_emplace(tileKey(column, row));
        if (made) plot->second.state = FarmState::TILLED;

        Player const& player = *view.player;
        bool offered = false;
        for (ItemType seed : kSeeds) {
            int const n = player.itemCount(seed);
            if (n <= 0) continue;
            add(std::string(itemInfo(seed).icon) + " " + itemName(seed) + "  ×" + std::to_string(n),
                [this, seed] { handOver(FarmAction::Plant, seed); });
            offered = true;
        }
        offered = addSaplingButtons(player) || offered;
        offered = addSprinklerButtons(player, false) || offered;
        if (!offered) add(i18n::tr("farmtile.no_seeds", "Keine Samen im Inventar"));
        addCloseButton();
        add("↩ " + i18n::tr("farmtile.undo_till", "Umgraben rückgängig"), [this] {
            confirm("❌ " + i18n::tr("farmtile.confirm_reset", "Ja, Feld wirklich zurücksetzen!"),
                    [this] { untillField(); });
        });
    }

    void buildPlantedButtons(FarmTile const& plot) {
        std::string const progress = " (" + std::to_string(plot.daysLeft) + "/" + std::to_string(plot.growDays) + ")";
        std::string const crop = plot.crop == kNoItem ? i18n::tr("farmtile.crop", "Pflanze") : itemName(plot.crop);
        if (plot.waterDays >= 1) {
            add("✅ " + i18n::tr("farmtile.is_watered", "Gegossen") + progress);
        } else if (holdsAnyCan(*view.player)) {
            add("💧 " + crop + " " + i18n::tr("farmtile.water_lc", "gießen") + progress,
                [this] { handOver(FarmAction::Water, kNoItem); });
        } else {
            add("⚠ " + i18n::tr("farmtile.no_can", "Keine Gießkanne") + progress);
        }
        addCloseButton();
        add("⚠ " + crop + " " + i18n::tr("farmtile.remove_lc", "entfernen"), [this, crop] {
            confirm("❌ " + i18n::tr("farmtile.confirm_remove", "Ja, {{what}} wirklich entfernen!", {{"what", crop}}),
                    [this] { pullPlant(); });
        });
    }

    void buildRipeButtons() {
        add("🌾 " + i18n::tr("farmtile.harvest", "Ernten"), [this] { handOver(FarmAction::Harvest, kNoItem); });
        addCloseButton();
    }

    void buildWitheredButtons() {
        add("☠ " + i18n::tr("farmtile.remove_withered", "Vertrocknete Pflanze entfernen"), [this] { pullPlant(); });
        add("🌱 " + i18n::tr("farmtile.untill", "Feld wieder zu Gras"), [this] { untillField(); });
        addCloseButton();
    }

    std::string treeName(ObjectType type) const {
        switch (type) {
        case ObjectType::FRUIT_TREE_APPLE: return i18n::tr("tree.apple", "Apfelbaum");
        case ObjectType::FRUIT_TREE_PEAR: return i18n::tr("tree.pear", "Birnbaum");
        case ObjectType::FRUIT_TREE_CHERRY: return i18n::tr("tree.cherry", "Kirschbaum");
        case ObjectType::FRUIT_TREE_PLUM: return i18n::tr("tree.plum", "Pflaumenbaum");
        default: return i18n::tr("tree.fruit", "Obstbaum");
        }
    }

    // Rows act on their object by id: the day's jobs or a load may take it
    // away between the frame that built a row and the tap. One that is gone
    // closes the screen and is not touched.
    void onObject(std::uint64_t id, std::function<void(WorldObject&)> const& act) {
        WorldObject* o = view.world ? view.world->objects.byId(id) : nullptr;
        if (!o) {
            view.states.pop();
            return;
        }
        act(*o);
    }
    // Plays what the rule asks and closes the screen when it is done.
    void finish(RuleOutcome const& outcome) {
        playOutcomeSounds(view, outcome);
        if (outcome.finished) view.states.pop();
    }

    void buildFruitTreeButtons(WorldObject const& tree) {
        std::uint64_t const id = tree.id();
        std::string const name = treeName(tree.type);
        std::string const days =
            " (" + std::to_string(tree.fruitDaysLeft) + " " + i18n::tr("unit.days", "Tage") + ")";
        if (tree.growthStage == 3) {
            add("🌳 " + name + " " + i18n::tr("farmtile.harvest_lc", "ernten"), [this, id] {
                onObject(id, [this](WorldObject& t) {
                    playOutcomeSounds(view, harvestFruitTree(view, core::rng(), t));
                    view.states.pop();
                });
            });
        } else if (tree.fruitWatered) {
            add("✅ " + i18n::tr("farmtile.watered_today", "Heute schon gegossen") + days);
        } else if (tree.growthStage < 2 && hotbarHoldsAnyCan(*view.player)) {
            add("💧 " + name + " " + i18n::tr("farmtile.water_lc", "gießen") + days, [this, id] {
                onObject(id, [this](WorldObject& t) {
                    waterFruitTree(view, t);
                    view.states.pop();
                });
            });
        } else if (tree.growthStage < 2) {
            add("⚠ " + i18n::tr("farmtile.no_can", "Keine Gießkanne") + days);
        } else {
            add("🌳 " + name + " " + i18n::tr("farmtile.growing", "wächst") + days);
        }
        addCloseButton();
        add("⚠ " + name + " " + i18n::tr("farmtile.remove_lc", "entfernen"),
            [this, id, name] { confirmRemoveTree(id, name); });
    }

    void confirmRemoveTree(std::uint64_t id, std::string const& what) {
        confirm("❌ " + i18n::tr("farmtile.confirm_remove", "Ja, {{what}} wirklich entfernen!", {{"what", what}}),
                [this, id] { onObject(id, [this](WorldObject& t) { finish(removeFruitTree(view, t)); }); });
    }

    void buildSprinklerButtons(WorldObject const& sprinkler) {
        std::uint64_t const id = sprinkler.id();
        World& world = *view.world;
        std::string const well = world.objects.wellInReach(sprinkler.x(), sprinkler.y())
                                     ? i18n::tr("sprinkler.well_ok", "Brunnen ✓")
                                     : i18n::tr("sprinkler.well_missing", "Kein Brunnen ✗");
        add("💦 " + itemName(sprinklerItem(sprinkler.type)) + " (" +
            std::to_string(world.objects.sprinklerRadius(sprinkler.type)) + " " + i18n::tr("unit.tiles", "Felder") + ") — " +
            well);
        add("↕ " + i18n::tr("farmtile.move", "Verschieben"), [this, id] {
            onObject(id, [this](WorldObject& s) {
                // Popped first, so a cancelled move comes back to the play
                // screen; this screen lives on until the input is handled.
                view.states.pop();
                view.states.push(makeBuildingState(view, s.type, {}, &s, false));
            });
        });
        addCloseButton();
        add("⚠ " + i18n::tr("farmtile.dismantle", "Abbauen (ins Inventar)"), [this, id] { confirmRemoveSprinkler(id); });
    }

    void confirmRemoveSprinkler(std::uint64_t id) {
        confirm("❌ " + i18n::tr("farmtile.confirm_dismantle", "Ja, abbauen!"),
                [this, id] { onObject(id, [this](WorldObject& s) { finish(dismantleSprinkler(view, s)); }); });
    }

    // One row per sprinkler kind held; true when there was one.
    bool addSprinklerButtons(Player const& player, bool onGrass) {
        World& world = *view.world;
        bool added = false;
        bool checked = false;
        SprinklerPlacement place;
        place.onGrass = onGrass;
        for (PlacedKind const& kind : kSprinklers) {
            int const n = player.itemCount(kind.item);
            if (n <= 0) continue;
            if (!checked) {
                place.hasWell = world.objects.wellInReach(column, row);
                place.free = tileFree(world, column, row);
                checked = true;
            }
            std::string suffix;
            if (!place.hasWell)
                suffix = "  " + i18n::tr("sprinkler.no_well_suffix", "(kein Brunnen)");
            else if (!place.free && !onGrass)
                suffix = "  " + i18n::tr("farmtile.occupied_suffix", "(belegt)");
            place.kind = kind;
            add(std::string(itemInfo(kind.item).icon) + " " + itemName(kind.item) + " (" +
                    std::to_string(world.objects.sprinklerRadius(kind.object)) + " " + i18n::tr("unit.tiles", "Felder") +
                    ")  ×" + std::to_string(n) + suffix,
                [this, place] { finish(placeSprinkler(view, column, row, place)); });
            added = true;
        }
        return added;
    }

    // One row per sapling kind held; true when there was one.
    bool addSaplingButtons(Player const& player) {
        bool added = false;
        bool checked = false;
        bool fits = false;
        for (PlacedKind const& kind : kSaplings) {
            int const n = player.itemCount(kind.item);
            if (n <= 0) continue;
            if (!checked) {
                fits = treeFits(*view.world, column, row);
                checked = true;
            }
            std::string label = std::string(itemInfo(kind.item).icon) + " " + itemName(kind.item) + "  ×" +
                                std::to_string(n);
            if (!fits) label += "  " + i18n::tr("farmtile.no_space_suffix", "(kein Platz)");
            add(std::move(label), [this, kind, fits] { finish(plantSapling(view, column, row, kind, fits)); });
            added = true;
        }
        return added;
    }

    void buildNothingButtons() {
        add(i18n::tr("farmtile.nothing", "Hier ist nichts zu tun"));
        addCloseButton();
    }

    // The list gives way to the question and a way out; it is no longer
    // rebuilt, so both rows stay whatever the world does meanwhile.
    void confirm(std::string question, std::function<void()> operation) {
        confirming = true;
        buttons.clear();
        add(std::move(question), std::move(operation));
        add(i18n::tr("farmtile.keep", "Nein, so lassen"), [this] { view.states.pop(); });
        view.soundManager.play("btn_click");
    }

    void pullPlant() {
        if (!view.world || !removePlant(*view.world, column, row)) return;
        banner(i18n::tr("farmtile.plant_removed", "Pflanze entfernt"));
        view.states.pop();
    }

    void untillField() {
        if (!view.world) return;
        untill(*view.world, column, row);
        banner(i18n::tr("farmtile.untilled", "Feld wieder zu Gras gemacht"));
        view.states.pop();
    }

    float unit() const { return viewScale().unit; }
    float footerHeight() const { return (scroll.maxOffset > 0.0f ? 2.5f : 1.0f) * unit(); }

    void layOut() {
        float const W = view.viewWidth;
        float const H = view.viewHeight;
        float const u = unit();
        float const bh = (W >= H ? 8.0f : 5.5f) * u * 1.2f;
        float const step = bh + 1.5f * u;
        // The rows start below the close button, which stands in the
        // panel's top right corner.
        float const top = 9.0f * u;
        float const content = static_cast<float>(buttons.size()) * step + top + 4.0f * u;
        pw = 0.7f * W;
        px = 0.15f * W;
        ph = std::min(0.85f * H, content);
        py = (H - ph) / 2.0f;
        scroll.maxOffset = std::max(0.0f, content - ph);
        scroll.offset = std::clamp(scroll.offset, 0.0f, scroll.maxOffset);
        band = {py + top - 0.5f * u, py + ph - footerHeight()};
        for (std::size_t i = 0; i < buttons.size(); ++i)
            buttons[i].box = {px + 2.0f * u, py + top + static_cast<float>(i) * step - scroll.offset,
                              pw - 4.0f * u, bh};
        closeBox = gui::square(px + pw - 8.0f * u, py + u, 7.0f * u);
    }

    void release(float x, float y) {
        if (closeBox.contains(x, y)) {
            view.soundManager.play(kCloseSound);
            view.states.pop();
            return;
        }
        // The action may clear or replace the list (a confirmation does), so
        // it runs from a copy.
        std::vector<Btn> const hit = buttons;
        for (Btn const& b : hit) {
            if (!band.takes(b.box, x, y)) continue;
            if (b.action) b.action();
            return;
        }
    }

    int const column;
    int const row;
    std::vector<Btn> buttons;
    bool confirming = false;
    gui::Rect closeBox;
    ScrollHelper scroll;
    // The panel and the visible list band, as last drawn.
    float px = 0.0f, py = 0.0f, pw = 0.0f, ph = 0.0f;
    gui::ListBand band;
};

}  // namespace

std::unique_ptr<GameState> makeFarmTileState(GameView& view, int x, int y) {
    return std::make_unique<FarmTileState>(view, x, y);
}

}  // namespace game
