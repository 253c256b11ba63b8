// The merchant's shop screen as its factory (merchant_state.cpp) and its
// drawing (merchant_draw.cpp) share it: the class with its state and input,
// its colours and the small drawing helpers.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/key_codes.h"
#include "game/gui/chip_bar.h"
#include "game/gui/fit_text.h"
#include "game/gui/rect.h"
#include "game/gui/scroll_helper.h"
#include "game/gui/text_box.h"
#include "game/item_instance.h"
#include "game/merchant_catalogue.h"
#include "game/merchants.h"
#include "game/player.h"
#include "game/recipe_book.h"
#include "game/states/merchant_state.h"
#include "game/states/merchant_theme.h"
#include "game/states/panel_styles.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "game/view/item_icons.h"
#include "game/view/overlay_panel.h"
#include "game/view/panel_screen.h"
#include "gfx/canvas.h"
#include "gfx/input.h"
#include "gfx/paint.h"
#include "i18n/i18n.h"

namespace game::merchant_screen {

// Both the time the flash stays and the divisor of its fade, so that it starts at full strength.
inline constexpr float kRecipeFlashSeconds = 1.8f;
// After a recipe is bought, further taps in the recipe list do nothing for this long.
inline constexpr float kRecipeCooldownSeconds = 1.0f;
// The list's drag: a press becomes a drag past 4 interface units, each move
// sets the fling to 30 times its travel, a release flings at most 1800 px/s.
inline constexpr float kDragUnits = 4.0f;
inline constexpr float kFlingPerPixel = 30.0f;
inline constexpr float kMaxFling = 1800.0f;

// The colours are 0xAARRGGBB. These three mark a button that cannot be used, such as one for goods
// the player cannot pay for.
inline constexpr std::uint32_t kOffFill = 0xff282828u, kOffBorder = 0xff505050u, kOffText = 0xff646464u;
inline constexpr std::uint32_t kWhite = 0xffffffffu;
inline constexpr std::uint32_t kDiscountGreen = 0xff64ff64u;
inline constexpr std::uint32_t kPriceOff = 0xff645028u;
inline constexpr std::uint32_t kSellFill = 0xff644614u, kSellBorder = 0xffc88c28u;
inline constexpr std::uint32_t kValuableColour = 0xff78dcffu;
inline constexpr std::uint32_t kEmptyNote = 0xff96825au;
inline constexpr std::uint32_t kStationColour = 0xff789664u;
inline constexpr std::uint32_t kEnoughColour = 0xff50c850u, kShortColour = 0xffdc4632u;
inline constexpr std::uint32_t kInviteColour = 0xffa0966eu, kRegularColour = 0xff8cdc64u, kNextColour = 0xff827d5fu;
inline constexpr std::uint32_t kTitleShadow = 0x3c000000u;
inline constexpr std::uint32_t kTrack = 0x50c8c8c8u;
// An alpha of 160 out of 255 leaves the shop dimly visible behind the dialog.
inline constexpr std::uint32_t kDialogVeil = 0xa0000000u;
inline constexpr std::uint32_t kGemHint = 0xffdcc896u;
inline constexpr std::uint32_t kConfirmFill = 0xff266220u, kConfirmBorder = 0xff50b93cu;
inline constexpr std::uint32_t kCancelFill = 0xff4b260eu, kCancelBorder = 0xffa0521eu, kCancelText = 0xffdcb268u;

// Starts from the shared merchant panel style and replaces just the colours the theme sets; the
// rest of the style stays as it was.
inline OverlayPanel::Config panelConfig(MerchantTheme const& theme) {
    OverlayPanel::Config c = panelStyle(PanelStyle::Merchant);
    c.fillColor = theme.panelFill;
    c.borderColor = theme.panelBorder;
    c.closeColor = theme.closeFill;
    c.closePressedColor = theme.closePressed;
    c.closeGlyphColor = theme.closeGlyph;
    return c;
}

// Replaces the alpha instead of scaling it, so the colour's own is lost: 0xffffffff at 128 becomes
// 0x80ffffff. Values outside 0 to 255 are clamped, since they would otherwise spill out of the top
// byte.
inline std::uint32_t withAlpha(std::uint32_t colour, int alpha) {
    return (static_cast<std::uint32_t>(std::clamp(alpha, 0, 255)) << 24) | (colour & 0x00ffffffu);
}

// A translucent colour as it comes out over an opaque one, by the renderer's
// own blend (each channel (s a + d (255 - a)) / 255, both products truncated
// apart): the rows lie on the opaque panel body, so one opaque fill gives
// the pixels of the blended one without blending every pixel.
inline std::uint32_t blendedOver(std::uint32_t colour, std::uint32_t below) {
    unsigned const a = colour >> 24;
    std::uint32_t out = 0xff000000u;
    for (int shift : {16, 8, 0}) {
        unsigned const s = (colour >> shift) & 0xffu, d = (below >> shift) & 0xffu;
        // Cutting the two products apart can lose one step: 100 over 100 at alpha 128 gives 50 +
        // 49 = 99. Adding before the division would give 100 and so another pixel than the
        // renderer's. The alpha of the colour below is ignored.
        out |= ((s * a) / 255u + (d * (255u - a)) / 255u) << shift;
    }
    return out;
}

// Each of red, green and blue times 1.3, at most 255, at full alpha.
inline std::uint32_t brighter(std::uint32_t colour) {
    std::uint32_t out = 0xff000000u;
    for (int shift : {16, 8, 0}) {
        int const c = static_cast<int>((colour >> shift) & 0xffu);
        // The limit is needed per channel: 200 would become 260, which does not fit in 8 bits and
        // would run into the next channel.
        out |= static_cast<std::uint32_t>(std::min(255, static_cast<int>(static_cast<float>(c) * 1.3f))) << shift;
    }
    return out;
}

// Changes the shared paint and leaves it in fill style with this colour, so callers set their own
// colour afterwards.
inline void fillRect(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::uint32_t colour) {
    paint.style = gfx::Paint::Fill;
    paint.color = colour;
    canvas.drawRect(r.x, r.y, r.right(), r.bottom(), paint);
}

// The border is drawn after the fill and so lies over its edge. The style goes back to fill at the
// end because the texts and icons that follow use the same paint; the stroke width stays changed.
inline void boxRect(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::uint32_t fill, std::uint32_t border,
             float stroke) {
    fillRect(canvas, paint, r, fill);
    paint.style = gfx::Paint::Stroke;
    paint.strokeWidth = stroke;
    paint.color = border;
    canvas.drawRect(r.x, r.y, r.right(), r.bottom(), paint);
    paint.style = gfx::Paint::Fill;
}

// A line drawn for its box (a tab, row, button or the header): the text
// report names it when it leaves the box.
inline void text(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& box, std::string const& s, float x,
                 float baseline, std::uint32_t colour, int align) {
    auto guard = gui::textBox(canvas, box);
    paint.color = colour;
    paint.align = align;
    canvas.drawText(s, x, baseline, paint);
    // Back to the left, so that the next user of the paint does not inherit a centred line.
    paint.align = gfx::Paint::Left;
}

// Holds the whole shop: lists fixed when it is made, a category and a tab that filter them, and a
// dialog that takes over the input while it is open. Each draw rebuilds the shown rows and the
// rectangles, and touches are resolved against those. The trades themselves are done by the
// functions tapAt() and dialogTouch() call.
class MerchantState : public PanelScreen, public MerchantScreen {
public:
    // The lists are built once here, and filtering by category or stock happens only when drawing.
    // The chip handler keeps a pointer to this object, so it must stay where it was made.
    MerchantState(GameView& gameView, MerchantKind merchant)
        : PanelScreen(gameView),
          kind(merchant),
          def(&merchantDef(merchant)),
          theme(merchantTheme(merchant)),
          panel(gameView, panelConfig(merchantTheme(merchant))) {
        MerchantLists lists = buildMerchantLists(view.itemRegistry, kind);
        buyButtons = std::move(lists.buy);
        sellButtons = std::move(lists.sell);
        recipeButtons = std::move(lists.recipes);
        // A merchant with nothing to sell to the player opens on the sell tab instead of an empty
        // one.
        tab = buyButtons.empty() ? 1 : 0;
        scroll.flingPerPixel = kFlingPerPixel;
        scroll.maxFling = kMaxFling;
        scroll.dragBand = gui::ListBand{};  // the list's, from the first draw on
        scroll.wheelKeepsDrag = true;
        chips.selectedFill = theme.tabActiveFill;
        chips.selectedBorder = theme.tabActiveBorder;
        chips.selectedText = theme.tabActiveText;
        chips.chipFill = theme.tabFill;
        chips.chipBorder = theme.tabBorder;
        chips.chipText = theme.tabText;
        // The new category has another length of list, so the scroll starts afresh.
        chips.onSelect = [this](int index) {
            category = static_cast<MerchCat>(index);
            scroll.reset();
        };
    }
    ~MerchantState() override = default;

