// The crafting screen as its factory (crafting_state.cpp) and its drawing
// (crafting_draw.cpp) share it: the class with its state and input, its
// colours and the small drawing helpers.
#pragma once

#include "game/states/crafting_state.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "core/key_codes.h"
#include "game/craft_manager.h"
#include "game/crafting_rules.h"
#include "game/gui/fit_text.h"
#include "game/gui/rect.h"
#include "game/gui/text_box.h"
#include "game/gui/scroll_helper.h"
#include "game/gui/ui_scale.h"
#include "game/items/crafting_recipe.h"
#include "game/recipe_book.h"
#include "game/states/requested_screen.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/overlay_panel.h"
#include "game/view/paint_shapes.h"
#include "game/view/panel_screen.h"
#include "game/world/world.h"
#include "game/world/world_object.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game::crafting {

using gui::Rect;
using shapes::text;

inline constexpr std::uint32_t kDim = 0xb4000000u;
inline constexpr std::uint32_t kPanelFill = 0xff161006u;
inline constexpr std::uint32_t kPanelBorder = 0xffa07832u;
inline constexpr std::uint32_t kCloseFill = 0xff78231cu;
inline constexpr std::uint32_t kClosePressedFill = 0xffb43228u;
inline constexpr std::uint32_t kMoveFill = 0xff1c4182u;
inline constexpr std::uint32_t kMovePressedFill = 0xff285aaau;
inline constexpr std::uint32_t kMoveText = 0xffa0c8ffu;
inline constexpr std::uint32_t kTitleColour = 0xffdcbe50u;
inline constexpr std::uint32_t kSkillColour = 0xff8c64dcu;
inline constexpr std::uint32_t kDetailColour = 0xffb4aa78u;
inline constexpr std::uint32_t kShortChip = 0xffdc4b37u;
inline constexpr std::uint32_t kHeldChip = 0xff50c83cu;
inline constexpr std::uint32_t kScrollTrack = 0x78281e0fu;
inline constexpr std::uint32_t kScrollThumb = 0xffa0823cu;
inline constexpr std::uint32_t kWhite = 0xffffffffu;

inline constexpr std::uint32_t kStripHeader = 0xffc8af50u;
inline constexpr std::uint32_t kBusyFill = 0xff1c3e28u;
inline constexpr std::uint32_t kBusyBorder = 0xff46be6eu;
inline constexpr std::uint32_t kIdleFill = 0xff16120au;
inline constexpr std::uint32_t kIdleBorder = 0xff463a23u;
inline constexpr std::uint32_t kJobIcon = 0xffd2f0beu;
inline constexpr std::uint32_t kBarTrack = 0xff121a10u;
inline constexpr std::uint32_t kBarFill = 0xff5ad278u;
inline constexpr std::uint32_t kTimeLeft = 0xff96c896u;
inline constexpr std::uint32_t kCancelFill = 0xbe6e1e19u;
inline constexpr std::uint32_t kCancelGlyph = 0xfff0b4aau;
inline constexpr std::uint32_t kWaitingNote = 0xffe6c85au;

inline constexpr std::uint32_t kDialogDim = 0xa0000000u;
inline constexpr std::uint32_t kDialogFill = 0xff140e05u;
inline constexpr std::uint32_t kDialogTime = 0xff8cc88cu;
inline constexpr std::uint32_t kDialogTotals = 0xffc8a569u;
inline constexpr std::uint32_t kMinusFill = 0xff502612u;
inline constexpr std::uint32_t kQtyColour = 0xfff0dc8cu;
inline constexpr std::uint32_t kPlusFill = 0xff1c4e1cu;
inline constexpr std::uint32_t kMaxFill = 0xff373769u;
inline constexpr std::uint32_t kHintColour = 0xa0b4a064u;
inline constexpr std::uint32_t kDialogCancelFill = 0xff501c12u;
inline constexpr std::uint32_t kMakeFill = 0xff235f23u;

