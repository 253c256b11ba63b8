// The merchant's shop drawn: the header with the merchant's loyalty, the
// tabs, the buy, sell and recipe lists with their group headers, and the
// quantity dialog. The draw also lays out: it stores the rectangles and rows
// the next input is tested against.
#include <algorithm>
#include <cmath>
#include <string>

#include "game/states/merchant_screen.h"
#include "game/view/boxed_line.h"
#include "gfx/text.h"

namespace game::merchant_screen {

// Draws the coin count, the title and the two loyalty lines, and returns the y just below the
// close button. draw() hangs the tabs and everything under them from that value, so moving it
// moves the whole shop. The coins come before the title because an upright panel gives the title
// what the coins leave.
float MerchantState::drawHeader(gfx::Canvas& canvas, gfx::Paint& paint) {
    float const uu = u();
    float const t = view.uiUnit;
    bool const portrait = panel.portrait;
    float const hh = (portrait ? 4.0f : 6.0f) * uu;
    Player const& player = *view.player;
    int const level = player.shopLevel(def->loyaltyId);

    // The bar stops half a unit before the close button so that it never runs under it.
    paint.style = gfx::Paint::Fill;
    paint.color = theme.accent;
    canvas.drawRect(panel.x + uu, panel.y + uu, panel.closeX - 0.5f * uu, panel.y + 1.75f * uu, paint);

    float const top = panel.closeY + panel.closeSize + 0.5f * uu;
    float const titleX = panel.x + 3.0f * uu;
    float const baseline = top + 0.85f * hh;
    // The header's body: from the accent bar to the tabs, inside the border.
    gui::Rect const header{panel.x + uu, panel.y + 1.75f * uu, panel.w - 2.0f * uu,
                           top + 2.0f * hh - panel.y - 1.75f * uu};

    // The coin count is set flush right, so its width has to be measured at the size it is drawn
    // in. The text starts at ix + s + uu and so ends 2 units before the panel's right edge,
    // however many digits it has.
    std::string const coinText = std::to_string(coins());
    paint.textSize = 0.6f * hh;
    float const s = 0.55f * hh;
    float const ix = panel.x + panel.w - paint.measureText(coinText) - uu - s - 2.0f * uu;
    {
        // This guard ends with the block, before text() makes its own for the same header box.
        auto coin = gui::textBox(canvas, header);
        drawItemIcon(canvas, paint, ItemType::COIN, ix + s / 2.0f, top + 0.65f * hh, s);
    }
    // The size is set again because the icon was drawn with the same paint.
    paint.textSize = 0.6f * hh;
    text(canvas, paint, header, coinText, ix + s + uu, baseline, theme.priceColor, gfx::Paint::Left);

    // Upright the whole title is kept (an emoji alone names no shop): it
    // shrinks into the room left of the coins and is cut there with "…".
    std::string title = i18n::tr(def->titleKey, def->titleDe);
    if (level > 0) title += "  Lv." + std::to_string(level);
    // Upright the room ends one unit before the coin icon and is never negative, even when a long
    // coin count reaches past the title's start. Otherwise it is a fixed 55 % of the panel's
    // width.
    float const room = portrait ? std::max(0.0f, ix - uu - titleX) : 0.55f * panel.w;
    gui::fitTextSize(paint, title, 0.75f * hh, room, 0.4f * hh, 0.92f);
    if (portrait) {
        // The fitted size is put back after the cut, so both title draws below use it whatever
        // size the paint was left with.
        float const fitted = paint.textSize;
        title = gui::ellipsize(paint, title, room);
        paint.textSize = fitted;
    }
    // The shadow goes first, one interface unit to the right and down, and the title then covers
    // most of it.
    text(canvas, paint, header, title, titleX + t, baseline + t, kTitleShadow, gfx::Paint::Left);
    text(canvas, paint, header, title, titleX, baseline, theme.titleColor, gfx::Paint::Left);

    // The box shared by the small lines ends one unit before the panel's right edge. Their texts
    // are cut a further unit short of it.
    gui::Rect const lines{titleX, top + hh, panel.x + panel.w - uu - titleX, hh};
    paint.textSize = 0.38f * hh;
    if (level == 0) {
        std::string const invite = gui::ellipsize(
            paint, i18n::tr("merchant.become_regular", "Kauf und verkauf hier, um Stammkunde zu werden!"),
            lines.w - uu);
        text(canvas, paint, lines, invite, titleX, top + 1.45f * hh, kInviteColour, gfx::Paint::Left);
    } else {
        // The percentage is cut, not rounded: a discount of 0.125 is shown as 12.
        int const percent = static_cast<int>(discount() * 100.0f);
        std::string const regular = gui::ellipsize(
            paint,
            i18n::tr("merchant.regular", "⭐ Stammkunde Lv.{{lv}}: {{p}} % Rabatt",
                     {{"lv", std::to_string(level)}, {"p", std::to_string(percent)}}),
            lines.w - uu);
        text(canvas, paint, lines, regular, titleX, top + 1.45f * hh, kRegularColour, gfx::Paint::Left);
    }
    // A merchant without an entry in shopSpent counts as nothing spent. The lookup uses find
    // because the player is const here and drawing must not add an entry.
    auto const spent = player.shopSpent.find(def->loyaltyId);
    long long const turnover = spent == player.shopSpent.end() ? 0 : spent->second;
    // Level n + 1 is reckoned at (n + 1) * 500 of turnover. At level 2 with 1200 spent this gives
    // 1500 - 1200 = 300 still to go. A turnover already past the mark shows 0 instead of a
    // negative number, and the sum is done in long long like the turnover.
    long long const missing = std::max(0LL, (static_cast<long long>(level) + 1) * 500 - turnover);
    paint.textSize = 0.3f * hh;
    std::string const next = gui::ellipsize(
        paint,
        i18n::tr("merchant.next_at", "Nächstes Level (Lv.{{lv}}) in {{n}} G Umsatz",
                 {{"lv", std::to_string(level + 1)}, {"n", std::to_string(missing)}}),
        lines.w - uu);
    text(canvas, paint, lines, next, titleX, top + 1.8f * hh, kNextColour, gfx::Paint::Left);
    return top;
}

// Lays the three tabs side by side and keeps their rectangles in tabRects, which tapAt() tests on
// a later release. The tab's number is its index here, the same number draw() uses to choose the
// list.
void MerchantState::drawTabs(gfx::Canvas& canvas, gfx::Paint& paint, float tabY) {
    float const uu = u();
    float const th = (panel.portrait ? 3.5f : 5.0f) * uu;
    // The 9 units are the two margins of 3 and the two gaps of 1.5. In a panel 99 units wide each
    // tab gets 30: they start at 3, 34.5 and 66, and the last one ends at 96, 3 units before the
    // edge.
    float const tw = (panel.w - 9.0f * uu) / 3.0f;
    std::string const labels[3] = {std::string(theme.tabIcon) + " " + i18n::tr("merchant.tab_buy", "Kaufen"),
                                   "💰 " + i18n::tr("merchant.tab_sell", "Verkaufen"),
                                   "📜 " + i18n::tr("merchant.tab_recipes", "Rezepte")};
    for (int i = 0; i < 3; ++i) {
        bool const current = i == tab;
        gui::Rect const r{panel.x + 3.0f * uu + static_cast<float>(i) * (tw + 1.5f * uu), tabY, tw, th};
        tabRects[i] = r;
        boxRect(canvas, paint, r, current ? theme.tabActiveFill : theme.tabFill,
                current ? theme.tabActiveBorder : theme.tabBorder, 0.6f * uu);
        // The fit aims at 92 % of the tab and the cut below allows 96 %, so a label that was made
        // to fit is not cut as well. The returned size also sets the baseline, which keeps a
        // shrunken label in the middle of the tab.
        float const size = gui::fitTextSize(paint, labels[i], 0.48f * th, 0.92f * tw, 0.22f * th, 0.92f);
        text(canvas, paint, r, gui::ellipsize(paint, labels[i], 0.96f * tw), r.x + tw / 2.0f,
             tabY + th / 2.0f + 0.35f * size, current ? theme.tabActiveText : theme.tabText, gfx::Paint::Center);
    }
}

// The stripes go by the place in the filtered list, not by the index in the full one, so they
// alternate without breaks whatever the category hides. blendedOver() makes the translucent row
// colour opaque, which holds only while the row lies directly on the panel's fill.
void MerchantState::drawRowBackground(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, int index) {
    fillRect(canvas, paint, r, blendedOver(index % 2 == 0 ? theme.rowEven : theme.rowOdd, theme.panelFill));
}

// Draws the title bar above a run of rows. Item groups and recipe groups are numbered by two
// different functions, so the recipes flag must match the one the group came from, or the label is
// looked up in the wrong table.
void MerchantState::drawGroupHeader(gfx::Canvas& canvas, gfx::Paint& paint, float x0, float y, float w, float h,
                                    int group, bool recipes) {
    MerchGroupInfo const& info = recipes ? recipeGroupInfo(group) : itemGroupInfo(group);
    // The bar is the border colour at 180 of 255 over the panel's fill, worked out beforehand as
    // for the rows.
    fillRect(canvas, paint, {x0, y, w, h}, blendedOver(withAlpha(theme.panelBorder, 0xb4), theme.panelFill));
    paint.textSize = 0.55f * h;
    text(canvas, paint, {x0, y, w, h}, "— " + i18n::tr(info.key, info.label) + " —", x0 + 2.0f * u(), y + 0.68f * h,
         brighter(theme.panelBorder), gfx::Paint::Left);
}

// Stands in for the rows when the filter leaves none. The list drawers return right after it and
// so never reach settleScroll(), which is why the scroll state is settled here.
void MerchantState::drawEmptyNote(gfx::Canvas& canvas, gfx::Paint& paint, std::string const& note) {
    // Upright the note's size (4 % of a tall panel) outgrows the panel's
    // width in long languages: it shrinks to fit between the rows' edges.
    float const size = 0.04f * panel.h;
    boxed::line(canvas, paint, {panel.x + 2.5f * u(), listTop, panel.w - 5.0f * u(), listHeight}, note,
                panel.x + 0.5f * panel.w, listTop + 0.4f * listHeight, size, kEmptyNote, gfx::Paint::Center,
                readableFloor(size));
    // Without this the range and offset of the list shown before would stay, and draw() would put
    // a scroll bar beside the note.
    scroll.maxOffset = 0;
    scroll.offset = 0;
}

// Draws a button and its label, and stores nothing: tapAt() finds the row by the button column and
// the row's full height, not by this rectangle. The label is fitted to 88 % of the button's width.
void MerchantState::drawRowButton(gfx::Canvas& canvas, gfx::Paint& paint, gui::Rect const& r, std::uint32_t fill,
                                  std::uint32_t border, std::string const& label, std::uint32_t labelColour,
                                  float size, float floor) {
    boxRect(canvas, paint, r, fill, border, 0.4f * u());
    std::string const shown = gui::fitLabel(paint, label, size, 0.88f * r.w, floor);
    text(canvas, paint, r, shown, r.x + r.w / 2.0f, r.y + 0.62f * r.h, labelColour, gfx::Paint::Center);
}

// Rebuilds shownBuy from the category, stacks a rectangle for each entry and paints those in view.
// Unlike the other two lists it has no group headers, not even with all categories shown.
void MerchantState::drawBuyList(gfx::Canvas& canvas, gfx::Paint& paint) {
    float const uu = u();
    auto const [g, rh, hh, x0, w, bw, bx] = listGeometry(1.3f);
    shownBuy.clear();
    for (std::size_t i = 0; i < buyButtons.size(); ++i)
        if (merchMatches(buyButtons[i].item, category)) shownBuy.push_back({{}, static_cast<int>(i)});
    if (shownBuy.empty()) {
        drawEmptyNote(canvas, paint, i18n::tr("merchant.empty_cat", "Nichts in dieser Kategorie"));
        return;
    }
    // The last row has no gap after it, hence the g taken off: three rows of 60 with gaps of 5
    // make 3 * 65 - 5 = 190. This must come before the offset is read below, as it may pull the
    // offset back into range.
    settleScroll(static_cast<float>(shownBuy.size()) * (rh + g) - g);
    float const d = discount();
    int const held = coins();
    float y = listTop - scroll.offset;
    for (std::size_t k = 0; k < shownBuy.size(); ++k, y += rh + g) {
        Shown& s = shownBuy[k];
        // The rectangle is set before the visibility check, so rows scrolled out of view get their
        // true place too. tapAt() searches all of them, and the list was rebuilt with empty
        // rectangles above.
        s.row = {x0, y, w, rh};
        if (!visible(y, rh)) continue;
        MerchItemRow const& row = buyButtons[static_cast<std::size_t>(s.index)];
        int const unit = buyUnit(row.price, d);
        // Affordable means one piece at the discounted price. How many the player can pay for is
        // settled when the dialog opens.
        bool const affordable = unit <= held;
        drawRowBackground(canvas, paint, s.row, static_cast<int>(k));
        auto rowBox = gui::textBox(canvas, s.row);  // its icon too
        drawRowButton(canvas, paint, {bx, y + 0.06f * rh, bw, 0.5f * rh}, affordable ? theme.buyFill : kOffFill,
                      affordable ? theme.buyBorder : kOffBorder, i18n::tr("merchant.tab_buy", "Kaufen"),
                      affordable ? kWhite : kOffText, 0.2f * rh, 0.09f * rh);
        std::string const price = std::to_string(unit) + " G";
        gui::fitTextSize(paint, price, 0.22f * rh, bw, 0.12f * rh, 0.9f);
        // The discount wins over the shortage: at a list price of 100, a unit price of 90 and 50
        // coins held, the price is green although the button is grey.
        std::uint32_t const priceColour = unit < row.price ? kDiscountGreen : affordable ? theme.priceColor : kPriceOff;
        text(canvas, paint, s.row, price, bx + bw / 2.0f, y + 0.8f * rh, priceColour, gfx::Paint::Center);
        drawItemIcon(canvas, paint, row.item, x0 + 0.45f * rh, y + 0.38f * rh, 0.55f * rh);
        paint.textSize = 0.28f * rh;
        // The name begins right of the icon and is cut one unit before the button column.
        float const nameX = x0 + 0.9f * rh;
        text(canvas, paint, s.row, gui::cutToWidth(paint, itemName(row.item), bx - nameX - uu), nameX, y + 0.42f * rh,
             affordable ? theme.nameColor : theme.nameDim, gfx::Paint::Left);
    }
}

// Lists the goods this merchant buys that the player holds at least one of. As the list is rebuilt
// on each call, an item whose last piece was sold is gone at the next draw. With all categories
// shown the rows are broken up by group headers.
void MerchantState::drawSellList(gfx::Canvas& canvas, gfx::Paint& paint) {
    float const uu = u();
    auto const [g, rh, hh, x0, w, bw, bx] = listGeometry(1.3f);
    Player const& player = *view.player;
    shownSell.clear();
    // Runs parallel to shownSell: both are pushed together, so counts[k] belongs to shownSell[k].
    // Filling or sorting just one of them would put the wrong stock on a row.
    std::vector<int> counts;
    for (std::size_t i = 0; i < sellButtons.size(); ++i) {
        ItemType const item = sellButtons[i].item;
        if (!merchMatches(item, category)) continue;
        int const count = player.totalCount(item);
        if (count < 1) continue;
        shownSell.push_back({{}, static_cast<int>(i)});
        counts.push_back(count);
    }
    if (shownSell.empty()) {
        drawEmptyNote(canvas, paint, i18n::tr("merchant.nothing_to_sell", "Nichts zum Verkaufen"));
        return;
    }
    // Within a single category a header would say nothing new, so headers appear only when all are
    // shown.
    bool const headers = category == MerchCat::All;
    int const groups = headers ? groupRuns(shownSell, [this](Shown const& r) {
        return itemCategory(sellButtons[static_cast<std::size_t>(r.index)].item);
    }) : 0;
    // Each header adds its height and a gap. Five rows of 60 in two groups with headers of 40 and
    // gaps of 5 make 325 + 90 - 5 = 410. The loop below must open headers at the same places
    // groupRuns() counts them, or the scroll range no longer fits the rows.
    settleScroll(static_cast<float>(shownSell.size()) * (rh + g) + static_cast<float>(groups) * (hh + g) - g);
    float y = listTop - scroll.offset;
    int lastGroup = -1;
    for (std::size_t k = 0; k < shownSell.size(); ++k) {
        Shown& s = shownSell[k];
        MerchItemRow const& row = sellButtons[static_cast<std::size_t>(s.index)];
        if (headers) {
            int const group = itemCategory(row.item);
            if (group != lastGroup) {
                // A header out of view is not drawn but still takes its height, otherwise the rows
                // under it would shift as it scrolls away.
                if (visible(y, hh)) drawGroupHeader(canvas, paint, x0, y, w, hh, group, false);
                y += hh + g;
                lastGroup = group;
            }
        }
        s.row = {x0, y, w, rh};
        // The row's own y is kept and the running one moved on before the visibility check, so
        // that the skip cannot lose a row's height.
        float const rowY = y;
        y += rh + g;
        if (!visible(rowY, rh)) continue;
        int const count = counts[k];
        bool const held = count >= 1;
        int const alpha = held ? 255 : 120;
        drawRowBackground(canvas, paint, s.row, static_cast<int>(k));
        auto rowBox = gui::textBox(canvas, s.row);  // its icon too
        drawRowButton(canvas, paint, {bx, rowY + 0.06f * rh, bw, 0.5f * rh}, held ? kSellFill : kOffFill,
                      held ? kSellBorder : kOffBorder, i18n::tr("merchant.sell_short", "Verk."),
                      held ? kWhite : kOffText, 0.2f * rh, 0.09f * rh);
        std::string const price = sellPriceText(player, kind, row);
        // The price may be 1.3 times as wide as the button. It is centred under it and so can
        // stand out by 0.15 of the button's width on either side.
        gui::fitTextSize(paint, price, 0.22f * rh, 1.3f * bw, 0.12f * rh, 0.9f);
        text(canvas, paint, s.row, price, bx + bw / 2.0f, rowY + 0.8f * rh, withAlpha(theme.priceColor, alpha),
             gfx::Paint::Center);
        drawItemIcon(canvas, paint, row.item, x0 + 0.45f * rh, rowY + 0.38f * rh, 0.55f * rh);
        float const nameX = x0 + 0.9f * rh;
        paint.textSize = 0.26f * rh;
        text(canvas, paint, s.row, gui::cutToWidth(paint, itemName(row.item), bx - nameX - uu), nameX,
             rowY + 0.34f * rh, withAlpha(held ? theme.nameColor : theme.nameDim, alpha), gfx::Paint::Left);
        std::string const stock = i18n::tr("merchant.stock", "Vorrat: {{n}}", {{"n", std::to_string(count)}});
        paint.textSize = 0.2f * rh;
        text(canvas, paint, s.row, stock, nameX, rowY + 0.58f * rh,
             withAlpha(held ? theme.stockColor : theme.stockDim, alpha), gfx::Paint::Left);
        int const valued = countValuableGems(player, row.item);
        if (valued > 0) {
            // The badge follows the stock on the same baseline, three spaces apart. The paint
            // still has the stock's text size here, which the measured width depends on; a change
            // of size in between would misplace the badge.
            text(canvas, paint, s.row,
                 i18n::tr("merchant.valuable_badge", "✨ {{n}} wertvoll", {{"n", std::to_string(valued)}}),
                 nameX + paint.measureText(stock + "   "), rowY + 0.58f * rh, kValuableColour, gfx::Paint::Left);
        }
    }
}

// Rows are taller than in the other lists, as each holds the name, the station and the
// ingredients. Recipes already bought stay in the list and are marked, where the sell list drops
// what the player has run out of.
void MerchantState::drawRecipesList(gfx::Canvas& canvas, gfx::Paint& paint) {
    float const uu = u();
    auto const [g, rh, hh, x0, w, bw, bx] = listGeometry(1.8f);
    float const tx = x0 + 2.5f * uu;
    Player const& player = *view.player;
    shownRecipes.clear();
    for (std::size_t i = 0; i < recipeButtons.size(); ++i)
        if (recipeShown(recipeButtons[i])) shownRecipes.push_back({{}, static_cast<int>(i)});
    if (shownRecipes.empty()) {
        drawEmptyNote(canvas, paint, i18n::tr("merchant.no_recipes_cat", "Keine Rezepte in dieser Kategorie"));
        return;
    }
    bool const headers = category == MerchCat::All;
    // One function serves both the count of the headers and the drawing of them, so the two cannot
    // disagree about where a group ends.
    auto groupOf = [this](Shown const& s) {
        return recipeCategory(recipeButtons[static_cast<std::size_t>(s.index)].recipe->recipe);
    };
    int const groups = headers ? groupRuns(shownRecipes, groupOf) : 0;
    settleScroll(static_cast<float>(shownRecipes.size()) * (rh + g) + static_cast<float>(groups) * (hh + g) - g);
    int const held = coins();
    float y = listTop - scroll.offset;
    int lastGroup = -1;
    for (std::size_t k = 0; k < shownRecipes.size(); ++k) {
        Shown& s = shownRecipes[k];
        // The first row opens a header because lastGroup starts at -1. A group that came up again
        // after another would get a second header, just as groupRuns() counts it.
        if (headers && groupOf(s) != lastGroup) {
            lastGroup = groupOf(s);
            if (visible(y, hh)) drawGroupHeader(canvas, paint, x0, y, w, hh, lastGroup, true);
            y += hh + g;
        }
        s.row = {x0, y, w, rh};
        float const rowY = y;
        y += rh + g;
        if (!visible(rowY, rh)) continue;
        MerchRecipeRow const& row = recipeButtons[static_cast<std::size_t>(s.index)];
        // A reference, so the address passed on the next line is that of the listed recipe and not
        // of a local copy.
        CraftingRecipe const& recipe = row.recipe->recipe;
        bool const owned = isRecipeUnlocked(*view.recipeBook, kind, &recipe);
        // The recipe's listed price is compared as it stands; the loyalty discount used in the buy
        // list is not applied here.
        bool const affordable = held >= row.price;
        drawRowBackground(canvas, paint, s.row, static_cast<int>(k));
        auto rowBox = gui::textBox(canvas, s.row);  // its icon too
        gui::Rect const button{bx, rowY + 0.06f * rh, bw, 0.35f * rh};
        std::string under;
        std::uint32_t underColour = theme.priceColor;
        if (owned) {
            // The overlay goes over the row's stripe but under the button and the texts, so it has
            // to be drawn before them.
            fillRect(canvas, paint, s.row, theme.ownedOverlay);
            std::string const label = i18n::tr("merchant.owned", "Gekauft");
            drawRowButton(canvas, paint, button, theme.ownedFill, theme.ownedBorder, label, kWhite, 0.38f * button.h,
                          0.18f * button.h);
            under = "✓ " + label;
            underColour = theme.ownedText;
        } else {
            drawRowButton(canvas, paint, button, affordable ? theme.recipeBuyFill : kOffFill,
                          affordable ? theme.recipeBuyBorder : kOffBorder, i18n::tr("merchant.tab_buy", "Kaufen"),
                          affordable ? kWhite : kOffText, 0.38f * button.h, 0.18f * button.h);
            under = std::to_string(row.price) + " G";
        }
        // The line below the button is either the price or the owned mark. It shrinks to the
        // button's width, and its baseline hangs from the button's bottom edge.
        gui::fitTextSize(paint, under, 0.14f * rh, bw, 0.08f * rh, 0.9f);
        text(canvas, paint, s.row, under, bx + bw / 2.0f, button.bottom() + 0.18f * rh, underColour,
             gfx::Paint::Center);

        drawItemIcon(canvas, paint, recipe.output, tx + 0.11f * rh, rowY + 0.2f * rh, 0.22f * rh);
        paint.textSize = 0.18f * rh;
        // The name starts after the 0.22 rh taken by the icon. The same amount is taken off its
        // width, so it still ends one unit before the button.
        float const nameX = tx + 0.22f * rh;
        text(canvas, paint, s.row, gui::cutToWidth(paint, recipeDisplayName(recipe), bx - tx - uu - 0.22f * rh), nameX,
             rowY + 0.28f * rh, owned ? theme.ownedText : affordable ? theme.recipeName : theme.recipeNameDim,
             gfx::Paint::Left);
        paint.textSize = 0.14f * rh;
        std::string const station = std::string(stationIcon(recipe.station)) + " " + stationName(recipe.station);
        text(canvas, paint, s.row, gui::cutToWidth(paint, station, bx - tx - uu), tx, rowY + 0.58f * rh, kStationColour,
             gfx::Paint::Left);
        paint.textSize = 0.13f * rh;
        float sx = tx;
        // This comes to bx - uu, the same right edge the station line is cut to.
        float const limit = tx + (bx - tx - uu);
        for (Ingredient const& ing : recipe.ingredients) {
            // Each ingredient shows the number held against the number needed, such as 7/3. The
            // held count is not capped at the need, and the colour turns as soon as it is reached.
            int const have = player.itemCount(ing.item);
            std::string const seg = std::string(itemInfo(ing.item).icon) + std::to_string(have) + "/" +
                                    std::to_string(ing.count) + "  ";
            text(canvas, paint, s.row, seg, sx, rowY + 0.84f * rh, have >= ing.count ? kEnoughColour : kShortColour,
                 gfx::Paint::Left);
            sx += paint.measureText(seg);
            // The check follows the drawing and the advance, so the segment that passes the limit
            // is the last one drawn.
            if (sx > limit) break;
        }
    }
}

// Draws the quantity dialog over the shop and stores the five rectangles dialogTouch() tests. The
// title and rows are placed from the top down and the two closing buttons from the bottom up. All
// heights hang on the view's height, so the dialog keeps its proportions.
void MerchantState::drawDialog(gfx::Canvas& canvas, gfx::Paint& paint) {
    float const uu = u();
    float const W = view.viewWidth, H = view.viewHeight;
    Player const& player = *view.player;
    // Valuable gems matter only when selling. A count above zero brings in the two warning lines
    // and the taller dialog that makes room for them.
    int const valued = dialogBuy ? 0 : countValuableGems(player, dialogItem);
    float const dw = std::min(0.8f * panel.w, 0.7f * H);
    float const dh = (valued > 0 ? 0.66f : 0.55f) * H;
    float const dx = (W - dw) / 2.0f, dy = (H - dh) / 2.0f, m = 0.06f * dw;

    // The dialog lies over the shop as a screen of its own would: its veil
    // hides the shop's texts on purpose.
    gfx::beginTextLayer();
    fillRect(canvas, paint, {0, 0, W, H}, kDialogVeil);
    gui::Rect const dialog{dx, dy, dw, dh};
    boxRect(canvas, paint, dialog, theme.dialogFill, theme.dialogBorder, uu);
    // The lines across the dialog keep within its margins; upright, where
    // the dialog is tall and its sizes with it, long names shrink to fit.
    gui::Rect const lines{dx + m, dy, dw - 2.0f * m, dh};

    float const fs = 0.07f * dh;
    i18n::Arg const icon{"icon", itemInfo(dialogItem).icon};
    i18n::Arg const what{"what", itemName(dialogItem)};
    boxed::line(canvas, paint, lines,
                dialogBuy ? i18n::tr("merchant.qty_buy_title", "{{icon}} {{what}} kaufen", {icon, what})
                          : i18n::tr("merchant.qty_sell_title", "{{icon}} {{what}} verkaufen", {icon, what}),
                W / 2.0f, dy + m + 0.85f * fs, fs, theme.dialogTitle, gfx::Paint::Center, readableFloor(fs));
    float e = 0;
    if (valued > 0) {
        // The sine swings s between 0.4 and 1.0, about once in 1.6 seconds. Red stays full while
        // green runs between about 72 and 180 and blue between about 24 and 60, so the warning
        // pulses between red and orange.
        float const s = 0.7f + 0.3f * std::sin(4.0f * animTime);
        std::uint32_t const pulse = 0xffff0000u | (static_cast<std::uint32_t>(static_cast<int>(180.0f * s)) << 8) |
                                    static_cast<std::uint32_t>(static_cast<int>(60.0f * s));
        boxed::line(canvas, paint, lines,
                    i18n::tr("merchant.gem_warning", "⚠ {{n}}× {{what}} mit Werten!",
                             {{"n", std::to_string(valued)}, what}),
                    W / 2.0f, dy + m + 1.95f * fs, 0.55f * fs, pulse, gfx::Paint::Center, readableFloor(0.55f * fs));
        boxed::line(canvas, paint, lines, i18n::tr("merchant.gem_hint", "Schwächere werden zuerst verkauft"),
                    W / 2.0f, dy + m + 2.65f * fs, 0.45f * fs, kGemHint, gfx::Paint::Center,
                    readableFloor(0.45f * fs));
        // Moves the stepper row and all that hangs from it down by the space the warning lines
        // take.
        e = 1.6f * fs;
    }

    float const rowY = dy + m + fs + 0.8f * m + e;
    float const bh = 0.16f * dh;
    // The row is split into thirds with two gaps. At dw = 600 the margin is 36, iw 528, q 18 and
    // bt 164: minus starts at 0, the quantity at 182 and plus at 364, which ends at 528, flush
    // with the right margin.
    float const iw = dw - 2.0f * m, q = 0.03f * dw, bt = (iw - 2.0f * q) / 3.0f;
    float const x = dx + m;
    auto stepper = [&](gui::Rect const& r, char const* sign, bool atLimit) {
        boxRect(canvas, paint, r, atLimit ? theme.stepOffFill : theme.stepFill,
                atLimit ? theme.stepOffBorder : theme.stepBorder, 0.6f * uu);
        paint.textSize = 0.58f * bh;
        text(canvas, paint, r, sign, r.x + r.w / 2.0f, r.y + r.h / 2.0f + 0.35f * paint.textSize,
             atLimit ? theme.stepOffText : kWhite, gfx::Paint::Center);
    };
    minusRect = {x, rowY, bt, bh};
    plusRect = {x + 2.0f * (bt + q), rowY, bt, bh};
    // Grey marks the end of the range, 1 below and dialogMax above. It is looks only: the
    // rectangles still take presses, and dialogTouch() keeps the quantity within the range.
    stepper(minusRect, "−", dialogQty < 2);
    stepper(plusRect, "+", dialogQty >= dialogMax);
    // The quantity between the two: upright its third is narrow for four
    // digits at this size, so it shrinks into the third, still centred.
    std::string const qty = std::to_string(dialogQty);
    // The size really used comes back and sets the baseline, so a shrunken number stays centred in
    // height as well.
    float const qtySize = gui::scaleTextToWidth(paint, qty, 0.72f * bh, 0.92f * bt);
    text(canvas, paint, {x + bt + q, rowY, bt, bh}, qty, x + bt + q + bt / 2.0f, rowY + bh / 2.0f + 0.35f * qtySize,
         kWhite, gfx::Paint::Center);

    maxRect = {x, rowY + bh + q, iw, 0.8f * bh};
    boxRect(canvas, paint, maxRect, theme.maxFill, theme.maxBorder, 0.6f * uu);
    std::string const maxLabel = i18n::tr("craft.qty_max", "MAX") + " (" + std::to_string(dialogMax) + ")";
    float const maxSize = gui::scaleTextToWidth(paint, maxLabel, 0.44f * bh, 0.92f * iw);
    text(canvas, paint, maxRect, maxLabel, x + iw / 2.0f, maxRect.y + maxRect.h / 2.0f + 0.35f * maxSize, kWhite,
         gfx::Paint::Center);

    float const totalSize = 0.06f * dh;
    // dialogPrice is used differently in the two directions. For a purchase it goes into the total
    // as it is, while for a sale it first passes through sellUnit() with the player and the
    // merchant. sellTotal() serves both.
    int const total = dialogBuy ? sellTotal(dialogPrice, dialogQty)
                                : sellTotal(sellUnit(player, kind, dialogItem, dialogPrice), dialogQty);
    std::string const c = std::to_string(total);
    boxed::line(canvas, paint, lines,
                dialogBuy ? i18n::tr("merchant.total_cost", "Kosten: {{c}} G", {{"c", c}})
                          : i18n::tr("merchant.total_earn", "Erlös: {{c}} G", {{"c", c}}),
                W / 2.0f, maxRect.bottom() + 0.6f * m + 0.85f * totalSize, totalSize, theme.priceColor,
                gfx::Paint::Center, readableFloor(totalSize));

    float const bh2 = 0.13f * dh;
    float const hw = (iw - 0.6f * m) / 2.0f;
    // Measured from the dialog's bottom edge, so the buttons stay there whatever the rows above
    // take up.
    float const by = dy + dh - 0.8f * m - bh2;
    confirmRect = {x, by, hw, bh2};
    cancelRect = {x + hw + 0.6f * m, by, hw, bh2};
    auto button = [&](gui::Rect const& r, std::uint32_t fill, std::uint32_t border, std::string const& label,
                      std::uint32_t colour) {
        boxRect(canvas, paint, r, fill, border, 0.6f * uu);
        float const size = gui::fitTextSize(paint, label, 0.55f * bh2, 0.9f * hw, 0.25f * bh2, 0.92f);
        text(canvas, paint, r, gui::ellipsize(paint, label, 0.96f * hw), r.x + r.w / 2.0f,
             r.y + r.h / 2.0f + 0.35f * size, colour, gfx::Paint::Center);
    };
    button(confirmRect, kConfirmFill, kConfirmBorder,
           "✓ " + (dialogBuy ? i18n::tr("merchant.do_buy", "Kaufen") : i18n::tr("merchant.do_sell", "Verkaufen")),
           kWhite);
    button(cancelRect, kCancelFill, kCancelBorder, "✕ " + i18n::tr("craft.cancel", "Abbrechen"), kCancelText);
}

// Draws from back to front and lays out on the way: each part takes its top edge from the one
// before, and the list drawers set the scroll range the bar needs. Input is tested against what
// the last draw stored, so a change of layout reaches the touches with the next draw.
void MerchantState::draw(gfx::Canvas& canvas, gfx::Paint& paint) {
    panel.drawPanel(canvas, paint);
    panelRect = {panel.x, panel.y, panel.w, panel.h};
    float const uu = u();
    float const t = view.uiUnit;
    bool const portrait = panel.portrait;
    float const hh = (portrait ? 4.0f : 6.0f) * uu;
    float const pad = (portrait ? 1.5f : 2.5f) * uu;
    float const th = (portrait ? 3.5f : 5.0f) * uu;
    float const bh = panel.ui.buttonHeight;

    float const top = drawHeader(canvas, paint);
    headerTop = top;
    // The header's height as used here must match the one drawHeader() works with. Both choose 4
    // or 6 units by the panel's orientation.
    float const tabY = top + 1.7f * hh + pad;
    drawTabs(canvas, paint, tabY);

    // The chips are added once, at the first draw, with the labels as translated at that moment.
    // They are pushed in the order of the MerchCat values, because the selection handler turns a
    // chip's index straight back into a category.
    if (!chipsAdded) {
        for (int i = 0; i < kMerchCatCount; ++i) {
            MerchCatInfo const& info = merchCatInfo(static_cast<MerchCat>(i));
            chips.chips.push_back({i18n::tr(info.key, info.label), info.icon});
        }
        chipsAdded = true;
    }
    // The category is what counts; the chip bar's mark is set from it before each draw.
    chips.selected = static_cast<int>(category);
    chips.layout(panel.x, tabY + th + uu, panel.w, bh);
    chips.draw(canvas, paint, panel.ui);

    // The list takes what remains between the chips and the panel's bottom padding. The drag band
    // follows at once, so drags are taken where the rows really are.
    listTop = tabY + th + uu + bh + uu;
    listHeight = panel.y + panel.h - listTop - pad;
    scroll.dragBand = gui::ListBand{listTop, listTop + listHeight};
    paint.style = gfx::Paint::Fill;
    paint.color = theme.separator;
    // The two separators lie just outside the list, so the rows never cover them.
    canvas.drawRect(panel.x + 2.0f * uu, listTop - t, panel.x + panel.w - 2.0f * uu, listTop, paint);
    canvas.drawRect(panel.x + 2.0f * uu, listTop + listHeight, panel.x + panel.w - 2.0f * uu,
                    listTop + listHeight + t, paint);

    canvas.save();
    // Rows partly in view are drawn whole and cut here. The clip has to be lifted before the flash
    // and the dialog, which reach beyond the list.
    canvas.clipRect(panel.x, listTop, panel.x + panel.w, listTop + listHeight);
    if (tab == 0)
        drawBuyList(canvas, paint);
    else if (tab == 1)
        drawSellList(canvas, paint);
    else
        drawRecipesList(canvas, paint);
    canvas.restore();

    // Drawn after the list, which has just set maxOffset and offset. The check also keeps the
    // division by maxOffset below from meeting zero.
    if (scroll.maxOffset > 0) {
        float const sx = panel.x + panel.w - 2.5f * uu;
        fillRect(canvas, paint, {sx, listTop, 1.5f * uu, listHeight}, kTrack);
        // The thumb's share of the track is the visible share of the content. With 400 visible of
        // 1000, maxOffset is 600 and the thumb 160 high; at offset 300 it stands 300 / 600 * (400
        // - 160) = 120 below the top. It never gets shorter than 6 units, so it can still be seen
        // in a long list.
        float const thumb = std::max(6.0f * uu, listHeight * listHeight / (scroll.maxOffset + listHeight));
        float const thumbY = listTop + scroll.offset / scroll.maxOffset * (listHeight - thumb);
        fillRect(canvas, paint, {sx, thumbY, 1.5f * uu, thumb}, theme.scrollThumb);
    }

    if (flashTimer > 0 && !flashText.empty()) {
        // The flash fades evenly over its whole time: full at 1.8 seconds left, 127 at 0.9. The
        // two box colours carry no alpha of their own and get it here, the fill at 85 % of the
        // text's.
        int const a = std::clamp(static_cast<int>(flashTimer / kRecipeFlashSeconds * 255.0f), 0, 255);
        gui::Rect const box{panel.x + 0.1f * panel.w, panel.y + 0.4f * panel.h, 0.8f * panel.w, 6.0f * uu};
        boxRect(canvas, paint, box, withAlpha(0x0f4619u, static_cast<int>(0.85f * static_cast<float>(a))),
                withAlpha(0x3cdc50u, a), 2.0f * t);
        gui::Rect const inside{box.x + 2.0f * t, box.y, box.w - 4.0f * t, box.h};
        boxed::line(canvas, paint, inside, flashText, box.x + box.w / 2.0f, box.y + 3.9f * uu, 2.25f * uu,
                    withAlpha(kWhite, a), gfx::Paint::Center, readableFloor(2.25f * uu));
    }

    // Last, so that its veil covers everything else, the flash included.
    if (dialogOpen) drawDialog(canvas, paint);
}

}  // namespace game::merchant_screen