    char const* name() const override { return "Merchant"; }

    // Closes the dialog and goes back to the top of the list, while the tab and the category stay
    // as they were left.
    void onEnter() override {
        panel.playOpenSound();
        dialogOpen = false;
        scroll.offset = 0;
        holdDir = 0;
    }

    // Runs the timers and repeats a held plus or minus. The press itself makes the first step in
    // dialogTouch(). After 0.35 seconds steps of 1 follow every 0.1 s, from 1.5 s on steps of 5
    // every 0.07 s, from 3 s steps of 10 and from 5 s steps of 50, both every 0.04 s.
    void update(float dt) override {
        animTime += dt;
        if (flashTimer > 0) flashTimer -= dt;
        if (recipeCooldown > 0) recipeCooldown -= dt;
        scroll.update(dt);
        if (!dialogOpen) {
            // A hold must not outlive its dialog, or the next one would start counting by itself.
            holdDir = 0;
            return;
        }
        if (holdDir == 0) return;
        holdTime += dt;
        if (holdTime < 0.35f) return;
        repeatTimer -= dt;
        if (repeatTimer > 0) return;
        int step = 50;
        float interval = 0.04f;
        if (holdTime < 1.5f) {
            step = 1;
            interval = 0.1f;
        } else if (holdTime < 3.0f) {
            step = 5;
            interval = 0.07f;
        } else if (holdTime < 5.0f) {
            step = 10;
        }
        // Whatever the step, the quantity ends exactly at 1 or dialogMax.
        dialogQty = holdDir < 0 ? std::max(1, dialogQty - step) : std::min(dialogMax, dialogQty + step);
        // The timer is set anew rather than added to, so one update makes at most one step even
        // after a long frame.
        repeatTimer = interval;
    }