inline constexpr float kToastSeconds = 1.5f;
// The list's fling reads each move as this far apart in time, so a fling
// follows the finger's last step whatever the event clock does.
inline constexpr double kMoveStep = 0.02;

// The station's title; a value outside the stations takes the hand's.
inline std::string stationTitle(CraftingStation station) {
    switch (station) {
    case CraftingStation::WORKBENCH: return i18n::tr("craft.workbench", "Werkbank");
    case CraftingStation::FURNACE: return i18n::tr("craft.furnace", "Schmelzofen");
    case CraftingStation::TEXTILE: return i18n::tr("craft.textile", "Stoffwerkbank");
    case CraftingStation::BLACKSMITH: return i18n::tr("craft.blacksmith", "Schmiede");
    case CraftingStation::CAMPFIRE: return i18n::tr("craft.campfire", "Kochstelle");
    case CraftingStation::CARPENTER: return i18n::tr("craft.carpenter", "Schreinerbank");
    case CraftingStation::ROASTERY: return i18n::tr("craft.roastery", "Rösterei");
    case CraftingStation::JEWELRY_BENCH: return i18n::tr("craft.jewelry", "Schmuckwerkbank");
    case CraftingStation::ALCHEMY_BENCH: return i18n::tr("craft.alchemy", "Alchemiewerkstatt");
    default: return i18n::tr("craft.hand", "Freihand-Herstellung");
    }
}

// The skill line of a station: the name shown, the skill whose level is
// shown, and the failure chance of its crafts.
struct SkillLine {
    std::string name;
    SkillType shown;
    float (Skills::*miss)() const;
};

inline SkillLine skillLineOf(CraftingStation station) {
    switch (station) {
    case CraftingStation::FURNACE:
        return {i18n::tr("craft.skill_smelting", "Schmelzen"), SkillType::CRAFTING, &Skills::missChanceSmelting};
    case CraftingStation::TEXTILE:
        return {i18n::tr("craft.skill_weaving", "Weberei"), SkillType::WEAVING, &Skills::missChanceWeaving};
    case CraftingStation::CAMPFIRE:
        return {i18n::tr("craft.skill_cooking", "Kochen"), SkillType::COOKING, &Skills::missChanceCooking};
    case CraftingStation::JEWELRY_BENCH:
        return {i18n::tr("craft.skill_crafting", "Herstellen"), SkillType::JEWELRY, &Skills::missChanceJewelry};
    case CraftingStation::ALCHEMY_BENCH:
        return {i18n::tr("craft.skill_alchemy", "Alchemie"), SkillType::ALCHEMY, &Skills::missChanceAlchemy};
    default:
        return {i18n::tr("craft.skill_crafting", "Herstellen"), SkillType::CRAFTING, &Skills::missChanceCrafting};
    }
}

inline std::string durationOf(CraftingRecipe const& recipe) {
    return i18n::formatDuration(static_cast<int>(recipe.craftSeconds));
}

inline std::string chipText(Ingredient const& ing, int held) {
    return std::string(itemInfo(ing.item).icon) + " " + itemName(ing.item) + " " + std::to_string(held) + "/" +
           std::to_string(ing.count);
}

// A job's share done for its bar: 0 without a craft time, never past 1.
inline float barShare(CraftJob const& job) {
    if (!job.recipe || !(job.recipe->craftSeconds > 0.0f)) return 0.0f;
    return std::clamp(job.elapsed / job.recipe->craftSeconds, 0.0f, 1.0f);
}

// The shared shapes, laid on the rectangles this screen records.
inline void fillRect(gfx::Canvas& canvas, gfx::Paint& paint, Rect const& r, std::uint32_t colour) {
    shapes::fillBox(canvas, paint, colour, r.x, r.y, r.right(), r.bottom());
}

inline void strokeRect(gfx::Canvas& canvas, gfx::Paint& paint, Rect const& r, std::uint32_t colour, float width) {
    shapes::outlineBox(canvas, paint, colour, width, r.x, r.y, r.right(), r.bottom());
}

