// The play screen's weather and trace effects: cloud shadows drifting over
// the map, rain streaks and snowflakes in screen pixels, autumn leaves
// falling past the camera and prints in the snow. They change nothing in the
// game; the drawing reads them.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/rng.h"
#include "game/offline_progress.h"
#include "game/states/playing_state.h"
#include "game/view/game_view.h"
#include "game/world/world.h"

namespace game {

namespace {

constexpr int kCloudCount = 14;
// An intensity of 0.5 asks for 110 drops; dropsFor cuts off fractions, so 0.02 gives 4.4 and thus
// 4.
constexpr float kRainPerIntensity = 220.0f;
constexpr float kLeastRain = 0.02f;  // lighter rain only thins out what is there
constexpr float kSnowPerIntensity = 260.0f;
constexpr std::size_t kLeafCount = 60;
constexpr float kLeastPrintCover = 0.25f;
constexpr std::size_t kMostPrints = 200;
// Seconds between two prints of the walking player.
constexpr float kPrintEvery = 0.3f;
constexpr float kPlayerPrintLife = 8.0f;
constexpr float kCreaturePrintLife = 6.0f;
// At 60 frames a second this averages 1.8 prints a second for each such creature; it is not scaled
// by dt, so the rate follows the frame rate.
constexpr float kCreaturePrintChance = 0.03f;  // per hunting creature and frame

float uniform() { return core::rng().nextFloat(); }

// A count of drops from an intensity; none for a negative one.
std::size_t dropsFor(float intensity, float perIntensity) {
    // The negative case is cut off before the cast, since a negative number turned into an
    // unsigned size would be an enormous count.
    return static_cast<std::size_t>(std::max(0, static_cast<int>(perIntensity * intensity)));
}

}  // namespace

// The old clouds go even when there is no world, so none from an earlier map remain.
void PlayingState::seedClouds() {
    clouds.clear();
    if (!view.world) return;
    World const& world = *view.world;
    float const t = static_cast<float>(world.tileSize);
    float const mapW = static_cast<float>(world.width) * t;
    float const mapH = static_cast<float>(world.height) * t;
    clouds.reserve(kCloudCount);
    for (int i = 0; i < kCloudCount; ++i) {
        Cloud c;
        // With uniform() in 0..1 a cloud is 4 to 10 tiles wide, and its height follows as 45
        // percent of that.
        c.width = (6.0f * uniform() + 4.0f) * t;
        c.x = uniform() * mapW;
        c.y = uniform() * mapH;
        c.height = 0.45f * c.width;
        c.speed = 6.0f + 10.0f * uniform();
        c.alpha = 0.05f + 0.06f * uniform();
        clouds.push_back(c);
    }
}

// Each effect is first brought to the count its weather asks for and then moved by dt. Existing
// drops, flakes and leaves are reused by putting them back at an edge, so the lists change size
// only with the weather or the season.
void PlayingState::updateWeatherParticles(float dt) {
    if (!view.world) return;
    World const& world = *view.world;
    float const vw = view.viewWidth;
    float const vh = view.viewHeight;
    float const wind = world.weather.wind.effectiveStrength();
    float const d = world.weather.wind.direction;
    float const mapW = static_cast<float>(world.width) * static_cast<float>(world.tileSize);

    for (Cloud& c : clouds) {
        c.x += c.speed * dt;
        // All seeded speeds are positive, so clouds leave only on the right. They come back fully
        // hidden past the left edge, at the same height.
        if (c.x > mapW + c.width) c.x = -c.width;
    }

    float const rainIntensity = world.weather.rain.intensity;
    std::size_t const streaks = dropsFor(rainIntensity, kRainPerIntensity);
    float const rainVx = wind * d * 260.0f;
    if (rainIntensity > kLeastRain) {
        while (rain.size() < streaks) {
            Drop r;
            // Spreads the drops from -0.15 to 1.15 screen widths, so slanted rain also reaches the
            // corners.
            r.x = 1.3f * uniform() * vw - 0.15f * vw;
            r.y = uniform() * vh;
            r.vx = rainVx;
            r.vy = 350.0f * uniform() + 700.0f;
            r.length = (0.02f * uniform() + 0.02f) * vh;
            r.alpha = 0.35f * uniform() + 0.35f;
            rain.push_back(r);
        }
    }
    // Trims when the rain weakens, also below kLeastRain, where the loop above adds nothing.
    if (rain.size() > streaks) rain.resize(streaks);
    for (Drop& r : rain) {
        // Rewritten every frame, so a change of wind also bends the drops already falling.
        r.vx = rainVx;
        r.x += r.vx * dt;
        r.y += r.vy * dt;
        if (r.y > vh) {
            r.y = -r.length;
            r.x = 1.3f * uniform() * vw - 0.15f * vw;
        }
        // The shift is 1.3 widths to match the spread: on a screen 1000 wide, -201 becomes 1099
        // and 1201 becomes -99, both out of sight.
        if (r.x < -0.2f * vw)
            r.x += 1.3f * vw;
        else if (r.x > 1.2f * vw)
            r.x -= 1.3f * vw;
    }

    std::size_t const flakes = dropsFor(world.weather.snow.intensity, kSnowPerIntensity);
    while (snow.size() < flakes) {
        Drop f;
        f.x = uniform() * vw;
        f.y = uniform() * vh;
        f.vx = 30.0f * (uniform() - 0.5f);
        f.vy = 60.0f * uniform() + 40.0f;
        f.length = (2.5f * uniform() + 3.5f) * view.uiUnit;
        f.alpha = 0.5f * uniform() + 0.4f;
        snow.push_back(f);
    }
    if (snow.size() > flakes) snow.resize(flakes);
    float const snowDrift = wind * d * 90.0f;
    for (Drop& f : snow) {
        // The sway depends on the flake's height, not on time, so each flake follows a wavy path
        // as it sinks.
        f.x += (20.0f * std::sin(0.02f * f.y) + f.vx + snowDrift) * dt;
        f.y += f.vy * dt;
        if (f.y > vh) {
            f.y = -f.length;
            f.x = uniform() * vw;
        }
        if (f.x < 0.0f)
            f.x += vw;
        else if (f.x > vw)
            f.x -= vw;
    }

    // Autumn's leaf colours, from orange to a dark red.
    static constexpr std::uint32_t kLeafColors[] = {0xffc8641eu, 0xffdc9628u, 0xffb43c19u, 0xffbe8c32u,
                                                    0xffa0321eu};
    // Leaves are kept in map pixels, so a moving camera passes them by; rain and snow are kept in
    // screen pixels and move with the screen.
    float const cx = view.camera.x;
    float const cy = view.camera.y;
    if (world.season == Season::Autumn) {
        while (leaves.size() < kLeafCount) {
            Leaf l;
            l.x = cx + uniform() * vw;
            // Leaves start up to 0.6 view heights above the upper edge, which staggers their
            // arrival.
            l.y = cy - 0.6f * uniform() * vh;
            l.phase = 6.28f * uniform();
            l.color = kLeafColors[core::rng().next() % std::size(kLeafColors)];
            l.rotation = 360.0f * uniform();
            l.fallSpeed = 35.0f * uniform() + 18.0f;
            l.swayAmplitude = 50.0f * uniform() + 25.0f;
            l.swayFrequency = 1.6f * uniform() + 0.8f;
            l.spin = 70.0f * uniform() + 20.0f;
            if (uniform() < 0.5f) l.spin = -l.spin;
            l.scale = 0.7f + 0.9f * uniform();
            leaves.push_back(l);
        }
    } else {
        // Any other season removes all leaves at once, including those in mid-fall.
        leaves.clear();
    }
    float const leafDrift = wind * d * 160.0f;
    for (Leaf& l : leaves) {
        // Wind slows the fall: a strength of 1 takes 15 px per second off it.
        l.y += (l.fallSpeed - 15.0f * wind + 6.0f * std::sin(l.phase)) * dt;
        l.phase += l.swayFrequency * dt;
        l.x += (l.swayAmplitude * std::sin(l.phase) + leafDrift) * dt;
        l.rotation += (60.0f * wind + l.spin) * dt;
        // Tested against the camera, so leaves left behind by walking are reused too. There is no
        // test above the view, because that is where new leaves wait.
        if (l.y - cy > vh + 10.0f || l.x < cx - 60.0f || l.x > cx + vw + 60.0f) {
            l.y = cy - 10.0f - 0.6f * uniform() * vh;
            l.x = cx + uniform() * vw;
            l.phase = 6.28f * uniform();
        }
    }
}

// Ageing comes before printing, so expired prints make room under kMostPrints for new ones in the
// same frame.
void PlayingState::updateFootprints(float dt) {
    if (!view.world || !view.player) return;
    World const& world = *view.world;
    float const cover = world.weather.snow.cover;
    // Thin snow ends the method only when no prints are left; otherwise they must still age and
    // vanish before the second check stops new ones.
    if (cover < kLeastPrintCover && footprints.empty()) return;
    for (Footprint& f : footprints) f.life -= dt;
    std::erase_if(footprints, [](Footprint const& f) { return f.life <= 0.0f; });
    if (cover < kLeastPrintCover) return;

    Player const& player = *view.player;
    // Counts down while the player stands as well, so the first step after a pause leaves a print
    // at once.
    footprintTimer -= dt;
    if (player.walking && footprintTimer <= 0.0f) {
        footprintTimer = kPrintEvery;
        if (footprints.size() < kMostPrints)
            footprints.push_back(
                {player.pixelX, player.pixelY + 0.7f * static_cast<float>(world.tileSize), kPlayerPrintLife, false});
    }
    // Kinds in row order, each in list order.
    for (int k = 0; k < game::kCreatureKindCount; ++k) {
        game::Tracks const tracks = game::creatureKind(static_cast<game::CreatureKind>(k)).tracks;
        if (tracks == game::Tracks::None) continue;
        for (auto const& c : world.wildlife.all()) {
            if (c->kind != static_cast<game::CreatureKind>(k)) continue;
            // Only hunting creatures leave tracks, and the shared limit covers player and creature
            // prints together.
            if (!c->hunting() || footprints.size() >= kMostPrints) continue;
            if (uniform() < kCreaturePrintChance)
                footprints.push_back({c->pixelX, c->pixelY, kCreaturePrintLife, tracks == game::Tracks::Small});
        }
    }
}

void PlayingState::applyOfflineProgress(float seconds) {
    OfflineReport const report = game::applyOfflineProgress(view, seconds, clock.timeOfDay);
    // Copied after the replay, so the view and this screen's clock show the same time before the
    // banners appear.
    view.timeOfDay = clock.timeOfDay;
    for (DayChangeReport::Banner const& banner : report.banners) view.hud.showBanner(banner.text, banner.colour);
}

}  // namespace game
