// The sheep pen's panel: the cow barn's, with four sheep places in a grid,
// a wool basket and a sheep milk bucket.
#include <memory>
#include <string>

#include "game/states/barn_panel.h"
#include "game/states/panel_styles.h"
#include "game/states/states.h"

namespace game {

namespace {

constexpr auto n = penNumber;
constexpr auto rect = penBox;

// The sheep's head on the grid v, its top at cy; it does not move.
void drawSheepHead(gfx::Canvas& c, gfx::Paint& p, float cx, float cy, float v, float) {
    // The order of painting matters, as later boxes cover earlier ones: the face goes over the
    // inner ends of the ears, the wool over the top of the face, and the eyes and muzzle come
    // last. Every offset is a multiple of v, so the head scales as a whole; the wool reaches one v
    // above cy.
    penBoxPair(c, p, cx, 3 * v, 5 * v, cy + v, cy + 2.5f * v, 0xff372d23u);
    penBoxPair(c, p, cx, 3.5f * v, 4.5f * v, cy + 1.4f * v, cy + 2.1f * v, 0xffa07364u);
    rect(c, p, cx - 3.5f * v, cy + 0.5f * v, cx + 3.5f * v, cy + 6 * v, 0xff3c3228u);
    rect(c, p, cx - 3 * v, cy - v, cx + 3 * v, cy + 1.5f * v, 0xffebe6d7u);
    penBoxPair(c, p, cx, 1.2f * v, 2.2f * v, cy + 2.2f * v, cy + 3.2f * v, 0xff0f0c08u);
    penBoxPair(c, p, cx, 1.5f * v, 1.85f * v, cy + 2.3f * v, cy + 2.65f * v, 0xffdcdcdcu);
    rect(c, p, cx - 2 * v, cy + 4 * v, cx + 2 * v, cy + 6 * v, 0xff8c6446u);
    penBoxPair(c, p, cx, 0.5f * v, 1.3f * v, cy + 4.4f * v, cy + 5 * v, 0xff46301eu);
}

// Gathers what sets this pen apart for the shared BarnPanel. Most texts are functions and not
// strings, so each is looked up when it is called, in the language then in use; the title in
// config is looked up once, when the look is built.
BarnLook sheepLook() {
    BarnLook l{};
    l.name = "SheepPen";
    l.config = panelStyle(PanelStyle::SheepPen, i18n::tr("sheep.title", "Schafstall"));
    l.levelText = 0xff96822du;
    l.levelBack = 0xff2d280fu;
    l.levelFill = 0xffb4a03cu;
    // Taken from the shared table by object type, so the panel keeps no second copy of the number.
    l.constructionDays = constructionDays(ObjectType::SHEEP_PEN);
    l.count = [](int a, int b) {
        return i18n::tr("sheep.count", "Schafe: {{a}}/{{b}}   (Platz antippen)", {{"a", n(a)}, {"b", n(b)}});
    };
    l.countColor = 0xffa08c32u;
    l.grid = {2, 14.0f, 2.5f, 0xff2d2814u, 0xff5a4b1eu, 0xff1e190cu, 0xff5a4b1eu, 0xff50461eu};
    l.animalName = [] { return i18n::tr("sheep.one", "Schaf"); };
    l.nameSize = 0.14f;
    l.nameAt = 0.72f;
    l.yield = {[](int a) {
                   return i18n::tr("sheep.wool_per_day", "{{a}} Wolle/Tag", {{"a", n(a)}});
               },
               0xffdcd2a0u, 0.12f, 0.83f};
    l.secondYield = {[](int a) {
                         return i18n::tr("barn.milk_per_day", "{{a}} Milch/Tag", {{"a", n(a)}});
                     },
                     0xffb4dcffu, 0.12f, 0.93f};
    l.badgeBox = 0xff231e0cu;
    l.badgeText = 0xffc8b450u;
    l.badgeFill = 0xffb4a03cu;
    l.firstLineOffset = 1.0f;
    // This text has its key under "pen." and the milk yield under "barn.", so a search for
    // "sheep." does not find every text of this panel.
    l.missBonus = [](int a, int b) {
        return i18n::tr("pen.miss_bonus", "Ausfälle {{a}} %   Bonus {{b}} %", {{"a", n(a)}, {"b", n(b)}});
    };
    l.missBonusColor = 0xff786428u;
    l.bonus = [](int a) { return i18n::tr("sheep.bonus", "Stallbonus: +{{a}} Wolle/Schaf/Tag", {{"a", n(a)}}); };
    l.bonusColor = 0xff8c7832u;
    l.levelUpDays = 35;
    l.levelUpColor = 0xff6e5f23u;
    // The level 6 is written into the text and not derived from PenSheep::baseMilkPerDay, so a
    // change to one has to be carried over to the other.
    l.table = [] { return i18n::tr("sheep.table", "Ab Lv6 gibt es zusätzlich Schafsmilch"); };
    l.tableColor = 0xffdcd2aau;
    l.doubleXpColor = 0xff645523u;
    // Each basket ties together its button text, the WorldObject member that holds the stock, the
    // item it stands for, its colours and the text after collecting. Member and item type must
    // name the same product, as nothing here checks that they fit.
    l.baskets = {
        {[](int a) {
             return i18n::tr("sheep.wool_basket", "Wollkorb: {{a}} Wolle einsammeln", {{"a", n(a)}});
         },
         &WorldObject::woolStored, ItemType::WOOL, {0xff5a501eu, 0xffa0913cu, 0xffa0913cu},
         [](int a) {
             return "🧶 " + i18n::tr("sheep.wool_collected", "{{a}} Wolle eingesammelt!", {{"a", n(a)}});
         },
         0xffdcd2a0u},
        {[](int a) {
             return i18n::tr("sheep.milk_bucket", "Milcheimer: {{a}} Schafsmilch einsammeln", {{"a", n(a)}});
         },
         &WorldObject::sheepMilkStored, ItemType::SHEEP_MILK, {0xff1e5078u, 0xff468cc8u, 0xff468cc8u},
         [](int a) {
             return "🥛 " + i18n::tr("sheep.milk_collected", "{{a}} Schafsmilch eingesammelt!", {{"a", n(a)}});
         },
         0xffc8ebffu}};
    l.troughBar = 0xff463c14u;
    l.troughHeading = 0xffb4a03cu;
    l.troughBoughtColor = 0xff96c846u;
    l.troughHint = [] { return i18n::tr("sheep.trough_hint", "Zaun + Heutrog + Wassertrog — Schafe laufen frei"); };
    // The capacity comes from the constant, but the daily use of one per sheep is part of the text
    // itself.
    l.troughDaily = [] {
        return i18n::tr("sheep.trough_daily", "Tröge max. {{max}} — täglich 1 pro Schaf verbraucht",
                        {{"max", penNumber(kTroughCapacity)}});
    };
    // The four texts are matched by position: taken back, placed with its level, new at level 1,
    // and none in the bag. The first two have the same form, as do the last two, so swapping such
    // a pair would still compile and show the wrong message.
    l.slotTexts = {
        [](int a) {
            return "🐑 " + i18n::tr("sheep.back", "Schaf Lv{{a}} zurück in den Rucksack", {{"a", n(a)}});
        },
        [](int a) {
            return "🐑 " + i18n::tr("sheep.placed", "Schaf Lv{{a}} eingesetzt!", {{"a", n(a)}});
        },
        [] { return "🐑 " + i18n::tr("sheep.new", "Neues Schaf Lv1 eingesetzt!"); },
        [] { return i18n::tr("sheep.none", "Kein Schaf im Rucksack!"); },
    };
    // Fits drawSheepHead, which leaves its last parameter unnamed and unused.
    l.animated = false;
    return l;
}

class SheepPenState final : public BarnPanel<PenSheep> {
public:
    // The class adds no behaviour; it only hands BarnPanel the sheep's parts: the look, the pen's
    // list of sheep, the number of places, the player's bag, the item, the two daily yields and
    // the head's painter. The look is built anew for each screen, so the title follows the current
    // language.
    SheepPenState(GameView& view, WorldObject* pen)
        : BarnPanel(view, pen, sheepLook(), &WorldObject::sheep, kSheepPenPlaces,
                    {&Player::sheepBag, ItemType::SHEEP_WHITE, &PenSheep::baseWoolPerDay, &PenSheep::baseMilkPerDay,
                     drawSheepHead}) {}
};

}  // namespace

std::unique_ptr<GameState> makeSheepPenState(GameView& view, WorldObject* pen) {
    return std::make_unique<SheepPenState>(view, pen);
}

}  // namespace game