// A button: its fill and a label centred in it, the baseline at `at` of its
// height.
inline void button(gfx::Canvas& canvas, gfx::Paint& paint, Rect const& r, std::uint32_t fill, std::string const& label,
            float size, float at) {
    fillRect(canvas, paint, r, fill);
    text(canvas, paint, label, r.x + r.w / 2.0f, r.y + at * r.h, size, kWhite, gfx::Paint::Center);
}

// Where chips of the given widths land when they flow from `first` on the
// first line and from `next` on later ones: a chip that would pass `limit`
// opens a new line once the line holds something. Returns the x of each
// chip and its line (from 0).
struct ChipSpot {
    float x;
    int line;
};
template <typename Visit>
inline int flowChips(std::vector<float> const& widths, float first, float next, float limit, float gap, Visit visit) {
    float x = first;
    float lineStart = first;
    int line = 0;
    for (std::size_t i = 0; i < widths.size(); ++i) {
        if (x + widths[i] > limit && x > lineStart) {
            ++line;
            x = next;
            lineStart = next;
        }
        visit(i, ChipSpot{x, line});
        x += widths[i] + gap;
    }
    return line + 1;
}

enum class RowState { Building, Ready, Blocked, Missing };

struct RowLook {
    std::uint32_t background, band, name;
    bool hasButton;
    std::uint32_t fill, top;
};

inline RowLook lookOf(RowState s) {
    switch (s) {
    case RowState::Building: return {0xff233c1cu, 0xff50c83cu, 0xffc8fa8cu, true, 0xff325fa5u, 0xff4682d2u};
    case RowState::Ready: return {0xff233c1cu, 0xff50c83cu, 0xffc8fa8cu, true, 0xff377d1cu, 0xff50b42du};
    case RowState::Blocked: return {0xff322612u, 0xffc89628u, 0xffdcaf41u, true, 0xff552a0fu, 0xff783c19u};
    case RowState::Missing: break;
    }
    return {0xff23160eu, 0xff643723u, 0xff965f46u, false, 0, 0};
}

// The label of a row's button; a row without materials has none.
inline std::string buttonLabel(RowState s) {
    switch (s) {
    case RowState::Building: return i18n::tr("craft.build", "Bauen");
    case RowState::Ready: return i18n::tr("craft.queue", "+ Einreihen");
    case RowState::Blocked: return i18n::tr("craft.full", "Voll");
    case RowState::Missing: break;
    }
    return {};
}

class CraftingState : public PanelScreen, public CraftingScreen {
public:
    CraftingState(GameView& view, CraftingStation station, CraftManager* manager, WorldObject* stationObject)
        : PanelScreen(view), station(station), manager(manager), stationId(stationObject ? stationObject->id() : 0) {}

    char const* name() const override { return "Crafting"; }
    void onEnter() override { view.soundManager.play("ui_open"); }

    void update(float dt) override {
        // The day's jobs or a load may take the station away, and its queue
        // with it. Only the top screen may pop itself.
        if (stationGone() && view.states.top() == this) {
            view.states.pop();
            return;
        }
        scroll.update(dt);
        if (toastTime > 0.0f) toastTime -= dt;
    }

    bool onScroll(float amount, float, float) override {
        scroll.onWheel(amount);
        return true;
    }