    // An open dialog takes every event, so nothing behind it can be pressed or dragged. Otherwise
    // the chips are asked first, then the list's drag, and only a release that neither claims
    // counts as a tap.
    bool onTouch(input::MotionEvent const& event) override {
        float const x = event.x();
        float const y = event.y();
        if (dialogOpen) {
            dialogTouch(event.action, x, y);
            return true;
        }
        // Set at each event, as it depends on the view's current interface unit.
        scroll.slop = kDragUnits * view.uiUnit;
        switch (event.action) {
        case input::kActionDown:
            panel.checkPressedDown(x, y);
            scroll.onDown(y);
            chips.onTouch(event);
            break;
        case input::kActionMove:
            if (chips.onTouch(event)) break;
            scroll.onMove(y);
            break;
        case input::kActionUp:
            if (chips.onTouch(event)) {
                // The chips took the release: the press ends, the list's
                // speed stays as the last move left it.
                scroll.dragging = false;
                break;
            }
            // True means the release ended a drag, which must not also buy or sell the row under
            // the finger.
            if (scroll.onUp()) break;
            tapAt(x, y);
            break;
        default:
            // Any other action ends the drag without a tap.
            scroll.dragging = false;
            break;
        }
        return true;
    }

    bool onScroll(float amount, float, float) override {
        // The wheel is swallowed while the dialog is open, so the list behind it keeps its place.
        if (dialogOpen) return true;
        scroll.onWheel(amount);
        return true;
    }

    void draw(gfx::Canvas& canvas, gfx::Paint& paint) override;

    MerchantKind merchantKind() const override { return kind; }
    MerchantShown shown() const override;

private:
    MerchantKind const kind;
    MerchantDef const* def;
    MerchantTheme const& theme;
    OverlayPanel panel;
    std::vector<MerchItemRow> buyButtons, sellButtons;
    std::vector<MerchRecipeRow> recipeButtons;
    // One row of the filtered list. The drawing pushes it with an empty rectangle and fills that
    // in once the scroll offset is settled.
    struct Shown {
        gui::Rect row;
        int index;  // into the tab's full list
    };
    std::vector<Shown> shownBuy, shownSell, shownRecipes;
    int tab = 0;
    MerchCat category = MerchCat::All;
    gui::ChipBar chips;
    // Set by the first draw, which adds the chips; without it they would be added again each
    // frame.
    bool chipsAdded = false;
    gui::Rect panelRect;
    gui::Rect tabRects[3];
    float headerTop = 0;
    float listTop = 0, listHeight = 0;
    // The current tab's list: one offset serves the three tabs, as each tab
    // opens at its top.
    ScrollHelper scroll;
    float animTime = 0;
    float flashTimer = 0;
    std::string flashText;
    float recipeCooldown = 0;
    bool dialogOpen = false;
    bool dialogBuy = true;
    ItemType dialogItem = kNoItem;
    // The unit price as the start of the trade gave it; for a sale sellUnit() still works on it
    // before the total is shown.
    int dialogPrice = 0;
    int dialogQty = 1;
    // At least 1, see openDialog(), so the range 1 to dialogMax is never empty.
    int dialogMax = 1;
    gui::Rect minusRect, plusRect, maxRect, confirmRect, cancelRect;
    // -1 while minus is held, 1 while plus is, and 0 for no hold.
    int holdDir = 0;
    float holdTime = 0;
    float repeatTimer = 0;

