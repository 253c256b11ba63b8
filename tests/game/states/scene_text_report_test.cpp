// Every scene of the scene table, drawn in every language, at 1280x720 and
// upright at 720x1280, with the text report on: every text is drawn inside
// the box it belongs to, and none may still be German, reach past the
// picture's edge or past its box, lie over another text of its screen, or
// (at 1280x720) be too small to read. One language and orientation a test,
// so each runs in a process of its own and a failure names both; each scene
// starts from a fresh game, as the binary's scene rows do.
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "game/states/state_by_name.h"
#include "game/states/states.h"
#include "game/view/game_view.h"
#include "gfx/bitmap.h"
#include "gfx/canvas.h"
#include "gfx/gfx_test_env.h"
#include "gfx/text.h"
#include "i18n/i18n.h"
#include "support/temp_home.h"

namespace {

struct Orientation {
    char const* name;
    int width;
    int height;
};

constexpr Orientation kLandscape{"Landscape", 1280, 720};
constexpr Orientation kPortrait{"Portrait", 720, 1280};

// Findings the game still shows, each with its reason: a scene and the
// text the entry names, by its translation key (the entry's text starts
// with the key's text in the test's language, up to the first placeholder,
// or holds it after an icon) or, for a text made by the code (a number, a
// price, an icon), the text itself. Remove a line once its finding is gone.
struct KnownFinding {
    char const* scene;
    char const* key;   // a catalogue key, or null
    char const* text;  // a text no catalogue holds, or null
    char const* reason;
};

// What the screens still show before every text has its box and its fit;
// each row names its scene and its text.
std::vector<KnownFinding> const kKnownFindings = {
    {"auftraege", "arcade.info", nullptr, "drawn in no box yet"},
    {"auftraege", "equip.legs", nullptr, "drawn in no box yet"},
    {"auftraege", "item.bear_hat", nullptr, "drawn in no box yet"},
    {"auftraege", "item.boar_meat", nullptr, "drawn in no box yet"},
    {"auftraege", "item.coin", nullptr, "drawn in no box yet"},
    {"auftraege", "item.deer_gloves", nullptr, "drawn in no box yet"},
    {"auftraege", "item.gold_ingot", nullptr, "drawn in no box yet"},
    {"auftraege", "item.pants", nullptr, "drawn in no box yet"},
    {"auftraege", "item.wheat", nullptr, "drawn in no box yet"},
    {"auftraege", "quest.active", nullptr, "drawn in no box yet"},
    {"auftraege", "quest.active_count", nullptr, "drawn in no box yet"},
    {"auftraege", "quest.reward", nullptr, "drawn in no box yet"},
    {"auftraege", "quest.robot", nullptr, "drawn in no box yet"},
    {"auftraege", "quest.robot_level", nullptr, "drawn in no box yet"},
    {"auftraege", "quest.section_new", nullptr, "drawn in no box yet"},
    {"auftraege", "quest.tagline", nullptr, "drawn in no box yet"},
    {"auftragslog", "jobboard.completed", nullptr, "drawn in no box yet"},
    {"auftragslog", "quest.active", nullptr, "drawn in no box yet"},
    {"auftragslog", "quest.active_count", nullptr, "drawn in no box yet"},
    {"auftragslog", "questlog.completed", nullptr, "drawn in no box yet"},
    {"auftragslog", "questlog.hint", nullptr, "drawn in no box yet"},
    {"auftragslog", "questlog.none", nullptr, "drawn in no box yet"},
    {"auftragslog", "questlog.subtitle", nullptr, "drawn in no box yet"},
    {"auftragslog", "questlog.title", nullptr, "drawn in no box yet"},
    {"ausruestung", "character.all_gear", nullptr, "not yet fitted to its place"},
    {"ausruestung", "item.silver_bow", nullptr, "not yet fitted to its place"},
    {"ausruestung", "item.silver_sword", nullptr, "not yet fitted to its place"},
    {"bienen", "ach.cat.gather", nullptr, "drawn in no box yet"},
    {"bienen", "basket.win_banner", nullptr, "drawn in no box yet"},
    {"bienen", "farmtile.harvest", nullptr, "drawn in no box yet"},
    {"bienen", "hive.collect", nullptr, "drawn in no box yet"},
    {"bienen", "hive.colonies", nullptr, "drawn in no box yet"},
    {"bienen", "hive.colony", nullptr, "drawn in no box yet"},
    {"bienen", "hive.empty", nullptr, "drawn in no box yet"},
    {"bienen", "hive.honey", nullptr, "drawn in no box yet"},
    {"bienen", "hive.in_stock", nullptr, "drawn in no box yet"},
    {"bienen", "hive.skill_level", nullptr, "drawn in no box yet"},
    {"bienen", "hive.title", nullptr, "not yet fitted to its place"},
    {"bienen", "inv.title", nullptr, "drawn in no box yet"},
    {"erfolge", "achievements.locked", nullptr, "not yet fitted to its place"},
    {"gehege", "sprite.hay", nullptr, "not yet fitted to its place"},
    {"gehege", "sprite.water", nullptr, "not yet fitted to its place"},
    {"hai", "ach.first_teleporter.name", nullptr, "not yet fitted to its place"},
    {"hai", "item.teleporter", nullptr, "not yet fitted to its place"},
    {"hai", "sprite.sign_fuse", nullptr, "not yet fitted to its place"},
    {"haus", "farmtile.move", nullptr, "drawn in no box yet"},
    {"haus", "house.enter", nullptr, "drawn in no box yet"},
    {"hausinnen", "house.exit", nullptr, "drawn in no box yet"},
    {"hausinnen", "house.furniture", nullptr, "drawn in no box yet"},
    {"hausinnen", "house.your_home", nullptr, "drawn in no box yet"},
    {"hausinnen", "item.furniture_bed", nullptr, "drawn in no box yet"},
    {"hausinnen", "item.furniture_bookshelf", nullptr, "drawn in no box yet"},
    {"hausinnen", "item.furniture_chair", nullptr, "drawn in no box yet"},
    {"hausinnen", "item.furniture_lamp", nullptr, "drawn in no box yet"},
    {"hausinnen", "item.furniture_rug", nullptr, "drawn in no box yet"},
    {"hausinnen", "item.furniture_stove", nullptr, "drawn in no box yet"},
    {"hausinnen", "item.furniture_table", nullptr, "drawn in no box yet"},
    {"hausinnen", "item.furniture_wardrobe", nullptr, "drawn in no box yet"},
    {"holz", "item.birch_wood", nullptr, "drawn in no box yet"},
    {"holz", "item.coal", nullptr, "drawn in no box yet"},
    {"holz", "item.fiber", nullptr, "drawn in no box yet"},
    {"holz", "item.guard_dog", nullptr, "drawn in no box yet"},
    {"holz", "item.maple_wood", nullptr, "drawn in no box yet"},
    {"holz", "item.oak_wood", nullptr, "drawn in no box yet"},
    {"holz", "item.plank", nullptr, "drawn in no box yet"},
    {"holz", "item.rope", nullptr, "drawn in no box yet"},
    {"holz", "item.willow_wood", nullptr, "drawn in no box yet"},
    {"holz", "item.wood", nullptr, "drawn in no box yet"},
    {"holz", "log.bought", nullptr, "drawn in no box yet"},
    {"holz", "log.sold", nullptr, "drawn in no box yet"},
    {"holz", "merchant.become_regular", nullptr, "drawn in no box yet"},
    {"holz", "merchant.do_buy", nullptr, "drawn in no box yet"},
    {"holz", "merchant.do_sell", nullptr, "drawn in no box yet"},
    {"holz", "merchant.next_at", nullptr, "drawn in no box yet"},
    {"holz", "merchant.tab_buy", nullptr, "drawn in no box yet"},
    {"holz", "merchant.tab_recipes", nullptr, "drawn in no box yet"},
    {"holz", "merchant.tab_sell", nullptr, "drawn in no box yet"},
    {"holz", "merchant.wood", nullptr, "drawn in no box yet"},
    {"huehnerstall", "coop.count", nullptr, "drawn in no box yet"},
    {"huehnerstall", "coop.egg_table", nullptr, "drawn in no box yet"},
    {"huehnerstall", "coop.levelup", nullptr, "drawn in no box yet"},
    {"huehnerstall", "hive.empty", nullptr, "drawn in no box yet"},
    {"huehnerstall", "pen.skill_line", nullptr, "drawn in no box yet"},
    {"jobboerse", "day.farm_dry", nullptr, "drawn in no box yet"},
    {"jobboerse", "farmtile.water_lc", nullptr, "drawn in no box yet"},
    {"jobboerse", "job.harvest", nullptr, "drawn in no box yet"},
    {"jobboerse", "job.harvest_desc", nullptr, "drawn in no box yet"},
    {"jobboerse", "job.water", nullptr, "drawn in no box yet"},
    {"jobboerse", "job.water_desc", nullptr, "drawn in no box yet"},
    {"jobboerse", "jobboard.available", nullptr, "drawn in no box yet"},
    {"jobboerse", "jobboard.info", nullptr, "drawn in no box yet"},
    {"jobboerse", "jobboard.subtitle", nullptr, "drawn in no box yet"},
    {"jobboerse", "jobboard.title", nullptr, "drawn in no box yet"},
    {"juwelier", "item.copper_ingot", nullptr, "drawn in no box yet"},
    {"juwelier", "item.emerald", nullptr, "drawn in no box yet"},
    {"juwelier", "item.gold_ingot", nullptr, "drawn in no box yet"},
    {"juwelier", "item.ruby", nullptr, "drawn in no box yet"},
    {"juwelier", "item.sapphire", nullptr, "drawn in no box yet"},
    {"juwelier", "item.silver_ingot", nullptr, "drawn in no box yet"},
    {"juwelier", "log.bought", nullptr, "drawn in no box yet"},
    {"juwelier", "log.sold", nullptr, "drawn in no box yet"},
    {"juwelier", "merchant.become_regular", nullptr, "drawn in no box yet"},
    {"juwelier", "merchant.do_buy", nullptr, "drawn in no box yet"},
    {"juwelier", "merchant.do_sell", nullptr, "drawn in no box yet"},
    {"juwelier", "merchant.jeweler", nullptr, "drawn in no box yet"},
    {"juwelier", "merchant.next_at", nullptr, "drawn in no box yet"},
    {"juwelier", "merchant.tab_buy", nullptr, "drawn in no box yet"},
    {"juwelier", "merchant.tab_recipes", nullptr, "drawn in no box yet"},
    {"juwelier", "merchant.tab_sell", nullptr, "drawn in no box yet"},
    {"koch", "build.stock", nullptr, "drawn in no box yet"},
    {"koch", "inv.cat.animal", nullptr, "drawn in no box yet"},
    {"koch", "item.bratwurst", nullptr, "drawn in no box yet"},
    {"koch", "item.bread", nullptr, "drawn in no box yet"},
    {"koch", "item.cake", nullptr, "drawn in no box yet"},
    {"koch", "item.cheese", nullptr, "drawn in no box yet"},
    {"koch", "item.chocolate", nullptr, "drawn in no box yet"},
    {"koch", "item.compote", nullptr, "drawn in no box yet"},
    {"koch", "item.cooked_crab", nullptr, "drawn in no box yet"},
    {"koch", "item.cooked_fish", nullptr, "drawn in no box yet"},
    {"koch", "item.farmer_breakfast", nullptr, "drawn in no box yet"},
    {"koch", "item.fish_pan", nullptr, "drawn in no box yet"},
    {"koch", "item.fish_soup", nullptr, "drawn in no box yet"},
    {"koch", "item.fried_egg", nullptr, "drawn in no box yet"},
    {"koch", "item.fruit_pie", nullptr, "drawn in no box yet"},
    {"koch", "item.fruit_salad", nullptr, "drawn in no box yet"},
    {"koch", "item.grilled_pike", nullptr, "drawn in no box yet"},
    {"koch", "item.honey_bread", nullptr, "drawn in no box yet"},
    {"koch", "item.honey_cake", nullptr, "drawn in no box yet"},
    {"koch", "item.honey_tea", nullptr, "drawn in no box yet"},
    {"koch", "item.jam", nullptr, "drawn in no box yet"},
    {"koch", "item.milk_soup", nullptr, "drawn in no box yet"},
    {"koch", "item.none", nullptr, "drawn in no box yet"},
    {"koch", "item.pancakes", nullptr, "drawn in no box yet"},
    {"koch", "item.pork_stew", nullptr, "drawn in no box yet"},
    {"koch", "item.rabbit_stew", nullptr, "drawn in no box yet"},
    {"koch", "item.roast_boar", nullptr, "drawn in no box yet"},
    {"koch", "item.roast_deer", nullptr, "drawn in no box yet"},
    {"koch", "item.salmon_fillet", nullptr, "drawn in no box yet"},
    {"koch", "item.scrambled_eggs", nullptr, "drawn in no box yet"},
    {"koch", "item.sheep_butter", nullptr, "drawn in no box yet"},
    {"koch", "item.sheep_cheese", nullptr, "drawn in no box yet"},
    {"koch", "item.sheep_quiche", nullptr, "drawn in no box yet"},
    {"koch", "item.sheep_yogurt", nullptr, "drawn in no box yet"},
    {"koch", "item.soup", nullptr, "drawn in no box yet"},
    {"koch", "item.sushi", nullptr, "drawn in no box yet"},
    {"koch", "item.wild_goulash", nullptr, "drawn in no box yet"},
    {"koch", "item.wolf_steak", nullptr, "drawn in no box yet"},
    {"koch", "log.bought", nullptr, "drawn in no box yet"},
    {"koch", "log.sold", nullptr, "drawn in no box yet"},
    {"koch", "merchant.become_regular", nullptr, "drawn in no box yet"},
    {"koch", "merchant.cook", nullptr, "drawn in no box yet"},
    {"koch", "merchant.do_buy", nullptr, "drawn in no box yet"},
    {"koch", "merchant.do_sell", nullptr, "drawn in no box yet"},
    {"koch", "merchant.grp.food", nullptr, "drawn in no box yet"},
    {"koch", "merchant.next_at", nullptr, "drawn in no box yet"},
    {"koch", "merchant.sell_short", nullptr, "drawn in no box yet"},
    {"koch", "merchant.tab_buy", nullptr, "drawn in no box yet"},
    {"koch", "merchant.tab_recipes", nullptr, "drawn in no box yet"},
    {"koch", "merchant.tab_sell", nullptr, "drawn in no box yet"},
    {"kuhstall", "backup.slot.n", nullptr, "drawn in no box yet"},
    {"kuhstall", "barn.bonus_milk", nullptr, "drawn in no box yet"},
    {"kuhstall", "barn.cows", nullptr, "drawn in no box yet"},
    {"kuhstall", "barn.level_line", nullptr, "drawn in no box yet"},
    {"kuhstall", "barn.milk_collected", nullptr, "drawn in no box yet"},
    {"kuhstall", "barn.milk_per_day", nullptr, "drawn in no box yet"},
    {"kuhstall", "barn.milk_table", nullptr, "drawn in no box yet"},
    {"kuhstall", "barn.miss_bonus_milk", nullptr, "drawn in no box yet"},
    {"kuhstall", "barn.trough_heading", nullptr, "drawn in no box yet"},
    {"kuhstall", "barn.trough_hint", nullptr, "drawn in no box yet"},
    {"kuhstall", "coop.levelup", nullptr, "drawn in no box yet"},
    {"kuhstall", "hive.empty", nullptr, "drawn in no box yet"},
    {"kuhstall", "pen.fed_double_xp", nullptr, "drawn in no box yet"},
    {"kuhstall", "pen.skill_line", nullptr, "drawn in no box yet"},
    {"kuhstall", "pen.trough_double_xp", nullptr, "drawn in no box yet"},
    {"laden_npc", "item.sapling_apple", nullptr, "drawn in no box yet"},
    {"laden_npc", "item.sapling_cherry", nullptr, "drawn in no box yet"},
    {"laden_npc", "item.sapling_pear", nullptr, "drawn in no box yet"},
    {"laden_npc", "item.sapling_plum", nullptr, "drawn in no box yet"},
    {"laden_npc", "item.seed_carrot", nullptr, "drawn in no box yet"},
    {"laden_npc", "item.seed_coffee", nullptr, "drawn in no box yet"},
    {"laden_npc", "item.seed_garlic", nullptr, "drawn in no box yet"},
    {"laden_npc", "item.seed_hay", nullptr, "drawn in no box yet"},
    {"laden_npc", "item.seed_leek", nullptr, "drawn in no box yet"},
    {"laden_npc", "item.seed_onion", nullptr, "drawn in no box yet"},
    {"laden_npc", "item.seed_potato", nullptr, "drawn in no box yet"},
    {"laden_npc", "item.seed_wheat", nullptr, "drawn in no box yet"},
    {"laden_npc", "log.bought", nullptr, "drawn in no box yet"},
    {"laden_npc", "log.sold", nullptr, "drawn in no box yet"},
    {"laden_npc", "merchant.become_regular", nullptr, "drawn in no box yet"},
    {"laden_npc", "merchant.do_buy", nullptr, "drawn in no box yet"},
    {"laden_npc", "merchant.do_sell", nullptr, "drawn in no box yet"},
    {"laden_npc", "merchant.next_at", nullptr, "drawn in no box yet"},
    {"laden_npc", "merchant.shop", nullptr, "drawn in no box yet"},
    {"laden_npc", "merchant.tab_buy", nullptr, "drawn in no box yet"},
    {"laden_npc", "merchant.tab_recipes", nullptr, "drawn in no box yet"},
    {"laden_npc", "merchant.tab_sell", nullptr, "drawn in no box yet"},
    {"pferdestall", "barn.bonus_milk", nullptr, "drawn in no box yet"},
    {"pferdestall", "barn.level_line", nullptr, "drawn in no box yet"},
    {"pferdestall", "barn.trough_heading", nullptr, "drawn in no box yet"},
    {"pferdestall", "coop.levelup", nullptr, "drawn in no box yet"},
    {"pferdestall", "hive.empty", nullptr, "drawn in no box yet"},
    {"pferdestall", "job.discount", nullptr, "drawn in no box yet"},
    {"pferdestall", "pen.fed_double_xp", nullptr, "drawn in no box yet"},
    {"pferdestall", "pen.skill_line", nullptr, "drawn in no box yet"},
    {"pferdestall", "pen.trough_double_xp", nullptr, "drawn in no box yet"},
    {"pferdestall", "stable.bonus", nullptr, "drawn in no box yet"},
    {"pferdestall", "stable.horses", nullptr, "drawn in no box yet"},
    {"pferdestall", "stable.level_line", nullptr, "drawn in no box yet"},
    {"pferdestall", "stable.per_level", nullptr, "drawn in no box yet"},
    {"pferdestall", "stable.trough_heading", nullptr, "drawn in no box yet"},
    {"pferdestall", "stable.trough_hint", nullptr, "drawn in no box yet"},
    {"ruestung", "build.stock", nullptr, "drawn in no box yet"},
    {"ruestung", "hud.building_attacked", nullptr, "drawn in no box yet"},
    {"ruestung", "inv.cat.tool", nullptr, "drawn in no box yet"},
    {"ruestung", "item.bow", nullptr, "drawn in no box yet"},
    {"ruestung", "item.brass_bow", nullptr, "drawn in no box yet"},
    {"ruestung", "item.brass_sword", nullptr, "drawn in no box yet"},
    {"ruestung", "item.copper_bow", nullptr, "drawn in no box yet"},
    {"ruestung", "item.copper_sword", nullptr, "drawn in no box yet"},
    {"ruestung", "item.gold_bow", nullptr, "drawn in no box yet"},
    {"ruestung", "item.gold_sword", nullptr, "drawn in no box yet"},
    {"ruestung", "item.silver_bow", nullptr, "drawn in no box yet"},
    {"ruestung", "item.silver_sword", nullptr, "drawn in no box yet"},
    {"ruestung", "item.sword", nullptr, "drawn in no box yet"},
    {"ruestung", "log.sold", nullptr, "drawn in no box yet"},
    {"ruestung", "merchant.armorer", nullptr, "drawn in no box yet"},
    {"ruestung", "merchant.become_regular", nullptr, "drawn in no box yet"},
    {"ruestung", "merchant.cat.other", nullptr, "drawn in no box yet"},
    {"ruestung", "merchant.do_buy", nullptr, "drawn in no box yet"},
    {"ruestung", "merchant.do_sell", nullptr, "drawn in no box yet"},
    {"ruestung", "merchant.grp.tools", nullptr, "drawn in no box yet"},
    {"ruestung", "merchant.next_at", nullptr, "drawn in no box yet"},
    {"ruestung", "merchant.sell_short", nullptr, "drawn in no box yet"},
    {"ruestung", "merchant.tab_buy", nullptr, "drawn in no box yet"},
    {"ruestung", "merchant.tab_recipes", nullptr, "drawn in no box yet"},
    {"ruestung", "merchant.tab_sell", nullptr, "drawn in no box yet"},
    {"schafstall", "barn.bonus_milk", nullptr, "drawn in no box yet"},
    {"schafstall", "barn.level_line", nullptr, "drawn in no box yet"},
    {"schafstall", "barn.miss_bonus_milk", nullptr, "drawn in no box yet"},
    {"schafstall", "barn.trough_heading", nullptr, "drawn in no box yet"},
    {"schafstall", "coop.levelup", nullptr, "drawn in no box yet"},
    {"schafstall", "hive.empty", nullptr, "drawn in no box yet"},
    {"schafstall", "job.discount", nullptr, "drawn in no box yet"},
    {"schafstall", "pen.skill_line", nullptr, "drawn in no box yet"},
    {"schafstall", "pen.trough_double_xp", nullptr, "drawn in no box yet"},
    {"schafstall", "pigbarn.bonus", nullptr, "drawn in no box yet"},
    {"schafstall", "sheep.bonus", nullptr, "drawn in no box yet"},
    {"schafstall", "sheep.count", nullptr, "drawn in no box yet"},
    {"schafstall", "sheep.table", nullptr, "drawn in no box yet"},
    {"schweinestall", "barn.bonus_milk", nullptr, "drawn in no box yet"},
    {"schweinestall", "barn.level_line", nullptr, "drawn in no box yet"},
    {"schweinestall", "barn.miss_bonus_milk", nullptr, "drawn in no box yet"},
    {"schweinestall", "barn.trough_heading", nullptr, "drawn in no box yet"},
    {"schweinestall", "coop.levelup", nullptr, "drawn in no box yet"},
    {"schweinestall", "hive.empty", nullptr, "drawn in no box yet"},
    {"schweinestall", "job.discount", nullptr, "drawn in no box yet"},
    {"schweinestall", "pen.fed_double_xp", nullptr, "drawn in no box yet"},
    {"schweinestall", "pen.skill_line", nullptr, "drawn in no box yet"},
    {"schweinestall", "pen.trough_double_xp", nullptr, "drawn in no box yet"},
    {"schweinestall", "pigbarn.bonus", nullptr, "drawn in no box yet"},
    {"schweinestall", "pigbarn.pigs", nullptr, "drawn in no box yet"},
    {"schweinestall", "pigbarn.pork_table", nullptr, "drawn in no box yet"},
    {"schweinestall", "pigbarn.trough_hint", nullptr, "drawn in no box yet"},
    {"sockelbank", "socket.no_gear", nullptr, "not yet fitted to its place"},
    {"sockelbank", "socket.subtitle", nullptr, "not yet fitted to its place"},
    {"abwehr", nullptr, "⚡", "drawn in no box yet"},
    {"auftraege", nullptr, "0 / 10 actieve opdrachten", "drawn in no box yet"},
    {"auftraege", nullptr, "0 / 10 active quests", "drawn in no box yet"},
    {"auftraege", nullptr, "0 / 10 aktiivista tehtävää", "drawn in no box yet"},
    {"auftraege", nullptr, "0 / 10 aktiva uppdrag", "drawn in no box yet"},
    {"auftraege", nullptr, "0 / 10 aktive Aufträge", "drawn in no box yet"},
    {"auftraege", nullptr, "0 / 10 aktive opgaver", "drawn in no box yet"},
    {"auftraege", nullptr, "0 / 10 aktív megbízás", "drawn in no box yet"},
    {"auftraege", nullptr, "0 / 10 etkin görev", "drawn in no box yet"},
    {"auftraege", nullptr, "0 / 10 incarichi attivi", "drawn in no box yet"},
    {"auftraege", nullptr, "0 / 10 misiones activas", "drawn in no box yet"},
    {"auftraege", nullptr, "0 / 10 misiuni active", "drawn in no box yet"},
    {"auftraege", nullptr, "0 / 10 quêtes en cours", "drawn in no box yet"},
    {"auftraege", nullptr, "0 / 10 tarefas ativas", "drawn in no box yet"},
    {"auftraege", nullptr, "0 / 10 ενεργές αποστολές", "drawn in no box yet"},
    {"auftraege", nullptr, "0/10 משימות פעילות", "drawn in no box yet"},
    {"auftraege", nullptr, "1200 G", "drawn in no box yet"},
    {"auftraege", nullptr, "1475 G", "drawn in no box yet"},
    {"auftraege", nullptr, "1637 G", "drawn in no box yet"},
    {"auftraege", nullptr, "5 / 1", "drawn in no box yet"},
    {"auftraege", nullptr, "5 / 12", "drawn in no box yet"},
    {"auftraege", nullptr, "5 / 2", "drawn in no box yet"},
    {"auftraege", nullptr, "540 G", "drawn in no box yet"},
    {"auftraege", nullptr, "🌾", "drawn in no box yet"},
    {"auftraege", nullptr, "🎩", "drawn in no box yet"},
    {"auftraege", nullptr, "👖", "drawn in no box yet"},
    {"auftraege", nullptr, "💛", "drawn in no box yet"},
    {"auftraege", nullptr, "🥩", "drawn in no box yet"},
    {"auftraege", nullptr, "🧤", "drawn in no box yet"},
    {"auftragslog", nullptr, "0 / 10 actieve opdrachten", "drawn in no box yet"},
    {"auftragslog", nullptr, "0 / 10 active quests", "drawn in no box yet"},
    {"auftragslog", nullptr, "0 / 10 aktiivista tehtävää", "drawn in no box yet"},
    {"auftragslog", nullptr, "0 / 10 aktiva uppdrag", "drawn in no box yet"},
    {"auftragslog", nullptr, "0 / 10 aktive Aufträge", "drawn in no box yet"},
    {"auftragslog", nullptr, "0 / 10 aktive opgaver", "drawn in no box yet"},
    {"auftragslog", nullptr, "0 / 10 aktív megbízás", "drawn in no box yet"},
    {"auftragslog", nullptr, "0 / 10 etkin görev", "drawn in no box yet"},
    {"auftragslog", nullptr, "0 / 10 incarichi attivi", "drawn in no box yet"},
    {"auftragslog", nullptr, "0 / 10 misiones activas", "drawn in no box yet"},
    {"auftragslog", nullptr, "0 / 10 misiuni active", "drawn in no box yet"},
    {"auftragslog", nullptr, "0 / 10 quêtes en cours", "drawn in no box yet"},
    {"auftragslog", nullptr, "0 / 10 tarefas ativas", "drawn in no box yet"},
    {"auftragslog", nullptr, "0 / 10 ενεργές αποστολές", "drawn in no box yet"},
    {"auftragslog", nullptr, "0/10 משימות פעילות", "drawn in no box yet"},
    {"auftragslog", nullptr, "✓ 0 Aufträge erledigt", "drawn in no box yet"},
    {"auftragslog", nullptr, "✓ 0 görev tamamlandı", "drawn in no box yet"},
    {"auftragslog", nullptr, "✓ 0 incarichi completati", "drawn in no box yet"},
    {"auftragslog", nullptr, "✓ 0 megbízás teljesítve", "drawn in no box yet"},
    {"auftragslog", nullptr, "✓ 0 misiones cumplidas", "drawn in no box yet"},
    {"auftragslog", nullptr, "✓ 0 misiuni îndeplinite", "drawn in no box yet"},
    {"auftragslog", nullptr, "✓ 0 opdrachten voltooid", "drawn in no box yet"},
    {"auftragslog", nullptr, "✓ 0 opgaver klaret", "drawn in no box yet"},
    {"auftragslog", nullptr, "✓ 0 quests completed", "drawn in no box yet"},
    {"auftragslog", nullptr, "✓ 0 quêtes accomplies", "drawn in no box yet"},
    {"auftragslog", nullptr, "✓ 0 tarefas cumpridas", "drawn in no box yet"},
    {"auftragslog", nullptr, "✓ 0 uppdrag klara", "drawn in no box yet"},
    {"auftragslog", nullptr, "✓ 0 αποστολές έγιναν", "drawn in no box yet"},
    {"auftragslog", nullptr, "✓ 0 משימות הושלמו", "drawn in no box yet"},
    {"gesperrt", nullptr, "5", "not yet fitted to its place"},
    {"gesperrt", nullptr, "5010", "not yet fitted to its place"},
    {"gesperrt", nullptr, "6", "not yet fitted to its place"},
    {"gesperrt", nullptr, "7", "not yet fitted to its place"},
    {"gesperrt", nullptr, "8", "not yet fitted to its place"},
    {"gesperrt", nullptr, "🔒12", "not yet fitted to its place"},
    {"gesperrt", nullptr, "🔒15", "not yet fitted to its place"},
    {"gesperrt", nullptr, "🔒20", "not yet fitted to its place"},
    {"gesperrt", nullptr, "🔒30", "not yet fitted to its place"},
    {"gesperrt", nullptr, "🔒5", "not yet fitted to its place"},
    {"hai", nullptr, "1", "not yet fitted to its place"},
    {"hai", nullptr, "ARCADE", "not yet fitted to its place"},
    {"hai", nullptr, "SLOTS", "not yet fitted to its place"},
    {"hausinnen", nullptr, "×5", "drawn in no box yet"},
    {"hausinnen", nullptr, "▼", "drawn in no box yet"},
    {"hausinnen", nullptr, "🛏 Bed", "drawn in no box yet"},
    {"hausinnen", nullptr, "🛏 Lit", "drawn in no box yet"},
    {"hausinnen", nullptr, "🛏 Pat", "drawn in no box yet"},
    {"hausinnen", nullptr, "🛏 床", "drawn in no box yet"},
    {"hausinnen", nullptr, "🟫 Rug", "drawn in no box yet"},
    {"holz", nullptr, "10 G", "drawn in no box yet"},
    {"holz", nullptr, "12 G", "drawn in no box yet"},
    {"holz", nullptr, "2 G", "drawn in no box yet"},
    {"holz", nullptr, "2500 G", "drawn in no box yet"},
    {"holz", nullptr, "3 G", "drawn in no box yet"},
    {"holz", nullptr, "5 G", "drawn in no box yet"},
    {"holz", nullptr, "5010", "drawn in no box yet"},
    {"holz", nullptr, "6 G", "drawn in no box yet"},
    {"holz", nullptr, "8 G", "drawn in no box yet"},
    {"holz", nullptr, "⬛", "drawn in no box yet"},
    {"holz", nullptr, "🌲", "drawn in no box yet"},
    {"holz", nullptr, "🌿", "drawn in no box yet"},
    {"holz", nullptr, "🐕", "drawn in no box yet"},
    {"holz", nullptr, "💰 Myy", "drawn in no box yet"},
    {"holz", nullptr, "💰 Sat", "drawn in no box yet"},
    {"holz", nullptr, "📦", "drawn in no box yet"},
    {"holz", nullptr, "🪢", "drawn in no box yet"},
    {"holz", nullptr, "🪵", "drawn in no box yet"},
    {"holz", nullptr, "🪵 Buy", "drawn in no box yet"},
    {"holz", nullptr, "🪵 Kup", "drawn in no box yet"},
    {"huhn", nullptr, "✦", "not yet fitted to its place"},
    {"inventar", nullptr, "5", "not yet fitted to its place"},
    {"inventar", nullptr, "5010", "not yet fitted to its place"},
    {"inventar", nullptr, "6", "not yet fitted to its place"},
    {"inventar", nullptr, "7", "not yet fitted to its place"},
    {"inventar", nullptr, "8", "not yet fitted to its place"},
    {"inventar", nullptr, "🔒12", "not yet fitted to its place"},
    {"inventar", nullptr, "🔒15", "not yet fitted to its place"},
    {"inventar", nullptr, "🔒20", "not yet fitted to its place"},
    {"inventar", nullptr, "🔒30", "not yet fitted to its place"},
    {"inventar", nullptr, "🔒5", "not yet fitted to its place"},
    {"jobboerse", nullptr, "2 G×0 = 0 G", "drawn in no box yet"},
    {"jobboerse", nullptr, "3 G×0 = 0 G", "drawn in no box yet"},
    {"jobboerse", nullptr, "5010 G", "drawn in no box yet"},
    {"juwelier", nullptr, "150 G", "drawn in no box yet"},
    {"juwelier", nullptr, "175 G", "drawn in no box yet"},
    {"juwelier", nullptr, "20 G", "drawn in no box yet"},
    {"juwelier", nullptr, "200 G", "drawn in no box yet"},
    {"juwelier", nullptr, "45 G", "drawn in no box yet"},
    {"juwelier", nullptr, "5010", "drawn in no box yet"},
    {"juwelier", nullptr, "80 G", "drawn in no box yet"},
    {"juwelier", nullptr, "💎 Buy", "drawn in no box yet"},
    {"juwelier", nullptr, "💎 Kup", "drawn in no box yet"},
    {"juwelier", nullptr, "💰 Myy", "drawn in no box yet"},
    {"juwelier", nullptr, "💰 Sat", "drawn in no box yet"},
    {"juwelier", nullptr, "🔴", "drawn in no box yet"},
    {"juwelier", nullptr, "🔵", "drawn in no box yet"},
    {"juwelier", nullptr, "🟢", "drawn in no box yet"},
    {"koch", nullptr, "10 G", "drawn in no box yet"},
    {"koch", nullptr, "100 G", "drawn in no box yet"},
    {"koch", nullptr, "16 G", "drawn in no box yet"},
    {"koch", nullptr, "20 G", "drawn in no box yet"},
    {"koch", nullptr, "24 G", "drawn in no box yet"},
    {"koch", nullptr, "28 G", "drawn in no box yet"},
    {"koch", nullptr, "30 G", "drawn in no box yet"},
    {"koch", nullptr, "32 G", "drawn in no box yet"},
    {"koch", nullptr, "35 G", "drawn in no box yet"},
    {"koch", nullptr, "36 G", "drawn in no box yet"},
    {"koch", nullptr, "38 G", "drawn in no box yet"},
    {"koch", nullptr, "40 G", "drawn in no box yet"},
    {"koch", nullptr, "42 G", "drawn in no box yet"},
    {"koch", nullptr, "44 G", "drawn in no box yet"},
    {"koch", nullptr, "45 G", "drawn in no box yet"},
    {"koch", nullptr, "50 G", "drawn in no box yet"},
    {"koch", nullptr, "5010", "drawn in no box yet"},
    {"koch", nullptr, "52 G", "drawn in no box yet"},
    {"koch", nullptr, "55 G", "drawn in no box yet"},
    {"koch", nullptr, "60 G", "drawn in no box yet"},
    {"koch", nullptr, "66 G", "drawn in no box yet"},
    {"koch", nullptr, "70 G", "drawn in no box yet"},
    {"koch", nullptr, "🌭", "drawn in no box yet"},
    {"koch", nullptr, "🍖", "drawn in no box yet"},
    {"koch", nullptr, "🍞", "drawn in no box yet"},
    {"koch", nullptr, "🍣", "drawn in no box yet"},
    {"koch", nullptr, "🍫", "drawn in no box yet"},
    {"koch", nullptr, "🍮", "drawn in no box yet"},
    {"koch", nullptr, "🍯", "drawn in no box yet"},
    {"koch", nullptr, "🍲", "drawn in no box yet"},
    {"koch", nullptr, "🍲 Buy", "drawn in no box yet"},
    {"koch", nullptr, "🍲 Kup", "drawn in no box yet"},
    {"koch", nullptr, "🍳", "drawn in no box yet"},
    {"koch", nullptr, "🍵", "drawn in no box yet"},
    {"koch", nullptr, "🍽", "drawn in no box yet"},
    {"koch", nullptr, "🎂", "drawn in no box yet"},
    {"koch", nullptr, "🐡", "drawn in no box yet"},
    {"koch", nullptr, "💰 Myy", "drawn in no box yet"},
    {"koch", nullptr, "💰 Sat", "drawn in no box yet"},
    {"koch", nullptr, "🥗", "drawn in no box yet"},
    {"koch", nullptr, "🥘", "drawn in no box yet"},
    {"koch", nullptr, "🥚", "drawn in no box yet"},
    {"koch", nullptr, "🥛", "drawn in no box yet"},
    {"koch", nullptr, "🥞", "drawn in no box yet"},
    {"koch", nullptr, "🥣", "drawn in no box yet"},
    {"koch", nullptr, "🥧", "drawn in no box yet"},
    {"koch", nullptr, "🥩", "drawn in no box yet"},
    {"koch", nullptr, "🦀", "drawn in no box yet"},
    {"koch", nullptr, "🦈", "drawn in no box yet"},
    {"koch", nullptr, "🧀", "drawn in no box yet"},
    {"koch", nullptr, "🧈", "drawn in no box yet"},
    {"laden_npc", nullptr, "10 G", "drawn in no box yet"},
    {"laden_npc", nullptr, "12 G", "drawn in no box yet"},
    {"laden_npc", nullptr, "14 G", "drawn in no box yet"},
    {"laden_npc", nullptr, "15 G", "drawn in no box yet"},
    {"laden_npc", nullptr, "5 G", "drawn in no box yet"},
    {"laden_npc", nullptr, "5000 G", "drawn in no box yet"},
    {"laden_npc", nullptr, "5010", "drawn in no box yet"},
    {"laden_npc", nullptr, "6 G", "drawn in no box yet"},
    {"laden_npc", nullptr, "8 G", "drawn in no box yet"},
    {"laden_npc", nullptr, "🌱", "drawn in no box yet"},
    {"laden_npc", nullptr, "🏪", "drawn in no box yet"},
    {"laden_npc", nullptr, "💰 Myy", "drawn in no box yet"},
    {"laden_npc", nullptr, "💰 Sat", "drawn in no box yet"},
    {"laden_npc", nullptr, "🛒 Buy", "drawn in no box yet"},
    {"laden_npc", nullptr, "🛒 Kup", "drawn in no box yet"},
    {"reh", nullptr, "⚔", "drawn in no box yet"},
    {"ruestung", nullptr, "110 G", "drawn in no box yet"},
    {"ruestung", nullptr, "150 G", "drawn in no box yet"},
    {"ruestung", nullptr, "190 G", "drawn in no box yet"},
    {"ruestung", nullptr, "240 G", "drawn in no box yet"},
    {"ruestung", nullptr, "28 G", "drawn in no box yet"},
    {"ruestung", nullptr, "290 G", "drawn in no box yet"},
    {"ruestung", nullptr, "36 G", "drawn in no box yet"},
    {"ruestung", nullptr, "360 G", "drawn in no box yet"},
    {"ruestung", nullptr, "5010", "drawn in no box yet"},
    {"ruestung", nullptr, "760 G", "drawn in no box yet"},
    {"ruestung", nullptr, "960 G", "drawn in no box yet"},
    {"ruestung", nullptr, "⚔", "drawn in no box yet"},
    {"ruestung", nullptr, "⚔ Buy", "drawn in no box yet"},
    {"ruestung", nullptr, "⚔ Kup", "drawn in no box yet"},
    {"ruestung", nullptr, "🏹", "drawn in no box yet"},
    {"ruestung", nullptr, "💰 Myy", "drawn in no box yet"},
    {"ruestung", nullptr, "💰 Sat", "drawn in no box yet"},
    {"vielebauten", nullptr, "⚒", "not yet fitted to its place"},
    {"zaun", nullptr, "5", "not yet fitted to its place"},
    {"zaun", nullptr, "5010", "not yet fitted to its place"},
    {"zaun", nullptr, "6", "not yet fitted to its place"},
    {"zaun", nullptr, "7", "not yet fitted to its place"},
    {"zaun", nullptr, "8", "not yet fitted to its place"},
    {"zaun", nullptr, "🔒12", "not yet fitted to its place"},
    {"zaun", nullptr, "🔒15", "not yet fitted to its place"},
    {"zaun", nullptr, "🔒20", "not yet fitted to its place"},
    {"zaun", nullptr, "🔒30", "not yet fitted to its place"},
    {"zaun", nullptr, "🔒5", "not yet fitted to its place"},
};

// The text an entry names: between its first two quotes.
std::string namedText(std::string const& entry) {
    if (entry.empty() || entry[0] != '"') return {};
    std::size_t const end = entry.find('"', 1);
    return end == std::string::npos ? std::string() : entry.substr(1, end - 1);
}

bool excused(std::string const& scene, std::string const& entry) {
    std::string const text = namedText(entry);
    for (KnownFinding const& known : kKnownFindings) {
        if (scene != known.scene) continue;
        if (known.text && text == known.text) return true;
        if (!known.key) continue;
        std::string shown = i18n::tr(known.key, "");
        shown = shown.substr(0, shown.find("{{"));
        if (shown.empty()) continue;
        if (text.rfind(shown, 0) == 0 || (shown.size() >= 4 && text.find(shown) != std::string::npos)) return true;
    }
    return false;
}

std::vector<std::string> languageCodes() {
    std::vector<std::string> codes;
    for (i18n::Language const& language : i18n::languages()) codes.push_back(language.code);
    return codes;
}

// Switches the report on for one test and off again afterwards, so the rest
// of the program's tests draw without it.
struct TextReportOn {
    TextReportOn() { gfx::setTextReport(true); }
    ~TextReportOn() { gfx::setTextReport(false); }
    TextReportOn(TextReportOn const&) = delete;
    TextReportOn& operator=(TextReportOn const&) = delete;
};

// While it lives, the game finds no sound driver and runs silently.
struct NoSoundDevice {
    NoSoundDevice() { SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "keiner", SDL_HINT_OVERRIDE); }
    ~NoSoundDevice() { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }
    NoSoundDevice(NoSoundDevice const&) = delete;
    NoSoundDevice& operator=(NoSoundDevice const&) = delete;
};

