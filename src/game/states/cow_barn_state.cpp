// The cow barn's panel: the barn's level and construction, two cow places,
// the husbandry lines, the milk bucket and the enclosure with its troughs.
#include <memory>
#include <string>

#include "game/states/barn_panel.h"
#include "game/states/panel_styles.h"
#include "game/states/states.h"

namespace game {

namespace {

// Fills the shared BarnPanel with everything specific to cows, so the panel's behaviour stays in
// that template and this code supplies data and one drawing callback. cowLook builds a BarnLook,
// and the CowBarnState constructor passes it on with member pointers to the barn's cows, the
// player's cow bag and the milk yield. Apart from the title, the translated texts sit in lambdas
// and are looked up when called; the title and the construction days are fixed once, while the
// look is built. makeCowBarnState is the way in from outside, as the rest lies in an unnamed
// namespace.
constexpr auto n = penNumber;
constexpr auto rect = penBox;

// The cow's head on the grid v, its top at cy; the grass in its mouth moves
// by bob.
void drawCowHead(gfx::Canvas& c, gfx::Paint& p, float cx, float cy, float v, float bob) {
    // Painting runs back to front, so the order of these calls matters. These boxes start at 3.5v
    // from the centre and the head, painted later, reaches 4v, so their inner half unit disappears
    // behind it.
    penBoxPair(c, p, cx, 3.5f * v, 5.5f * v, cy - 0.5f * v, cy + 1.5f * v, 0xff5f4123u);
    penBoxPair(c, p, cx, 4 * v, 5 * v, cy, cy + v, 0xffbe826eu);
    rect(c, p, cx - 4 * v, cy, cx + 4 * v, cy + 6 * v, 0xff523920u);
    rect(c, p, cx - 0.75f * v, cy + 0.3f * v, cx + 0.75f * v, cy + 3.5f * v, 0xffe0dad0u);
    penBoxPair(c, p, cx, 1.5f * v, 2.5f * v, cy + 1.5f * v, cy + 2.5f * v, 0xff0f0c08u);
    penBoxPair(c, p, cx, 1.8f * v, 2.15f * v, cy + 1.6f * v, cy + 1.95f * v, 0xffdcdcdcu);
    rect(c, p, cx - 3 * v, cy + 3.5f * v, cx + 3 * v, cy + 6 * v, 0xffa87650u);
    penBoxPair(c, p, cx, 0.85f * v, 1.75f * v, cy + 4.1f * v, cy + 4.8f * v, 0xff502d1cu);
    rect(c, p, cx - 1.5f * v, cy + 5.3f * v, cx + 1.5f * v, cy + 5.6f * v, 0xff3c2312u);
    // The grass reaches 5v to the right, one unit past the head's edge. bob is added to both its
    // top and bottom, so the blades shift without changing height.
    rect(c, p, cx + 2.5f * v, cy + 4.9f * v + bob, cx + 5 * v, cy + 5.2f * v + bob, 0xff50a028u);
    rect(c, p, cx + 2.5f * v, cy + 5.4f * v + bob, cx + 4.6f * v, cy + 5.7f * v + bob, 0xff50a028u);
}

BarnLook cowLook() {
    BarnLook l{};
    l.name = "CowBarn";
    l.config = panelStyle(PanelStyle::CowBarn, i18n::tr("barn.title", "Kuhstall"));
    l.levelText = 0xffa05a1eu;
    l.levelBack = 0xff321e0au;
    l.levelFill = 0xffb46428u;
    l.constructionDays = constructionDays(ObjectType::COW_BARN);
    l.count = [](int a, int b) {
        return i18n::tr("barn.cows", "Kühe: {{a}}/{{b}}   (Platz antippen)", {{"a", n(a)}, {"b", n(b)}});
    };
    l.countColor = 0xffa06428u;
    l.grid = {2, 16.0f, 3.0f, 0xff372312u, 0xff6e3c19u, 0xff23160au, 0xff6e3c19u, 0xff5a3c1cu};
    l.animalName = [] { return i18n::tr("barn.cow", "Kuh"); };
    l.nameSize = 0.15f;
    l.nameAt = 0.76f;
    l.yield = {[](int a) {
                   return i18n::tr("barn.milk_per_day", "{{a}} Milch/Tag", {{"a", n(a)}});
               },
               0xffb4e1ffu, 0.13f, 0.87f};
    l.badgeBox = 0xff28190au;
    l.badgeText = 0xffdca050u;
    l.badgeFill = 0xffc88c3cu;
    l.firstLineOffset = -1.0f;
    l.missBonus = [](int a, int b) {
        return i18n::tr("barn.miss_bonus_milk", "Ausfälle {{a}} %   Bonus-Milch {{b}} %", {{"a", n(a)}, {"b", n(b)}});
    };
    l.missBonusColor = 0xff8c5a28u;
    l.bonus = [](int a) { return i18n::tr("barn.bonus_milk", "Stallbonus: +{{a}} Milch/Kuh/Tag", {{"a", n(a)}}); };
    l.bonusColor = 0xffa06428u;
    l.levelUpDays = 40;
    l.levelUpColor = 0xff6e4b1eu;
    // The levels and yields are plain text here, not computed from BarnCow, so a change to the
    // milk rule has to be repeated in this string and its translations.
    l.table = [] { return i18n::tr("barn.milk_table", "Lv3: 1   Lv7: 2   Lv10: 3   Lv30: 4   Lv50: 5 Milch"); };
    l.tableColor = 0xffb4d2f0u;
    l.doubleXpColor = 0xff644b23u;
    // One basket entry ties together the button text, the barn's milkStored counter, the item
    // handed out and the message with its colour.
    l.baskets = {{[](int a) {
                      return i18n::tr("barn.milk_bucket", "Milcheimer: {{a}} Krug einsammeln", {{"a", n(a)}});
                  },
                  &WorldObject::milkStored, ItemType::MILK, {0xff1e5a82u, 0xff32a0dcu, 0xff32a0dcu},
                  [](int a) {
                      return "🥛 " + i18n::tr("barn.milk_collected", "{{a}} Milch eingesammelt!", {{"a", n(a)}});
                  },
                  0xffc8ebffu}};
    l.troughBar = 0xff503214u;
    l.troughHeading = 0xffbe823cu;
    l.troughBoughtColor = 0xffa0d250u;
    l.troughHint = [] { return i18n::tr("barn.trough_hint", "Zaun + Heutrog + Wassertrog — Kühe laufen frei"); };
    l.troughDaily = [] {
        return i18n::tr("barn.trough_daily", "Tröge max. {{max}} — täglich 1 pro Kuh verbraucht",
                        {{"max", penNumber(kTroughCapacity)}});
    };
    // The entries are told apart by position: cow taken back, cow placed from the bag, new cow,
    // and no cow to place. The first two receive the cow's level.
    l.slotTexts = {
        [](int a) {
            return "🐄 " + i18n::tr("barn.cow_back", "Kuh Lv{{a}} zurück in den Rucksack", {{"a", n(a)}});
        },
        [](int a) {
            return "🐄 " + i18n::tr("barn.cow_placed", "Kuh Lv{{a}} eingesetzt!", {{"a", n(a)}});
        },
        [] { return "🐄 " + i18n::tr("barn.cow_new", "Neue Kuh Lv1 eingesetzt!"); },
        [] { return i18n::tr("barn.no_cow", "Keine Kuh im Rucksack!"); },
    };
    l.animated = true;
    return l;
}

class CowBarnState final : public BarnPanel<BarnCow> {
public:
    CowBarnState(GameView& view, WorldObject* barn)
        : BarnPanel(view, barn, cowLook(), &WorldObject::cows, kCowBarnPlaces,
                    {&Player::cowBag, ItemType::COW, &BarnCow::baseMilkPerDay, nullptr, drawCowHead}) {}
};

}  // namespace

std::unique_ptr<GameState> makeCowBarnState(GameView& view, WorldObject* barn) {
    return std::make_unique<CowBarnState>(view, barn);
}

}  // namespace game