    float u() const { return panel.ui.unit; }
    // How far a line fitted to its box may shrink: to half its size, but
    // not below the smallest readable size (nor above its own).
    float readableFloor(float size) const {
        // At a smallest readable size of 12, a line of 30 may shrink to 15, one of 20 to 12 and
        // not to 10, and one of 10 not at all.
        return std::min(size, std::max(0.5f * size, gui::smallestTextSize(panel.ui)));
    }
    float discount() const { return view.player->shopDiscount(def->loyaltyId); }
    int coins() const { return view.player->itemCount(ItemType::COIN); }

    void play(char const* sound) {
        // A trade may come without a sound, in which case the pointer is null.
        if (sound) view.soundManager.play(sound);
    }

    // Takes over the unit price and the limit from the start of the trade and begins at one piece.
    // They stay fixed while the dialog is open, and confirming hands the same price on to the
    // trade.
    void openDialog(bool buying, ItemType item, TradeStart const& start) {
        dialogItem = item;
        dialogPrice = start.unit;
        dialogMax = std::max(1, start.maxQuantity);
        dialogQty = 1;
        popups.open(dialogOpen, [this] { holdDir = 0; });
        dialogBuy = buying;
        holdDir = 0;
        view.soundManager.play("btn_click");
    }

    // Resolves a release that was no drag: the close button first, then the tabs, then the list.
    // In the list only the button column reacts, over the full height of the row, so the price
    // below the button can be tapped as well.
    void tapAt(float x, float y) {
        if (panel.handleClose(x, y)) return;
        for (int i = 0; i < 3; ++i) {
            if (!tabRects[i].contains(x, y)) continue;
            tab = i;
            scroll.offset = 0;
            view.soundManager.play("btn_click");
            return;
        }
        // Must come to the same edge as bx in listGeometry(). With a panel at 0, 1000 wide and a
        // unit of 10, both give 805: here 1000 - 35 - 160, there 25 + 950 - 160 - 10.
        float const columnX = panelRect.x + panelRect.w - 3.5f * u() - 0.16f * panelRect.w;
        // The limit to the list's height matters because rows scrolled out of view keep rectangles
        // that may lie under the header or the tabs.
        if (y < listTop || y > listTop + listHeight || x < columnX || x > columnX + 0.16f * panelRect.w) return;
        std::vector<Shown> const& shown = tab == 0 ? shownBuy : tab == 1 ? shownSell : shownRecipes;
        auto const hit = std::find_if(shown.begin(), shown.end(),
                                      [y](Shown const& s) { return y >= s.row.y && y <= s.row.bottom(); });
        // The gaps between rows, the group headers and the space below the last row belong to no
        // row.
        if (hit == shown.end()) return;
        // From the place in the filtered list back to the full one, which is what the trades need.
        std::size_t const index = static_cast<std::size_t>(hit->index);
        if (tab == 0) {
            MerchItemRow const row = buyButtons[index];
            TradeStart const start = startPurchase(view, kind, row);
            if (start.openDialog) openDialog(true, row.item, start);
            play(start.trade.sound);
        } else if (tab == 1) {
            MerchItemRow const row = sellButtons[index];
            TradeStart const start = startSale(view, kind, row);
            if (start.openDialog) openDialog(false, row.item, start);
            play(start.trade.sound);
        } else {
            if (recipeCooldown > 0) return;
            RecipePurchase const bought = buyRecipe(view, kind, recipeButtons[index]);
            play(bought.sound);
            if (bought.bought) {
                flashText = bought.flash;
                flashTimer = kRecipeFlashSeconds;
                recipeCooldown = kRecipeCooldownSeconds;
            }
        }
    }