    bool onTouch(input::MotionEvent const& e) override {
        float const x = e.x();
        float const y = e.y();
        if (qtyOpen) {
            if (e.action == input::kActionUp) dialogTap(x, y);
            return true;
        }
        switch (e.action) {
        case input::kActionDown:
            scroll.slop = 4.0f * view.uiUnit;
            scroll.onDown(y, 0.0);
            closePressed = close.contains(x, y);
            movePressed = stationObject() && move.contains(x, y);
            break;
        case input::kActionMove:
            scroll.onMove(y, scroll.lastTime + kMoveStep);
            break;
        case input::kActionUp:
            if (scroll.onUp()) {
                closePressed = false;
                movePressed = false;
            } else {
                release(x, y);
            }
            break;
        default:
            break;
        }
        return true;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override {
        float const W = view.viewWidth;
        float const H = view.viewHeight;
        float const t = view.uiUnit;
        UiScale const ui(W, H, t);
        float const u = ui.unit;
        float const b = ui.borderWidth;
        bool const portrait = W < H;

        panel.h = 0.92f * H;
        panel.w = (portrait ? 0.96f : 0.9f) * W;
        panel.x = (W - panel.w) / 2.0f;
        panel.y = 0.04f * H;
        float const side = std::min({0.06f * panel.h, 7.0f * u, 0.08f * panel.w});
        close = gui::square(panel.right() - side - 1.5f * u, panel.y + u + b, side);
        // Title, skill line and the strip's 12u lie between the close square
        // and the list.
        list = {panel.x + 1.5f * u, close.bottom() + 8.5f * u + 12.0f * u, panel.w - 3.0f * u, 0.0f};
        list.h = panel.bottom() - list.y - 2.0f * u;

        // The panel is opaque: the dim round it gives the pixels of a dim
        // over the whole view at a fraction of the blending. Its fill leaves
        // out the list, whose rows cover it; drawRows fills what they leave.
        dimAround(canvas, paint, W, H, panel, kDim);
        fillPanelAroundList(canvas, paint);
        strokeRect(canvas, paint, panel, kPanelBorder, b);
        // Texts that belong to no button, row or card stay inside the border.
        auto body = gui::textBox(canvas, {panel.x + b, panel.y + b, panel.w - 2.0f * b, panel.h - 2.0f * b});

        fillRect(canvas, paint, close, closePressed ? kClosePressedFill : kCloseFill);
        gui::reportControl(canvas, close);
        text(canvas, paint, close, "✕", close.x + side / 2.0f, close.y + 0.73f * side, 0.55f * side, kWhite,
             gfx::Paint::Center);

        move = {};
        // The station is looked up once a frame: the search walks the world.
        WorldObject* const object = stationObject();
        drawnJobs = jobsAt(object);
        if (object) {
            float const mw = std::min(15.0f * u, 0.22f * panel.w);
            move = {close.x - mw - 1.5f * u, close.y, mw, side};
            fillRect(canvas, paint, move, movePressed ? kMovePressedFill : kMoveFill);
            text(canvas, paint, move, i18n::tr("panel.move", "↕ Verschieben"), move.x + mw / 2.0f, move.y + 0.7f * side,
                 0.4f * side, kMoveText, gfx::Paint::Center);
        }

        float const left = panel.x + 2.0f * u;
        float const titleBase = close.bottom() + 2.5f * u;
        text(canvas, paint, stationTitle(station), left, titleBase, 3.0f * u, kTitleColour);

        float const skillBase = titleBase + 3.5f * u;
        text(canvas, paint, skillLineText(), left, skillBase, 2.0f * u, kSkillColour);

        float const stripTop = skillBase + 2.5f * u;
        drawPipeline(canvas, paint, t, panel.x, stripTop, panel.w);

        layOutRows(paint, u);
        drawRows(canvas, paint, u);

        drawScrollBar(canvas, paint, u);
        drawToast(canvas, paint, u, t);
        if (qtyOpen) drawQtyDialog(canvas, paint);
    }

    CraftingStation craftingStation() const override { return station; }
    CraftManager* craftManager() const override { return manager; }
    std::uint64_t stationObjectId() const override { return stationId; }
    CraftingLayout layout() const override {
        CraftingLayout out;
        out.panel = panel;
        out.close = close;
        out.move = move;
        out.list = list;
        for (std::size_t i = 0; i < rowHeights.size() && i < rowOffsets.size(); ++i)
            out.rows.push_back({list.x, rowOffsets[i] + list.y - scroll.offset, list.w, rowHeights[i]});
        out.recipes = recipes;
        out.scroll = scroll.offset;
        out.maxScroll = scroll.maxOffset;
        out.velocity = scroll.velocity;
        for (CancelBtn const& c : cancelBtns) out.cancelBtns.push_back({c.index, c.box});
        out.qtyOpen = qtyOpen;
        out.qtyRecipe = qtyRecipe;
        out.qty = qty;
        out.qtyMax = qtyMax;
        out.minus = minusRect;
        out.plus = plusRect;
        out.max = maxRect;
        out.make = makeRect;
        out.cancel = cancelRect;
        out.toastText = toastText;
        out.toastTime = toastTime;
        return out;
    }

private:
    CraftingStation const station;
    // Null: the view's own manager. A station's manager lives in its object,
    // so it is only good while stationId still finds that object.
    CraftManager* const manager;
    std::uint64_t const stationId;  // 0 for crafting by hand

    struct CancelBtn {
        int index;  // in the station's running queue
        Rect box;
    };

    // The station object while it stands; null by hand or once it is gone.
    WorldObject* stationObject() const {
        return stationId != 0 && view.world ? view.world->objects.byId(stationId) : nullptr;
    }
    bool stationGone() const { return stationId != 0 && !stationObject(); }
    // The queue every read, start and cancel uses: the station's own, else
    // the view's; null while the station it belonged to is gone.
    CraftManager* jobs() const { return jobsAt(stationObject()); }
    CraftManager* jobsAt(WorldObject* o) const {
        if (stationId == 0) return manager ? manager : &view.craftManager;
        if (!o) return nullptr;
        if (!manager) return &view.craftManager;
        return o->craftManager ? o->craftManager.get() : nullptr;
    }

    int level() const { return view.player ? craftingLevel(view.player->skills, station) : 0; }
    int slotLimit() const { return CraftManager::maxSlots(level()); }
    bool slotsFree() const { return drawnJobs && drawnJobs->usedSlots(station) < slotLimit(); }

    std::string skillLineText() const {
        SkillLine const line = skillLineOf(station);
        int shown = 0;
        float chance = 0.0f;
        if (view.player) {
            Skills const& skills = view.player->skills;
            // The campfire shows the cooking level; its slots follow crafting.
            shown = station == CraftingStation::CAMPFIRE ? skills.level(line.shown) : level();
            chance = (skills.*line.miss)();
        }
        return line.name + " Lv " + std::to_string(shown) + "   " +
               i18n::tr("craft.miss", "Fehlschlag") + " " + std::to_string(static_cast<int>(chance * 100.0f)) + "%";
    }

    std::vector<CraftingRecipe const*> const& recipeList() {
        if (!recipesValid) {
            recipes = view.recipeBook ? view.recipeBook->unlockedFor(station) : std::vector<CraftingRecipe const*>{};
            recipesValid = true;
        }
        return recipes;
    }

    bool hasMaterials(CraftingRecipe const& r) const { return view.player && view.player->hasItems(r.ingredients); }
    int held(ItemType item) const { return view.player ? view.player->itemCount(item) : 0; }

    RowState rowState(CraftingRecipe const& r, bool freeSlots) const {
        if (!hasMaterials(r)) return RowState::Missing;
        if (r.isBuilding) return RowState::Building;
        return freeSlots ? RowState::Ready : RowState::Blocked;
    }

    bool narrow(float u) const { return panel.w < 60.0f * u; }

    // Row heights and offsets, maxScroll and the scroll clamp; the ingredient
    // lines are counted at the narrow rows' chip size in both layouts.
    void layOutRows(gfx::Paint& paint, float u) {
        std::vector<CraftingRecipe const*> const& all = recipeList();
        rowGap = u;
        float const xs = list.x + 2.0f * u;
        float const xr = list.right() - u;
        float const base = (narrow(u) ? 12.0f : 9.0f) * u;
        rowHeights.assign(all.size(), 0.0f);
        rowOffsets.assign(all.size(), 0.0f);
        float const oldSize = paint.textSize;
        paint.textSize = 1.6f * u;
        float y = 0.0f;
        std::vector<float> widths;
        for (std::size_t i = 0; i < all.size(); ++i) {
            CraftingRecipe const& r = *all[i];
            float const c0 = xs + paint.measureText("⏱" + durationOf(r)) + 1.5f * u;
            widths.clear();
            for (Ingredient const& ing : r.ingredients) widths.push_back(paint.measureText(chipText(ing, 0)));
            int const lines = flowChips(widths, c0, xs, xr, 1.25f * u, [](std::size_t, ChipSpot) {});
            rowHeights[i] = base + 2.25f * u * static_cast<float>(lines - 1);
            rowOffsets[i] = y;
            y += rowHeights[i] + rowGap;
        }
        paint.textSize = oldSize;
        scroll.maxOffset = std::max(0.0f, y - list.h);
        scroll.offset = std::clamp(scroll.offset, 0.0f, scroll.maxOffset);
    }

    void drawRows(gfx::Canvas& canvas, gfx::Paint& paint, float u);

    // The panel's fill round the list area, reaching a pixel into it so no
    // seam shows where the rows meet it.
    void fillPanelAroundList(gfx::Canvas& canvas, gfx::Paint& paint) {
        float const inTop = list.y + 1.0f;
        float const inBottom = list.bottom() - 1.0f;
        fillRect(canvas, paint, {panel.x, panel.y, panel.w, inTop - panel.y}, kPanelFill);
        fillRect(canvas, paint, {panel.x, inBottom, panel.w, panel.bottom() - inBottom}, kPanelFill);
        fillRect(canvas, paint, {panel.x, inTop, list.x + 1.0f - panel.x, inBottom - inTop}, kPanelFill);
        fillRect(canvas, paint, {list.right() - 1.0f, inTop, panel.right() - list.right() + 1.0f, inBottom - inTop},
                 kPanelFill);
    }

    // The panel's fill in the list where no row lies: the gaps after the
    // rows in view and the space below the last one. Drawn before the rows,
    // a pixel wider on each side, so the rows cover the overlap.
    void fillListGaps(gfx::Canvas& canvas, gfx::Paint& paint) {
        float y = list.y - scroll.offset;  // where the next free space starts
        for (std::size_t i = 0; i < rowOffsets.size(); ++i) {
            float const top = rowOffsets[i] + list.y - scroll.offset;
            if (top > y && top > list.y && y < list.bottom())
                fillRect(canvas, paint, {list.x, y - 1.0f, list.w, top - y + 2.0f}, kPanelFill);
            y = top + rowHeights[i];
        }
        if (y < list.bottom()) fillRect(canvas, paint, {list.x, y - 1.0f, list.w, list.bottom() - y + 1.0f}, kPanelFill);
    }

    void drawScrollBar(gfx::Canvas& canvas, gfx::Paint& paint, float u);

    void drawToast(gfx::Canvas& canvas, gfx::Paint& paint, float u, float t);

    // The strip of the station's job slots: a header with the running count,
    // the next slot's level and the waiting count, then one box per slot with
    // its job's icon, bar, time left and cancel square (a finished job has
    // no square, and finished gear says it waits for room in the bag). top
    // is the header's baseline; the strip takes 12u from there.
    void drawPipeline(gfx::Canvas& canvas, gfx::Paint& paint, float t, float x, float top, float width);
    // In a slot's box under its icon, in place of the bar and the time left:
    // the finished piece waits for room in the bag.
    void drawWaitingNote(gfx::Canvas& canvas, gfx::Paint& paint, Rect const& box, float u);

    // The modal dialog of how many pieces to start, centred on the view.
    void drawQtyDialog(gfx::Canvas& canvas, gfx::Paint& paint);

    // A touch-up while the dialog is open: only its buttons act.
    void dialogTap(float x, float y) {
        if (minusRect.contains(x, y)) {
            qty = std::max(1, qty - 1);
        } else if (plusRect.contains(x, y)) {
            qty = std::min(qtyMax, qty + 1);
        } else if (maxRect.contains(x, y)) {
            qty = qtyMax;
        } else if (cancelRect.contains(x, y)) {
            qtyOpen = false;
        } else if (makeRect.contains(x, y)) {
            startJobs();
        }
    }

    // A touch-up that did not drag.
    void release(float x, float y) {
        if (!panel.contains(x, y)) {
            closeScreen();
            return;
        }
        if (closePressed && close.contains(x, y)) {
            closePressed = false;
            closeScreen();
            return;
        }
        closePressed = false;
        if (movePressed) {
            movePressed = false;
            if (WorldObject* o = stationObject()) {
                moveAway(*o);
                return;
            }
        }
        movePressed = false;
        for (CancelBtn const& c : cancelBtns) {
            if (!c.box.contains(x, y)) continue;
            if (CraftManager* q = jobs()) cancelCraftJob(view, *q, station, c.index);
            return;
        }
        if (!list.contains(x, y)) return;
        std::vector<CraftingRecipe const*> const& all = recipeList();
        for (std::size_t i = 0; i < all.size(); ++i) {
            float const h = i < rowHeights.size() ? rowHeights[i] : 0.0f;
            float const top = (i < rowOffsets.size() ? rowOffsets[i] : 0.0f) + list.y - scroll.offset;
            if (y >= top && y <= top + h) {
                openRecipe(*all[i]);
                return;
            }
        }
    }

    void closeScreen() {
        view.soundManager.play(kCloseSound);
        view.states.pop();
    }

    void moveAway(WorldObject& object) {
        CraftManager* own = manager ? object.craftManager.get() : nullptr;
        RuleOutcome const out = moveStation(object, own, station);
        playOutcomeSounds(view, out);
        view.states.pop();
        if (std::unique_ptr<GameState> next = makeRequestedScreen(view, out.screen)) view.states.push(std::move(next));
    }

    void openRecipe(CraftingRecipe const& r) {
        if (reportMissing(view, r)) return;
        if (r.isBuilding && r.buildObject != kNoObjectType) {
            BuildingMade const made = makeBuildingItem(view, r);
            if (made.item != kNoItem) {
                playOutcomeSounds(view, made.outcome);
                toastText = "✓ " + std::string(itemInfo(made.item).icon) + " " + itemName(made.item) + " → " +
                            i18n::tr("craft.to_inventory", "Inventar!");
                toastTime = kToastSeconds;
            }
            recipesValid = false;
            return;
        }
        qtyMax = view.player ? affordablePieces(*view.player, r) : 0;
        if (qtyMax <= 0) return;
        qtyRecipe = &r;
        qty = 1;
        popups.open(qtyOpen);
        view.soundManager.play("btn_click");
    }

    void startJobs() {
        CraftManager* q = jobs();
        if (qtyRecipe && q) {
            CraftStart const start = startCrafting(view, *q, *qtyRecipe, station, qty);
            playOutcomeSounds(view, start.outcome);
        }
        qtyOpen = false;
        recipesValid = false;
    }

    CraftManager const* drawnJobs = nullptr;  // the queue the current frame shows
    std::vector<CraftingRecipe const*> recipes;
    bool recipesValid = false;
    float toastTime = 0.0f;
    std::string toastText;
    // The recipe list's drag, fling and wheel; slop 4t, set at each press.
    ScrollHelper scroll;
    std::vector<float> rowHeights;  // from the last layout
    std::vector<float> rowOffsets;  // row tops below the list top, unscrolled
    float rowGap = 0.0f;
    Rect list;
    Rect close;
    Rect panel;
    bool closePressed = false;
    Rect move;  // empty without a station object
    bool movePressed = false;
    std::vector<CancelBtn> cancelBtns;  // the running jobs' squares as last drawn
    bool qtyOpen = false;
    CraftingRecipe const* qtyRecipe = nullptr;
    int qty = 1;
    int qtyMax = 1;
    Rect minusRect, plusRect, maxRect, makeRect, cancelRect;  // as last drawn; empty before
};

}  // namespace game::crafting