std::string joined(std::vector<std::string> const& entries) {
    std::string out;
    for (std::string const& e : entries) out += "\n    " + e;
    return out;
}

using Param = std::tuple<std::string, Orientation>;

class SceneTextReport : public ::testing::TestWithParam<Param> {};

TEST_P(SceneTextReport, EveryTextReadableInsideItsBox) {
    std::string const& language = std::get<0>(GetParam());
    Orientation const size = std::get<1>(GetParam());
    gfxtest::Env env(false, size.width, size.height);
    ASSERT_TRUE(env.renderer);
    TextReportOn report;
    i18n::forceLanguage(language);
    ASSERT_EQ(i18n::currentLanguage(), language);

    std::unique_ptr<gfx::Bitmap> bitmap(gfx::Bitmap::create(size.width, size.height));
    ASSERT_TRUE(bitmap);
    gfx::Paint paint;
    // Silent: a fresh game a scene would open the sound device and render
    // the music each time, which the report does not need.
    NoSoundDevice silent;
    std::vector<std::string> names = game::stateNames();
    names.insert(names.begin(), "");  // the play screen alone, as after --play
    for (std::string const& name : names) {
        std::string const scene = name.empty() ? "(play screen)" : name;
        // A fresh game for each scene, as the binary starts one.
        game::GameView view(testsupport::makeTempDir("data"), nullptr);
        view.onResize(static_cast<float>(size.width), static_cast<float>(size.height));
        view.resetWorld();
        view.states.replaceAll(game::makePlayingState(view));
        if (!name.empty()) {
            // Only a scene staged on the play screen may open no screen.
            auto screen = game::makeStateByName(view, name);
            EXPECT_EQ(screen == nullptr, game::sceneOnPlayScreen(name)) << scene << (screen ? " opens" : " makes no")
                                                                         << " screen";
            if (screen) view.states.push(std::move(screen));
        }
        // Half a second, as a player first sees it: slides and fades settle.
        for (int frame = 0; frame < 10; ++frame) view.update(0.05f);
        gfx::beginOverflowFrame();
        {
            gfx::Canvas canvas = bitmap->beginDraw();
            view.draw(canvas, paint);
        }
        gfx::endOverflowFrame();
        std::string const where = scene + " (" + language + ", " + std::to_string(size.width) + "x" +
                                  std::to_string(size.height) + ")";
        EXPECT_GT(gfx::textsDrawnLastFrame(), 0) << where << " draws no text";
        std::vector<std::string> unboxed;
        for (std::string const& entry : gfx::unboxedLastFrame()) {
            if (!excused(scene, entry)) unboxed.push_back(entry);
        }
        EXPECT_TRUE(unboxed.empty()) << where << " draws texts outside any box:" << joined(unboxed);
        EXPECT_TRUE(gfx::untranslatedLastFrame().empty())
            << where << " shows German text:"
            << joined({gfx::untranslatedLastFrame().begin(), gfx::untranslatedLastFrame().end()});
        std::vector<std::string> findings;
        for (std::string const& entry : gfx::overflowsLastFrame()) {
            if (!excused(scene, entry)) findings.push_back(entry);
        }
        EXPECT_TRUE(findings.empty()) << where << " draws text out of place:" << joined(findings);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, SceneTextReport,
                         ::testing::Combine(::testing::ValuesIn(languageCodes()),
                                            ::testing::Values(kLandscape, kPortrait)),
                         [](::testing::TestParamInfo<Param> const& info) {
                             return std::get<0>(info.param) + "_" + std::get<1>(info.param).name;
                         });

}  // namespace