    // Plus, minus and MAX act on the press, confirm and cancel on the release, so a press can
    // still be moved off them. A release elsewhere leaves the dialog open.
    void dialogTouch(int action, float x, float y) {
        if (action == input::kActionDown) {
            if (minusRect.contains(x, y)) {
                dialogQty = std::max(1, dialogQty - 1);
                // With the timer at zero the first repeat comes as soon as the 0.35 seconds in
                // update() are over.
                repeatTimer = 0;
                holdDir = -1;
                holdTime = 0;
                view.soundManager.play("ui_open");
            } else if (plusRect.contains(x, y)) {
                if (dialogQty < dialogMax) ++dialogQty;
                holdDir = 1;
                holdTime = 0;
                repeatTimer = 0;
                view.soundManager.play("ui_open");
            } else if (maxRect.contains(x, y)) {
                dialogQty = dialogMax;
                view.soundManager.play("ui_open");
            }
            return;
        }
        // Everything but a press ends the hold, a move as well as a release.
        holdDir = 0;
        if (action != input::kActionUp) return;
        if (confirmRect.contains(x, y)) {
            TradeResult const r = dialogBuy ? executeBuy(view, kind, dialogItem, dialogPrice, dialogQty)
                                            : executeSell(view, kind, dialogItem, dialogPrice, dialogQty);
            play(r.sound);
            // The dialog closes whatever the result of the trade was; the result is only heard,
            // through its sound.
            dialogOpen = false;
        } else if (cancelRect.contains(x, y)) {
            dialogOpen = false;
        }
    }

    float drawHeader(gfx::Canvas& canvas, gfx::Paint& paint);
    void drawTabs(gfx::Canvas& canvas, gfx::Paint& paint, float tabY);
    void drawRowBackground(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, int index);
    void drawGroupHeader(gfx::Canvas& canvas, gfx::Paint& paint, float x0, float y, float w, float h, int group,
                         bool recipes);
    void drawEmptyNote(gfx::Canvas& canvas, gfx::Paint& paint, std::string const& note);
    void drawBuyList(gfx::Canvas& canvas, gfx::Paint& paint);
    void drawSellList(gfx::Canvas& canvas, gfx::Paint& paint);
    void drawRecipesList(gfx::Canvas& canvas, gfx::Paint& paint);
    void drawRowButton(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::uint32_t fill,
                       std::uint32_t border, std::string const& label, std::uint32_t labelColour, float size,
                       float floor);
    void drawDialog(gfx::Canvas& canvas, gfx::Paint& paint);
    // The rows' measures: gap, row and header height, left edge and width,
    // and the button column's width and left edge.
    struct ListGeometry {
        float g, rh, hh, x0, w, bw, bx;
    };
    // The one source of the rows' measures, so the three lists share their columns and differ only
    // in row height. The base is 7.5 % of the view's shorter side: at 1280 x 720 it is 54, which
    // gives goods rows of 70.2, recipe rows of 97.2 and headers of 43.2.
    ListGeometry listGeometry(float rowFactor) const {
        float const uu = u();
        float const b = 0.075f * std::min(view.viewWidth, view.viewHeight);
        ListGeometry l{0.8f * uu, rowFactor * b, 0.8f * b, panel.x + 2.5f * uu, panel.w - 5.0f * uu, 0.16f * panel.w, 0};
        l.bx = l.x0 + l.w - l.bw - uu;
        return l;
    }
    // How many runs of one group the shown rows make: one header each.
    template <typename GroupOf>
    static int groupRuns(std::vector<Shown> const& shown, GroupOf groupOf) {
        int runs = 0;
        // Only neighbours are compared, so the groups 1, 1, 2, 1 make three runs.
        for (std::size_t k = 0; k < shown.size(); ++k)
            if (k == 0 || groupOf(shown[k]) != groupOf(shown[k - 1])) ++runs;
        return runs;
    }
    // A row that merely touches the list's edge counts as visible; the clip in draw() cuts what
    // stands out.
    bool visible(float y, float h) const { return y + h >= listTop && y <= listTop + listHeight; }
    // After the rows of a tab are stacked: the scroll range and the offset
    // within it.
    void settleScroll(float contentHeight) {
        // Content of 410 in a list of 300 gives a range of 110, and an offset of 150 left from a
        // longer list is pulled back to 110. Content that fits gives 0, which also hides the
        // scroll bar.
        scroll.maxOffset = std::max(0.0f, contentHeight - listHeight);
        scroll.offset = std::clamp(scroll.offset, 0.0f, scroll.maxOffset);
    }
    // A building recipe is found under the building category alone and is not matched by its
    // output. The other recipes go by the item they make.
    bool recipeShown(MerchRecipeRow const& row) const {
        CraftingRecipe const& r = row.recipe->recipe;
        if (category == MerchCat::All) return true;
        if (r.isBuilding) return category == MerchCat::Building;
        return merchMatches(r.output, category);
    }
};

}  // namespace game::merchant_screen
