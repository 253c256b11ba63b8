// The pig barn's panel: the cow barn's, with two pig places and the meat
// basket.
#include <memory>
#include <string>

#include "game/states/barn_panel.h"
#include "game/states/panel_styles.h"
#include "game/states/states.h"

namespace game {

namespace {

constexpr auto n = penNumber;
constexpr auto rect = penBox;

// The pig's head on the grid v, its top at cy; the straw in its mouth moves
// by bob.
void drawPigHead(gfx::Canvas& c, gfx::Paint& p, float cx, float cy, float v, float bob) {
    // The order of the calls is the order of the layers. The ears come first because they reach
    // down to cy + 1.5v and the face, starting at cy, has to cover their inner part. The light
    // dots follow the dark eyes, and the nostrils and mouth follow the snout, or they would be
    // painted over.
    penBoxPair(c, p, cx, 3 * v, 5 * v, cy - v, cy + 1.5f * v, 0xffdca08cu);
    penBoxPair(c, p, cx, 3.5f * v, 4.5f * v, cy - 0.5f * v, cy + v, 0xfff0c3afu);
    rect(c, p, cx - 4 * v, cy, cx + 4 * v, cy + 5.5f * v, 0xffe6af9bu);
    penBoxPair(c, p, cx, 1.5f * v, 2.5f * v, cy + 1.2f * v, cy + 2.2f * v, 0xff0f0c08u);
    penBoxPair(c, p, cx, 1.8f * v, 2.15f * v, cy + 1.3f * v, cy + 1.65f * v, 0xffdcdcdcu);
    rect(c, p, cx - 3 * v, cy + 3 * v, cx + 3 * v, cy + 5.5f * v, 0xfff0b9a5u);
    penBoxPair(c, p, cx, 0.6f * v, 1.5f * v, cy + 3.6f * v, cy + 4.4f * v, 0xffb47864u);
    rect(c, p, cx - 1.5f * v, cy + 4.9f * v, cx + 1.5f * v, cy + 5.2f * v, 0xffa06450u);
    // Only this box takes bob, and bob isn't multiplied by v: it is a distance on the canvas, not
    // in grid cells. With v = 2 and bob = 1 the top edge lies at cy + 10.2. The straw ends at
    // 4.5v, just past the face's edge at 4v.
    rect(c, p, cx + 2.5f * v, cy + 4.6f * v + bob, cx + 4.5f * v, cy + 4.9f * v + bob, 0xffb4a028u);
}

// Collects what sets the pig barn apart from other barns as plain values and small functions,
// which BarnPanel receives once, in the constructor of PigBarnState.
BarnLook pigLook() {
    BarnLook l{};
    l.name = "PigBarn";
    // The title is translated here, when the look is built. The texts given as lambdas are
    // translated when they are called, with the numbers of that moment.
    l.config = panelStyle(PanelStyle::PigBarn, i18n::tr("pigbarn.title", "Schweinestall"));
    l.levelText = 0xffa05a1eu;
    l.levelBack = 0xff321e0au;
    l.levelFill = 0xffb46428u;
    l.constructionDays = constructionDays(ObjectType::PIG_BARN);
    l.count = [](int a, int b) {
        return i18n::tr("pigbarn.pigs", "Schweine: {{a}}/{{b}}   (Platz antippen)", {{"a", n(a)}, {"b", n(b)}});
    };
    l.countColor = 0xffa06428u;
    l.grid = {2, 16.0f, 3.0f, 0xff372616u, 0xff82552du, 0xff23160au, 0xff82552du, 0xff644623u};
    l.animalName = [] { return i18n::tr("pigbarn.pig", "Schwein"); };
    l.nameSize = 0.15f;
    l.nameAt = 0.76f;
    l.yield = {[](int a) {
                   return i18n::tr("pigbarn.pork_per_day", "{{a}} Fleisch/Tag", {{"a", n(a)}});
               },
               0xffffc8aau, 0.13f, 0.87f};
    l.badgeBox = 0xff28190au;
    l.badgeText = 0xffe6aa64u;
    l.badgeFill = 0xffdca050u;
    l.firstLineOffset = -1.0f;
    l.missBonus = [](int a, int b) {
        return i18n::tr("pigbarn.miss_bonus", "Ausfälle {{a}} %   Bonus-Fleisch {{b}} %", {{"a", n(a)}, {"b", n(b)}});
    };
    l.missBonusColor = 0xffa06e37u;
    l.bonus = [](int a) { return i18n::tr("pigbarn.bonus", "Stallbonus: +{{a}} Fleisch/Schwein/Tag", {{"a", n(a)}}); };
    l.bonusColor = 0xffb47837u;
    l.levelUpDays = 40;
    l.levelUpColor = 0xff785528u;
    // The levels and amounts are written into the text, not computed, so changed pork yields don't
    // show up here by themselves.
    l.table = [] { return i18n::tr("pigbarn.pork_table", "Lv3: 1   Lv7: 2   Lv10: 3   Lv30: 4   Lv50: 5 Fleisch"); };
    l.tableColor = 0xffc8b496u;
    l.doubleXpColor = 0xff6e5028u;
    // A single basket. The member pointer names the store it belongs to and ItemType::PORK the
    // item, so the two have to be changed together.
    l.baskets = {{[](int a) {
                      return i18n::tr("pigbarn.basket", "Fleischkorb: {{a}} Stück einsammeln", {{"a", n(a)}});
                  },
                  &WorldObject::porkStored, ItemType::PORK, {0xff78321eu, 0xffc8643cu, 0xffc8643cu},
                  [](int a) {
                      return "🥩 " + i18n::tr("pigbarn.collected", "{{a}} Fleisch eingesammelt!", {{"a", n(a)}});
                  },
                  0xffffbea0u}};
    l.troughBar = 0xff503214u;
    l.troughHeading = 0xffbe823cu;
    l.troughBoughtColor = 0xffa0d250u;
    l.troughHint = [] { return i18n::tr("pigbarn.trough_hint", "Zaun + Heutrog + Wassertrog — Schweine laufen frei"); };
    // Here the limit is taken from kTroughCapacity, so the text follows the constant.
    l.troughDaily = [] {
        return i18n::tr("pigbarn.trough_daily", "Tröge max. {{max}} — täglich 1 pro Schwein verbraucht",
                        {{"max", penNumber(kTroughCapacity)}});
    };
    // Filled by position, so the order counts. The first two both take a level and return text:
    // swapping them would still compile but announce a returned pig as a placed one. The last two
    // take no argument.
    l.slotTexts = {
        [](int a) {
            return "🐖 " + i18n::tr("pigbarn.back", "Schwein Lv{{a}} zurück in den Rucksack", {{"a", n(a)}});
        },
        [](int a) {
            return "🐖 " + i18n::tr("pigbarn.placed", "Schwein Lv{{a}} eingesetzt!", {{"a", n(a)}});
        },
        [] { return "🐖 " + i18n::tr("pigbarn.new", "Neues Schwein Lv1 eingesetzt!"); },
        [] { return i18n::tr("pigbarn.none", "Kein Schwein im Rucksack!"); },
    };
    l.animated = true;
    return l;
}

// Adds no behaviour of its own: the constructor hands BarnPanel the look, the barn's list of pigs,
// the number of places and the pig's own members, and the base class does the rest.
class PigBarnState final : public BarnPanel<BarnPig> {
public:
    PigBarnState(GameView& view, WorldObject* barn)
        : BarnPanel(view, barn, pigLook(), &WorldObject::pigs, kPigBarnPlaces,
                    {&Player::pigBag, ItemType::PIG, &BarnPig::basePorkPerDay, nullptr, drawPigHead}) {}
};

}  // namespace

// The class lies in an unnamed namespace, so other files can create it only through this function.
// The caller owns the returned state.
std::unique_ptr<GameState> makePigBarnState(GameView& view, WorldObject* barn) {
    return std::make_unique<PigBarnState>(view, barn);
}

}  // namespace game
